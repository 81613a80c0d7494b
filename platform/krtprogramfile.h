#pragma once
// What a program file must be before anything links to it: a complete ELF
// executable for the machine this program itself runs on.
#include <QString>

namespace KrtProgramFile {
// Empty when `path` is such a file; else why not (for the log). Reads the
// headers only: the file is checked, never loaded whole.
QString problem(const QString &path);
} // namespace KrtProgramFile
