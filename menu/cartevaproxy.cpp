/*
 * Runs menu imports from .krt and JSON files and reports success once the attached stores have
 * answered. An import reads its file in a KrtFileJobs job; the completion lambda then appends a
 * Pending to m_pending and emits the data. storeAnswered ticks off the stores' replies, settle
 * picks the finished entries and finishImport emits the result. Refusals go through refuse before
 * the read and refusedLater after it. A small state machine drives the same import methods for the
 * automatic update, and m_autoWaiting tells whether that run still owes its doneImporting.
 */
#include "cartevaproxy.h"

#include "daypartmanager.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "menumanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <limits>
#include <memory>
#include "krtdetails.h"

namespace {
QString nowSecs() { return QString::number(KrtClock::instance()->wallSecs()); }

// Decides by suffix alone, ignoring case: MENU.KRT counts, menu.krt.failed does not.
// doneState_onEntry relies on this to keep a failed update from being picked up again.
bool isMenuName(const QString &name)
{
    return name.endsWith(QLatin1String(".krt"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
}
} // namespace

CartevaProxy::CartevaProxy(QObject *parent)
    : Qz7StateMachine(parent), m_reader(new CartevaFileReader(this)), m_cvImportDir(usbImportDir())
{
    qRegisterMetaType<DayPart_t>("DayPart_t");
    qRegisterMetaType<Configuration_t>("Configuration_t");
    qRegisterMetaType<QList<Product_t>>("QList<Product_t>");

    // Plain signal-to-signal relays, so listeners connect to the proxy and need not know the
    // reader.
    connect(m_reader, &CartevaFileReader::badHeaderCrc, this, &CartevaProxy::badHeaderCrc);
    connect(m_reader, &CartevaFileReader::invalidFileVersion, this, &CartevaProxy::invalidFileVersion);
    connect(m_reader, &CartevaFileReader::badConfigurationCrc, this, &CartevaProxy::badConfigurationCrc);
    connect(m_reader, &CartevaFileReader::badProductCrc, this, &CartevaProxy::badProductCrc);
    connect(m_reader, &CartevaFileReader::badDaypartCrc, this, &CartevaProxy::badDaypartCrc);
    connect(m_reader, &CartevaFileReader::newConfigData, this, &CartevaProxy::newConfigData);
    connect(m_reader, &CartevaFileReader::newProductsDataList, this, &CartevaProxy::newProductsDataList);
    connect(m_reader, &CartevaFileReader::newDayPartData, this, &CartevaProxy::newDayPartData);
    connect(m_reader, &CartevaFileReader::saveNewDayPartsToJson, this, &CartevaProxy::saveNewDayPartsToJson);
    // The reader reports refusals; success is ours to say, after the saves.
    m_reader->setReportsSuccess(false);
    connect(m_reader, &CartevaFileReader::cartevaDataImportFailed, this, &CartevaProxy::cartevaDataImportFailed);
    connect(m_reader, &CartevaFileReader::notifyMenuUpdated, this, &CartevaProxy::notifyMenuUpdated);

    // These three lambdas build the user's message from m_resultName, so it must be set before any
    // of the signals goes out. A refusal emits either the version signal or the general failure,
    // which gives one message each time.
    connect(this, &CartevaProxy::cartevaDataImported, this, [this]() {
        emit importResultMessage(QStringLiteral("Carteva file imported: ") + m_resultName);
    });
    connect(this, &CartevaProxy::invalidFileVersion, this, [this]() {
        emit importResultMessage(QStringLiteral("File version is not supported: ") + m_resultName);
    });
    connect(this, &CartevaProxy::cartevaDataImportFailed, this, [this]() {
        emit importResultMessage(QStringLiteral("Carteva file import failed: ") + m_resultName);
    });

    QState *findCvFile = newState("findCvFile", nullptr, Quoted);
    QState *doTheImport = newState("doTheImport", nullptr, Quoted);
    QState *doneState = newState("doneState", nullptr, Quoted);
    QState *nothingToDo = newState("nothingToDo", nullptr, Quoted);
    newState("checkSlaveReady", nullptr, Quoted); // asks for the other display; nothing enters it
    // findCvFile leads to doTheImport or nothingToDo, and doTheImport to doneState. The two end
    // states get no transition here, so one start of the machine makes one attempt.
    newTransition(findCvFile, doTheImport, "t_1", "this", this, SIGNAL(doCvAutoImport()));
    newTransition(findCvFile, nothingToDo, "t_2", "this", this, SIGNAL(noCvAutoImport()));
    newTransition(doTheImport, doneState, "t_3", "this", this, SIGNAL(doneImporting()));
    setInitialState(findCvFile);
}

CartevaProxy::~CartevaProxy() = default;

QString CartevaProxy::boardToLocal(const QString &boardDir) { return KrtPaths::path(boardDir); }

// Disconnects the old store first, so setting the same manager again does not count its answers
// twice. The day-part store also supplies its menu store if none was set; one set earlier is kept.
// Null just detaches.
void CartevaProxy::setDayPartManager(DayPartManager *dp)
{
    if (m_dayParts)
        disconnect(m_dayParts, nullptr, this, nullptr);
    m_dayParts = dp;
    if (!dp)
        return;
    connect(dp, &DayPartManager::dayPartsImportDone, this, [this](bool ok) { storeAnswered(DayPartStore, ok); });
    if (!m_menu && dp->menuManager())
        setMenuManager(dp->menuManager());
}

void CartevaProxy::setMenuManager(MenuManager *menu)
{
    // Links run both ways: the store's answer comes in and the two notify signals go out. The
    // second call cuts every connection from this proxy to the old store, whoever made it.
    if (m_menu) {
        disconnect(m_menu, nullptr, this, nullptr);
        disconnect(this, nullptr, m_menu, nullptr);
    }
    m_menu = menu;
    if (!menu)
        return;
    connect(menu, &MenuManager::productsImportDone, this, [this](bool ok) { storeAnswered(MenuStore, ok); });
    connect(this, &CartevaProxy::notifyMenuUpdated, menu, &MenuManager::notifyMenuUpdated);
    connect(this, &CartevaProxy::notifyCloudUpdateDone, menu, &MenuManager::notifyCloudUpdateDone);
}

// ---- results that wait for the stores' saves ----

CartevaProxy::Pending CartevaProxy::newPending(const QString &name, bool cloud)
{
    // Name, time and method are fixed when the import begins, since the members they come from can
    // change before the stores answer. Only attached stores are waited for; with none, both flags
    // are false and settle finishes the entry at once.
    Pending p;
    p.name = name;
    p.stamp = nowSecs();
    p.method = method();
    p.cloud = cloud;
    p.automatic = m_autoImport;
    p.waitMenu = !m_menu.isNull();
    p.waitDayParts = !m_dayParts.isNull();
    return p;
}

// Credits an answer to the oldest import still waiting for that store. With A and B pending, the
// menu store's first answer clears A.waitMenu and its second B.waitMenu, however far the day-part
// store has got. An answer that no entry waits for changes nothing.
void CartevaProxy::storeAnswered(Store store, bool ok)
{
    // Each store takes and saves the imports in the order they were handed over.
    for (Pending &p : m_pending) {
        bool &waiting = store == MenuStore ? p.waitMenu : p.waitDayParts;
        if (!waiting)
            continue;
        waiting = false;
        // One failed store fails the whole import, and a later good answer cannot undo that.
        p.ok = p.ok && ok;
        if (!ok)
            qWarning().noquote() << "Menu import of" << p.name << "failed:"
                                 << (store == MenuStore ? "the menu" : "the day parts") << "could not be taken or saved";
        break;
    }
    settle();
}

void CartevaProxy::settle()
{
    // There is no increment after takeAt, because the next entry has then moved into slot i.
    for (int i = 0; i < m_pending.size();) {
        if (m_pending.at(i).waitMenu || m_pending.at(i).waitDayParts) {
            ++i;
            continue;
        }
        // The entry is removed and copied before finishImport emits, so a slot that leads back
        // into settle cannot finish the same import twice.
        const Pending p = m_pending.takeAt(i);
        finishImport(p);
    }
}

// Sets the flag and the name ahead of the first signal: the message lambdas read m_resultName, and
// doneState_onEntry goes by m_lastImportOk when it deletes or sets aside the update.
void CartevaProxy::finishImport(const Pending &p)
{
    m_lastImportOk = p.ok;
    m_resultName = p.name;
    if (p.ok) {
        emit cartevaDataImported();
        emit importedMenu(QStringLiteral("%1|%2").arg(p.name, p.stamp));
    } else {
        emit cartevaDataImportFailed();
    }
    if (p.cloud)
        emit notifyCloudUpdateDone(p.stamp, p.ok);
    else
        emit notifyMenuUpdated(p.stamp, p.method, p.ok);
    emit importFinished(p.ok);
    // A manual import can finish while the automatic one is still pending, hence the test of
    // p.automatic. The flag is cleared before the emit, so the run sends doneImporting once.
    if (p.automatic && m_autoWaiting) {
        m_autoWaiting = false;
        emit doneImporting();
    }
}

// Returns bare names without the folder, sorted regardless of case, and leaves out symbolic links.
// A missing folder gives an empty list. Being static, it can run in a file job.
QStringList CartevaProxy::importableFiles(const QString &dir)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : entries) {
        if (isMenuName(fi.fileName()))
            names << fi.fileName();
    }
    return names;
}

