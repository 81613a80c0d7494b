/*
 * Turns on-screen key names into key events for the parent object, which is looked up again at
 * each press. One form posts the event and returns before it is handled, the other delivers it on
 * the spot; both take their special keys from one table but with different texts. Hangul is
 * composed by finding the jamo in three index tables and computing the code point, while pinyin is
 * left to a lookup table. A Qt plug-in for hardware keys can be loaded as well.
 */
#include "virtualkeyinput.h"
#include "krtpaths.h"
#include "pinyintable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGenericPlugin>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPluginLoader>

namespace {

struct SpecialKey
{
    const char *name;
    int key;
    const char *postedText; // form with number
    const char *sentText;   // single-argument form; nullptr: a character key there
};

// Example: "_leftArrow" gives Key_Left with no text when posted, but with a space when sent.
const SpecialKey kSpecialKeys[] = {
    {"_back", Qt::Key_Backspace, "", ""},
    {"_return", Qt::Key_Return, "", ""},
    {"_space", Qt::Key_Space, " ", " "},
    {"_leftArrow", Qt::Key_Left, "", " "},
    {"_rightArrow", Qt::Key_Right, "", " "},
    {"_upArrow", Qt::Key_Up, "", nullptr},
    {"_downArrow", Qt::Key_Down, "", nullptr},
};

const SpecialKey *special(const QString &name)
{
    for (const SpecialKey &k : kSpecialKeys)
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

// Compatibility jamo keys (compounds typed as two jamo) in index order.
const char16_t *const kInitials[] = {u"ㄱ", u"ㄲ", u"ㄴ", u"ㄷ", u"ㄸ", u"ㄹ", u"ㅁ", u"ㅂ", u"ㅃ", u"ㅅ",
                                     u"ㅆ", u"ㅇ", u"ㅈ", u"ㅉ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ"};
const char16_t *const kVowels[] = {u"ㅏ", u"ㅐ", u"ㅑ", u"ㅒ", u"ㅓ", u"ㅔ", u"ㅕ", u"ㅖ", u"ㅗ", u"ㅗㅏ", u"ㅗㅐ",
                                   u"ㅗㅣ", u"ㅛ", u"ㅜ", u"ㅜㅓ", u"ㅜㅔ", u"ㅜㅣ", u"ㅠ", u"ㅡ", u"ㅡㅣ", u"ㅣ"};
const char16_t *const kFinals[] = {u"", u"ㄱ", u"ㄲ", u"ㄱㅅ", u"ㄴ", u"ㄴㅈ", u"ㄴㅎ", u"ㄷ", u"ㄹ", u"ㄹㄱ",
                                   u"ㄹㅁ", u"ㄹㅂ", u"ㄹㅅ", u"ㄹㅌ", u"ㄹㅍ", u"ㄹㅎ", u"ㅁ", u"ㅂ", u"ㅂㅅ", u"ㅅ",
                                   u"ㅆ", u"ㅇ", u"ㅈ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ"};

// Compares whole entries, so a compound matches just when both of its jamo are given; -1 means no
// match.
template <int N>
int indexOf(const char16_t *const (&table)[N], QStringView key)
{
    for (int i = 0; i < N; ++i)
        if (key == QStringView(table[i]))
            return i;
    return -1;
}

} // namespace

VirtualKeyInput::VirtualKeyInput(QObject *parent)
    : QObject(parent), m_receiver(parent), m_pinyin(new PinyinTable(this))
{
}

VirtualKeyInput::~VirtualKeyInput() = default;

void VirtualKeyInput::loadKeyboardPlugin()
{
    // A second call drops the previous plug-in (or failed loader) first.
    unloadKbPlugin();
    // unloadKbPlugin() returns early when there is no plug-in object, so a loader left by a failed
    // attempt is still here.
    delete m_loader;
    m_loader = new QPluginLoader(KrtPaths::path(QStringLiteral("/usr/lib/qt/plugins/generic/libqevdevkeyboardplugin.so")),
                                 this);
    if (!m_loader->load()) {
        qDebug() << "Did not load keyboard plugin" << m_loader->errorString();
        return;
    }
    qDebug() << "Loaded keyboard plugin"
             << QJsonDocument(m_loader->metaData()).toJson(QJsonDocument::Compact).constData();
    auto *generic = qobject_cast<QGenericPlugin *>(m_loader->instance());
    if (!generic)
        return;
    qDebug() << "Invoking 'create' on keyboard plugin!!!!!!!!!!!!!!!";
    m_kbPlugin = generic->create(QStringLiteral("EvdevKeyboard"), QString());
    if (!m_kbPlugin)
        return;
    const QMetaObject *mo = m_kbPlugin->metaObject();
    QStringList methods, properties;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        methods << QString::fromLatin1(mo->method(i).methodSignature());
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
        properties << QString::fromLatin1(mo->property(i).name());
    qDebug() << "Methods: " << methods;
    qDebug() << "Properties: " << properties;
}

void VirtualKeyInput::unloadKbPlugin()
{
    if (!m_kbPlugin)
        return;
    // Deleted now, not deferred: its code goes away with the library below.
    delete m_kbPlugin;
    if (m_loader) {
        m_loader->unload();
        m_loader->deleteLater();
        m_loader = nullptr;
    }
}

void VirtualKeyInput::generateKeyInput(QString name, int)
{
    m_receiver = parent();
    int key = 0;
    QString text = name;
    if (const SpecialKey *k = special(name)) {
        key = k->key;
        text = QString::fromLatin1(k->postedText);
    } else if (!name.isEmpty() && name.at(0).unicode() <= 0xFF) {
        // The Latin-1 code serves as key; a character above 0xFF leaves the key 0 and travels as
        // text alone.
        key = name.at(0).unicode();
    }
    // The event queue takes ownership of the posted event.
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    emit aKeyWasPressed();
}

void VirtualKeyInput::generateKeyInput(QString name)
{
    m_receiver = parent();
    int key = 0;
    QString text = name.left(1);
    const SpecialKey *k = special(name);
    // The up and down arrows fail this test and go out as key 0 with the text "_".
    if (k && k->sentText) {
        key = k->key;
        text = QString::fromLatin1(k->sentText);
    }
    if (m_receiver) {
        QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_receiver, &ev);
    }
}

