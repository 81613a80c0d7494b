/*
 * Holds the cabinet's menu as rows of one item model, where a row is either a product or a group,
 * and moves it between that model, the stored JSON menu, the older comma-separated list and two
 * import formats. Loaders turn their source into rows and announce the new menu with
 * productsReplaced, which also renews the menu's hash. Imports and the migration of the old list
 * then go through startSave, which serialises the model as it stands, so the rows must be in place
 * first. The outcome of a write arrives in onSaved. Lookups by id fall back to row 0, so the empty
 * product belongs there.
 */
#include "menumanager.h"

#include "crc32.h"
#include "krtjson.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "menulimits.h"
#include "timercolorsdata.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardItem>

#include <cmath>
#include <limits>

// Q_INIT_RESOURCE declares a function by name and so cannot be expanded inside a namespace; this
// wrapper therefore stands at file scope. Without the call, resources linked in from a static
// library may not be registered, and the built-in menu could not be opened.
static void initMenuResources() { Q_INIT_RESOURCE(menuresources); }

namespace {

// One hue of the palette. The first darkCount shades of `backs` get darkFore as their fore colour,
// the rest get black.
struct ColorFamily
{
    const char *darkFore; // fore colour of the darkest shades
    int darkCount;
    QList<const char *> backs;
};

// Entry 0 means no colour; then one family per hue, darkest first.
QList<QPair<QString, QString>> paletteEntries()
{
    QList<QPair<QString, QString>> out;
    // One step off the pure white that ends the greys, so that "no colour" stays distinct from
    // white. The loaders use the same text for products that have no timer colour.
    out << qMakePair(QStringLiteral("#fffffd"), QStringLiteral("#fffffd"));
    // One family of 8 shades and eight of 9 make 80 entries, 81 with the one above. The
    // constructor asserts the total against TimerColorCount, so adding or dropping a shade means
    // changing that constant too.
    const QList<ColorFamily> families = {
        {"#000000", 0, {"#700000", "#a00000", "#cf0000", "#ff0000", "#ff3030", "#ff6060", "#ff9090", "#ffc0c0"}},
        {"#a0a0a0", 1, {"#402100", "#703a00", "#a05000", "#cf6800", "#ff8000", "#ff9830", "#ffb060", "#ffc890", "#ffdfc0"}},
        {"#a0a0a0", 1, {"#404000", "#707000", "#a0a000", "#cfcf00", "#ffff00", "#ffff30", "#ffff60", "#ffff90", "#ffffc0"}},
        {"#a0a0a0", 1, {"#004000", "#007000", "#00a000", "#00cf00", "#00ff00", "#30ff30", "#60ff60", "#90ff90", "#c0ffc0"}},
        {"#a0a0a0", 1, {"#004040", "#007070", "#00a0a0", "#00cfcf", "#00ffff", "#30ffff", "#60ffff", "#90ffff", "#c0ffff"}},
        {"#a0a0a0", 6, {"#000040", "#000070", "#0000a0", "#0000cf", "#0000ff", "#3030ff", "#6060ff", "#9090ff", "#c0c0ff"}},
        {"#a0a0a0", 3, {"#200040", "#380070", "#5000a0", "#6800cf", "#8000ff", "#9830ff", "#b060ff", "#c890ff", "#f4c0ff"}},
        {"#a0a0a0", 3, {"#400040", "#700070", "#a000a0", "#cf00cf", "#ff00ff", "#ff30ff", "#ff60ff", "#ff90ff", "#ffc0ff"}},
        {"#a0a0a0", 3, {"#000000", "#202020", "#404040", "#606060", "#808080", "#a0a0a0", "#c0c0c0", "#dfdfdf", "#ffffff"}},
    };
    for (const ColorFamily &f : families) {
        for (int i = 0; i < f.backs.size(); ++i) {
            // With darkCount 6, the blues from #000040 to #3030ff (indexes 0 to 5) get grey text
            // and #6060ff and lighter get black.
            const QString fore = i < f.darkCount ? QString::fromLatin1(f.darkFore) : QStringLiteral("#000000");
            out << qMakePair(fore, QString::fromLatin1(f.backs.at(i)));
        }
    }
    return out;
}

// A JSON number with an integral value in range; anything else is "missing".
bool jsonInteger(const QJsonValue &v, double lo, double hi, qint64 *out) { return KrtJson::integer(v, lo, hi, out); }

// A value that is absent, of another type, fractional or too large for an int gives `def`, and the
// caller cannot tell these cases apart. Rows are therefore checked with jsonRowProblem before they
// are read.
int readInt(const QJsonObject &o, const char *key, int def = 0)
{
    qint64 v = 0;
    return jsonInteger(o.value(QLatin1String(key)), std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max(), &v)
               ? int(v)
               : def;
}

// Ids use the full unsigned 32-bit range. An unusable id reads as 0, which is also the id of the
// empty product, so callers test for 0 where that matters.
uint readId(const QJsonObject &o, const char *key)
{
    qint64 v = 0;
    return jsonInteger(o.value(QLatin1String(key)), 0, 4294967295.0, &v) ? uint(v) : 0u;
}

QString readText(const QJsonObject &o, const char *key, const QString &def = QString())
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : def;
}

bool readBool(const QJsonObject &o, const char *key, bool def)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : def;
}

// Imports may bring other lid texts; whatever is not one of the two known lids becomes "None",
// also when the text is absent.
QString importedLid(const QString &s)
{
    if (s == QLatin1String("Vented") || s == QLatin1String("Solid"))
        return s;
    return QStringLiteral("None");
}

// Just "False" passes through; an absent or unknown text counts as "Normal".
QString importedBottom(const QString &s)
{
    return s == QLatin1String("False") ? s : QStringLiteral("Normal");
}

void set(QStandardItem *it, int role, const QVariant &v) { it->setData(v, role); }

// For sources that carry a single name: it fills the slot of each language, so getProductName
// finds it whatever language is on screen.
QStringList repeated(const QString &name)
{
    QStringList l;
    for (int i = 0; i < MenuManager::NumLanguages; ++i)
        l << name;
    return l;
}

// Lower case without padding or prefix: 60 gives "3c" and 0 gives "0". The product digests are
// built from this form, so it must not change.
QString hex(qint64 v) { return QString::number(v, 16); }

