// The menu import: listing of the USB and preloaded folders, the import of
// the chosen file with its result text, and the automatic import from the
// update folder at start-up, all against real menu and day-part stores whose
// saves run through stand-in tools.
#include "cartevaproxy.h"
#include "daypartmanager.h"
#include "krtwriter.h"
#include "menumanager.h"
#include "krtsafefile.h"
#include "filethread.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// In milliseconds. Divided by 1000 it gives the "1700001000" expected in the notifications, and it
// is the time the stamp files of the update folder are measured against.
constexpr qint64 Now = 1700001000000LL; // test clock start

// Builds the JSON form of a menu. Ids follow the bin: bin 1 holds `base` and bin 20 holds base +
// 19, so with 200 a tray mapped to position 1 (bin 2) gets 201. The defaults make a file that is
// accepted; menuVersion, withGroups and layouts let a row change one property and leave the rest
// good.
QByteArray jsonMenu(int menuVersion = 1, bool withGroups = true, int base = 200, int layouts = 1)
{
    QJsonArray locations;
    // Bins count from 1 here while the location map counts positions from 0, hence base + bin - 1.
    for (int bin = 1; bin <= 20; ++bin)
        locations.append(QJsonObject{{"bin", bin}, {"productId", base + bin - 1}});
    QJsonArray layout;
    // The layouts are copies of one another, so only their number differs between the row with 10
    // and the row with 11.
    for (int d = 0; d < layouts; ++d)
        layout.append(QJsonObject{{"daypartName", QJsonObject{{"eng_USA", "Early"}}}, {"productLocations", locations}});
    // The comma and the quotes in the name need correct escaping in any text that carries it.
    // Product 12 replaces the stored product 7, so the import shows in the list of names.
    QJsonObject menu{{"products", QJsonArray{QJsonObject{{"productId", 12}, {"productName", QJsonObject{{"eng_USA", "New, \"json\""}}}}}},
                     {"layout", layout}};
    // The empty array is enough for a good file; leaving the key out is what makes the import
    // fail.
    if (withGroups)
        menu.insert("productGroups", QJsonArray());
    return QJsonDocument(QJsonObject{{"header", QJsonObject{{"menuVersion", menuVersion}}}, {"menu", menu}}).toJson();
}

// One product (id 12, "Fries") and two layouts of ids 100-119 and 300-319.
QByteArray krtFile(quint16 version = 5)
{
    // The writer gets plain values and returns the finished bytes. Only the version varies between
    // callers; product and layouts stay the same, so a refused version 4 differs from the good
    // file in that number alone.
    KrtWriter::File f;
    f.version = version;
    KrtWriter::Product p;
    p.id = 12;
    p.name = "Fries";
    f.products << p;
    for (int i = 0; i < 20; ++i) {
        // The two layouts start 200 apart, so a tray filled from the wrong day part shows at once:
        // position 1 is 101 in the first and 301 in the second.
        f.dayParts[0][i] = quint32(100 + i);
        f.dayParts[1][i] = quint32(300 + i);
    }
    return KrtWriter::build(f);
}
QByteArray goodKrt() { return krtFile(); }

// Damages one byte after the checksums were written. 18 + 26 skips the header and the
// configuration record, and 10 more lands on the third letter of "Fries"; flipping bit 0x40 turns
// 'i' (0x69) into ')' (0x29). Length, version and offsets stay right, so only the product record's
// CRC can give it away.
QByteArray badCrcKrt()
{
    QByteArray b = goodKrt();
    b[18 + 26 + 10] = char(b.at(18 + 26 + 10) ^ 0x40); // inside the product's name
    return b;
}

// Chooses the bytes by file name, so the data rows need to list names only. The "bad" prefix has
// to be tested first: "bad.krt" would otherwise match the .krt suffix and get good content.
// Suffixes match in either case, as rows use "Menu.KRT" and "Menu.JSON"; other names, time stamps
// included, get a short text.
QByteArray contentFor(const QString &name)
{
    if (name.startsWith("bad"))
        return badCrcKrt();
    if (name.endsWith(".krt", Qt::CaseInsensitive))
        return goodKrt();
    if (name.endsWith(".json", Qt::CaseInsensitive))
        return jsonMenu();
    return "note";
}

// Product ids of one day part in tray order, as the store gives them after the location map was
// applied. The length follows the number of trays, which Rig sets to 4.
QList<int> row(const DayPartManager &m, int dp)
{
    QList<int> c;
    for (int b = 0; b < m.get_numOfTrays(); ++b)
        c << m.getProdIdOnBin(dp, b);
    return c;
}