// ---- properties ----

void CartevaProxy::set_cvImportDir(QString value)
{
    // Imports append the file name directly to this folder, so the slash at the end must be there.
    if (!value.endsWith(QLatin1Char('/')))
        value += QLatin1Char('/');
    m_cvImportDir = value;
    emit cvImportDirChanged(value);
}

// ---- listing and imports ----

void CartevaProxy::set_importSource(int sourceType)
{
    set_cvImportDir(sourceType != 0 ? localImportDir() : usbImportDir());
}

// The folder (a USB stick, perhaps a slow or failing one) is read on the file
// thread; the answer for a folder that is no longer the chosen one is dropped.
void CartevaProxy::getCvImportDirList()
{
    const QString dir = m_cvImportDir;
    const QString local = boardToLocal(dir);
    // The job works on copies and this shared list, not on the proxy, whose members belong to
    // another thread. The completion lambda reads the list after the job has filled it.
    auto names = std::make_shared<QStringList>();
    KrtFileJobs::post(
        this,
        [local, names]() {
            *names = importableFiles(local);
            KrtFileResult r;
            r.ok = true;
            return r;
        },
        [this, dir, names](const KrtFileResult &) {
            if (dir == m_cvImportDir)
                showCvImportDirList(*names);
        });
}

void CartevaProxy::showCvImportDirList(const QStringList &names)
{
    set_dirContent(names);
    qDebug().noquote() << "Carteva import folder" << m_cvImportDir << "holds" << names;
    static const QRegularExpression krt(QStringLiteral("\\w+.krt"), QRegularExpression::CaseInsensitiveOption);
    QString found;
    // The first match wins, and the list arrives sorted by name, so the same folder content gives
    // the same choice.
    for (const QString &n : names) {
        if (krt.match(n).hasMatch()) {
            found = n;
            break;
        }
    }
    if (!found.isEmpty()) {
        qDebug().noquote() << "Found update file: " << found;
        set_cvImportFound(true);
        set_cvImportFilename(found);
    } else {
        qCDebug(krtDetails) << "No update file found: ";
        // The name is cleared too, so a file chosen from an earlier folder does not linger.
        set_cvImportFound(false);
        set_cvImportFilename(QString());
    }
    set_numOfFiles(names.size());
}

