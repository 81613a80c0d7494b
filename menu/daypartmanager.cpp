/*
 * Holds which product lies in which bin for each day part, with the day-part names and the list of
 * those in use, and keeps them in "dayParts.json". Lookups and saves work on m_layout, while
 * screens edit m_editLayout, which is filled by dayPartEditInitialize and copied back by
 * dayPartEditSave or saveMenuEdits. Menu-tool imports write m_layout through the product-location
 * map, so the map and the tray count must be set before an import. Saves are queued on a file
 * saver, and their results come back later as signals. Older text files are migrated at load when
 * no JSON file exists.
 */
#include "daypartmanager.h"

#include "configurationmanager.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "menumanager.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <memory>

// Q_INIT_RESOURCE must not be used inside a namespace, so this wrapper stays at file scope,
// outside the anonymous namespace below.
static void initDayPartResources() { Q_INIT_RESOURCE(daypartresources); }

namespace {

// Gives 0 for a missing key, a non-number or a fraction such as 1.5. Callers count on that: a
// version of 0 is refused, a bin of 0 is skipped and a product id of 0 is an empty bin.
int readInt(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt() : 0;
}

// A key that is not in the language list falls back to index 0, so the result can be used as an
// index into m_names without a further check.
int languageIndex(const QString &key)
{
    const int i = MenuManager::languageKeys().indexOf(key);
    return i < 0 ? 0 : i;
}

// The size is checked before the read so that an oversized file never gets loaded into memory. The
// flag is needed because empty bytes alone are ambiguous: an empty file gives ok true, a file that
// cannot be opened or is over the cap gives false.
QByteArray readCapped(const QString &path, qint64 cap, bool *ok)
{
    *ok = false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    if (f.size() > cap) {
        qWarning().noquote() << path << "is" << f.size() << "bytes, larger than any day-part file; not read";
        return {};
    }
    *ok = true;
    return f.readAll();
}

} // namespace

DayPartManager::DayPartManager(int numberOfZones, int traysPerZone, MenuManager *menu, QObject *parent)
    : Qz7StateMachine(parent), m_traysPerZone(traysPerZone), m_numberOfZones(numberOfZones), m_menu(menu),
      m_saver(new KrtFileSaver(this))
{
    initDayPartResources();
    clearGrid(m_layout);
    clearGrid(m_editLayout);
    // Default names for all day-part slots, so that slots no file has named still have a text:
    // index 0 is breakfast, 1 is lunch/dinner, and the others are numbered, for example "Daypart
    // 2", the same in every language.
    for (int d = 0; d < MaxDayParts; ++d) {
        for (int l = 0; l < NumLanguages; ++l) {
            QString n;
            if (d == 0)
                n = l == 1 ? QStringLiteral("Desayuno") : l == 2 ? QStringLiteral("Petit-déjeuner")
                                                                  : QStringLiteral("Breakfast");
            else if (d == 1)
                n = l == 1 ? QStringLiteral("Almuerzo/Cena") : l == 2 ? QStringLiteral("Déjeuner/Dîner")
                                                                       : QStringLiteral("Lunch/Dinner");
            else
                n = QStringLiteral("Daypart %1").arg(d);
            m_names[d][l] = n;
        }
    }
    m_inUse = {0, 1};
    connect(this, &DayPartManager::nextDayPartChanged, this, &DayPartManager::buildNotifyDayPartChange);
    // Common end of the saves of "dayParts.json"; notices for other paths are ignored. The file is
    // announced for transfer only after a good write. dayPartsSaveFinished goes out for any save,
    // and then dayPartsImportDone once for each import that startSave's callback has counted, so
    // ordinary saves send no import result.
    connect(m_saver, &KrtFileSaver::saved, this, [this](const QString &path, bool ok, const QString &error) {
        if (path != dayPartsFilePath())
            return;
        if (ok) {
            emit sendDayPartsFileViaCanbus(path, DayPartsFileTransferId);
            emit sendCvUpdateDayparts();
        } else {
            qWarning().noquote() << "Saving day-parts json file failed:" << error << "; the previous file stays";
        }
        emit dayPartsSaveFinished(ok, error);
        for (; m_importResultsDue > 0; --m_importResultsDue)
            emit dayPartsImportDone(ok);
    });
}

