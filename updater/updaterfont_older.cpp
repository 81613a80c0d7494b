// This board's update package has no font: the display region ends with the
// splash screen, and a font folder in a package is not looked at.
#include "updater.h"

QState *Updater::buildFontStates(QState *) { return nullptr; }
void Updater::buildFontTransitions(QState *) {}
void Updater::scanFontFolder(const QStringList &) {}
bool Updater::fontUpdateOffered() const { return false; }
bool Updater::fontPartDone() const { return true; }
void Updater::fontPartGivenUp() {}