// An empty name would turn the path into the folder itself. Only a whole name of one or two dots
// is refused, so a..b.krt passes.
bool CartevaProxy::safeName(const QString &name) const
{
    // A name of the listing, never a path out of the import folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String("..")
           && name != QLatin1String(".");
}

// Asked before a .krt file is read, so an import that the day parts could not take ends without a
// file job. With no day-part store attached the answer is yes.
bool CartevaProxy::layoutsPlaceable()
{
    QString why;
    if (m_dayParts && !m_dayParts->canPlaceMenuLayouts(&why)) {
        qWarning().noquote() << "Carteva import refused:" << why;
        return false;
    }
    return true;
}

// Reports a refusal in the order finishImport uses for a failed local import: failure signal,
// notification, importFinished. It does not send doneImporting; for an automatic run that is left
// to the caller.
void CartevaProxy::refuse(bool badVersion, int method)
{
    m_lastImportOk = false;
    if (badVersion)
        emit invalidFileVersion();
    else
        emit cartevaDataImportFailed();
    emit notifyMenuUpdated(nowSecs(), method, false);
    emit importFinished(false);
}

void CartevaProxy::refusedLater(const Pending &p, bool badVersion, bool report)
{
    // A file refused once it was read: nothing reached the stores.
    m_lastImportOk = false;
    m_resultName = p.name;
    // report is false when the reader has already sent the failure and the notification, so only
    // importFinished is still owed. A cloud import gets the general failure even for a bad
    // version.
    if (report) {
        if (p.cloud) {
            emit cartevaDataImportFailed();
            emit notifyCloudUpdateDone(nowSecs(), false);
            emit importFinished(false);
        } else {
            refuse(badVersion, p.method);
        }
    } else {
        emit importFinished(false);
    }
    if (p.automatic && m_autoWaiting) {
        m_autoWaiting = false;
        emit doneImporting();
    }
}