DayPartManager::~DayPartManager() = default;

QString DayPartManager::dayPartsFilePath() { return KrtPaths::path(QStringLiteral("/root/dayParts.json")); }

QString DayPartManager::legacyFilePath(const QString &name) { return KrtPaths::path(QStringLiteral("/root/") + name); }

void DayPartManager::clearGrid(Grid &g)
{
    for (auto &row : g)
        for (int &c : row)
            c = 0;
}

// ---- product-location map ----

void DayPartManager::setProductLocationMap(const QList<int> &map) { m_map = map; }

// A null pointer leaves the map empty, which canPlaceMenuLayouts then refuses.
void DayPartManager::setProductLocationMap(const int *map, int size)
{
    m_map.clear();
    for (int i = 0; map && i < size; ++i)
        m_map << map[i];
}

// Tells whether the import loops may index with the map: there must be an entry for each bin in
// use, and each entry must be a valid tool position. With 16 trays, a map of 12 entries is
// refused, while entries beyond the 16th are not looked at. The length is tested first because the
// loop below reads m_map.at(j) for every tray.
bool DayPartManager::canPlaceMenuLayouts(QString *why) const
{
    auto refuse = [why](const QString &w) {
        if (why)
            *why = w;
        return false;
    };
    if (m_map.isEmpty())
        return refuse(QStringLiteral("the cabinet has no product-location map"));
    if (m_map.size() < m_numOfTrays)
        return refuse(QStringLiteral("the product-location map has %1 entries for %2 bins")
                          .arg(m_map.size()).arg(m_numOfTrays));
    for (int j = 0; j < m_numOfTrays; ++j) {
        if (m_map.at(j) < 0 || m_map.at(j) >= ToolPositions)
            return refuse(QStringLiteral("the product-location map sends bin %1 to position %2, outside 0 to %3")
                              .arg(j).arg(m_map.at(j)).arg(ToolPositions - 1));
    }
    return true;
}

// The document is checked first and the map only if it passes, so "why" names the first obstacle
// found.
bool DayPartManager::checkJsonMenuLayouts(const QJsonObject &root, QString *why) const
{
    return checkJsonMenuLayoutDocument(root, why) && canPlaceMenuLayouts(why);
}

// Needs no cabinet data, hence static. It looks only at the version and the layout array; an empty
// array passes, and a missing menuVersion reads as 0 and is refused.
bool DayPartManager::checkJsonMenuLayoutDocument(const QJsonObject &root, QString *why)
{
    auto refuse = [why](const QString &w) {
        if (why)
            *why = w;
        return false;
    };
    const int menuVersion = readInt(root.value(QLatin1String("header")).toObject(), "menuVersion");
    if (menuVersion != 1)
        return refuse(QStringLiteral("menuVersion %1 not supported").arg(menuVersion));
    const QJsonValue layout = root.value(QLatin1String("menu")).toObject().value(QLatin1String("layout"));
    if (!layout.isArray())
        return refuse(QStringLiteral("no layout array"));
    // m_layout and m_names have MaxDayParts rows, so a longer array would be written past their
    // end.
    const qsizetype count = layout.toArray().size();
    if (count > MaxDayParts)
        return refuse(QStringLiteral("%1 day parts, at most %2 allowed").arg(count).arg(MaxDayParts));
    return true;
}

int DayPartManager::currentLanguage() const
{
    return m_language;
}

// ---- properties ----

void DayPartManager::set_partOfDay(int value)
{
    if (m_partOfDay == value)
        return;
    m_partOfDay = value;
    emit partOfDayChanged(value);
}

// Emits even when the value is unchanged, unlike set_partOfDay. The signal also runs
// buildNotifyDayPartChange, which drops the repeats itself.
void DayPartManager::set_nextDayPart(int value)
{
    m_nextDayPart = value;
    emit nextDayPartChanged(value);
}

void DayPartManager::set_singleCol(bool value)
{
    if (m_singleCol == value)
        return;
    m_singleCol = value;
    emit singleColChanged(value);
}

void DayPartManager::set_numOfTrays(int value)
{
    // The layouts have 20 bins; a larger count would index past them.
    if (value < 0 || value > MaxBins) {
        qWarning() << "DayPartManager::set_numOfTrays refused:" << value;
        return;
    }
    if (m_numOfTrays == value)
        return;
    m_numOfTrays = value;
    emit numOfTraysChanged(value);
}