// Numbers of one product or group of a JSON menu that cannot be right
// (negative, fractional, beyond their field or absurd); empty when all can.
// Other JSON types read as missing.
QString jsonRowProblem(const QJsonObject &o, bool group, int index = -1)
{
    using namespace MenuLimits;
    // A key with its highest value; the lowest is 0 for every field.
    struct Field
    {
        const char *key;
        qint64 hi;
    };
    // The id has to stay first in both tables, because the log texts below read fields[0] to name
    // the record. The counts 7 and 4 further down must follow the tables.
    static const Field productFields[] = {{"productId", 4294967295LL}, {"holdingTime", MaxSeconds},
                                          {"warningTime", MaxSeconds}, {"resetTime", MaxSeconds},
                                          {"lowerTemp", MaxTempF},     {"upperTemp", MaxTempF},
                                          {"fanSpeed", MaxFanPercent}};
    static const Field groupFields[] = {{"groupId", 4294967295LL}, {"lowerTemp", MaxTempF}, {"upperTemp", MaxTempF},
                                        {"fanSpeed", MaxFanPercent}};
    const Field *fields = group ? groupFields : productFields;
    const int count = group ? 4 : 7;
    for (int f = 0; f < count; ++f) {
        const QJsonValue v = o.value(QLatin1String(fields[f].key));
        qint64 n = 0;
        // Values that are not numbers pass here and are later read as 0 or a default. So a
        // fanSpeed of 120 or 1.5 is refused, while "50" in quotes counts as missing.
        if (!v.isDouble() || KrtJson::integer(v, 0, double(fields[f].hi), &n))
            continue;
        const QString kind = QLatin1String(group ? "group" : "product");
        // The value is printed from the double, since it may be fractional or too large for an
        // integer. A fourth product with too high a fan speed gives "product 3 (id 12): fanSpeed
        // 120 outside 0 to 100"; the index counts from 0 and is left out when negative.
        return QStringLiteral("%1 (id %2): %3 %4 outside 0 to %5")
            .arg(index < 0 ? kind : kind + QLatin1Char(' ') + QString::number(index),
                 o.value(QLatin1String(fields[0].key)).toVariant().toString(), QLatin1String(fields[f].key),
                 QString::number(v.toDouble()))
            .arg(fields[f].hi);
    }
    // Each value alone may be fine and the product still not holdable.
    // Product 0 is the empty product: nothing is held for it.
    if (!group && readId(o, "productId") == 0)
        return QString();
    const QString kind = QLatin1String(group ? "group" : "product");
    const QString record = QStringLiteral("%1 (id %2)").arg(index < 0 ? kind : kind + QLatin1Char(' ') + QString::number(index),
                                                            o.value(QLatin1String(fields[0].key)).toVariant().toString());
    // Missing numbers read as 0 here. A row without times passes the time test, since 0 is not
    // above 0, but a warningTime of 30 with no holdingTime is refused. So is a lowerTemp of 160
    // with an upperTemp of 150, though both lie in range.
    return MenuLimits::pairsProblem(record, readInt(o, "holdingTime"), readInt(o, "warningTime"), readInt(o, "lowerTemp"),
                                    readInt(o, "upperTemp"));
}

// Stops at the first bad row, products before groups, and returns its text. An absent list, or one
// that is not an array, becomes an empty array and has nothing to refuse.
QString jsonValuesProblem(const QJsonObject &menu)
{
    for (const bool group : {false, true}) {
        const QJsonArray a = menu.value(QLatin1String(group ? "productGroups" : "products")).toArray();
        for (int i = 0; i < a.size(); ++i) {
            const QString why = jsonRowProblem(a.at(i).toObject(), group, i);
            if (!why.isEmpty())
                return why;
        }
    }
    return QString();
}

} // namespace

MenuManager::MenuManager(QObject *parent)
    : Qz7StateMachine(parent),
      m_products(new RoleItemModel(productRoleNames())),
      m_productsEdit(new RoleItemModel(productRoleNames())),
      m_groupsEdit(new RoleItemModel(productRoleNames())),
      m_dayPartsEdit(new RoleItemModel(productRoleNames())),
      m_saver(new KrtFileSaver(this))
{
    // Has to run before the first load, which may need the built-in menu from these resources.
    initMenuResources();
    for (const auto &e : paletteEntries())
        m_palette << new TimerColorsData(e.first, e.second, this);
    // Catches a palette that no longer matches the constant; as an assertion it is checked in
    // debug builds only.
    Q_ASSERT(m_palette.size() == TimerColorCount);
    connect(this, &MenuManager::reloadProductsFile, this, &MenuManager::menuLoadJsonDocFile);
    connect(m_saver, &KrtFileSaver::saved, this, &MenuManager::onSaved);
    // Tied to the signal rather than called by the loaders, so whatever emits productsReplaced
    // also renews the hash.
    connect(this, &MenuManager::productsReplaced, this, &MenuManager::announceProductsHash);
}

MenuManager::~MenuManager()
{
    // The four models are created without a parent and have to be deleted here. The palette
    // entries and the saver get this object as parent and go with it.
    delete m_products;
    delete m_productsEdit;
    delete m_groupsEdit;
    delete m_dayPartsEdit;
}

QHash<int, QByteArray> MenuManager::productRoleNames()
{
    // These texts are the role names a view has to use, odd spellings included. Renaming one
    // silently empties the delegates that read it.
    return {
        {IdRole, "id"},
        {NameRole, "name"},
        {AbreviationRole, "abreviation"},
        {Abreviation8Role, "abreviation8"},
        {HoldTimeRole, "holdTime"},
        {WarningTimeRole, "warningTime"},
        {LowerTempRole, "lowerTemp"},
        {UpperTempRole, "upperTemp"},
        {LidTypeRole, "lidType"},
        {LidAbRole, "lidAb"},
        {BottomTypeRole, "bottomType"},
        {PanSizeRole, "panSize"},
        {ProductImageRole, "productImage"},
        {GroupIdRole, "groupID"},
        {ProductListRole, "productList"},
        {DefaultRole, "default"},
        {TargetFanSpeedRole, "targetFanSpeed"},
        {ResetTimeRole, "resetTime"},
        {NamesListRole, "namesList"},
        {PanSizeXRole, "panSizeX"},
        {TimerColorRole, "timerColor"},
        {FlexEligibleRole, "flexEligible"},
    };
}

const QStringList &MenuManager::languageKeys()
{
    // The position in this list is the language number: currentLanguage 5 picks "deu".
    // NamesListRole holds the names in the same order, so new languages belong at the end, with
    // NumLanguages raised to match. Position 0, English, supplies the row's own name when a stored
    // menu is loaded.
    static const QStringList keys = {
        QStringLiteral("eng_USA"), QStringLiteral("spa"), QStringLiteral("fra"), QStringLiteral("spa_mx"),
        QStringLiteral("fra_ca"),  QStringLiteral("deu"), QStringLiteral("ita"), QStringLiteral("nld"),
        QStringLiteral("pol"),     QStringLiteral("por"), QStringLiteral("rus"), QStringLiteral("ara"),
        QStringLiteral("kor"),     QStringLiteral("zh_cn"), QStringLiteral("jpn"),
    };
    return keys;
}

QList<QObject *> MenuManager::get_timerColorsDataList() const
{
    // Hands out plain pointers; the entries stay owned by this object, so the receiver must not
    // delete them.
    QList<QObject *> out;
    for (TimerColorsData *c : m_palette)
        out << c;
    return out;
}

QString MenuManager::menuFilePath() { return KrtPaths::path(QStringLiteral("/root/menu.json")); }
QString MenuManager::legacyListPath() { return KrtPaths::path(QStringLiteral("/root/productsList.txt")); }

// Asks for the menu's path alone, so writes of other files through the same saver do not count.
bool MenuManager::isSaving() const { return m_saver->isBusy(menuFilePath()); }

void MenuManager::set_traysPerZone(int value)
{
    if (m_traysPerZone == value)
        return;
    // The pan fractions in PanSizeXRole are worked out from this value while rows are built, so it
    // should be set before a menu is loaded.
    m_traysPerZone = value;
    emit traysPerZoneChanged(value);
}

void MenuManager::set_customerId(int value)
{
    if (m_customerId == value)
        return;
    // Read while rows are built: it decides the temperatures of the empty product and, for the
    // legacy list and ".krt" records, the default reset time. Set it before loading.
    m_customerId = value;
    emit customerIdChanged(value);
}

void MenuManager::set_currentLanguage(int value)
{
    if (m_currentLanguage == value)
        return;
    // No reload is needed for getProductName, which picks from the stored names at each call. A
    // JSON import, however, takes the row's own name in the language set at that moment.
    m_currentLanguage = value;
    emit currentLanguageChanged(value);
}