// Sorted without regard to case, so expected lists must be written in that order. A folder that
// does not exist gives an empty list, which the rows without files rely on.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// The name "Old" and the exact bytes both serve as a mark: an import that fails must leave the
// name in the store and this very text in menu.json.
const QByteArray storedMenu = R"({"menuVersion": 1, "productGroups": [],
    "products": [{"productId": 7, "productName": {"eng_USA": "Old"}, "holdingTime": 900}]})";

// The import proxy wired to the menu and day-part stores as the cabinet wires
// them; the stores start from a stored menu.
struct Rig
{
    // Member order matters. The folder, the tools and the clock are built before the stores that
    // work with them and, as members go in reverse order, are destroyed after them.
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    KrtTest::ClockScope clock{Now};
    MenuManager menu;
    DayPartManager dayParts{2, 2, &menu};
    CartevaProxy cvp;

    // `mv` is the body of the stand-in move (see saveFails).
    explicit Rig(const QList<int> &map = {1, 0, 3, 2}, const QString &mv = "exec /bin/mv \"$@\"",
                 const QString &sync = "exit 0")
    {
        // Both tools are in place before the stores are used, so the first save already runs
        // through these scripts.
        tools.addTool("sync", sync);
        tools.addTool("mv", mv);
        // The file has to be written before the load on the next line, which is how the store
        // comes to hold "Old".
        root.write("/root/menu.json", storedMenu);
        menu.menuLoadJsonDocFile();
        // Four trays need four entries in the map. Rows that pass a shorter or empty map create
        // the case of a tray without a position.
        dayParts.set_numOfTrays(4);
        dayParts.setProductLocationMap(map);
        cvp.setDayPartManager(&dayParts); // takes the day-part store's menu store too
        // The three connections for binary menus are of the default type. With sender and
        // receivers in one thread the slots run inside the emit, before the proxy goes on.
        QObject::connect(&cvp, &CartevaProxy::newDayPartData, &dayParts, &DayPartManager::processCartevaDayPart);
        QObject::connect(&cvp, &CartevaProxy::saveNewDayPartsToJson, &dayParts,
                         &DayPartManager::saveNewDayPartsToJson);
        QObject::connect(&cvp, &CartevaProxy::newProductsDataList, &menu, &MenuManager::processCartevaProductsList);
        // The JSON document reaches both stores through the event loop. The day-part store is
        // connected first, so its call is also delivered first. A test that looks at the stores
        // must let events run before it can say that nothing arrived.
        QObject::connect(&cvp, &CartevaProxy::newProductsDataJsonDoc, &dayParts,
                         &DayPartManager::processCartevaJsonDayParts, Qt::QueuedConnection);
        QObject::connect(&cvp, &CartevaProxy::newProductsDataJsonDoc, &menu, &MenuManager::processCartevaJsonProducts,
                         Qt::QueuedConnection);
    }
    // Lets running saves finish while the temporary folder and the tool scripts still exist; this
    // body runs before any member is destroyed.
    ~Rig()
    {
        for (KrtFileSaver *s : {dayParts.fileSaver(), menu.fileSaver()}) {
            // An idle saver has nothing left to announce, so waiting for its signal would use up
            // the full ten seconds.
            if (!s->isIdle()) {
                QSignalSpy idle(s, &KrtFileSaver::idle);
                idle.wait(10000);
            }
        }
    }
    // Product names of the menu store, in row order.
    QStringList names() const
    {
        // Read through the model's NameRole, so the tests see the names that a view on the model
        // would get.
        QStringList n;
        for (int r = 0; r < menu.getRowCount(); ++r)
            n << menu.productsModel()->item(r)->data(MenuManager::NameRole).toString();
        return n;
    }
    void put(const QString &boardDir, const QString &name, const QByteArray &data)
    {
        // QVERIFY returns from the function it stands in, which is why this helper returns void.
        // `boardDir` must end with a slash, since the name is simply appended.
        QVERIFY(root.write(boardDir + name, data));
    }
    // The object names contain the quotation marks themselves, so the caller passes
    // "\"doneState\"" and not "doneState". A machine that is not running has an empty
    // configuration, and the answer is then false.
    bool inState(const char *quoted) const
    {
        for (QAbstractState *s : cvp.configuration())
            if (s->objectName() == QLatin1String(quoted))
                return true;
        return false;
    }
};

} // namespace