void DayPartManager::set_traysPerZone(int value)
{
    if (m_traysPerZone == value)
        return;
    m_traysPerZone = value;
    emit traysPerZoneChanged(value);
}

void DayPartManager::set_numberOfZones(int value)
{
    if (m_numberOfZones == value)
        return;
    m_numberOfZones = value;
    emit numberOfZonesChanged(value);
}

// ---- lookups ----

int DayPartManager::binOf(int zone, int panIndex) const { return panIndex + zone * m_traysPerZone; }

// Returns 0, the same value as for an empty bin, when an index is out of range. Both indexes are
// tested before returning so that the log shows each bad one.
int DayPartManager::getProdIdOnBin(int dp, int bin) const
{
    bool ok = true;
    if (dp < 0 || dp >= MaxDayParts) {
        qDebug() << "getProdIdOnBin() dp out of range: " << dp;
        ok = false;
    }
    if (bin < 0 || bin >= m_numOfTrays) {
        qDebug() << "getProdIdOnBin() bin out of range: " << bin;
        ok = false;
    }
    return ok ? m_layout[dp][bin] : 0;
}

int DayPartManager::dayPartGetProductId(int dayPart, int zone, int panIndex) const
{
    bool ok = true;
    if (dayPart < 0 || dayPart >= MaxDayParts) {
        qDebug() << "DayPartManager::dayPartGetProductId() dayPart out of range:" << dayPart;
        ok = false;
    }
    if (zone < 0 || zone >= m_numberOfZones) {
        qDebug() << "DayPartManager::dayPartGetProductId() zone out of range:" << zone;
        ok = false;
    }
    if (panIndex < 0 || panIndex >= m_traysPerZone) {
        qDebug() << "DayPartManager::dayPartGetProductId() panIndex out of range:" << panIndex;
        ok = false;
    }
    if (!ok)
        return 0;
    const int bin = binOf(zone, panIndex);
    // Zones times trays can exceed the number of bins in use. With 4 trays per zone and 18 bins,
    // zone 4 pan 2 is bin 2 + 4 * 4 = 18, which does not exist and reads as 0.
    return bin < m_numOfTrays ? m_layout[dayPart][bin] : 0;
}

// Reads the edit copy, and only for day parts below m_count, whereas dayPartGetProductId accepts
// all MaxDayParts rows.
int DayPartManager::dayPartEditGetProductId(int dayPart, int zone, int panIndex) const
{
    bool ok = true;
    if (dayPart < 0 || dayPart >= m_count) {
        qDebug() << "DayPartManager::dayPartEditGetProductId() dayPart out of range:" << dayPart;
        ok = false;
    }
    if (zone < 0 || zone >= m_numberOfZones) {
        qDebug() << "DayPartManager::dayPartEditGetProductId() zone out of range:" << zone;
        ok = false;
    }
    if (panIndex < 0 || panIndex >= m_traysPerZone) {
        qDebug() << "DayPartManager::dayPartEditGetProductId() panIndex out of range:" << panIndex;
        ok = false;
    }
    if (!ok)
        return 0;
    const int bin = binOf(zone, panIndex);
    return bin < m_numOfTrays ? m_editLayout[dayPart][bin] : 0;
}

// Changes only the edit copy; lookups and the file see it after dayPartEditSave or saveMenuEdits.
// Indexes outside the grid are ignored without a message.
void DayPartManager::dayPartEditSetProductId(int dayPart, int zone, int panIndex, int prodId)
{
    const int bin = binOf(zone, panIndex);
    if (dayPart < 0 || dayPart >= MaxDayParts || zone < 0 || panIndex < 0 || bin < 0 || bin >= MaxBins)
        return;
    m_editLayout[dayPart][bin] = prodId;
}

// Must run before an edit session: the save methods copy the whole edit grid back, so whatever it
// held before would replace the live layouts.
void DayPartManager::dayPartEditInitialize()
{
    for (int d = 0; d < MaxDayParts; ++d)
        for (int b = 0; b < MaxBins; ++b)
            m_editLayout[d][b] = m_layout[d][b];
}