// ---- lookups

QStandardItem *MenuManager::row(int r) const { return m_products->item(r, 0); }

QVariant MenuManager::roleAt(int r, int role) const
{
    const QStandardItem *it = row(r);
    // A row outside the model has no item and gives an invalid QVariant, which converts to 0 or an
    // empty text.
    return it ? it->data(role) : QVariant();
}

int MenuManager::getRowCount() const { return m_products->rowCount(); }
// These getters take a row, not a product id; getProductIndex turns an id into a row. The type
// inside the QVariant depends on the loader: the legacy list stores most numbers as text, the
// others as numbers.
QVariant MenuManager::getProductId(int r) const { return roleAt(r, IdRole); }
QVariant MenuManager::getProductAbreviation(int r) const { return roleAt(r, AbreviationRole); }
QVariant MenuManager::getProductAbreviation8(int r) const { return roleAt(r, Abreviation8Role); }
QVariant MenuManager::getProductLidAb(int r) const { return roleAt(r, LidAbRole); }
QVariant MenuManager::getProductHoldTime(int r) const { return roleAt(r, HoldTimeRole); }
QVariant MenuManager::getProductWarningTime(int r) const { return roleAt(r, WarningTimeRole); }
QVariant MenuManager::getProductLowerTemp(int r) const { return roleAt(r, LowerTempRole); }
QVariant MenuManager::getProductUpperTemp(int r) const { return roleAt(r, UpperTempRole); }
QVariant MenuManager::getProductLidType(int r) const { return roleAt(r, LidTypeRole); }
QVariant MenuManager::getProductBottomType(int r) const { return roleAt(r, BottomTypeRole); }
QVariant MenuManager::getProductPanSize(int r) const { return roleAt(r, PanSizeRole); }
QVariant MenuManager::getProductPanSizeX(int r) const { return roleAt(r, PanSizeXRole); }
QVariant MenuManager::getProductResetTime(int r) const { return roleAt(r, ResetTimeRole); }
QVariant MenuManager::getProductFlexEligible(int r) const { return roleAt(r, FlexEligibleRole); }
QVariant MenuManager::getProductGroupId(int r) const { return roleAt(r, GroupIdRole); }
QVariant MenuManager::getProductTimerColor(int r) const { return roleAt(r, TimerColorRole); }
QVariant MenuManager::getProductTargetFanSpeed(int r) const { return roleAt(r, TargetFanSpeedRole); }

QVariant MenuManager::getProductGroupPList(int groupId) const
{
    // Groups are rows of the same model and are found by the same id lookup, so a group's id must
    // differ from the product ids.
    return roleAt(getProductIndex(groupId), ProductListRole);
}

QVariant MenuManager::getProductGroupsDefault(int groupId) const
{
    // Product rows answer -1 here, as they have no default member.
    return roleAt(getProductIndex(groupId), DefaultRole);
}

// Returns the first row with this id, or 0 when there is none. Row 0 is meant to be the empty
// product, so an unknown id behaves like an empty slot; a caller that must know whether the id
// exists has to compare the id of the returned row.
static int findId(const QStandardItemModel *m, int id)
{
    const int n = m->rowCount();
    for (int r = 0; r < n; ++r) {
        const QStandardItem *it = m->item(r, 0);
        bool ok = false;
        // Ids may be held as numbers or as decimal text; compare by value.
        const qlonglong v = it ? it->data(MenuManager::IdRole).toLongLong(&ok) : 0;
        // An id that cannot be read as a number leaves `ok` false; without that test it would
        // match product 0.
        if (ok && v == id)
            return r;
    }
    return 0;
}

int MenuManager::getProductIndex(int id) const { return findId(m_products, id); }
int MenuManager::getProductEditIndex(int id) const { return findId(m_productsEdit, id); }

QVariant MenuManager::getProductName(int productId) const { return getProductName(m_currentLanguage, productId); }

// The language comes first and the id second, both plain ints, so swapped arguments compile. A
// language outside the stored list falls back to the row's own name. A translation that is present
// but empty is returned empty, without fallback.
QVariant MenuManager::getProductName(int languageId, int productId) const
{
    const int r = getProductIndex(productId);
    const QStringList names = roleAt(r, NamesListRole).toStringList();
    if (languageId >= 0 && languageId < names.size())
        return names.at(languageId);
    return roleAt(r, NameRole);
}

QString MenuManager::getProductTimerForeColor(const QString &backColor) const
{
    // The first entry with this back colour wins; a colour outside the palette gives a null text.
    for (const TimerColorsData *c : m_palette) {
        if (c->getBackColor() == backColor)
            return c->getForeColor();
    }
    return QString();
}

// The digest's bytes are what tags and peer cabinets compare, so they keep
// the established form: hex id, name, hex hold time, hex pan size, as
// Latin-1. The name is the row's own, not the screen language's, so two
// cabinets showing different languages agree on the same product.
QByteArray MenuManager::productDigestInput(int productId, bool inCurrentLanguage) const
{
    const int r = getProductIndex(productId);
    const QString name = inCurrentLanguage ? getProductName(productId).toString() : roleAt(r, NameRole).toString();
    // toInt reads numbers and decimal text alike, so the same product gives the same bytes whether
    // it came from the legacy list or from JSON. Product 12, "Fries", held 900 s in a pan of size
    // 1, gives "c", "Fries", "384" and "1", joined as "cFries3841".
    const qint64 holdTime = roleAt(r, HoldTimeRole).toInt();
    const qint64 panSize = roleAt(r, PanSizeRole).toInt();
    QByteArray b;
    b += hex(productId).toLatin1();
    b += name.toLatin1();
    b += hex(holdTime).toLatin1();
    b += hex(panSize).toLatin1();
    return b;
}

bool MenuManager::productDigestAccepted(int productId, quint32 crc) const
{
    // Accepts a CRC made over the row's own name or over the name in this screen's language. The
    // second form makes the answer depend on currentLanguage, so a CRC taken now may be turned
    // down after the language changes.
    return crc == getProductCrc32(productId)
           || crc == Crc32().calculateFromByteArray(productDigestInput(productId, true));
}

QByteArray MenuManager::getProductMd5(int productId) const
{
    // The result is the 16 raw bytes; the hex form is for the log alone.
    const QByteArray md5 = QCryptographicHash::hash(productDigestInput(productId), QCryptographicHash::Md5);
    qDebug().noquote() << QStringLiteral("Product specific md5 for id %1 = %2")
                              .arg(productId)
                              .arg(QString::fromLatin1(md5.toHex()));
    return md5;
}

quint32 MenuManager::getProductCrc32(int productId) const
{
    // Covers the same bytes as the MD5, so both change together when the name, hold time or pan
    // size changes.
    return Crc32().calculateFromByteArray(productDigestInput(productId));
}

QString MenuManager::convertPanSizeToPanFraction(int panSize) const
{
    // One table per zone layout, indexed by pan size minus 1. With three trays, size 2 gives
    // "2/3"; with four, size 3 gives "3/4". Sizes larger than the zone, such as 3 with two trays,
    // are filled with "1/2".
    static const char *const two[] = {"1/2", "1/1", "1/2", "1/2"};
    static const char *const three[] = {"1/3", "2/3", "1/1", "1/2"};
    static const char *const four[] = {"1/4", "1/2", "3/4", "1/1"};
    // Keeps the index within the four table entries; sizes outside 1 to 4 get the same "1/2" as an
    // unknown tray count.
    if (panSize < 1 || panSize > 4)
        return QStringLiteral("1/2");
    switch (m_traysPerZone) {
    case 2:
        return QString::fromLatin1(two[panSize - 1]);
    case 3:
        return QString::fromLatin1(three[panSize - 1]);
    case 4:
        return QString::fromLatin1(four[panSize - 1]);
    default:
        return QStringLiteral("1/2");
    }
}

