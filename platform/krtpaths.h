#pragma once
#include <QString>

// Data-path seam. The board's absolute paths ("/root/config.txt",
// "/media/sda1") are written as they are in the code and passed through
// KrtPaths::path(); with KRT_ROOT set they land under that folder instead.
namespace KrtPaths {
QString root();                        // "" on the board
void setRoot(const QString &root);     // tests; overrides KRT_ROOT
QString path(const QString &boardPath); // boardPath must be absolute
QString rootDir();                     // path("/root")
} // namespace KrtPaths