// The copy has to come before the save, because the JSON text is built from m_layout at the moment
// of the call.
void DayPartManager::dayPartEditSave()
{
    for (int d = 0; d < MaxDayParts; ++d)
        for (int b = 0; b < MaxBins; ++b)
            m_layout[d][b] = m_editLayout[d][b];
    saveDayPartFileJson();
    emit newDayPartDefinition(m_nextDayPart);
}

// Saves the edited menu and the edited layouts together and reports them as one result. Both saves
// are started whatever becomes of the other, so a false result can still mean that one of the two
// files was written.
void DayPartManager::saveMenuEdits()
{
    if (!m_menu) {
        qWarning() << "saveMenuEdits: no menu store; nothing saved";
        emit menuEditsSaved(false);
        return;
    }
    // Shared by both callbacks and kept alive by their copies, since the answers may arrive after
    // this method has returned. "due" goes from 2 to 1 to 0, and only the answer that reaches 0
    // emits; one failure keeps "ok" false.
    struct Pending { int due = 2; bool ok = true; };
    auto pending = std::make_shared<Pending>();
    auto finished = [this, pending](bool ok) {
        pending->ok = pending->ok && ok;
        if (--pending->due == 0)
            emit menuEditsSaved(pending->ok);
    };
    m_menu->saveEditModel(finished);
    for (int d = 0; d < MaxDayParts; ++d)
        for (int b = 0; b < MaxBins; ++b)
            m_layout[d][b] = m_editLayout[d][b];
    // Passed as an ordinary save, so it does not count as an import and sends no
    // dayPartsImportDone.
    startSave(false, [finished](bool ok, const QString &) { finished(ok); });
    emit newDayPartDefinition(m_nextDayPart);
}

// Empties the bins that hold this id in the edit copy, in all day parts. The live layouts keep the
// id until the edits are saved.
void DayPartManager::deleteProductGroupFromDayParts(int pgid)
{
    for (int d = 0; d < MaxDayParts; ++d)
        for (int z = 0; z < m_numberOfZones; ++z)
            for (int p = 0; p < m_traysPerZone; ++p) {
                const int bin = binOf(z, p);
                // Zones and trays per zone are set separately from the grid size, so their product
                // may lie beyond MaxBins.
                if (bin >= 0 && bin < MaxBins && m_editLayout[d][bin] == pgid)
                    m_editLayout[d][bin] = 0;
            }
}

QString DayPartManager::getDayPartName(int dayPartIndex) const
{
    return getDayPartName(currentLanguage(), dayPartIndex);
}

// Gives an empty string for a day part at or above m_count, even though its row in m_names has a
// default text.
QString DayPartManager::getDayPartName(int language, int dayPartIndex) const
{
    if (dayPartIndex < 0 || dayPartIndex >= m_count || language < 0 || language >= NumLanguages)
        return {};
    return m_names[dayPartIndex][language];
}

// Maps a place in the in-use list to a day part, and getDayPartToUseIndex maps back. With days 0
// and 2 in use, place 1 gives 2, and day part 2 gives place 1. Past the end this returns -1, but
// the reverse lookup returns 0 for a day part not in use.
int DayPartManager::getDayPartToUse(int index) const
{
    return index >= 0 && index < m_inUse.size() ? m_inUse.at(index) : -1;
}

int DayPartManager::getDayPartToUseIndex(int dayPart) const
{
    const int i = m_inUse.indexOf(dayPart);
    return i < 0 ? 0 : i;
}

bool DayPartManager::getDayPartIsUsed(int dayPart) const { return m_inUse.contains(dayPart); }

void DayPartManager::resetIsUsedDayPart() { m_inUse.clear(); }

// Only appends: false does not take a day part out, and the order of the calls becomes the order
// of the list. A new selection therefore starts with resetIsUsedDayPart and ends with
// saveDayPartsUsed.
void DayPartManager::setIsUsedDayPart(int index, bool isUsed)
{
    if (isUsed)
        m_inUse << index;
}

void DayPartManager::saveDayPartsUsed()
{
    saveDayPartFileJson();
    emit reloadDaypartsInUse();
}

void DayPartManager::loadDefaultDayPart()
{
    m_nextDayPart = 0;
    emit nextDayPartChanged(0);
}