// The way back from text to slots for the current tray count. Text that does not fit the layout
// gives 1, the smallest pan, so "2/3" is 2 with three trays but 1 with four. Sizes beyond the zone
// do not survive the round trip: with two trays, 3 becomes "1/2", which reads back as 1.
int MenuManager::convertPanFractionToPanSize(const QString &f) const
{
    switch (m_traysPerZone) {
    case 4:
        if (f == QLatin1String("1/4"))
            return 1;
        if (f == QLatin1String("1/2"))
            return 2;
        if (f == QLatin1String("3/4"))
            return 3;
        if (f == QLatin1String("1/1"))
            return 4;
        return 1;
    case 2:
        return f == QLatin1String("1/1") ? 2 : 1;
    case 3:
        if (f == QLatin1String("2/3"))
            return 2;
        if (f == QLatin1String("1/1"))
            return 3;
        return 1;
    default:
        return 1;
    }
}

void MenuManager::processChangedItem(QStandardItem *) {}

void MenuManager::replaceProducts(const QList<QStandardItem *> &rows)
{
    // Removing the rows deletes their items, so pointers from row() are dead after this. The model
    // takes over the new items, and the caller must not delete them.
    m_products->removeRows(0, m_products->rowCount());
    if (!rows.isEmpty())
        m_products->invisibleRootItem()->appendRows(rows);
    // Sent once, after the last row is in, so listeners do not see a half-filled menu.
    emit productsReplaced();
}

// The products as they are stored identify the menu: two displays with the
// same products give the same text.
void MenuManager::announceProductsHash()
{
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(menuDataModelToJson(), QCryptographicHash::Md5).toHex());
    // Reloading an unchanged menu stays quiet; the signal goes out just when the stored form
    // differs from the one last announced.
    if (hash == m_announcedHash)
        return;
    // Remembered before the signal, so a slot that replaces the products with the same menu again
    // does not cause a second announcement.
    m_announcedHash = hash;
    emit productsMD5(hash);
}

// ---- "menu.json"

QStringList MenuManager::readNameTranslationsFromJson(const QJsonObject &names) const
{
    QStringList out;
    // Walks the keys rather than the object, so the list has one entry per language in the fixed
    // order. A missing name leaves an empty text, which keeps later languages at their positions.
    for (const QString &key : languageKeys()) {
        const QJsonValue v = names.value(key);
        out << (v.isString() ? v.toString() : QString());
    }
    return out;
}

QJsonObject MenuManager::setNameListToJson(const QStringList &names) const
{
    QJsonObject o;
    const QStringList &keys = languageKeys();
    // Short lists are padded with empty names and entries beyond the known languages are dropped,
    // so the object has the same keys for each row.
    for (int i = 0; i < keys.size(); ++i)
        o.insert(keys.at(i), i < names.size() ? names.at(i) : QString());
    return o;
}

void MenuManager::applyZoneSplits(QStandardItem *it, const QJsonValue &v, bool import) const
{
    qint64 n = 0;
    // A number outside 1 to 4, or any other non-text value, falls through to the text branch as an
    // empty text and ends as size 1.
    if (jsonInteger(v, 1, 4, &n)) {
        // A number is a pan size in slots (the built-in default menu has these).
        set(it, PanSizeRole, int(n));
        set(it, PanSizeXRole, convertPanSizeToPanFraction(int(n)));
        return;
    }
    const QString text = v.isString() ? v.toString() : QString();
    // The size comes from the text by the current tray count. The text itself is kept as it came,
    // also when it does not fit: "3/4" with three trays gives size 1 but still shows "3/4". An
    // empty text is filled in from the size for a stored menu ("1/3" with three trays) and stays
    // empty on import.
    const int size = convertPanFractionToPanSize(text);
    set(it, PanSizeRole, size);
    set(it, PanSizeXRole, (text.isEmpty() && !import) ? convertPanSizeToPanFraction(size) : text);
}

QStandardItem *MenuManager::productFromJson(const QJsonObject &o, bool import, int language) const
{
    // A value no product can have never reaches a tray or the I/O board.
    const QString why = jsonRowProblem(o, false);
    // The null result tells the caller to skip or count the row. Nothing has been allocated yet,
    // so there is nothing to free.
    if (!why.isEmpty()) {
        qWarning().noquote() << "Menu row refused:" << why;
        return nullptr;
    }
    // The caller owns the item until a model takes it.
    auto *it = new QStandardItem;
    const uint id = readId(o, "productId");
    const QStringList names = readNameTranslationsFromJson(o.value(QLatin1String("productName")).toObject());
    set(it, IdRole, id);
    set(it, NamesListRole, names);
    set(it, NameRole, names.value(import ? language : 0));
    set(it, HoldTimeRole, readInt(o, "holdingTime"));
    set(it, WarningTimeRole, readInt(o, "warningTime"));
    set(it, ResetTimeRole, readInt(o, "resetTime"));
    // The empty product of a stored menu gets its temperatures from the customer setting, whatever
    // the file says. The import does not come here with id 0: it skips such rows and builds its
    // own empty product.
    if (!import && id == 0) {
        const int t = m_customerId == CustomerIdZor ? 185 : 0;
        set(it, LowerTempRole, t);
        set(it, UpperTempRole, t);
    } else {
        set(it, LowerTempRole, readInt(o, "lowerTemp"));
        set(it, UpperTempRole, readInt(o, "upperTemp"));
    }
    set(it, TargetFanSpeedRole, readInt(o, "fanSpeed"));
    set(it, TimerColorRole, readText(o, "timerColor", QStringLiteral("#fffffd")));
    set(it, FlexEligibleRole, readBool(o, "flexEligible", true));
    // Imported texts are narrowed to the known ones; those of a stored menu are kept unchanged, so
    // loading and saving gives the same texts back.
    const QString lid = readText(o, "lidType");
    const QString bottom = readText(o, "bottomType");
    set(it, LidTypeRole, import ? importedLid(lid) : lid);
    set(it, BottomTypeRole, import ? importedBottom(bottom) : bottom);
    // The group id "0" set below is what marks the row as a product: menuDataModelToJson tells
    // products from groups by that role alone.
    applyZoneSplits(it, o.value(QLatin1String("zoneSplits")), import);
    set(it, GroupIdRole, QStringLiteral("0"));
    set(it, ProductListRole, QStringList());
    set(it, DefaultRole, -1);
    return it;
}

