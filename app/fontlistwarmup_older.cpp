#include "startupwarmup.h"

// Qt 5.15 documents no thread safety for its font database: the list is
// read where the first text needs it.
void StartupWarmUp::readFontList() {}
