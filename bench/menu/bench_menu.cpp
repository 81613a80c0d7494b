// Prints how long the menu store takes to load a maximal "menu.json" (255
// products, 15 languages) and to import a maximal ".krt" file. Goal: under
// 20 ms each on the display board.
#include "cartevafilereader.h"
#include "cartevaproxy.h"
#include "daypartmanager.h"
#include "krtsafefile.h"
#include "krtwriter.h"
#include "menumanager.h"
#include "krtpaths.h"
#include "krttools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

namespace {
// Set while the measurements run, so that writing log messages to stderr does not count in the
// times.
bool g_quiet = false;
void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (!g_quiet)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

// Ids run from 0 to 254, and each product has a name under every key of
// MenuManager::languageKeys(), cut to 32 characters at most.
QByteArray maximalMenu()
{
    QJsonArray products;
    for (int id = 0; id < 255; ++id) {
        QJsonObject names;
        for (const QString &key : MenuManager::languageKeys())
            names.insert(key, QStringLiteral("%1 product %2, name of 32 chars").arg(key).arg(id).left(32));
        products.append(QJsonObject{{"productId", id}, {"productName", names}, {"holdingTime", 1800},
                                    {"warningTime", 300}, {"resetTime", 300}, {"lowerTemp", 150},
                                    {"upperTemp", 170}, {"fanSpeed", 80}, {"zoneSplits", "1/2"},
                                    {"timerColor", "#ff0000"}, {"flexEligible", true}, {"lidType", "Solid"},
                                    {"bottomType", "Normal"}});
    }
    return QJsonDocument(QJsonObject{{"menuVersion", 1}, {"products", products}, {"productGroups", QJsonArray{}}})
        .toJson();
}

// Ids run from 1 to 255 here, not from 0 as in the JSON menu, so the later lookup of id 255
// depends on this import having replaced the loaded rows.
QByteArray maximalKrt()
{
    KrtWriter::File f;
    for (quint32 id = 1; id <= 255; ++id) {
        KrtWriter::Product p;
        p.id = id;
        p.name = QStringLiteral("Product %1, with a long name").arg(id).toUtf8();
        f.products << p;
    }
    return KrtWriter::build(f);
}

// Replaces what the file held. The directory must exist already, as QFile does not create one.
void writeFile(const QString &path, const QByteArray &data, bool executable = false)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
    f.close();
    if (executable)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Times each call of f on its own and prints the spread in milliseconds. The median is the element
// at rounds / 2 of the sorted list, the 26th of 50. Needs at least one round, because first() and
// last() may not be called on an empty list.
template <typename F>
void measure(const char *what, int rounds, F f)
{
    QList<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    printf("%-38s rounds %3d  min %7.3f ms  median %7.3f ms  max %7.3f ms\n", what, rounds, ms.first(),
           ms.at(ms.size() / 2), ms.last());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(handler);
    // A private data root and stand-ins for sync and mv, so nothing of the
    // host is touched.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("root");
    QDir(dir.path()).mkpath("tools");
    // Comes before the first KrtPaths::path() call, so the menu files written below land in the
    // temporary directory.
    KrtPaths::setRoot(dir.path());
    KrtTools::setToolDir(dir.path() + "/tools");
    writeFile(dir.path() + "/tools/sync", "#!/bin/sh\nexit 0\n", true);
    writeFile(dir.path() + "/tools/mv", "#!/bin/sh\nexec /bin/mv \"$@\"\n", true);
    const QByteArray menu = maximalMenu();
    const QByteArray krt = maximalKrt();
    writeFile(KrtPaths::path("/root/menu.json"), menu);
    writeFile(KrtPaths::path("/root/menu.krt"), krt);
    printf("menu.json %lld bytes, .krt %lld bytes\n", qint64(menu.size()), qint64(krt.size()));

    MenuManager m;
    g_quiet = true;
    measure("load menu.json (255 x 15 names)", 50, [&]() { m.menuLoadJsonDocFile(); });
    printf("rows loaded: %d\n", m.getRowCount());
    measure("write menu.json document", 50, [&]() { (void)m.menuDataModelToJson(); });

    measure("parse .krt (255 records)", 200, [&]() { (void)CartevaFileReader::parse(krt); });
    CartevaFileReader reader;
    // Both objects live in this thread, so the slot runs inside the emit, and the store's own work
    // falls in the measured import.
    QObject::connect(&reader, &CartevaFileReader::newProductsDataList, &m, &MenuManager::processCartevaProductsList);
    const QString path = KrtPaths::path("/root/menu.krt");
    {
        QList<double> ms;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer t;
            t.start();
            reader.importCartevaFile(path, "menu.krt", 0);
            ms << t.nsecsElapsed() / 1e6;
            // The save runs on; let it finish outside the measured part.
            QElapsedTimer w;
            w.start();
            // Keeps one round's save from running into the next measurement, but waits ten seconds
            // at most.
            while (!m.fileSaver()->isIdle() && w.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::sort(ms.begin(), ms.end());
        printf("%-38s rounds %3d  min %7.3f ms  median %7.3f ms  max %7.3f ms\n", ".krt import into the store", 50,
               ms.first(), ms.at(ms.size() / 2), ms.last());
    }
    printf("rows imported: %d\n", m.getRowCount());
    {
        // The user's path: the proxy hands the file to both stores (the time
        // the main thread is held), then reports once both have saved it.
        DayPartManager dp(10, 2, &m);
        // Matches the 10 by 2 layout given to the constructor: 20 trays, each mapped to its own
        // number.
        dp.set_numOfTrays(20);
        QList<int> map;
        for (int i = 0; i < 20; ++i)
            map << i;
        dp.setProductLocationMap(map);
        CartevaProxy cvp;
        cvp.setDayPartManager(&dp);
        // As with the reader above, these slots run directly in the emitting call, so work the
        // proxy triggers before importCartevaFile() returns counts as held time.
        QObject::connect(&cvp, &CartevaProxy::newProductsDataList, &m, &MenuManager::processCartevaProductsList);
        QObject::connect(&cvp, &CartevaProxy::newDayPartData, &dp, &DayPartManager::processCartevaDayPart);
        QObject::connect(&cvp, &CartevaProxy::saveNewDayPartsToJson, &dp, &DayPartManager::saveNewDayPartsToJson);
        cvp.set_importSource(1);
        QDir().mkpath(KrtPaths::path("/root/preloadedMenus"));
        QFile::copy(path, KrtPaths::path("/root/preloadedMenus/menu.krt"));
        cvp.set_cvImportFilename("menu.krt");
        // Two readings of one timer: held is when the import call returns, reported is when
        // importFinished has been seen or ten seconds have passed.
        QList<double> held, reported;
        bool allOk = true;
        for (int i = 0; i < 30; ++i) {
            bool done = false;
            // Connected before the call, so a report sent from inside it is not missed. The lambda
            // holds a reference to this round's done flag, which is why the connection is cut
            // before the round ends.
            auto c = QObject::connect(&cvp, &CartevaProxy::importFinished, [&](bool ok) {
                done = true;
                // One failed round keeps this false to the end and adds the note to the last line.
                allOk = allOk && ok;
            });
            QElapsedTimer t;
            t.start();
            cvp.importCartevaFile("menu.krt");
            held << t.nsecsElapsed() / 1e6;
            while (!done && t.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            reported << t.nsecsElapsed() / 1e6;
            QObject::disconnect(c);
        }
        // The lists are sorted separately, so the two medians may come from different rounds.
        std::sort(held.begin(), held.end());
        std::sort(reported.begin(), reported.end());
        printf("%-38s rounds %3d  min %7.3f ms  median %7.3f ms  max %7.3f ms\n", ".krt import, proxy + both stores", 30,
               held.first(), held.at(held.size() / 2), held.last());
        printf("%-38s rounds %3d  min %7.3f ms  median %7.3f ms  max %7.3f ms%s\n", "  until reported (saves done)", 30,
               reported.first(), reported.at(reported.size() / 2), reported.last(), allOk ? "" : "  (some failed)");
    }
    // The printed time is for all 10000 lookups: 5 ms a round means 0.5 us each.
    measure("10000 id lookups (last row)", 20, [&]() {
        for (int i = 0; i < 10000; ++i)
            (void)m.getProductIndex(255);
    });
    measure("1000 product CRC-32 digests", 20, [&]() {
        // The remainder keeps the index between 0 and 254; 1000 digests go round those 255 rows
        // almost four times.
        for (int i = 0; i < 1000; ++i)
            (void)m.getProductCrc32(i % 255);
    });
    // Messages from the destructors at the end of main() are printed again.
    g_quiet = false;
    return 0;
}
