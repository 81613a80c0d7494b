#include "virtualkeyinput.h"

VirtualKeyInput::VirtualKeyInput(QObject *parent) : QObject(parent) {}

VirtualKeyInput::~VirtualKeyInput() = default;
