/*
 * Defines the constructor, which only hands the parent to QObject.
 */
#include "krtdefs.h"

KrtDefs::KrtDefs(QObject *parent) : QObject(parent) {}