QString VirtualKeyInput::getPinyinChar(QString chars)
{
    return m_pinyin->get(chars);
}

// Composes initial, vowel and optional final by the Unicode layout: 21 vowels times 28 finals make
// 588 code points per initial. Example: ㅎㅏㄴ has l = 18, v = 0, t = 4, so 0xAC00 + 10584 + 0 + 4 =
// U+D55C, 한.
QString VirtualKeyInput::getHangulChar(QString chars)
{
    const int n = chars.size();
    if (n == 0)
        return QString();
    const QStringView s(chars);
    const int l = indexOf(kInitials, s.left(1));
    if (l >= 0 && n == 1)
        return chars;
    if (l >= 0) {
        // The two-jamo vowel is tried first; otherwise ㄱㅗㅏ would stop at ㅗ and then look for ㅏ
        // among the finals. Here v = 9 and the result is U+ACFC, 과.
        int v = n > 2 ? indexOf(kVowels, s.mid(1, 2)) : -1;
        int p = 3;
        if (v < 0) {
            v = indexOf(kVowels, s.mid(1, 1));
            p = 2;
        }
        if (v >= 0) {
            const int t = p < n ? indexOf(kFinals, s.mid(p)) : 0;
            if (t >= 0)
                return QString(QChar(0xAC00 + 588 * l + 28 * v + t));
        }
    }
    // Input that does not form a syllable gives back its last character alone.
    return chars.right(1);
}