// Runs on every nextDayPartChanged and sends a notice only for a real change. With the default
// names in language 0, going from day part 0 to 1 sends the time in seconds, "Breakfast" and
// "Lunch/Dinner", and then makes 1 the current one.
void DayPartManager::buildNotifyDayPartChange(int dp)
{
    if (dp < 0 || dp >= MaxDayParts || m_partOfDay < 0 || m_partOfDay >= MaxDayParts)
        return;
    if (dp == m_partOfDay)
        return;
    int lang = currentLanguage();
    // The language is used as an index into m_names, so a value outside the table falls back to 0.
    if (lang < 0 || lang >= NumLanguages)
        lang = 0;
    const QString prev = m_names[m_partOfDay][lang];
    const QString next = m_names[dp][lang];
    emit notifyDayPartChange(QString::number(KrtClock::instance()->wallMs() / 1000), prev, next);
    // The selected day part is now the current one; without this every later
    // notice would name day part 0 as the previous one.
    set_partOfDay(dp);
}

// ---- "dayParts.json" ----

bool DayPartManager::checkDayPartsDocument(const QByteArray &data, QString *error)
{
    // Checks only the frame of the document: an object, version 1 and a layout array that fits the
    // tables. Bad entries inside the array do not refuse the file; the loader skips them or reads
    // them as 0.
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (!doc.isObject())
        return refuse(QStringLiteral("not a JSON object (%1)").arg(err.errorString()));
    const QJsonObject root = doc.object();
    const int version = readInt(root, "dayPartVersion");
    if (version != 1)
        return refuse(QStringLiteral("dayPartVersion %1 not supported").arg(version));
    const QJsonValue layout = root.value(QLatin1String("layout"));
    if (!layout.isArray())
        return refuse(QStringLiteral("no layout array"));
    if (layout.toArray().size() > MaxDayParts)
        return refuse(QStringLiteral("%1 day parts, at most %2 allowed").arg(layout.toArray().size()).arg(MaxDayParts));
    return true;
}

// Only the languages present in the object are changed; the others keep their earlier names. A
// value that is not a string clears the name. Unknown keys all land on index 0, where the last in
// key order wins. The caller must keep dayPart below MaxDayParts.
void DayPartManager::readNames(int dayPart, const QJsonObject &names)
{
    // QJsonObject keys come in ascending order.
    for (auto it = names.begin(); it != names.end(); ++it) {
        const QJsonValue v = it.value();
        m_names[dayPart][languageIndex(it.key())] = v.isString() ? v.toString() : QString();
    }
}

// Last step of a load, also after a refused file, so that listeners still get the day parts that
// were kept. The in-use list is filled before the signals because it must not be empty when they
// read it.
void DayPartManager::finishLoad()
{
    if (m_inUse.isEmpty())
        m_inUse << 0;
    emit daypartsFileLoadDone();
    emit reloadDaypartsInUse();
    emit newDayPartDefinition(m_nextDayPart);
}