// The tests that import or list build their own Rig, so folders, stores and clock start afresh for
// each data row and the order of the tests does not matter.
class TstCartevaProxy : public QObject
{
    Q_OBJECT
private slots:
    void machineStructure();
    void listing_data();
    void listing();
    void settersEmitEveryCall();
    void import_data();
    void import();
    void autoImport_data();
    void autoImport();
    void autoImportMarkEndsWithIt();
    void cloudAgentImport();
    void saveFails_data();
    void saveFails();
};

void TstCartevaProxy::machineStructure()
{
    // A bare proxy is enough: the states and transitions are there after construction, and the
    // machine is not started.
    CartevaProxy cvp;
    QCOMPARE(cvp.structureProblems(), QStringList());
    QStringList states;
    // Limited to direct children to get the top-level states; a state nested in one of them would
    // not appear in this list.
    for (QAbstractState *s : cvp.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly))
        states << s->objectName();
    // Sorted so that the comparison does not depend on the order in which the states were created.
    states.sort();
    QCOMPARE(states, QStringList({"\"checkSlaveReady\"", "\"doTheImport\"", "\"doneState\"", "\"findCvFile\"",
                                  "\"nothingToDo\""}));
    QStringList transitions;
    // Transitions are children of their source states, so this search has to go down the tree.
    // Each entry joins the name with its trigger, so a transition wired to another signal fails
    // the test even if its name is right.
    for (QAbstractTransition *t : cvp.findChildren<QAbstractTransition *>())
        transitions << t->objectName() + "=" + t->property("trigSignal").toString();
    transitions.sort();
    QCOMPARE(transitions, QStringList({"t_1=this::doCvAutoImport()", "t_2=this::noCvAutoImport()",
                                       "t_3=this::doneImporting()"}));
    QCOMPARE(cvp.get_cvImportDir(), QString("/media/sda1/"));
}

// Entries in `files` follow a small notation that listing() unpacks: a trailing slash makes a
// folder, "link@target" makes a symbolic link, anything else a plain file. `found` is the name
// offered for import, empty when there is none.
void TstCartevaProxy::listing_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("content");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("dir");
    QTest::newRow("usb stick") << 0 << QStringList({"Menu.KRT", "notes.txt"}) << QStringList({"Menu.KRT"})
                               << "Menu.KRT" << "/media/sda1/";
    // The folder and the link both end in .krt, so they are left out for what they are and not for
    // their names.
    QTest::newRow("sorted; hidden, folders and links left out")
        << 0 << QStringList({"b.json", "A.krt", ".hidden.krt", "sub.krt/", "link.krt@A.krt"})
        << QStringList({"A.krt", "b.json"}) << "A.krt" << "/media/sda1/";
    // A .json file is listed but not offered as found. "menu.krt.txt" shows that the suffix must
    // stand at the end.
    QTest::newRow("json only") << 0 << QStringList({"menu.json", "menu.krt.txt"}) << QStringList({"menu.json"}) << ""
                               << "/media/sda1/";
    // Listing and offering use different rules: "-.krt" has the right suffix and is listed, but
    // without a word character before the dot it is not offered.
    QTest::newRow("no word before the dot") << 0 << QStringList({"-.krt"}) << QStringList({"-.krt"}) << ""
                                            << "/media/sda1/";
    QTest::newRow("preloaded menus") << 1 << QStringList({"z.json", "Store12.krt"})
                                     << QStringList({"Store12.krt", "z.json"}) << "Store12.krt"
                                     << "/root/preloadedMenus/";
    // With no files the folder is not even created, so this row covers a listing of a folder that
    // is missing.
    QTest::newRow("no stick") << 0 << QStringList() << QStringList() << "" << "/media/sda1/";
}