// True means that the file job was posted and says nothing about the outcome, which arrives with
// importFinished. On false the refusal has already been reported.
bool CartevaProxy::importCartevaFile(QString filePath)
{
    m_resultName = m_cvImportFilename;
    m_lastImportOk = false;
    if (!safeName(filePath)) {
        qWarning().noquote() << "Carteva import refused: bad file name" << filePath;
        refuse(false, method());
        return false;
    }
    if (!layoutsPlaceable()) {
        refuse(false, method());
        return false;
    }
    // Built now because doTheImport_onEntry clears m_autoImport as soon as this method returns,
    // long before the completion lambda may run.
    const Pending pending = newPending(m_cvImportFilename, false);
    const QString full = boardToLocal(m_cvImportDir) + filePath;
    qDebug().noquote() << "Carteva import of" << full;
    // Up to 4 MiB from a slow stick: read and decoded on the file thread.
    auto parsed = std::make_shared<CartevaFileReader::Parsed>();
    KrtFileJobs::post(
        this,
        [full, parsed]() {
            *parsed = CartevaFileReader::readFile(full);
            return KrtFileResult{true, {}, {}};
        },
        [this, pending, full, parsed](const KrtFileResult &) {
            // Registered first: the stores answer for this import from here on.
            m_pending.append(pending);
            if (m_reader->deliver(*parsed, full, pending.name, pending.method) != CartevaFileReader::Ok) {
                // The reader has said why; nothing reached the stores.
                m_pending.removeLast();
                refusedLater(pending, false, false);
                return;
            }
            // With no store attached no answer will ever come, so the entry has to be finished
            // from here.
            settle();
        });
    return true;
}

// Runs on the file thread and uses no members of the proxy. root and indented are filled only when
// every check has passed, so callers test ok first.
CartevaProxy::JsonMenu CartevaProxy::readJsonMenu(const QString &fullPath)
{
    JsonMenu out;
    qDebug().noquote() << "JSON menu file" << fullPath;
    QJsonDocument doc;
    QByteArray data;
    QString error;
    // After a failed read doc stays null, isObject is false and the ordinary refusal below
    // follows.
    if (KrtSafeFile::readLimited(fullPath, MaxJsonMenuSize, &data, &error))
        doc = QJsonDocument::fromJson(data);
    else
        qWarning().noquote() << "JSON menu not read:" << error;
    bool ok = doc.isObject();
    if (!ok) {
        qDebug() << "menu file refused: not a JSON object";
        return out;
    }
    const QJsonObject root = doc.object();
    const QJsonObject header = root.value(QLatin1String("header")).toObject();
    const QJsonObject menu = root.value(QLatin1String("menu")).toObject();
    // toObject gives an empty object for a missing key or another type, so one test covers
    // missing, mistyped and empty. Header and menu are both logged; the array checks run only
    // while nothing has failed.
    if (header.isEmpty()) {
        qDebug() << "menu file refused: no header";
        ok = false;
    }
    if (menu.isEmpty()) {
        qDebug() << "menu file refused: no menu";
        ok = false;
    }
    // The three array checks look at the type alone, so an empty array passes them.
    if (ok && !menu.value(QLatin1String("products")).isArray()) {
        qDebug() << "menu file refused: no products array";
        ok = false;
    }
    if (ok && !menu.value(QLatin1String("productGroups")).isArray()) {
        qDebug() << "menu file refused: no groups array";
        ok = false;
    }
    if (ok && !menu.value(QLatin1String("layout")).isArray()) {
        qDebug() << "menu file refused: no day-parts array";
        ok = false;
    }
    if (!ok)
        return out;
    // The stores take only version 1; anything else would be reported as
    // imported while nothing changed.
    QString why;
    bool badVersion = false;
    if (!MenuManager::checkJsonMenuDocument(doc.toJson(QJsonDocument::Compact), &why, &badVersion)) {
        qWarning().noquote() << "JSON menu" << fullPath << "refused:" << why;
        out.badVersion = badVersion;
        return out;
    }
    out.ok = true;
    out.root = root;
    // The stores receive text written from the parsed document, not the bytes of the file.
    out.indented = doc.toJson(QJsonDocument::Indented);
    return out;
}

