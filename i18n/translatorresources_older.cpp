#include "translatorresources.h"

#include <QtGlobal>

// The resource file the Qt 5 build generates for the tables.
static void initTables() { Q_INIT_RESOURCE(krt_translations); }

void krtInitTranslationResources() { initTables(); }