QStandardItem *MenuManager::groupFromJson(const QJsonObject &o, bool import, int language) const
{
    const QString why = jsonRowProblem(o, true);
    if (!why.isEmpty()) {
        qWarning().noquote() << "Menu row refused:" << why;
        return nullptr;
    }
    const uint id = readId(o, "groupId");
    // The writer sorts rows by a group id above 0, so a group with id 0 would be saved as a
    // product and lose its members.
    if (id == 0)
        return nullptr;
    auto *it = new QStandardItem;
    const QStringList names = readNameTranslationsFromJson(o.value(QLatin1String("groupName")).toObject());
    set(it, IdRole, id);
    set(it, GroupIdRole, id);
    set(it, NamesListRole, names);
    set(it, NameRole, names.value(import ? language : 0));
    set(it, LowerTempRole, readInt(o, "lowerTemp"));
    set(it, UpperTempRole, readInt(o, "upperTemp"));
    set(it, TargetFanSpeedRole, readInt(o, "fanSpeed"));
    const QString lid = readText(o, "lidType");
    set(it, LidTypeRole, import ? importedLid(lid) : lid);
    applyZoneSplits(it, o.value(QLatin1String("zoneSplits")), import);
    set(it, DefaultRole, readInt(o, "defaultProd"));
    // Member ids are kept as decimal text in file order, the form the legacy list and the ".krt"
    // records also give. A member without a readable id becomes "0".
    QStringList members;
    const QJsonArray arr = o.value(QLatin1String("products")).toArray();
    for (const QJsonValue &m : arr)
        members << QString::number(readId(m.toObject(), "productId"));
    set(it, ProductListRole, members);
    set(it, HoldTimeRole, 0);
    set(it, WarningTimeRole, 0);
    set(it, ResetTimeRole, 0);
    set(it, BottomTypeRole, QStringLiteral("0"));
    if (import)
        set(it, FlexEligibleRole, false);
    return it;
}

// An existing menu.json takes precedence; without one the legacy list is migrated, and the
// built-in menu serves when neither can be used or menu.json is empty. False means no new menu was
// taken from the source.
bool MenuManager::menuLoadJsonDocFile()
{
    const QString menuPath = menuFilePath();
    const QString listPath = legacyListPath();
    const bool haveMenu = QFileInfo::exists(menuPath);
    if (!haveMenu && QFileInfo::exists(listPath)) {
        // A reload can arrive while the migrated menu is still being written, when the list is
        // there and menu.json is not. Without this test the list would be parsed and saved a
        // second time.
        if (m_migrating)
            return true; // the migrated menu is held and being saved
        qInfo().noquote() << "Migrating" << listPath << "to" << menuPath;
        if (loadProductsMenu()) {
            // Set before the save starts, because onSaved reads it to decide whether the list may
            // be deleted.
            m_migrating = true;
            if (!saveProductsMenuJson()) {
                m_migrating = false;
                return false;
            }
            return true; // the list goes once the new file is in place
        }
        // Nothing usable in it: the cabinet runs on the default menu meanwhile.
    } else if (haveMenu && QFileInfo::exists(listPath)) {
        // menu.json has replaced the list, for instance when the cabinet stopped between writing
        // the one and deleting the other.
        qInfo().noquote() << "Removing" << listPath << "since" << menuPath << "exists";
        QFile::remove(listPath);
    }

    QString source = menuPath;
    if (!haveMenu) {
        qInfo() << "menu.json doesn't exist, using default file.";
        source = defaultMenuResource();
    } else if (QFileInfo(menuPath).size() == 0) {
        qInfo() << "menu.json file size is 0???... using default file.";
        source = defaultMenuResource();
    }
    if (source == defaultMenuResource())
        qInfo().noquote() << "Loading default menu - " << source;

    QFile f(source);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Unable to Open File: " << source << " No products list available";
        return false;
    }
    const QByteArray data = f.readAll();
    f.close();
    // Parsed into a separate list first, so a file that is refused leaves the model untouched.
    QList<QStandardItem *> rows;
    if (!menuRowsFromJson(data, source, &rows))
        return false;
    // Loading writes nothing: a cabinet running on the built-in menu still has no menu.json until
    // something is saved.
    replaceProducts(rows);
    qInfo().noquote() << QStringLiteral("menu loaded: %1 entries from").arg(rows.size()) << source;
    return true;
}

bool MenuManager::checkMenuFile(const QByteArray &data, const QString &source) const
{
    // A trial run through the same parser as the load, so both judge rows by the same rules; the
    // model is not touched. It is stricter than the load: with one bad product among 40, the load
    // takes the other 39 and this returns false.
    QList<QStandardItem *> rows;
    int refused = 0;
    const bool ok = menuRowsFromJson(data, source, &rows, &refused);
    // No model has taken these rows, so they are freed here.
    qDeleteAll(rows);
    // A file that would replace the stored menu must be right throughout.
    if (ok && refused > 0)
        qWarning().noquote() << "Menu file" << source << "not taken; menu kept as it was";
    return ok && refused == 0;
}

bool MenuManager::menuRowsFromJson(const QByteArray &data, const QString &source, QList<QStandardItem *> *out,
                                   int *refused) const
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    // Covers text that does not parse as well as valid JSON of another kind, such as an array. For
    // the latter the parser's own error text reports no error.
    if (!doc.isObject()) {
        qWarning().noquote() << "Menu file" << source << "is not a JSON object (" << err.errorString()
                             << "); menu kept as it was";
        return false;
    }
    const QJsonObject root = doc.object();
    // A missing or unreadable version reads as 0 and is refused like any other that is not 1.
    const int version = readInt(root, "menuVersion");
    if (version != 1) {
        qWarning().noquote() << "Menu file" << source << "has menuVersion" << version
                             << ", only 1 is supported; menu kept as it was";
        return false;
    }

    QList<QStandardItem *> rows;
    int bad = 0;
    const QJsonValue products = root.value(QLatin1String("products"));
    // A list that is absent or not an array counts as empty and does not make the file fail.
    if (products.isArray()) {
        for (const QJsonValue &p : products.toArray()) {
            if (QStandardItem *it = productFromJson(p.toObject(), false, 0))
                rows << it;
            else
                ++bad;
        }
    }
    // Groups are added after the products, so product rows come first in the model and an id
    // lookup meets them first.
    const QJsonValue groups = root.value(QLatin1String("productGroups"));
    if (groups.isArray()) {
        for (const QJsonValue &g : groups.toArray()) {
            if (QStandardItem *it = groupFromJson(g.toObject(), false, 0)) {
                rows << it;
            } else {
                qWarning() << "Menu group without a valid groupId skipped";
                ++bad;
            }
        }
    }
    if (bad)
        qWarning().noquote() << "Menu file" << source << ":" << bad << "rows refused, the others kept";
    // The count is optional: the load passes nothing for it, checkMenuFile needs it. Both results
    // are written on success alone, so a false return leaves the caller's variables unchanged.
    if (refused)
        *refused = bad;
    *out = rows;
    return true;
}