bool CartevaProxy::layoutsAccepted(const JsonMenu &menu, const QString &fullPath)
{
    // Whatever the day-part store would refuse is refused here, before the
    // menu store has taken the products: the import is whole or nothing.
    QString why;
    // An attached store is asked through its own instance, otherwise the static check decides. The
    // use of m_dayParts is why this runs in the completion lambda and not in the file job.
    const bool ok = m_dayParts ? m_dayParts->checkJsonMenuLayouts(menu.root, &why)
                               : DayPartManager::checkJsonMenuLayoutDocument(menu.root, &why);
    if (!ok)
        qWarning().noquote() << "JSON menu" << fullPath << "refused:" << why;
    return ok;
}

// The return value means the same as for importCartevaFile. The layout check comes after the read
// here because it needs the file's content.
bool CartevaProxy::importCartevaJsonFile(QString filePath)
{
    m_resultName = m_cvImportFilename;
    m_lastImportOk = false;
    if (!safeName(filePath)) {
        qWarning().noquote() << "JSON menu import refused: bad file name" << filePath;
        refuse(false, method());
        return false;
    }
    const Pending pending = newPending(m_cvImportFilename, false);
    const QString full = boardToLocal(m_cvImportDir) + filePath;
    auto menu = std::make_shared<JsonMenu>();
    KrtFileJobs::post(
        this,
        [full, menu]() {
            *menu = readJsonMenu(full);
            return KrtFileResult{true, {}, {}};
        },
        [this, pending, full, menu](const KrtFileResult &) {
            if (!menu->ok || !layoutsAccepted(*menu, full)) {
                refusedLater(pending, menu->badVersion, true);
                return;
            }
            // Appended before the emit, so a store's answer finds its entry; settle covers the
            // case with no stores.
            m_pending.append(pending);
            emit newProductsDataJsonDoc(QString::fromUtf8(menu->indented)); // the stores take it queued
            settle();
        });
    return true;
}

// filePath names a folder here, and its first .json file by name is taken. A missing folder or one
// without such a file returns false with no signal at all, so the caller has to deal with that.
// Other outcomes are reported through notifyCloudUpdateDone.
bool CartevaProxy::importIotAgentJsonFile(QString filePath)
{
    const QString dir = boardToLocal(filePath);
    if (!QFileInfo(dir).isDir())
        return false;
    QString name;
    for (const QString &n : importableFiles(dir)) {
        if (n.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
            name = n;
            break;
        }
    }
    qDebug() << "IoT Agent menu file import!!!!";
    qDebug().noquote() << "File name =" << name;
    qDebug().noquote() << "File path =" << filePath;
    if (name.isEmpty())
        return false;
    m_resultName = m_cvImportFilename;
    m_lastImportOk = false;
    const Pending pending = newPending(m_cvImportFilename, true);
    const QString full = QDir(dir).filePath(name);
    auto menu = std::make_shared<JsonMenu>();
    // Read, then the file goes whatever the result.
    KrtFileJobs::post(
        this,
        [full, menu]() {
            *menu = readJsonMenu(full);
            QFile::remove(full);
            return KrtFileResult{true, {}, {}};
        },
        [this, pending, full, menu](const KrtFileResult &) {
            // Flushes the file's removal to disk; it is started detached so that this thread does
            // not wait for it.
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            if (!menu->ok || !layoutsAccepted(*menu, full)) {
                refusedLater(pending, menu->badVersion, true);
                return;
            }
            m_pending.append(pending);
            emit newProductsDataJsonDoc(QString::fromUtf8(menu->indented));
            settle();
        });
    return true;
}

void CartevaProxy::exportCartevaFile(QString) {}
void CartevaProxy::sortFileModel(QString) {}

void CartevaProxy::processSlaveFoundSignal(bool value)
{
    if (value)
        emit slaveFoundSignal();
    else
        emit slaveNotFoundSignal();
}

// ---- automatic import ----