// Loads the day parts, migrating the older text files first if there is no JSON file. Returns true
// only when the JSON file was read and accepted. If it cannot be read, the method ends without
// finishLoad, so none of the load signals are sent.
bool DayPartManager::dayPartsLoadJsonDocFile()
{
    const QString path = dayPartsFilePath();
    const QString morning = legacyFilePath(QStringLiteral("morningDayPart.txt"));
    const QString evening = legacyFilePath(QStringLiteral("eveningDayPart.txt"));
    if (QFileInfo::exists(path)) {
        QFile::remove(morning);
        QFile::remove(evening);
    } else if (!isSaving() && (QFileInfo::exists(morning) || QFileInfo::exists(evening))) {
        // (A save in flight is the migration itself, or puts a file in place anyway.)
        if (QFileInfo::exists(morning))
            readDayPartFile(QStringLiteral("morningDayPart.txt"), 0);
        // The legacy files are read straight into m_layout, morning as day part 0 and evening as
        // 1, because startSave builds its JSON from that grid.
        if (QFileInfo::exists(evening))
            readDayPartFile(QStringLiteral("eveningDayPart.txt"), 1);
        qInfo().noquote() << "Migrating" << morning << "and" << evening << "to" << path;
        // The legacy files go only once "dayParts.json" is on the storage: a
        // cut before that migrates them again at the next start.
        startSave(false, [this, morning, evening](bool ok, const QString &error) {
            if (!ok) {
                qWarning().noquote() << "Day parts not migrated (" << error << "); legacy files kept";
                return;
            }
            KrtFileJobs::post(this, [morning, evening]() {
                KrtFileResult r;
                r.ok = true;
                // A file that is already gone counts as removed. The remove call stands before "&&
                // r.ok" so that the second file is still tried when the first one fails.
                for (const QString &f : {morning, evening})
                    r.ok = (QFile::remove(f) || !QFileInfo::exists(f)) && r.ok;
                KrtSafeFile::syncDir(QFileInfo(morning).absolutePath());
                return r;
            }, [](const KrtFileResult &r) {
                if (r.ok)
                    qInfo() << "Legacy day-part files migrated and removed";
                else
                    qWarning() << "Unable to remove the legacy day-part files";
            });
        });
    }

    bool readOk = false;
    const QByteArray data = readCapped(path, MaxFileSize, &readOk);
    if (!readOk) {
        qDebug().noquote() << "Unable to Open File: " << path << " No products list available";
        return false;
    }
    QString why;
    if (!checkDayPartsDocument(data, &why)) {
        // At this point nothing has been changed yet, so the layouts, names and in-use list in
        // memory remain valid and are announced again.
        qWarning().noquote() << "Day-part file" << path << "refused:" << why << "; day parts kept as they were";
        finishLoad();
        return false;
    }
    const QJsonArray layout = QJsonDocument::fromJson(data).object().value(QLatin1String("layout")).toArray();
    // An empty array keeps the day-part count and the in-use list, since a count of 0 would leave
    // nothing to select; the product grid is still cleared below.
    if (!layout.isEmpty()) {
        m_count = layout.size();
        m_inUse.clear();
    }
    // Bins the file does not mention must end up empty instead of keeping a product from the
    // earlier layout.
    clearGrid(m_layout);
    for (int i = 0; i < layout.size() && i < MaxDayParts; ++i) {
        const QJsonObject dp = layout.at(i).toObject();
        readNames(i, dp.value(QLatin1String("daypartName")).toObject());
        const QJsonArray locations = dp.value(QLatin1String("productLocations")).toArray();
        for (const QJsonValue &v : locations) {
            const QJsonObject loc = v.toObject();
            const int bin = readInt(loc, "bin");
            // The file counts bins from 1 and the grid from 0, so bin 5 goes to column 4. Bins
            // above the tray count are dropped, as is 0, which is also what a missing "bin" gives.
            if (bin >= 1 && bin <= m_numOfTrays)
                m_layout[i][bin - 1] = readInt(loc, "productId");
        }
        // A day part without "inUse" counts as used; a value that is not a boolean counts as not
        // used.
        const QJsonValue inUse = dp.value(QLatin1String("inUse"));
        if (inUse.isUndefined() || inUse.toBool(false))
            m_inUse << i;
    }
    finishLoad();
    return true;
}