// The bytes serve both as the stored file and as input of the menu hash. A change to a key, a
// number's form or the indentation therefore changes the hash of an unchanged menu, and displays
// with and without that change would no longer agree.
QByteArray MenuManager::menuDataModelToJson() const
{
    QJsonArray products;
    QJsonArray groups;
    const int n = m_products->rowCount();
    for (int r = 0; r < n; ++r) {
        const QStandardItem *it = row(r);
        auto d = [it](int role) { return it->data(role); };
        // toLongLong accepts the group id as number or as text, so the "0" of a product and the id
        // of a legacy group both sort correctly.
        if (d(GroupIdRole).toLongLong() > 0) {
            // QJsonObject keeps its keys sorted, so the order of these inserts affects neither the
            // file nor the hash.
            QJsonObject g;
            g.insert(QStringLiteral("groupName"), setNameListToJson(d(NamesListRole).toStringList()));
            g.insert(QStringLiteral("groupId"), d(IdRole).toLongLong());
            // The fraction text is stored, not the size in slots; applyZoneSplits works the size
            // out again on loading, by the tray count set then.
            g.insert(QStringLiteral("zoneSplits"), d(PanSizeXRole).toString());
            g.insert(QStringLiteral("lowerTemp"), d(LowerTempRole).toInt());
            g.insert(QStringLiteral("upperTemp"), d(UpperTempRole).toInt());
            g.insert(QStringLiteral("lidType"), d(LidTypeRole).toString());
            g.insert(QStringLiteral("defaultProd"), d(DefaultRole).toInt());
            g.insert(QStringLiteral("fanSpeed"), d(TargetFanSpeedRole).toInt());
            QJsonArray members;
            // Members are text in the model but numbers in the file, as groupFromJson expects.
            for (const QString &m : d(ProductListRole).toStringList())
                members.append(QJsonObject{{QStringLiteral("productId"), m.toLongLong()}});
            g.insert(QStringLiteral("products"), members);
            groups.append(g);
        } else {
            QJsonObject p;
            p.insert(QStringLiteral("productId"), d(IdRole).toLongLong());
            p.insert(QStringLiteral("productName"), setNameListToJson(d(NamesListRole).toStringList()));
            p.insert(QStringLiteral("holdingTime"), d(HoldTimeRole).toInt());
            p.insert(QStringLiteral("warningTime"), d(WarningTimeRole).toInt());
            p.insert(QStringLiteral("lowerTemp"), d(LowerTempRole).toInt());
            p.insert(QStringLiteral("upperTemp"), d(UpperTempRole).toInt());
            p.insert(QStringLiteral("fanSpeed"), d(TargetFanSpeedRole).toInt());
            p.insert(QStringLiteral("resetTime"), d(ResetTimeRole).toInt());
            p.insert(QStringLiteral("zoneSplits"), d(PanSizeXRole).toString());
            p.insert(QStringLiteral("timerColor"), d(TimerColorRole).toString());
            p.insert(QStringLiteral("flexEligible"), d(FlexEligibleRole).toBool());
            p.insert(QStringLiteral("lidType"), d(LidTypeRole).toString());
            p.insert(QStringLiteral("bottomType"), d(BottomTypeRole).toString());
            products.append(p);
        }
    }
    QJsonObject root;
    // Must stay equal to the version menuRowsFromJson accepts, or the cabinet could not load its
    // own file.
    root.insert(QStringLiteral("menuVersion"), 1);
    root.insert(QStringLiteral("products"), products);
    root.insert(QStringLiteral("productGroups"), groups);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool MenuManager::saveProductsMenuJson()
{
    // The true returned below says that a save was requested, not that the file was written;
    // menuSaveFinished brings the outcome.
    startSave(false);
    return true;
}

void MenuManager::startSave(bool import, std::function<void(bool, const QString &)> done)
{
    const QString path = menuFilePath();
    const QString newPath = path + QStringLiteral(".New");
    const QString backup = newPath + QStringLiteral(".backup");
    // A ".New" left by a save that never finished is kept aside once; while a
    // save is in flight its ".New" is that save's own file.
    if (!m_saver->isBusy(path) && QFileInfo::exists(newPath) && !QFileInfo::exists(backup)) {
        qInfo().noquote() << "Copying " << newPath << " as " << backup;
        if (!QFile::copy(newPath, backup))
            qWarning().noquote() << "Could not copy" << newPath << "to" << backup;
    }
    qInfo() << "Saving menu json file.";
    // Noted before the save is requested, since onSaved ignores paths that are not in the set.
    m_savePaths.insert(path);
    // The callback runs just before the saver's notice of the same write, so
    // onSaved reports exactly the imports that write carried.
    if (import)
        m_saver->save(path, menuDataModelToJson(), [this](bool, const QString &) { ++m_importResultsDue; });
    else
        m_saver->save(path, menuDataModelToJson(), done);
}

void MenuManager::onSaved(const QString &path, bool ok, const QString &error)
{
    // Notices about files this class did not ask to save are left alone.
    if (!m_savePaths.contains(path))
        return;
    // While a further write of the same path is pending, the path stays in the set so that its
    // notice is not ignored.
    if (!m_saver->isBusy(path))
        m_savePaths.remove(path);
    if (ok) {
        if (m_migrating) {
            // The list is deleted only now, with the new menu in place, so an interruption leaves
            // at least one of the two on disk.
            m_migrating = false;
            const QString list = KrtPaths::path(QStringLiteral("/root/productsList.txt"));
            qInfo().noquote() << "Legacy list migrated; removing" << list;
            QFile::remove(list);
        }
        // The other display is told after a successful write alone, since the transfer sends the
        // file by its path.
        emit sendProductsFileViaCanbus(path, MenuFileTransferId);
        emit sendCvUpdateProducts();
    } else {
        // The list is still there and the next load tries the migration again.
        m_migrating = false;
        qWarning().noquote() << "Menu not saved (" << error << "); the other display is not told";
    }
    emit menuSaveFinished(ok, error);
    // One result per import: two imports carried by the same write give two signals with the same
    // outcome, and the counter ends at 0.
    for (; m_importResultsDue > 0; --m_importResultsDue)
        emit productsImportDone(ok);
}

// ---- legacy list

// The JSON loader's checks for one line of the legacy list, so that nothing
// it would refuse comes in this way. Product 0 holds no product: its
// temperatures are replaced whatever the line says.
static QString legacyRowProblem(const QStringList &fl, bool product)
{
    QJsonObject o;
    QString notNumber;
    // Copies a field of the line into the JSON object. An empty or absent field is left out and
    // reads as missing. The first field that is not a whole number is remembered, and its message
    // is returned before the 0 inserted for it is looked at.
    auto number = [&](int i, const char *key) {
        const QString t = i < fl.size() ? fl.at(i).trimmed() : QString();
        if (t.isEmpty())
            return;
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (!ok && notNumber.isEmpty())
            notNumber = QLatin1String(key);
        o.insert(QLatin1String(key), double(v));
    };
    // An id that is not a number reads as 0, the empty product. A negative one is kept and refused
    // by the range check at the end.
    const int id = fl.value(1).toInt();
    if (product) {
        o.insert(QStringLiteral("productId"), id);
        number(3, "holdingTime");
        number(4, "warningTime");
        if (id != 0) {
            // The line holds the upper temperature before the lower one.
            number(5, "upperTemp");
            number(6, "lowerTemp");
        }
        number(10, "fanSpeed");
    } else {
        o.insert(QStringLiteral("groupId"), id);
        // A group line has one temperature; it serves as both bounds, so the pair check cannot
        // fail on it.
        number(3, "upperTemp");
        number(3, "lowerTemp");
    }
    if (!notNumber.isEmpty())
        return QStringLiteral("id %1: %2 is not a number").arg(id).arg(notNumber);
    const int panField = product ? 9 : 4;
    if (panField < fl.size() && !fl.at(panField).trimmed().isEmpty()) {
        // Text that is not a number gives 0 and is refused with the sizes outside 1 to 4.
        const int pan = fl.at(panField).trimmed().toInt();
        if (pan < 1 || pan > 4)
            return QStringLiteral("id %1: pan size %2 outside 1 to 4").arg(id).arg(fl.at(panField).trimmed());
    }
    return jsonRowProblem(o, !product);
}


bool MenuManager::loadProductsMenu()
{
    // Rows go straight into the model here, because a group looks up its fan speed among the rows
    // already added. The old menu is therefore gone even when this returns false, and the caller
    // has to load another.
    m_products->removeRows(0, m_products->rowCount());
    QString source = legacyListPath();
    const QFileInfo fi(source);
    if (!fi.exists()) {
        qInfo() << "productsList.txt doesn't exist, using default file.";
        source = defaultListResource();
    } else if (fi.size() == 0) {
        qInfo() << "productsList.txt file size is 0???... using default file.";
        source = defaultListResource();
    }
    QFile f(source);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Unable to Open File: " << source << " No products list available";
        return false;
    }
    const bool zor = m_customerId == CustomerIdZor;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    int lineNumber = 0;
    int usable = 0;
    int refused = 0;
    for (QString line : lines) {
        ++lineNumber;
        // The Text flag already turns CR LF into LF; this removes a carriage return that is still
        // left, which would otherwise stick to the last field.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1String("//")))
            continue;
        const QStringList fl = line.split(QLatin1Char(','));
        // Short lines, comments and lines of another kind are passed over silently and do not
        // count as refused.
        if (fl.size() < 3)
            continue;
        // The first letter alone decides, so "p" and "product" are the same kind.
        const bool product = fl.at(0).startsWith(QLatin1Char('p'));
        const bool group = fl.at(0).startsWith(QLatin1Char('g'));
        if (!product && !group)
            continue;
        auto has = [&fl](int i) { return i < fl.size(); };
        const QString why = legacyRowProblem(fl, product);
        if (!why.isEmpty()) {
            qWarning().noquote() << QStringLiteral("%1 line %2 refused: %3").arg(source).arg(lineNumber).arg(why);
            ++refused;
            continue;
        }
        // Product 0 does not count: a list holding just the empty product gives nothing to hold.
        if (fl.at(1).toInt() != 0)
            ++usable;
        auto *it = new QStandardItem;
        if (product) {
            set(it, IdRole, fl.at(1));
            set(it, NameRole, fl.at(2));
            set(it, NamesListRole, repeated(fl.at(2)));
            // Fields missing at the end of a short line leave their role unset, which reads as 0
            // or an empty text. What is present is stored as the text from the line.
            if (has(3))
                set(it, HoldTimeRole, fl.at(3));
            if (has(4))
                set(it, WarningTimeRole, fl.at(4));
            if (has(5))
                set(it, UpperTempRole, fl.at(5));
            if (has(6))
                set(it, LowerTempRole, fl.at(6));
            if (has(7))
                set(it, LidTypeRole, fl.at(7));
            if (has(8))
                set(it, BottomTypeRole, fl.at(8));
            set(it, PanSizeRole, has(9) ? fl.at(9) : QStringLiteral("1"));
            set(it, PanSizeXRole, convertPanSizeToPanFraction(has(9) ? fl.at(9).toInt() : 1));
            set(it, TargetFanSpeedRole, has(10) ? fl.at(10) : QStringLiteral("100"));
            set(it, FlexEligibleRole, has(11) ? fl.at(11).compare(QLatin1String("False"), Qt::CaseInsensitive) != 0
                                              : true);
            set(it, GroupIdRole, QStringLiteral("0"));
            set(it, ProductListRole, QStringList());
            set(it, DefaultRole, -1);
            set(it, TimerColorRole, QStringLiteral("#fffffd"));
            set(it, ResetTimeRole, zor ? 0 : 300);
            // Replaces the temperatures set above, so the empty product follows the customer
            // setting: 185 or 0.
            if (fl.at(1).toInt() == 0) {
                const QString t = zor ? QStringLiteral("185") : QStringLiteral("0");
                set(it, UpperTempRole, t);
                set(it, LowerTempRole, t);
            }
        } else {
            set(it, GroupIdRole, fl.at(1));
            set(it, IdRole, fl.at(1));
            // NamesListRole takes the name as written; the mark that may be added below goes into
            // NameRole alone.
            QString name = fl.at(2);
            set(it, NamesListRole, repeated(name));
            if (has(3)) {
                set(it, UpperTempRole, fl.at(3));
                set(it, LowerTempRole, fl.at(3));
            }
            if (has(4)) {
                set(it, PanSizeRole, fl.at(4));
                set(it, PanSizeXRole, convertPanSizeToPanFraction(fl.at(4).toInt()));
            } else {
                set(it, PanSizeXRole, QStringLiteral("1/2"));
            }
            if (has(5))
                set(it, LidTypeRole, fl.at(5));
            QStringList members;
            // Members run from field 7 to the end of the line. Blank fields, as left by trailing
            // commas, are dropped, so positions count the remaining members.
            for (int i = 7; i < fl.size(); ++i) {
                if (!fl.at(i).isEmpty())
                    members << fl.at(i);
            }
            set(it, ProductListRole, members);
            bool ok = false;
            // The default is a position in the member list, not an id. With members 12, 15 and 18,
            // a default of 2 means 18; a default of 3, or none, is stored as "0" and the name gets
            // a leading "!".
            const int def = has(6) ? fl.at(6).toInt(&ok) : -1;
            if (ok && def >= 0 && def < members.size()) {
                set(it, DefaultRole, fl.at(6));
            } else {
                set(it, DefaultRole, QStringLiteral("0"));
                name.prepend(QLatin1Char('!'));
            }
            set(it, NameRole, name);
            set(it, HoldTimeRole, QStringLiteral("0"));
            set(it, WarningTimeRole, QStringLiteral("0"));
            set(it, BottomTypeRole, QStringLiteral("0"));
            set(it, ResetTimeRole, 0);
            // A group line has no fan speed of its own and takes that of its first member. The
            // member must stand above the group in the list; otherwise the lookup falls back to
            // row 0.
            const int first = has(7) ? fl.at(7).toInt() : 0;
            set(it, TargetFanSpeedRole, roleAt(getProductIndex(first), TargetFanSpeedRole).toInt());
        }
        m_products->appendRow(it);
    }
    // Both conditions are needed: a list that names no product but had no row refused still counts
    // as loaded.
    if (usable == 0 && refused > 0) {
        // Nothing to hold from it: the list stays for service, and is not migrated.
        qWarning().noquote() << source << "has no usable product (" << refused << "rows refused); it is kept";
        m_products->removeRows(0, m_products->rowCount());
        return false;
    }
    emit productsReplaced();
    return true;
}