void CartevaProxy::findCvFile_onEntry()
{
    // Each path through this method ends in exactly one of doCvAutoImport and noCvAutoImport, and
    // the state needs one of them to move on.
    const QString dir = boardToLocal(updateMenuDir());
    qDebug().noquote() << "Looking for a menu update in" << dir;
    if (!QFileInfo(dir).isDir()) {
        emit noCvAutoImport();
        return;
    }
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    static const QRegularExpression stampName(QStringLiteral("^([0-9]+)\\.txt$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList candidates;
    qint64 stamp = 0;
    bool haveStamp = false;
    for (const QFileInfo &fi : entries) {
        const QString n = fi.fileName();
        if (isMenuName(n)) {
            candidates << n;
            continue;
        }
        const QRegularExpressionMatch m = stampName.match(n);
        // The first name of digits plus .txt sets the time the update has to wait for; later ones
        // are ignored. 1700000000.txt gives stamp 1700000000. Without such a file stamp stays 0
        // and does not hold the import back.
        if (!haveStamp && m.hasMatch()) {
            haveStamp = true;
            bool ok = false;
            stamp = m.captured(1).toLongLong(&ok);
            if (!ok)
                stamp = std::numeric_limits<qint64>::max(); // too many digits: far in the future
            set_updateMenuTimeStamp(n);
        }
    }
    // Rounds to the nearest second: 1000499 ms gives 1000 and 1000500 ms gives 1001. With stamp
    // 1000 the first still waits, since stamp >= now, and the second goes ahead. While waiting,
    // the files stay where they are.
    const qint64 now = (KrtClock::instance()->wallMs() + 500) / 1000;
    if (stamp >= now) {
        qDebug() << "Menu update waits until" << stamp << "; now" << now;
        emit noCvAutoImport();
        return;
    }
    if (!candidates.isEmpty()) {
        // Name and folder must be set before the signal, because the import reads both. Of several
        // menus the first by name is taken and the rest stay in the folder.
        set_cvImportFilename(candidates.first());
        set_cvImportFound(true);
        set_cvImportDir(updateMenuDir());
        emit doCvAutoImport();
    } else {
        set_cvImportFound(false);
        emit noCvAutoImport();
    }
}

void CartevaProxy::findCvFile_onExit() {}
void CartevaProxy::checkSlaveReady_onEntry() { emit askForSlaveSignal(); }
void CartevaProxy::checkSlaveReady_onExit() {}

void CartevaProxy::doTheImport_onEntry()
{
    // The flags go up before the import call: newPending copies m_autoImport, and m_autoWaiting
    // lets finishImport or refusedLater end this state.
    m_autoImport = true;
    m_lastImportOk = false;
    m_autoWaiting = true;
    bool handedOver = false;
    if (m_cvImportFilename.endsWith(QLatin1String(".krt"), Qt::CaseInsensitive))
        handedOver = importCartevaFile(m_cvImportFilename);
    else if (m_cvImportFilename.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        handedOver = importCartevaJsonFile(m_cvImportFilename);
    m_autoImport = false; // the import's own record keeps its method
    // A handed-over import ends this state when the stores have saved it.
    if (!handedOver && m_autoWaiting) {
        m_autoWaiting = false;
        emit doneImporting();
    }
}

void CartevaProxy::doTheImport_onExit() { m_autoImport = false; }

void CartevaProxy::doneState_onEntry()
{
    // Folder and result are copied before the resets at the end. On success the menu and its
    // time-stamp file are both deleted, so the next start does not import them again; on failure
    // the time-stamp file stays.
    const QString dir = boardToLocal(m_cvImportDir);
    const bool ok = m_lastImportOk;
    if (ok) {
        QFile::remove(dir + m_cvImportFilename);
        if (!m_updateMenuTimeStamp.isEmpty())
            QFile::remove(dir + m_updateMenuTimeStamp);
        KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    } else if (!m_cvImportFilename.isEmpty()) {
        // Kept for a look by service under a name no import takes: tried and
        // reported once, not at every start.
        const QString from = dir + m_cvImportFilename;
        const QString aside = from + QStringLiteral(".failed");
        // QFile::rename does not overwrite, so an older .failed file of the same name has to go
        // first.
        QFile::remove(aside);
        if (QFile::rename(from, aside))
            qWarning().noquote() << "Menu update" << m_cvImportFilename << "failed; kept as" << aside;
        else
            qWarning().noquote() << "Menu update" << m_cvImportFilename << "failed and could not be moved aside in" << dir;
        KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    }
    // Clears the traces of the automatic run and selects the USB folder again for manual imports.
    set_cvImportFilename(QString());
    set_cvImportFound(false);
    set_updateMenuTimeStamp(QString());
    m_cvImportDir = usbImportDir();
    emit autoImportFinished(ok);
}

void CartevaProxy::doneState_onExit() {}

// Also reached when an update is still waiting for its time, so nothing is deleted here; false
// says that no menu was imported.
void CartevaProxy::nothingToDo_onEntry()
{
    set_cvImportFilename(QString());
    set_cvImportFound(false);
    m_cvImportDir = usbImportDir();
    emit autoImportFinished(false);
}

void CartevaProxy::nothingToDo_onExit() {}