// Counterpart of the loader: bins are written from 1, and empty ones are written too, with product
// id 0. Only m_count day parts and the trays in use are included.
QByteArray DayPartManager::dayPartsInfoToJson() const
{
    const QStringList &keys = MenuManager::languageKeys();
    QJsonArray layout;
    for (int d = 0; d < m_count && d < MaxDayParts; ++d) {
        QJsonObject names;
        for (int l = 0; l < NumLanguages && l < keys.size(); ++l)
            names.insert(keys.at(l), m_names[d][l]);
        QJsonArray locations;
        for (int b = 0; b < m_numOfTrays; ++b)
            locations.append(QJsonObject{{QStringLiteral("bin"), b + 1}, {QStringLiteral("productId"), m_layout[d][b]}});
        layout.append(QJsonObject{{QStringLiteral("daypartName"), names},
                                  {QStringLiteral("productLocations"), locations},
                                  {QStringLiteral("inUse"), m_inUse.contains(d)}});
    }
    const QJsonObject root{{QStringLiteral("dayPartVersion"), 1}, {QStringLiteral("layout"), layout}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool DayPartManager::isSaving() const { return m_saver->isBusy(dayPartsFilePath()); }

// True means that the save was queued, not that it worked; the result follows with
// dayPartsSaveFinished.
bool DayPartManager::saveDayPartFileJson()
{
    startSave(false);
    return true;
}

// Builds the JSON text at once, so later changes to the grid do not get into a save already
// queued. "done" is called for ordinary saves only; for an import it is ignored and the result
// goes out as dayPartsImportDone.
void DayPartManager::startSave(bool import, std::function<void(bool, const QString &)> done)
{
    const QString path = dayPartsFilePath();
    const QString leftover = path + QStringLiteral(".New");
    // A ".New" of our own chain in flight is not a leftover.
    if (!isSaving() && QFileInfo::exists(leftover)) {
        const QString backup = leftover + QStringLiteral(".backup");
        qDebug().noquote() << "Copying " << leftover << " as " << backup;
        // On the file thread, posted before the save's own steps, so it runs first.
        KrtFileJobs::post(this, [leftover, backup]() {
            KrtFileResult r;
            // QFile::copy does not overwrite, so a backup that is already there stays and the copy
            // reports false.
            r.ok = QFile::copy(leftover, backup);
            return r;
        });
    }
    qDebug() << "Saving day-parts json file.";
    // An import's result is its save's result; the callback runs just before
    // the saver's notice of the same write, which then reports it.
    if (import)
        m_saver->save(path, dayPartsInfoToJson(), [this](bool, const QString &) { ++m_importResultsDue; });
    else
        m_saver->save(path, dayPartsInfoToJson(), done);
}

// Writes what processCartevaDayPart has put into the grid, so it belongs after the last day part
// of a binary import; one save covers them all.
void DayPartManager::saveNewDayPartsToJson()
{
    startSave(true);
    emit newDayPartDefinition(m_nextDayPart);
    emit daypartsFileLoadDone();
}

// ---- menu-tool imports ----

bool DayPartManager::processCartevaDayPart(DayPart_t data, int idx)
{
    // Binary layouts go only to day parts 0 and 1. The names, the day-part count and the in-use
    // list are left alone, and nothing is saved here.
    if (idx != 0 && idx != 1)
        return false;
    QString why;
    if (!canPlaceMenuLayouts(&why)) {
        qWarning().noquote() << "Imported day part" << idx << "refused:" << why << "; layout kept as it was";
        return false;
    }
    // Clears the full row, not just the trays in use, so that no old product reappears if the tray
    // count is raised later.
    for (int b = 0; b < MaxBins; ++b)
        m_layout[idx][b] = 0;
    QStringList cells;
    // The map is read from cabinet bin to tool position: if entry 0 is 3, bin 0 gets the product
    // at position[3]. canPlaceMenuLayouts has already checked each index used here.
    for (int j = 0; j < m_numOfTrays; ++j) {
        m_layout[idx][j] = int(data.position[m_map.at(j)]);
        cells << QString::number(m_layout[idx][j]);
    }
    qDebug() << "Imported day part: " << idx;
    qDebug().noquote() << cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    return true;
}

bool DayPartManager::processCartevaJsonDayParts(QString cvMenuDoc)
{
    // No save follows a refusal, so the import result has to be sent from here; otherwise whoever
    // waits for dayPartsImportDone would get no answer.
    auto refuse = [this](const QString &why) {
        qWarning().noquote() << "JSON menu layout refused:" << why << "; day parts kept as they were";
        emit dayPartsImportDone(false);
        return false;
    };
    const QJsonDocument doc = QJsonDocument::fromJson(cvMenuDoc.toUtf8());
    if (!doc.isObject())
        return refuse(QStringLiteral("not a JSON object"));
    const QJsonObject root = doc.object();
    const QJsonObject header = root.value(QLatin1String("header")).toObject();
    if (!header.isEmpty())
        qDebug() << "Menu Version = " << readInt(header, "menuVersion");
    QString why;
    // All checks come before the first change, so a refused menu leaves the count, the in-use
    // list, the names and the layouts untouched.
    if (!checkJsonMenuLayouts(root, &why))
        return refuse(why);
    const QJsonArray layout = root.value(QLatin1String("menu")).toObject().value(QLatin1String("layout")).toArray();
    if (!layout.isEmpty()) {
        m_count = layout.size();
        m_inUse.clear();
    }
    // Holds the layout in tool positions until it is mapped. Writing directly to m_layout would
    // mix the two numberings and lose positions above the tray count that the map may still point
    // to.
    Grid scratch;
    clearGrid(scratch);
    clearGrid(m_layout);
    for (int i = 0; i < layout.size(); ++i) {
        const QJsonObject dp = layout.at(i).toObject();
        readNames(i, dp.value(QLatin1String("daypartName")).toObject());
        // The bins of the tool's layout are its positions, not the cabinet's bins.
        for (const QJsonValue &v : dp.value(QLatin1String("productLocations")).toArray()) {
            const QJsonObject loc = v.toObject();
            const int bin = readInt(loc, "bin");
            if (bin >= 1 && bin <= ToolPositions)
                scratch[i][bin - 1] = readInt(loc, "productId");
        }
        // An entry with bin 4 sits in scratch column 3; if m_map.at(0) is 3, it lands in cabinet
        // bin 0, which "dayParts.json" then lists as bin 1.
        for (int j = 0; j < m_numOfTrays; ++j)
            m_layout[i][j] = scratch[i][m_map.at(j)];
        // Every imported day part becomes used; an "inUse" field in the menu is not read.
        m_inUse << i;
    }
    startSave(true); // reports dayPartsImportDone when written
    emit newDayPartDefinition(m_nextDayPart);
    emit daypartsFileLoadDone();
    return true;
}

// ---- legacy text files ----

bool DayPartManager::readDayPartFile(QString dayPartFilename, int j)
{
    QString path = legacyFilePath(dayPartFilename);
    const QFileInfo fi(path);
    // A missing or empty file is replaced by the built-in resource of the same name, which the
    // constructor has registered.
    if (!fi.exists() || fi.size() == 0)
        path = QStringLiteral(":/") + dayPartFilename;
    if (j != 0 && j != 1) {
        qDebug() << "DayPartManager: readDayPartFile error bad day part index";
        return false;
    }
    bool ok = false;
    const QByteArray data = readCapped(path, MaxFileSize, &ok);
    if (!ok) {
        qDebug().noquote() << "Unable to Open File: " << path << " DayPart file doesn't exist!";
        return false;
    }
    const QStringList lines = QString::fromUtf8(data).split(QRegularExpression(QStringLiteral("\r?\n")));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("//")))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        // Each line fills the row again from bin 0, so a later line overwrites an earlier one. The
        // first field that is not a number ends the line: "5, 7,x,9" sets bins 0 and 1 and leaves
        // the others as they were. Blank lines change nothing.
        for (int k = 0; k < fields.size() && k < MaxBins; ++k) {
            bool num = false;
            const int v = fields.at(k).trimmed().toInt(&num, 10);
            if (!num)
                break;
            m_layout[j][k] = v;
        }
    }
    return true;
}