// Records of a ".krt" file straight into rows: no text round trip, so any
// character of a name (commas, quotes, line breaks) survives.
bool MenuManager::processCartevaProductsList(const QList<Product_t> &list)
{
    const bool zor = m_customerId == CustomerIdZor;
    QHash<quint32, int> fanOf;
    // Fan speeds are gathered in a pass of their own, so a group may stand before its members in
    // the file. The first record of an id wins, as it does in findId.
    for (const Product_t &p : list) {
        if (p.kind == 'p' && !fanOf.contains(p.id))
            fanOf.insert(p.id, p.fanSpeed);
    }
    QList<QStandardItem *> rows;
    QStringList text;
    for (const Product_t &p : list) {
        const QString name = p.nameText();
        // Bins are laid out for pans of 1 to 4 slots; anything else from a
        // file would address slots that are not there.
        int pan = p.panSize;
        // Records of another kind produce no row, so their pan size is not worth a warning.
        if ((p.kind == 'p' || p.kind == 'g') && (pan < 1 || pan > 4)) {
            qWarning().noquote() << QStringLiteral("Menu-tool record %1 has pan size %2; taken as 1").arg(p.id).arg(pan);
            pan = 1;
        }
        if (p.kind == 'p') {
            auto *it = new QStandardItem;
            set(it, IdRole, uint(p.id));
            set(it, NameRole, name);
            set(it, NamesListRole, repeated(name));
            set(it, HoldTimeRole, int(p.holdingTime));
            set(it, WarningTimeRole, int(p.warningTime));
            // As in the other loaders, the empty product's temperatures come from the customer
            // setting and not from the record.
            const int zero = zor ? 185 : 0;
            set(it, UpperTempRole, p.id == 0 ? zero : int(p.upperTemp));
            set(it, LowerTempRole, p.id == 0 ? zero : int(p.lowerTemp));
            set(it, LidTypeRole, p.lidText());
            set(it, BottomTypeRole, p.bottomText());
            set(it, PanSizeRole, pan);
            set(it, PanSizeXRole, convertPanSizeToPanFraction(pan));
            set(it, TargetFanSpeedRole, int(p.fanSpeed));
            set(it, FlexEligibleRole, p.flexEligible());
            set(it, GroupIdRole, QStringLiteral("0"));
            set(it, ProductListRole, QStringList());
            set(it, DefaultRole, -1);
            set(it, TimerColorRole, QStringLiteral("#fffffd"));
            set(it, ResetTimeRole, zor ? 0 : 300);
            rows << it;
            text << QStringLiteral("p %1 \"%2\"").arg(p.id).arg(name);
        } else if (p.kind == 'g') {
            // The record's upper temperature serves as both bounds of a group, as with the legacy
            // list.
            auto *it = new QStandardItem;
            QStringList members;
            for (quint32 m : p.memberList())
                members << QString::number(m);
            // The default is a position in the member list. When it lies beyond the end, the group
            // is kept with default 0 and a "!" before its name, the same mark loadProductsMenu
            // gives.
            const bool defOk = p.defaultMember < members.size();
            set(it, IdRole, uint(p.id));
            set(it, GroupIdRole, uint(p.id));
            set(it, NameRole, defOk ? name : QLatin1Char('!') + name);
            set(it, NamesListRole, repeated(name));
            set(it, UpperTempRole, int(p.upperTemp));
            set(it, LowerTempRole, int(p.upperTemp));
            set(it, PanSizeRole, pan);
            set(it, PanSizeXRole, convertPanSizeToPanFraction(pan));
            set(it, LidTypeRole, p.lidText());
            set(it, DefaultRole, defOk ? int(p.defaultMember) : 0);
            set(it, ProductListRole, members);
            set(it, HoldTimeRole, 0);
            set(it, WarningTimeRole, 0);
            set(it, BottomTypeRole, QStringLiteral("0"));
            set(it, ResetTimeRole, 0);
            // The group takes the fan speed of its first member. A member without a record falls
            // back to the speed of product 0, and to 0 when that has no record either.
            const quint32 first = members.isEmpty() ? 0 : p.members[0];
            set(it, TargetFanSpeedRole, fanOf.value(first, fanOf.value(0, 0)));
            rows << it;
            text << QStringLiteral("g %1 \"%2\" members %3").arg(p.id).arg(name, members.join(QLatin1Char(' ')));
        }
    }
    qInfo().noquote() << "New products list will be: \n" << text.join(QLatin1Char('\n'));
    // The model must be replaced before startSave, which serialises what the model holds at that
    // moment.
    replaceProducts(rows);
    startSave(true);
    // Returned before the write is known to have worked; productsImportDone carries the final
    // result.
    return true;
}

