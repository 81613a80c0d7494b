/*
 * Turns a main code and three sub-codes into readable text. A static table supplies the definition
 * rows in English, marked for translation; the lookup does not read that table itself but walks
 * the list of records its caller passes, asks each whether it matches, and fills the codes into
 * the first matching text. The result therefore depends on the order of that list and on the
 * language of its descriptions. Nothing here keeps state between calls.
 */
#include "krterrorrecord.h"

#include <QCoreApplication>

ErrorRecord::~ErrorRecord() = default;
ErrorTextRecord::~ErrorTextRecord() = default;

// Each arg() fills the lowest numbered placeholder left, so the calls must stay in code order.
// Negative codes are printed as they are: a row 2, 0, -1, -1 gives "2.0.-1.-1".
QString ErrorRecord::codesString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_mainCode).arg(m_subCode1).arg(m_subCode2).arg(m_subCode3);
}

bool ErrorRecord::matches(int m, int s1, int s2, int s3) const
{
    // The main code has no wildcard; a record left at its default of -1 matches only main code -1.
    if (m_mainCode != m)
        return false;
    // Both arrays must list the sub-codes in the same order, since the loop compares them by index
    // and stops at the first wildcard.
    const int mine[3] = {m_subCode1, m_subCode2, m_subCode3};
    const int theirs[3] = {s1, s2, s3};
    for (int i = 0; i < 3; ++i) {
        if (mine[i] < 0)
            return true; // this and the later sub-codes: any value
        if (mine[i] != theirs[i])
            return false;
    }
    // Reached only by a row with no negative sub-code, when all four codes are equal.
    return true;
}