void TstCartevaProxy::listing()
{
    QFETCH(int, source);
    QFETCH(QStringList, files);
    QFETCH(QStringList, content);
    QFETCH(QString, found);
    QFETCH(QString, dir);
    Rig rig;
    for (const QString &f : files) {
        if (f.endsWith('/')) {
            QVERIFY(QDir().mkpath(rig.root.path(dir + f)));
        } else if (f.contains('@')) {
            // QFile::link() takes the target first and the link's name second, the reverse of the
            // notation. The link stands last in its row, so the folder and the target exist by
            // then.
            const QStringList parts = f.split('@');
            QVERIFY(QFile::link(rig.root.path(dir + parts.at(1)), rig.root.path(dir + parts.at(0))));
        } else {
            rig.put(dir, f, contentFor(f));
        }
    }
    // Choosing the source sets the import folder, so this must come before the listing is asked
    // for.
    rig.cvp.set_importSource(source);
    QCOMPARE(rig.cvp.get_cvImportDir(), dir);
    QSignalSpy count(&rig.cvp, &CartevaProxy::numOfFilesChanged);
    {
        // The folder is read on the file thread: nothing on the screen's
        // thread waits for the stick.
        KrtTest::FileThreadHold hold;
        // If the folder were read right here, the count would already be 1 after the events are
        // processed; 0 shows that the result has to come from the held thread.
        rig.cvp.getCvImportDirList();
        QCoreApplication::processEvents();
        QCOMPARE(count.count(), 0);
    }
    // Has to stand outside the block, as the file thread can do the listing only once the hold is
    // gone.
    QVERIFY(KrtTest::drainFileThread());
    QCOMPARE(rig.cvp.get_dirContent(), content);
    QCOMPARE(rig.cvp.get_numOfFiles(), content.size());
    // One signal per listing, even for an empty result, so a screen that waits for it is released
    // without a stick too.
    QCOMPARE(count.count(), 1);
    QCOMPARE(rig.cvp.get_cvImportFound(), !found.isEmpty());
    QCOMPARE(rig.cvp.get_cvImportFilename(), found);
}

// The setters signal even when the value stays the same. Each value is set twice and must give two
// signals; for the folder one call with source 0 is enough, since a new proxy already stands on
// "/media/sda1/".
void TstCartevaProxy::settersEmitEveryCall()
{
    CartevaProxy cvp;
    QSignalSpy found(&cvp, &CartevaProxy::cvImportFoundChanged);
    QSignalSpy name(&cvp, &CartevaProxy::cvImportFilenameChanged);
    QSignalSpy dir(&cvp, &CartevaProxy::cvImportDirChanged);
    cvp.set_cvImportFound(false);
    cvp.set_cvImportFound(false);
    cvp.set_cvImportFilename("a.krt");
    cvp.set_cvImportFilename("a.krt");
    cvp.set_importSource(0);
    QCOMPARE(found.count(), 2);
    QCOMPARE(name.count(), 2);
    QCOMPARE(dir.count(), 1);
    QCOMPARE(dir.at(0).at(0).toString(), QString("/media/sda1/"));
}

void TstCartevaProxy::import_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("map");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("dayPart0"); // after the import; empty: unchanged
    // Tray t takes position map[t]. With {1, 0, 3, 2} the binary layout 100, 101, 102, 103 becomes
    // 101, 100, 103, 102, and the JSON layout from 200 becomes 201, 200, 203, 202. An import that
    // ignored the map would give the unswapped order and fail.
    const QList<int> map{1, 0, 3, 2};
    QByteArray oldVersion = krtFile(4);
    QTest::newRow("binary menu") << "menu.krt" << goodKrt() << map << "Carteva file imported: menu.krt"
                                 << QList<int>({101, 100, 103, 102});
    QTest::newRow("binary, bad product crc") << "menu.krt" << badCrcKrt() << map
                                             << "Carteva file import failed: menu.krt" << QList<int>();
    QTest::newRow("binary, version 4") << "old.krt" << oldVersion << map
                                       << "File version is not supported: old.krt" << QList<int>();
    // By the record sizes in krtimage.h the whole file is 18 + 26 + 134 + 2 * 82 = 342 bytes and
    // the first day-part record starts at 178. The cut at 200 leaves header, configuration and
    // product whole and ends 22 bytes into that record.
    QTest::newRow("binary, cut short") << "menu.krt" << goodKrt().left(200) << map
                                       << "Carteva file import failed: menu.krt" << QList<int>();
    QTest::newRow("binary, no location map") << "menu.krt" << goodKrt() << QList<int>()
                                             << "Carteva file import failed: menu.krt" << QList<int>();
    // Two entries for four trays: the trays 2 and 3 have no position, and the import is refused as
    // a whole instead of filling the first two.
    QTest::newRow("binary, short location map") << "menu.krt" << goodKrt() << QList<int>({1, 0})
                                                << "Carteva file import failed: menu.krt" << QList<int>();
    QTest::newRow("json menu") << "menu.json" << jsonMenu() << map << "Carteva file imported: menu.json"
                               << QList<int>({201, 200, 203, 202});
    QTest::newRow("json without productGroups") << "menu.json" << jsonMenu(1, false) << map
                                                << "Carteva file import failed: menu.json" << QList<int>();
    QTest::newRow("json menuVersion 2") << "menu.json" << jsonMenu(2) << map
                                        << "File version is not supported: menu.json" << QList<int>();
    QTest::newRow("json not JSON") << "menu.json" << QByteArray("{\"header\":") << map
                                   << "Carteva file import failed: menu.json" << QList<int>();
    // A layout has the positions 0 to 19, so 20 is the first value outside it. The other three
    // trays could be filled, yet nothing is taken.
    QTest::newRow("json, location map past position 19") << "menu.json" << jsonMenu() << QList<int>({1, 0, 3, 20})
                                                         << "Carteva file import failed: menu.json" << QList<int>();
    // Ten layouts is the largest number accepted here and the next row has one more, so the two
    // rows pin the limit from both sides.
    QTest::newRow("json, 10 layouts") << "menu.json" << jsonMenu(1, true, 200, 10) << map
                                      << "Carteva file imported: menu.json" << QList<int>({201, 200, 203, 202});
    // The day-part store would refuse it: nothing may be taken by the menu store either.
    QTest::newRow("json, 11 layouts") << "menu.json" << jsonMenu(1, true, 200, 11) << map
                                      << "Carteva file import failed: menu.json" << QList<int>();
    // The file exists and is good, so only the name can be the reason for the refusal.
    QTest::newRow("name leaving the folder") << "../menu.krt" << goodKrt() << map
                                             << "Carteva file import failed: ../menu.krt" << QList<int>();
}