// ---- JSON menu import

bool MenuManager::checkJsonMenuDocument(const QByteArray &text, QString *error, bool *badVersion)
{
    // Cleared first, so it is true after the call just when the version was the reason for
    // refusing. Both output pointers may be null.
    if (badVersion)
        *badVersion = false;
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (!doc.isObject())
        return refuse(QStringLiteral("not a JSON object (%1)").arg(err.errorString()));
    // An import document keeps its version under "header" and its rows under "menu", while
    // menu.json has both at the top level, so the two formats cannot stand in for each other.
    const QJsonObject header = doc.object().value(QLatin1String("header")).toObject();
    if (header.isEmpty())
        return refuse(QStringLiteral("no header"));
    const int version = readInt(header, "menuVersion");
    if (version != 1) {
        if (badVersion)
            *badVersion = true;
        return refuse(QStringLiteral("menuVersion %1 not supported").arg(version));
    }
    // One impossible value refuses the whole import, whereas loading menu.json drops the bad row
    // and keeps the others.
    const QString why = jsonValuesProblem(doc.object().value(QLatin1String("menu")).toObject());
    if (!why.isEmpty())
        return refuse(why);
    return true;
}

bool MenuManager::processCartevaJsonProducts(const QString &cvMenuDoc)
{
    // Read once, so the own names of all rows come from the same language.
    const int language = m_currentLanguage;
    const QByteArray text = cvMenuDoc.toUtf8();
    QString why;
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    // The version is logged before the check, so the log shows it for a refused document too.
    if (doc.isObject()) {
        const QJsonObject header = doc.object().value(QLatin1String("header")).toObject();
        if (!header.isEmpty())
            qInfo() << "Menu Version = " << readInt(header, "menuVersion");
    }
    if (!checkJsonMenuDocument(text, &why)) {
        qWarning().noquote() << "JSON menu refused:" << why << "; menu kept as it was";
        // A refused import is answered at once; an accepted one is answered from onSaved when its
        // write has ended.
        emit productsImportDone(false);
        return false;
    }
    const QJsonObject menu = doc.object().value(QLatin1String("menu")).toObject();

    QList<QStandardItem *> rows;
    // The empty product is built here and put first because id lookups return row 0 for unknown
    // ids. An import thus gives empty slots the same values whatever the document says.
    auto *empty = new QStandardItem;
    set(empty, IdRole, QStringLiteral("0"));
    set(empty, GroupIdRole, QStringLiteral("0"));
    set(empty, NameRole, QString());
    set(empty, NamesListRole, repeated(QString()));
    set(empty, HoldTimeRole, 0);
    set(empty, WarningTimeRole, 0);
    set(empty, ResetTimeRole, 0);
    set(empty, LowerTempRole, 0);
    set(empty, UpperTempRole, 0);
    set(empty, LidTypeRole, QStringLiteral("None"));
    set(empty, BottomTypeRole, QStringLiteral("Normal"));
    set(empty, PanSizeRole, 1);
    set(empty, PanSizeXRole, QString());
    set(empty, TargetFanSpeedRole, 100);
    set(empty, TimerColorRole, QStringLiteral("#fffffd"));
    set(empty, FlexEligibleRole, false);
    set(empty, ProductListRole, QStringList());
    set(empty, DefaultRole, -1);
    rows << empty;

    const QJsonValue products = menu.value(QLatin1String("products"));
    if (products.isArray()) {
        for (const QJsonValue &p : products.toArray()) {
            const QJsonObject o = p.toObject();
            // The empty product already stands in row 0, so further rows with id 0 are skipped.
            // That includes rows whose id is missing or not a number.
            if (readId(o, "productId") == 0)
                continue;
            // checkJsonMenuDocument has already passed these rows, so a null result is not
            // expected here; the test keeps one out of the list should the checks ever differ.
            if (QStandardItem *it = productFromJson(o, true, language))
                rows << it;
        }
    }
    const QJsonValue groups = menu.value(QLatin1String("productGroups"));
    if (groups.isArray()) {
        for (const QJsonValue &g : groups.toArray()) {
            // A group without an id would pass for a product everywhere.
            if (QStandardItem *it = groupFromJson(g.toObject(), true, language))
                rows << it;
            else
                qWarning() << "JSON menu group without a valid groupId skipped";
        }
    }
    replaceProducts(rows);
    // Saves in the same form as any other menu, so the next start loads the import through
    // menuRowsFromJson.
    startSave(true);
    return true;
}
