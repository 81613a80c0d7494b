// This board's updater has no options of its own.
#include "updateroptions.h"

void UpdaterOptions::parseBoard(UpdaterOptions &, const QStringList &) {}

QString UpdaterOptions::boardHelpText() { return QString(); }
