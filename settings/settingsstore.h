#pragma once
// The keys of "config.txt" and the built-in defaults of the settings, in one
// place: the file reader sets nothing that is not listed here, and every
// default (passcodes included) comes from the defaults table.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct CabinetProfile;

namespace KrtSettings {

enum class Form { Text, Int, UInt, Switch };

struct FileKey
{
    const char *key;
    Form form;
    qint64 min = 0; // Int/UInt: accepted range
    qint64 max = 0;
    int maxLength = 0; // Text: longest accepted value (0: 256)
};

// The 64 lines of "config.txt", in the order written.
const QVector<FileKey> &fileKeys();
const FileKey *findFileKey(const QString &key);
const FileKey *findFileKey(const char *key);

// The cloud routes a display knows.
const QStringList &cloudRoutes();

// Checks a text read from a settings file against the key's form and range;
// on success `out` holds the typed value. `why` names the problem otherwise.
bool convertFileValue(const FileKey &k, const QString &text, QVariant *out, QString *why);
// The text a value is written as ("0"/"1" for switches).
QString fileText(const FileKey &k, const QVariant &value);
// The same check for a typed value about to be stored, whatever brought it:
// what passes here reads back from the file as the same value.
bool admitValue(const FileKey &k, const QVariant &value, QString *why);

// The 15 user-interface language ids, index = language id number.
const QStringList &languageIds();

// Passcode levels: 1 manager, 2 and 3 service, 4 reported only, 5 and 6 the
// customer-3 utilities and cloud-service codes.
enum PasscodeLevel { LevelManager = 1, LevelService2 = 2, LevelService3 = 3, LevelService4 = 4,
                     LevelZorAccess = 5, LevelZorVesk = 6 };

// Built-in passcode of a level for a customer, in the clear; empty when the
// customer has none (its property then holds a value no digest matches).
QString defaultPasscode(int customerId, int level);
// Held by a passcode that never matches (no digest has 8 characters).
inline QString noPasscode() { return QStringLiteral("XXXXXXXX"); }

// Default value of a setting for a cabinet (invalid QVariant: no such setting).
QVariant defaultValue(const char *name, const CabinetProfile &cabinet);
// Every setting that has a default, in declaration order.
QStringList defaultedSettings();

} // namespace KrtSettings