bool DayPartManager::saveDayPartFile(QString dayPartFilename, QString content)
{
    const QString path = legacyFilePath(dayPartFilename);
    const QByteArray data = content.toUtf8();
    // The copy and the synced write block: they run on the file thread; true
    // means queued, a failure is logged when it happens.
    KrtFileJobs::post(
        this,
        [path, data]() {
            if (QFileInfo::exists(path)) {
                const QString backup = path + QStringLiteral(".backup");
                qDebug().noquote() << "Copying " << path << " as " << backup;
                // QFile::copy fails if the target exists, so the old backup has to go first for
                // the new one to be made.
                QFile::remove(backup);
                QFile::copy(path, backup);
            }
            KrtFileResult r;
            r.ok = KrtSafeFile::writeAtomic(path, data, &r.error);
            if (!r.ok)
                qDebug().noquote() << "Unable to Open File !!!" << path << r.error;
            return r;
        },
        [](const KrtFileResult &r) {
            if (r.ok)
                KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
        });
    return true;
}

// Reloads both layouts into memory without writing "dayParts.json". The signal goes out even if a
// file could not be read, in which case that day part keeps its earlier layout.
void DayPartManager::readDayPartFiles()
{
    readDayPartFile(QStringLiteral("morningDayPart.txt"), 0);
    readDayPartFile(QStringLiteral("eveningDayPart.txt"), 1);
    emit newDayPartDefinition(m_nextDayPart);
}