namespace {
// Row order matters: the first match wins. The first sub-codes of main code 6
// are the socket error numbers.
const ErrorDefinition kRows[] = {
    {1, 0, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Master I/O communication loss.")},
    {1, 1, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Master I/O sys config timeout.")},
    {1, 2, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Master I/O sys config error.")},
    {2, 0, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Temperature sensor \\3 shorted.")},
    {2, 1, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Temperature sensor \\3 open.")},
    {2, 2, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Heater \\3 low temp error.")},
    {2, 3, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Heater \\3 high temp error.")},
    {2, 4, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Temperature sensor \\3 reference error.")},
    {2, 5, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Cold junction \\3 error.")},
    {2, 6, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "System over temperature error.")},
    {2, 7, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Heater \\3 over temperature error.")},
    {3, 0, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Zone \\3 Disabled. Temperature too low.")},
    {3, 1, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Zone \\3 Disabled. Temperature too high.")},
    {4, 0, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Secondary UI communication loss.")},
    {4, 1, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Primary UI communication loss.")},
    {4, 2, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "I/O board \\3 communication loss.")},
    {5, -1, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "NFC board \\2 communication loss.")},
    {6, 0, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Connection refused error. \\3")},
    {6, 1, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Remote host closed error. \\3")},
    {6, 2, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Host not found error. \\3")},
    {6, 3, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Socket access error. \\3")},
    {6, 4, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Socket resource error. \\3")},
    {6, 5, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Socket timeout error.")},
    {6, 6, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Datagram too large error. \\3")},
    {6, 7, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Network error. \\3")},
    {6, 8, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Address in use error. \\3")},
    {6, 9, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Socket address not available error. \\3")},
    {6, 10, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Unsupported socket operation error. \\3")},
    {6, 12, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Proxy authentication required error. \\3")},
    {6, 13, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Ssl handshake failed error. \\3")},
    {6, 11, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Unfinished socket operation error. \\3")},
    {6, 14, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Proxy connection refused error. \\3")},
    {6, 15, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Proxy connection closed error. \\3")},
    {6, 16, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Proxy connection timeout error. \\3")},
    {6, 17, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Proxy not found error. \\3")},
    {6, 18, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Proxy protocol error. \\3")},
    {6, 19, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Operation error. \\3")},
    {6, 20, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Ssl internal error. \\3")},
    {6, 21, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Ssl invalid user data error. \\3")},
    {6, 22, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Temporary error. \\3")},
    {8, 0, -1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "VESK SDK Error.")},
    {8, 1, 0, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Event handler is not set.")},
    {8, 1, 1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Domain name is not set.")},
    {8, 1, 2, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Root CA file is  null.")},
    {8, 1, 3, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Manufacturer name is missing.")},
    {8, 1, 4, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Model number is missing.")},
    {8, 1, 5, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Serial number is missing.")},
    {8, 1, 6, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Device descriptor is missing.")},
    {8, 1, 7, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Location number is missing.")},
    {8, 1, 8, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Serial number is not alpha-numeric.")},
    {8, 1, 9, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Device descriptor format is incorrect.")},
    {8, 1, 10, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Device software Id is missing.")},
    {8, 2, 0, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Failed to initialize Vesk.")},
    {8, 2, 1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Failed to publish due to unauthorized topic.")},
    {8, 2, 2, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Failed to subscribe due to unauthorized topic.")},
    {8, 2, 3, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Client ID and client secret key is expired or revoked.")},
    {8, 2, 4, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Refresh token is expired or revoked.")},
    {8, 2, 5, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Unexpected unclassified error.")},
    {8, 3, 0, -1, QT_TRANSLATE_NOOP("KrtErrorController", "General underlying TCP/IP error.")},
    {8, 3, 1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Error connecting to TCP/IP socket.")},
    {8, 3, 2, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Error reading from TCP/IP socket.")},
    {8, 3, 3, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Error writing to TCP/IP socket.")},
    {8, 3, 4, -1, QT_TRANSLATE_NOOP("KrtErrorController", "General underlying HTTP error.")},
    {8, 3, 5, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Error on HTTP GET.")},
    {8, 3, 6, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Error on HTTP POST.")},
    {8, 3, 7, -1, QT_TRANSLATE_NOOP("KrtErrorController", "MQTT connect failed due to SSL hostname error.")},
    {8, 3, 8, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Checksum of the downloaded file does not match with the specified checksum.")},
    {8, 3, 9, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Signature of the checksum cannot be validated.")},
    {8, 3, 10, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Error is returned when the kid does not reference.")},
    {8, 4, 0, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Publish or subscribe failed due ping request failure.")},
    {8, 4, 1, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Device init return failed.")},
    {8, 4, 2, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Trying to connect to MQTT when there is already a connection.")},
    {8, 4, 3, -1, QT_TRANSLATE_NOOP("KrtErrorController", "MQTT publish/subscribe failed due to disconnection or failure to connect.")},
    {8, 4, 4, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Unknown underlying MQTT error.")},
    {8, 4, 5, -1, QT_TRANSLATE_NOOP("KrtErrorController", "Unknown error.")},
};
} // namespace

// Gives the table in row order and writes its length to `count`, which must not be null. The
// length is taken from the array, so an added row is counted without further change. The texts are
// still English, because QT_TRANSLATE_NOOP only marks them; translating them needs the same
// "KrtErrorController" context.
const ErrorDefinition *KrtErrorTable::rows(int *count)
{
    *count = int(sizeof(kRows) / sizeof(kRows[0]));
    // The array lives as long as the program, so the pointer stays valid and the caller must not
    // free it.
    return kRows;
}

QString KrtErrorTable::describe(const QList<ErrorRecord *> &definitions, int m, int s1, int s2, int s3)
{
    QString text = QStringLiteral("Undefined");
    for (const ErrorRecord *row : definitions) {
        // The first match hides all later ones. The built-in rows do not overlap, but a wider row
        // such as {8, 1, -1, -1} placed before the 8.1.x rows would swallow every one of them; it
        // belongs after them.
        if (row->matches(m, s1, s2, s3)) {
            // A copy, so filling in the numbers below leaves the definition's own text, with its
            // placeholders, ready for the next lookup.
            text = row->get_description();
            break;
        }
    }
    // Every occurrence is replaced, and a text without placeholders passes through unchanged. The
    // inserted numbers hold no backslash, so a later replacement can't hit an earlier value. Only
    // one digit is read after the backslash: "\12" would become the main code followed by a 2.
    text.replace(QLatin1String("\\1"), QString::number(m));
    text.replace(QLatin1String("\\2"), QString::number(s1));
    text.replace(QLatin1String("\\3"), QString::number(s2));
    text.replace(QLatin1String("\\4"), QString::number(s3));
    return text;
}