void TstCartevaProxy::import()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, map);
    QFETCH(QString, message);
    QFETCH(QList<int>, dayPart0);
    Rig rig(map);
    // Made in all rows, because "/media/sda1/../menu.krt" can only lead to the file if sda1
    // exists. Without it the row would fail for a missing path and not for the name.
    QVERIFY(QDir().mkpath(rig.root.path("/media/sda1")));
    if (name.startsWith("../"))
        rig.put("/media/", name.mid(3), data);
    else
        rig.put("/media/sda1/", name, data);
    const QList<int> before = row(rig.dayParts, 0);
    const QStringList namesBefore = rig.names();
    QCOMPARE(namesBefore, QStringList({"Old"}));
    // The spies are connected before the import starts, since a refusal may send its signals
    // before the call returns.
    QSignalSpy messages(&rig.cvp, &CartevaProxy::importResultMessage);
    QSignalSpy notified(&rig.cvp, &CartevaProxy::notifyMenuUpdated);
    QSignalSpy relayed(&rig.menu, &MenuManager::notifyMenuUpdated); // where the cloud bridge listens
    QSignalSpy imported(&rig.cvp, &CartevaProxy::importedMenu);
    QSignalSpy config(&rig.cvp, &CartevaProxy::newConfigData);
    QSignalSpy finished(&rig.cvp, &CartevaProxy::importFinished);
    QSignalSpy layoutDone(&rig.dayParts, &DayPartManager::dayPartsImportDone);

    // As the screen does: the name first, then the import by its kind.
    rig.cvp.set_cvImportFilename(name);
    // The search starts at index 1, so a name that begins with ".krt" does not count as binary.
    // "../menu.krt" is found at 7 and takes the binary way; "menu.json" gives -1 and takes the
    // JSON way.
    const bool handed = name.indexOf(".krt", 1) > 0 ? rig.cvp.importCartevaFile(name)
                                                    : rig.cvp.importCartevaJsonFile(name);
    // Refused at once only for a bad name or layouts that cannot be placed;
    // the rest is read and judged on the file thread.
    QVERIFY(handed || dayPart0.isEmpty());
    // Skipped for a refused call, whose message and notification may have been sent already.
    if (handed) {
        // Nothing is said before the file is read and the stores have saved it.
        QCOMPARE(messages.count(), 0);
        QCOMPARE(notified.count(), 0);
        QCOMPARE(imported.count(), 0);
    }
    // Runs the event loop until the result is in. What follows is checked at that moment, so the
    // message, the notification and the saves must be complete by then.
    QTRY_COMPARE(finished.count(), 1);
    const bool ok = finished.at(0).at(0).toBool();
    QCOMPARE(ok, !dayPart0.isEmpty());
    QCOMPARE(rig.cvp.lastImportOk(), ok);
    QCOMPARE(rig.cvp.importsInFlight(), 0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), message);
    QCOMPARE(notified.count(), 1);
    // The time is the test clock in seconds, the 0 marks an import started by the user, and the
    // last value is the result. A failed import is notified as well.
    QCOMPARE(notified.at(0), QVariantList({"1700001000", 0, ok}));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0), notified.at(0));
    QCOMPARE(imported.count(), ok ? 1 : 0);
    if (ok) {
        // The file name and the time in seconds are joined by a bar, for example
        // "menu.krt|1700001000".
        QCOMPARE(imported.at(0).at(0).toString(), name + "|1700001000");
        QCOMPARE(layoutDone.count(), 1);
        QCOMPARE(row(rig.dayParts, 0), dayPart0);
        QVERIFY(rig.names() != namesBefore);
        // Success may be reported only after both saves have ended; a store still saving here
        // would mean that the result came too early.
        QVERIFY(!rig.menu.isSaving());
        QVERIFY(!rig.dayParts.isSaving());
        QVERIFY(rig.root.read("/root/menu.json") != storedMenu);
        QVERIFY(QFileInfo::exists(rig.root.path("/root/dayParts.json")));
    } else {
        QCOMPARE(config.count(), 0); // nothing reached any store
        // The JSON document travels to the stores as a queued call. Running the events first gives
        // a wrongly sent one the chance to arrive before the stores are compared.
        QCoreApplication::processEvents();
        QCOMPARE(layoutDone.count(), 0);
        QCOMPARE(row(rig.dayParts, 0), before);
        QCOMPARE(rig.names(), namesBefore);
        QVERIFY(!rig.menu.isSaving());
        QCOMPARE(rig.root.read("/root/menu.json"), storedMenu);
        // Rig writes menu.json only, so a dayParts.json here could come from nothing but a save.
        QVERIFY(!QFileInfo::exists(rig.root.path("/root/dayParts.json")));
    }
}

