#pragma once
#include <QLoggingCategory>

// Long debug dumps (the whole personality file, every value copied from it):
// off at the default level, on with QT_LOGGING_RULES="krt.details.debug=true".
Q_DECLARE_LOGGING_CATEGORY(krtDetails)
