#pragma once
// The names a file sent over the display link may be stored under. The
// receiving display keeps the last component of the name it is sent; the
// updater checks its names against the same rules before sending, so the two
// programs agree on what arrives.
#include <QString>

namespace KrtLinkFileNames {
// Bytes of the name field in front of a file's content; the name and its
// terminating zero byte must fit.
constexpr int kNameField = 64;
// Plain name characters only, 1 to 63 of them, not starting with a dot or dash.
bool isPlainName(const QString &name);
// A program file of the application: "krtlfb" and more, never the program
// link "krtlfb" itself.
bool isProgramFileName(const QString &name);
// What the updater's file message (id 10) may carry: a program file, a
// personality file (".hcc"), "splash-screen" or "NotoSansCJKtc-Regular.otf".
bool isUpdaterFileName(const QString &name);
// The last component of a name as sent.
QString lastComponent(const QString &sent);
} // namespace KrtLinkFileNames