// A stamp file is named after a time in seconds, and the menu is taken only when the clock
// (1700001000) is past it: 1700000000 is due, while 1700005000 and the equal 1700001000 both wait.
// `left` is what the folder must hold afterwards; a success removes the menu and its stamp.
void TstCartevaProxy::autoImport_data()
{
    QTest::addColumn<QStringList>("files"); // of "updates/menu/"; empty list: no folder
    QTest::addColumn<QString>("imported");  // "": nothing to do
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("stampWhileWaiting");
    QTest::newRow("binary after its time") << QStringList({"menu.krt", "1700000000.txt"}) << "menu.krt" << true
                                           << QStringList() << "";
    QTest::newRow("time stamp later than now") << QStringList({"menu.krt", "1700005000.txt"}) << "" << false
                                               << QStringList({"1700005000.txt", "menu.krt"}) << "1700005000.txt";
    QTest::newRow("time stamp equal to now") << QStringList({"menu.krt", "1700001000.txt"}) << "" << false
                                             << QStringList({"1700001000.txt", "menu.krt"}) << "1700001000.txt";
    // A text file whose name is not a number neither delays the import nor is removed with it.
    QTest::newRow("not a time stamp") << QStringList({"menu.krt", "soon.txt"}) << "menu.krt" << true
                                      << QStringList({"soon.txt"}) << "";
    // Only one menu is imported per start and the other file stays. Comparing bytes would put 'B'
    // (66) before 'a' (97), yet a.krt is the one taken.
    QTest::newRow("two candidates") << QStringList({"B.json", "a.krt"}) << "a.krt" << true << QStringList({"B.json"})
                                    << "";
    QTest::newRow("json menu") << QStringList({"Menu.JSON", "1699999999.txt"}) << "Menu.JSON" << true
                               << QStringList() << "";
    // The new suffix keeps the file for inspection but takes it out of the candidates, as its name
    // no longer ends in .krt. The stamp stays.
    QTest::newRow("failed import kept aside") << QStringList({"bad.krt", "1700000000.txt"}) << "bad.krt" << false
                                              << QStringList({"1700000000.txt", "bad.krt.failed"}) << "";
    QTest::newRow("no candidate") << QStringList({"notes.txt"}) << "" << false << QStringList({"notes.txt"}) << "";
    QTest::newRow("no update folder") << QStringList() << "" << false << QStringList() << "";
}

void TstCartevaProxy::autoImport()
{
    QFETCH(QStringList, files);
    QFETCH(QString, imported);
    QFETCH(bool, ok);
    QFETCH(QStringList, left);
    QFETCH(QString, stampWhileWaiting);
    Rig rig;
    for (const QString &f : files)
        rig.put("/root/updates/menu/", f, contentFor(f));
    QSignalSpy finished(&rig.cvp, &CartevaProxy::autoImportFinished);
    QSignalSpy notified(&rig.cvp, &CartevaProxy::notifyMenuUpdated);
    QSignalSpy layoutDone(&rig.dayParts, &DayPartManager::dayPartsImportDone);
    rig.cvp.start();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toBool(), ok);
    // The machine ends in different states for "nothing to import" and "import done"; a failed
    // import also ends in doneState.
    QCOMPARE(rig.inState(imported.isEmpty() ? "\"nothingToDo\"" : "\"doneState\""), true);
    if (imported.isEmpty()) {
        QCOMPARE(notified.count(), 0);
        // While a menu waits for its time the property holds the name of the stamp file, and in
        // the other cases it is empty.
        QCOMPARE(rig.cvp.get_updateMenuTimeStamp(), stampWhileWaiting);
    } else {
        QCOMPARE(notified.count(), 1);
        // The 2 marks the automatic import, where a user's import has 0. The failed one is
        // notified too, with false at the end.
        QCOMPARE(notified.at(0), QVariantList({"1700001000", 2, ok}));
        QCOMPARE(rig.cvp.get_updateMenuTimeStamp(), QString());
        QCOMPARE(layoutDone.count(), ok ? 1 : 0); // ended only when the stores had answered
        if (ok)
            QCOMPARE(row(rig.dayParts, 0), QList<int>(imported.endsWith(".JSON") ? QList<int>({201, 200, 203, 202})
                                                                                   : QList<int>({101, 100, 103, 102})));
    }
    QCOMPARE(filesIn(rig.root.path("/root/updates/menu/")), left);
    if (!ok && !imported.isEmpty()) {
        // The next start neither tries it again nor reports it again.
        CartevaProxy next;
        // The second proxy gets the same stores and the same folder. The stamp 1700000000 is long
        // due, so only the changed name of the menu file can keep it from another try.
        next.setDayPartManager(&rig.dayParts);
        QSignalSpy nextFinished(&next, &CartevaProxy::autoImportFinished);
        QSignalSpy nextNotified(&next, &CartevaProxy::notifyMenuUpdated);
        next.start();
        QVERIFY(nextFinished.wait(5000));
        QCOMPARE(nextNotified.count(), 0);
        QCOMPARE(filesIn(rig.root.path("/root/updates/menu/")), left);
    }
    // The automatic import works in another folder and on its own file, but the values shown on
    // the import screen must stay as they were.
    QCOMPARE(rig.cvp.get_cvImportDir(), QString("/media/sda1/"));
    QCOMPARE(rig.cvp.get_cvImportFilename(), QString());
    QCOMPARE(rig.cvp.get_cvImportFound(), false);
}

// The mark of an automatic import must not stick to the proxy. The start-up import is notified
// with 2, and the import from the stick that follows on the same proxy with 0.
void TstCartevaProxy::autoImportMarkEndsWithIt()
{
    Rig rig;
    rig.put("/root/updates/menu/", "menu.krt", goodKrt());
    rig.put("/media/sda1/", "usb.krt", goodKrt());
    QSignalSpy finished(&rig.cvp, &CartevaProxy::autoImportFinished);
    QSignalSpy notified(&rig.cvp, &CartevaProxy::notifyMenuUpdated);
    rig.cvp.start();
    QVERIFY(finished.wait(5000));
    rig.cvp.set_cvImportFilename("usb.krt");
    QVERIFY(rig.cvp.importCartevaFile("usb.krt"));
    QTRY_COMPARE(notified.count(), 2);
    QCOMPARE(notified.at(0).at(1).toInt(), 2);
    QCOMPARE(notified.at(1).at(1).toInt(), 0); // a user's import after it
}

// An import for the cloud takes one JSON file from the given folder and reports through its own
// signal, without the notification of the other imports. "notes.txt" is passed over, "menu.json"
// comes before "z.json" and is removed once imported, and "z.json" stays.
void TstCartevaProxy::cloudAgentImport()
{
    Rig rig;
    rig.put("/root/agent/", "notes.txt", "x");
    rig.put("/root/agent/", "menu.json", jsonMenu());
    rig.put("/root/agent/", "z.json", jsonMenu());
    QSignalSpy cloud(&rig.cvp, &CartevaProxy::notifyCloudUpdateDone);
    QSignalSpy menuUpdated(&rig.cvp, &CartevaProxy::notifyMenuUpdated);
    QVERIFY(rig.cvp.importIotAgentJsonFile("/root/agent/"));
    QTRY_COMPARE(cloud.count(), 1);
    QCOMPARE(cloud.at(0), QVariantList({"1700001000", true}));
    QCOMPARE(menuUpdated.count(), 0);
    QCOMPARE(filesIn(rig.root.path("/root/agent/")), QStringList({"notes.txt", "z.json"}));
    // A folder that does not exist is refused by the return value alone; the count below stays at
    // 1, so no second answer is sent.
    QVERIFY(!rig.cvp.importIotAgentJsonFile("/root/nowhere/"));
    QCOMPARE(cloud.count(), 1);
}

// A save that fails after the stores took the import: the import is reported
// failed, to the screen and the cloud, and an automatic import keeps its files.
void TstCartevaProxy::saveFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("mv");
    QTest::addColumn<QString>("sync");
    // The script looks at its second argument, the destination of the move, and fails for
    // menu.json only. Other moves go to the real mv, so one store saves well while the other does
    // not.
    const QString menuMoveFails = "case \"$2\" in *menu.json) exit 1;; esac\nexec /bin/mv \"$@\"";
    const QString dayPartsMoveFails = "case \"$2\" in *dayParts.json) exit 1;; esac\nexec /bin/mv \"$@\"";
    const QString realMove = "exec /bin/mv \"$@\"";
    QTest::newRow("binary, menu move fails") << "menu.krt" << false << menuMoveFails << "exit 0";
    QTest::newRow("binary, day-part move fails") << "menu.krt" << false << dayPartsMoveFails << "exit 0";
    QTest::newRow("json, menu move fails") << "menu.json" << false << menuMoveFails << "exit 0";
    QTest::newRow("json, sync fails") << "menu.json" << false << realMove << "exit 1";
    QTest::newRow("automatic binary, menu move fails") << "menu.krt" << true << menuMoveFails << "exit 0";
    QTest::newRow("automatic json, sync fails") << "menu.json" << true << realMove << "exit 1";
}

void TstCartevaProxy::saveFails()
{
    QFETCH(QString, name);
    QFETCH(bool, automatic);
    QFETCH(QString, mv);
    QFETCH(QString, sync);
    // The scripts go in with the Rig, so the files are good and the import fails only when the
    // stores come to save.
    Rig rig({1, 0, 3, 2}, mv, sync);
    const QString dir = automatic ? "/root/updates/menu/" : "/media/sda1/";
    rig.put(dir, name, contentFor(name));
    // The stamp file is empty, because the time is read from its name.
    if (automatic)
        rig.put(dir, "1700000000.txt", "");
    QSignalSpy messages(&rig.cvp, &CartevaProxy::importResultMessage);
    QSignalSpy relayed(&rig.menu, &MenuManager::notifyMenuUpdated);
    QSignalSpy imported(&rig.cvp, &CartevaProxy::importedMenu);
    QSignalSpy finished(&rig.cvp, &CartevaProxy::importFinished);
    QSignalSpy autoFinished(&rig.cvp, &CartevaProxy::autoImportFinished);
    QSignalSpy menuSaved(&rig.menu, &MenuManager::menuSaveFinished);
    QSignalSpy toOtherDisplay(&rig.menu, &MenuManager::sendCvUpdateProducts);
    if (automatic) {
        rig.cvp.start();
        // The result comes through autoImportFinished here, but importFinished is sent as well,
        // which is why the checks after this branch hold for both ways.
        QVERIFY(autoFinished.wait(5000));
        QCOMPARE(autoFinished.at(0).at(0).toBool(), false);
        QVERIFY(rig.inState("\"doneState\""));
    } else {
        rig.cvp.set_cvImportFilename(name);
        QVERIFY(name.endsWith(".krt") ? rig.cvp.importCartevaFile(name) : rig.cvp.importCartevaJsonFile(name));
        QCOMPARE(messages.count(), 0);
        QTRY_COMPARE(finished.count(), 1);
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!rig.cvp.lastImportOk());
    QCOMPARE(messages.count(), 1);
    // The text is the same as for a damaged file, so the user sees one kind of failure whatever
    // the cause.
    QCOMPARE(messages.at(0).at(0).toString(), "Carteva file import failed: " + name);
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0), QVariantList({"1700001000", automatic ? 2 : 0, false}));
    QCOMPARE(imported.count(), 0); // not remembered as the imported menu
    QCOMPARE(menuSaved.count(), 1);
    // The product list goes to the other display on the result of the menu's own save, not on that
    // of the whole import. When only the day-part move fails, the list is still sent although the
    // import counts as failed.
    QCOMPARE(toOtherDisplay.count(), menuSaved.at(0).at(0).toBool() ? 1 : 0);
    if (automatic)
        QCOMPARE(filesIn(rig.root.path(dir)), QStringList({"1700000000.txt", name + ".failed"}));
}

// A QCoreApplication is enough: it provides the event loop for the queued calls and the waiting
// spies, and no display is needed.
QTEST_GUILESS_MAIN(TstCartevaProxy)
#include "tst_cartevaproxy.moc"
