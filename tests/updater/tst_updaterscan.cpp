// Package scan, command line and personality-file keys of the updater.
#include "hccfixture.h"
#include "testsupport.h"
#include "updater.h"
#include "updaterfiles.h"
#include "updateroptions.h"
#include "updaterport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "dir/name" entries: a trailing "/" makes a folder, "name->target" a link.
void makeTree(const QString &root, const QStringList &entries)
{
    // Entries are made in list order, and each makes the parent folders it needs, so a row can
    // list them in any order. A failed QVERIFY leaves this helper but not its caller.
    for (const QString &e : entries) {
        if (e.contains(QLatin1String("->"))) {
            // The target is taken from the root, not from the link's own folder:
            // "app_DPBA7/krtlfb_8->outside" makes root/app_DPBA7/krtlfb_8 point to root/outside.
            // symlink() doesn't need the target to exist, so a later entry may create it.
            const QStringList p = e.split(QLatin1String("->"));
            QDir().mkpath(QFileInfo(root + QLatin1Char('/') + p[0]).absolutePath());
            QVERIFY(::symlink(QFile::encodeName(root + QLatin1Char('/') + p[1]).constData(),
                              QFile::encodeName(root + QLatin1Char('/') + p[0]).constData()) == 0);
        } else if (e.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + e));
        } else if (e == QLatin1String("fifo")) {
            // The bare entry "fifo" is a keyword, not a path: the pipe lands at sounds/fifo.
            // Nothing writes to it, so code that opened it for a blocking read would hang.
            QDir().mkpath(root + QStringLiteral("/sounds"));
            QVERIFY(::mkfifo(QFile::encodeName(root + QStringLiteral("/sounds/fifo")).constData(), 0644) == 0);
        } else {
            QDir().mkpath(QFileInfo(root + QLatin1Char('/') + e).absolutePath());
            QFile f(root + QLatin1Char('/') + e);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each file holds its own entry text, so it is never empty.
            f.write(e.toUtf8());
        }
    }
}

} // namespace

// Tests on an Updater built inside the test process, without a device or a second program. Each
// row builds its own Updater where it needs one, so no flag or file name carries over to the next.
// What differs between the two boards is written as rows with a board column; rows of the other
// board are skipped.
class TestUpdaterScan : public QObject
{
    Q_OBJECT
private slots:
    void scan_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QStringList>("tree");
        // Given to the updater before the scan; the nodes it expects for an nfc package depend on
        // it.
        QTest::addColumn<int>("nfcBoards");
        // property=value pairs to check; "uiAppFile" etc. are members; "<absent>" a property this build lacks
        QTest::addColumn<QStringList>("expect");
        // Fills the board column and hands back the row for the remaining columns. The reference
        // return type is needed: plain auto would deduce a copy, and QTestData cannot be copied.
        auto row = [](const char *board, const char *name) -> QTestData & {
            return QTest::newRow(name) << QString::fromLatin1(board);
        };
        row("both", "empty") << QStringList{"x/"} << 0
                               << QStringList{"usbStorageAvailable=false", "applicationUpdateAvailable=false"};
        row("both", "help only") << QStringList{"help/a.htm"} << 0
                                   << QStringList{"helpfilesUpdateAvailable=true",
                                                  "helpUpdateInfoTxt=<b>Help files</b><br>1 files",
                                                  "usbStorageAvailable=true"};
        // In code-unit order "K" comes before "k" and "1" before "2", which gives Krtlfb_3,
        // krtlfb_10, krtlfb_2. The expected krtlfb_10 is the first of these that starts in lower
        // case; the capitalised name is no candidate.
        row("new", "new: code-unit order") << QStringList{"app_DPBA7/krtlfb_2", "app_DPBA7/krtlfb_10", "app_DPBA7/Krtlfb_3"}
                                         << 0
                                         << QStringList{"uiAppFile=krtlfb_10", "applicationUpdateAvailable=true",
                                                        "uiUpdateInfoTxt=<b>UI software</b><br>krtlfb_10"};
        // Three names that would match if they were plain files. The link's target "outside"
        // exists, so it is passed over for being a link and not for being broken.
        row("both", "hidden, link, folder are no files")
            << QStringList{"app_DPBA7/.krtlfb_9", "app_DPBA7/krtlfb_8->outside", "outside", "app_DPBA7/krtlfb_7/"} << 0
            << QStringList{"applicationUpdateAvailable=false", "usbStorageAvailable=false"};
        // Here the file itself is a plain one with a matching name; it is the folder, reached
        // through a link, that rules it out.
        row("both", "linked folder is no part") << QStringList{"real/krtlfb_1", "app_DPBA7->real"} << 0
                                                  << QStringList{"applicationUpdateAvailable=false"};
        row("older", "older: code-unit order")
            << QStringList{"app_DPB4/krtlfb_2", "app_DPB4/krtlfb_10", "app_DPB4/Krtlfb_3"} << 0
            << QStringList{"uiAppFile=krtlfb_10", "applicationUpdateAvailable=true",
                           "uiUpdateInfoTxt=<b>UI software</b><br>krtlfb_10"};
        // When the other display's folder exists, its content decides the flag. Empty, it leaves
        // applicationUpdateAvailable false, while uiAppFile and the text keep what was found in
        // this board's folder.
        row("new", "new: empty app_DPB4 wins") << QStringList{"app_DPBA7/krtlfb_5", "app_DPB4/"} << 0
                                               << QStringList{"applicationUpdateAvailable=false", "uiAppFile=krtlfb_5",
                                                              "uiUpdateInfoTxt=<b>UI software</b><br>krtlfb_5"};
        row("older", "older: empty app_DPBA7 wins") << QStringList{"app_DPB4/krtlfb_5", "app_DPBA7/"} << 0
                                                    << QStringList{"applicationUpdateAvailable=false", "uiAppFile=krtlfb_5",
                                                                   "uiUpdateInfoTxt=<b>UI software</b><br>krtlfb_5"};
        // Each display's program in its board's folder; the other kind's is the mirror's.
        row("new", "new: both folders") << QStringList{"app_DPB4/krtlfb_4", "app_DPBA7/krtlfb_9"} << 0
                                        << QStringList{"uiAppFile=krtlfb_9", "mirrorUiAppFile=krtlfb_4",
                                                       "uiUpdateInfoTxt=<b>Mirror UI software</b><br>krtlfb_4"};
        // The two file names are kept apart, but there is a single info text: with both folders
        // filled it names the mirror's program, not this display's own.
        row("older", "older: both folders") << QStringList{"app_DPB4/krtlfb_4", "app_DPBA7/krtlfb_9"} << 0
                                            << QStringList{"uiAppFile=krtlfb_4", "mirrorUiAppFile=krtlfb_9",
                                                           "uiUpdateInfoTxt=<b>Mirror UI software</b><br>krtlfb_9"};
        // Of several files the last in name order is taken, so b.bin and not a.bin. "1:0" means
        // that node 1 has been entered in nodePartDoneMap as not yet done.
        row("both", "sib last name") << QStringList{"sibfirmware/a.bin", "sibfirmware/b.bin"} << 0
                                       << QStringList{"sibUpdateAvailable=true", "sibFirmwareFile=b.bin", "nodes=1:0"};
        // The choice comes before the suffix check: readme.txt sorts last, is no .bin, and so
        // there is no update and no node, although b.bin is there.
        row("both", "sib last not bin") << QStringList{"sibfirmware/b.bin", "sibfirmware/readme.txt"} << 0
                                          << QStringList{"sibUpdateAvailable=false", "nodes="};
        // Two boards give nodes 2 and 3, both still to do. A package with nothing but an nfc file
        // doesn't set usbStorageAvailable.
        row("both", "nfc two boards") << QStringList{"nfcapp/n.bin"} << 2
                                        << QStringList{"nfcAppUpdateAvailable=true", "nodes=2:0,3:0",
                                                       "usbStorageAvailable=false"};
        // The file still sets its flag, but with no boards no node is entered, so there is none
        // for the end of the run to wait for.
        row("both", "nfc no boards") << QStringList{"nfcapp/n.bin"} << 0
                                       << QStringList{"nfcAppUpdateAvailable=true", "nodes="};
        // The stored list is the raw folder listing with "." and ".." in front, so the first real
        // file is at index 2. The text names that one file, a.json, although the list holds two.
        row("both", "menu files") << QStringList{"configuration/b.json", "configuration/a.json"} << 0
                                    << QStringList{"cookbookUpdateAvailable=true",
                                                   "cbUpdateInfoTxt=<b>Carteva file</b><br>a.json<br>",
                                                   "cookbookFiles=.,..,a.json,b.json"};
        // ".hcc" may stand anywhere in the name, so a name ending in .hcc.bak counts too.
        row("both", "hcc anywhere") << QStringList{"config/x.hcc.bak"} << 0
                                      << QStringList{"configUpdateAvailable=true", "personalityFile=x.hcc.bak"};
        row("both", "splash") << QStringList{"splashScreen/splash-screen"} << 0
                              << QStringList{"splashScreenUpdateAvailable=true", "usbStorageAvailable=true"};
        row("new", "new: font") << QStringList{"fontFile/NotoSansCJKtc-Regular.otf"} << 0
                                << QStringList{"fontUpdateAvailable=true", "usbStorageAvailable=true"};
        // "<absent>" is stricter than false: the older board's class must not have the property at
        // all. The font folder alone doesn't make a package there.
        row("older", "older: font folder ignored") << QStringList{"fontFile/NotoSansCJKtc-Regular.otf"} << 0
                                                   << QStringList{"fontUpdateAvailable=<absent>",
                                                                  "usbStorageAvailable=false"};
        // The pipe is in neither the list nor the count. The count of 1 also leaves out "." and
        // "..", which the list does hold.
        row("both", "fifo is no sound") << QStringList{"fifo", "sounds/a.wav"} << 0
                                          << QStringList{"soundFiles=.,..,a.wav",
                                                         "soundUpdateInfoTxt=<b>Sound files</b><br>1 files"};
        row("both", "languages, kernel") << QStringList{"languages/l1", "languages/l2", "uImage/u"} << 0
                                           << QStringList{"languagesUpdateAvailable=true", "kernelUpdateAvailable=true",
                                                          "languageUpdateInfoTxt=<b>Language files</b><br>2 files"};
    }
    // Builds the row's tree, scans it once, and then turns each "key=value" into a comparison of
    // texts. Plain members are read by name in the chain below; any other key is looked up as a Qt
    // property.
    void scan()
    {
        QFETCH(QString, board);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        QFETCH(QStringList, tree);
        QFETCH(int, nfcBoards);
        QFETCH(QStringList, expect);
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        // A failed QVERIFY in makeTree returns from makeTree alone. Without this check the scan
        // would go on over a half-made tree and report misleading errors.
        if (QTest::currentTestFailed())
            return;
        Updater upd(nullptr, nullptr, -1);
        // Must come before the scan, which enters one node per board as it finds an nfc file; with
        // 2 it gives "2:0,3:0", with 0 nothing.
        upd.set_nfcBoardCount(nfcBoards);
        upd.checkUpdateFiles(dir.path());
        QCOMPARE(upd.packagePath, QDir::cleanPath(dir.path()));
        for (const QString &e : expect) {
            const QString key = e.section(QLatin1Char('='), 0, 0);
            // Everything after the first "=" is the wanted value, even if it held another "=". For
            // "nodes=" that is an empty text, which demands an empty map.
            const QString want = e.section(QLatin1Char('='), 1);
            QString got;
            if (key == QLatin1String("uiAppFile"))
                got = upd.uiAppFile;
            else if (key == QLatin1String("mirrorUiAppFile"))
                got = upd.mirrorUiAppFile;
            else if (key == QLatin1String("sibFirmwareFile"))
                got = upd.sibFirmwareFile;
            else if (key == QLatin1String("personalityFile"))
                got = upd.personalityFile;
            else if (key == QLatin1String("cookbookFiles"))
                got = upd.cookbookFiles.join(QLatin1Char(','));
            else if (key == QLatin1String("soundFiles"))
                got = upd.soundFiles.join(QLatin1Char(','));
            else if (key == QLatin1String("nodes")) {
                // Written as "node:done" with 0 or 1, for example "2:0,3:0". The rows expect
                // ascending node numbers, so this relies on the map being walked in key order.
                QStringList n;
                for (auto it = upd.nodePartDoneMap.cbegin(); it != upd.nodePartDoneMap.cend(); ++it)
                    n << QStringLiteral("%1:%2").arg(it.key()).arg(int(it.value()));
                got = n.join(QLatin1Char(','));
            } else {
                // property() gives an invalid QVariant for a name the class doesn't have, which is
                // how a property missing from this build is told from one that is false.
                const QVariant v = upd.property(key.toUtf8().constData());
                if (want == QLatin1String("<absent>")) {
                    QVERIFY2(!v.isValid(), qPrintable(key));
                    continue;
                }
                // An invalid value turns into an empty text, so without this check a misspelt key
                // with an empty wanted value would pass.
                QVERIFY2(v.isValid(), qPrintable(key));
                got = v.userType() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                                     : v.toString();
            }
            QVERIFY2(got == want, qPrintable(key + QStringLiteral(": ") + got));
        }
    }

    void missingFolder()
    {
        Updater upd(nullptr, nullptr, -1);
        // Set to true first, so that the false below proves the scan cleared it and is not just
        // the starting value.
        upd.set_usbStorageAvailable(true);
        upd.checkUpdateFiles(QStringLiteral("/nonexistent-package"));
        QCOMPARE(upd.get_usbStorageAvailable(), false);
        QVERIFY(upd.packagePath.isEmpty());
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("flags"); // portrait,landscape,autoinstall
        QTest::addColumn<float>("sx");
        QTest::addColumn<QStringList>("trace");
        // The defaults: target /root, and -1 for no connector given. The rows with rejected
        // arguments expect these same values.
        QTest::newRow("none") << QStringList{} << "/root" << -1 << "000" << 1.0f << QStringList{};
        // -portrait and -landscape are kept as two separate flags, so both can be set. The empty
        // name between the two commas of -trace stays in the list as an empty entry.
        QTest::newRow("all") << QStringList{"-tp=/media/usb", "-idConnector20", "-portrait", "-landscape",
                                            "-autoinstall", "-sx1.25", "-trace(upd,,cbm)"}
                             << "/media/usb" << 20 << "111" << 1.25f << QStringList{"upd", "", "cbm"};
        // Each argument fails in its own way: "-" is not accepted in the path, text stands before
        // the option, the scale has no decimal point, the connector has no number. None is cut
        // down to the part that fits; the defaults stay.
        QTest::newRow("whole match only") << QStringList{"-tp=/media/usb-1", "x-autoinstall", "-sx2", "-idConnector"}
                                          << "/root" << -1 << "000" << 1.0f << QStringList{};
        // The first -tp is kept and the later one ignored, so the target is /a and not /b.
        QTest::newRow("first counts") << QStringList{"-tp=/a", "-tp=/b", "-idConnector25"} << "/a" << 25 << "000" << 1.0f
                                      << QStringList{};
    }
    void options()
    {
        QFETCH(QStringList, args);
        const UpdaterOptions o = UpdaterOptions::parse(args);
        QTEST(o.targetPath, "target");
        QTEST(o.idConnector, "id");
        QFETCH(QString, flags);
        // The three flags become digits in the order portrait, landscape, autoinstall, so "001"
        // would be auto-install alone.
        QCOMPARE(QString("%1%2%3").arg(int(o.portraitOption)).arg(int(o.landscapeOption)).arg(int(o.autoInstall)), flags);
        QTEST(o.scaleX, "sx");
        QTEST(o.trace, "trace");
    }

#if KRT_BOARD_OLDER
    // The older board's own options.
    void boardOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<QString>("scale");
        // The scale is kept as text, "1.0" by default, unlike scaleX, which is a float.
        QTest::newRow("none") << QStringList{} << "" << false << "1.0";
        QTest::newRow("device path") << QStringList{"-sp/dev/ttyS2"} << "/dev/ttyS2" << false << "1.0";
        QTest::newRow("device name") << QStringList{"-spttyUSB0"} << "ttyUSB0" << false << "1.0";
        // The device must be joined to -sp. Split in two, neither argument counts and the device
        // stays empty.
        QTest::newRow("split device") << QStringList{"-sp", "/dev/ttyS2"} << "" << false << "1.0";
        // The "-" makes the whole option invalid; the path isn't shortened to /dev/tty.
        QTest::newRow("character outside") << QStringList{"-sp/dev/tty-1"} << "" << false << "1.0";
        QTest::newRow("cloud anywhere") << QStringList{"-autoinstall", "-cloud"} << "" << true << "1.0";
        QTest::newRow("cloud prefix only") << QStringList{"-cloudX"} << "" << false << "1.0";
        // -s and -sx share their first letters but fill different fields: this row must give scale
        // "1.5" and scaleX 2.0, with neither taking the other's value.
        QTest::newRow("scale") << QStringList{"-s1.5", "-sx2.0"} << "" << false << "1.5";
        QTest::newRow("scale without point") << QStringList{"-s2"} << "" << false << "1.0";
    }
    void boardOptions()
    {
        QFETCH(QStringList, args);
        const UpdaterOptions o = UpdaterOptions::parse(args);
        QTEST(o.serialDevice, "device");
        QTEST(o.cloud, "cloud");
        QTEST(o.scale, "scale");
        // One row passes -sx2.0. In all others scaleX must stay 1.0, which shows that -s doesn't
        // reach it.
        QCOMPARE(o.scaleX, args.contains("-sx2.0") ? 2.0f : 1.0f);
        // Given to the updater at start-up: the cloud flag set, the scale only logged.
        Updater upd(nullptr, nullptr, -1);
        // Must exist before applyOptions runs, since the scale line checked below is logged during
        // that call.
        KrtTest::LogCapture log;
        UpdaterPort::applyOptions(&upd, o);
        QTEST(upd.get_cloudUpdate(), "cloud");
        QVERIFY(log.lines().contains(QStringLiteral(" scale is ") + o.scale));
    }
#endif

    void helpStatesExitCodes_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("boardOptions");
        QTest::newRow("new") << "new" << false;
        QTest::newRow("older") << "older" << true;
    }
    void helpStatesExitCodes()
    {
        QFETCH(QString, board);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        const QString h = UpdaterOptions::helpText();
        QFETCH(bool, boardOptions);
        // Compared with the flag and not just required, so the new board's help must leave these
        // options out. The space after -cloud keeps a longer word from matching.
        for (const char *o : {"-spDEVICE", "-cloud ", "-sD.D"})
            QVERIFY2(h.contains(QLatin1String(o)) == boardOptions, o);
        // These texts are the promise made to callers about the exit codes; the end-to-end test
        // expects 0 and 2 from real runs.
        QVERIFY(h.contains(QLatin1String("0  the update succeeded")));
        QVERIFY(h.contains(QLatin1String("1  the other display's type is unknown")));
        QVERIFY(h.contains(QLatin1String("2  an update step failed")));
    }

    void personality_data()
    {
        QTest::addColumn<QStringList>("files"); // name=content
        QTest::addColumn<QString>("result");    // portrait,flip,other,nfc
        // Each file "name=edits" of the 4x2 personality (edits split at ';'), or "name=:text".
        QTest::newRow("none") << QStringList{} << "1,0,0,0";
        // A secondary display alone is enough for "other", as the mirror key is false here. 13
        // trays per cabinet with nfc on give 2 boards, so the result is 0,1,1,2.
        QTest::newRow("keys")
            << QStringList{"b.hcc=orientationPortrait=false;verticalFlip=true;hasMirrorDisplay=false;"
                           "hasSecondaryDisplay=true;nfcEnabled=true;traysPerCabinet=13"}
            << "0,1,1,2";
        // One file is read, the first by name. A.HCC comes before b.hcc and its upper-case ending
        // counts, so nfc stays 0 although b.hcc turns it on.
        QTest::newRow("sorted first, case-insensitive")
            << QStringList{"b.hcc=nfcEnabled=true;traysPerCabinet=12",
                           "A.HCC=orientationPortrait=false;hasMirrorDisplay=false;nfcEnabled=false"}
            << "0,0,0,0";
        QTest::newRow("bad json keeps defaults") << QStringList{"a.hcc=:{oops"} << "1,0,0,0";
        // The board count depends on nfcEnabled first: with it off, 20 trays still give 0.
        QTest::newRow("nfc off") << QStringList{"a.hcc=nfcEnabled=false;traysPerCabinet=20;hasMirrorDisplay=false"}
                                 << "1,0,0,0";
        // What the main program refuses says nothing here either.
        QTest::newRow("refused by the main program's checks")
            << QStringList{"a.hcc=orientationPortrait=false;traysPerCabinet=99"} << "1,0,0,0";
        // Valid JSON with two known keys, yet nothing is taken from it: the keys count only in a
        // complete personality. Otherwise the result would start with 0 for landscape.
        QTest::newRow("keys alone, not a whole personality")
            << QStringList{R"(a.hcc=:{"personality":{"orientationPortrait":false,"hasMirrorDisplay":true}})"}
            << "1,0,0,0";
    }
    void personality()
    {
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        for (const QString &f : files) {
            QFile out(dir.filePath(f.section(QLatin1Char('='), 0, 0)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Splits at the first "=" only, because the edits contain more:
            // "b.hcc=nfcEnabled=true;traysPerCabinet=12" is the file b.hcc with two edits.
            const QString body = f.section(QLatin1Char('='), 1);
            out.write(body.startsWith(QLatin1Char(':'))
                          ? body.mid(1).toUtf8()
                          : HccFixture::text(HccFixture::edited(HccFixture::load(QStringLiteral("CFG_4x2_v9.hcc")),
                                                                body.split(QLatin1Char(';')))));
        }
        KrtTest::LogCapture log;
        // Passed by reference and left alone when there is no file or it is refused. These
        // starting values are therefore the "1,0,0,0" that such rows expect.
        bool portrait = true, flip = false, other = false;
        int nfc = 0;
        readFileIdDisplayOrientation(dir.path(), portrait, flip, other, nfc);
        QTEST(QString("%1,%2,%3,%4").arg(int(portrait)).arg(int(flip)).arg(int(other)).arg(nfc), "result");
        const QByteArray tag(QTest::currentDataTag());
        // A refused file gives the same four values as no file at all, so the log line is what
        // shows that it was read and turned down.
        if (tag.startsWith("bad") || tag.startsWith("refused") || tag.startsWith("keys alone"))
            QVERIFY2(log.lines().join('\n').contains(QLatin1String("refused:")), qPrintable(log.lines().join('\n')));
    }

    void structure_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("transitions");
        QTest::addColumn<bool>("fontPart");
        // The differences between the rows are the font part: 47 - 44 = 3 states and 73 - 69 = 4
        // transitions, the same ones looked up by name in structure(). A state added to both
        // boards changes both rows.
        QTest::newRow("new") << "new" << 47 << 73 << true;
        QTest::newRow("older") << "older" << 44 << 69 << false;
    }
    void structure()
    {
        QFETCH(QString, board);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        Updater upd(nullptr, nullptr, 25);
        QCOMPARE(upd.get_orientationId(), 25);
        QCOMPARE(upd.structureProblems(), QStringList());
        // Searches the whole tree below the machine, so nested states count, but the machine
        // itself does not.
        const QList<QAbstractState *> states = upd.findChildren<QAbstractState *>();
        QTEST(int(states.size()), "states");
        QTEST(int(upd.findChildren<QAbstractTransition *>().size()), "transitions");
        QFETCH(bool, fontPart);
        for (const char *s : {"uiFontUpdateState", "fontUpdateFindSlave", "sendFontUpdate2Slave"})
            QVERIFY2(bool(upd.findChild<QAbstractState *>(s)) == fontPart, s);
        for (const char *t : {"t_fontFileXfrFinished", "t_uiFontPartFinished", "t_fontSlavefound", "t_fontSlaveTimerTO"})
            QVERIFY2(bool(upd.findChild<QAbstractTransition *>(t)) == fontPart, t);
        // A missing property or method has index -1, so one comparison checks presence on the new
        // board and absence on the older one.
        for (const char *m : {"fontUpdateAvailable", "fontUpdateDone"})
            QVERIFY2((upd.metaObject()->indexOfProperty(m) >= 0) == fontPart, m);
        // Signatures must be in Qt's normalized form, with the parentheses and no spaces, or the
        // lookup gives -1 even for a method that exists.
        for (const char *m : {"uiFontPartFinished()", "setFontDoneTrue()", "uiFontUpdateState_onEntry()",
                              "sendFontUpdate2Slave_onExit()"})
            QVERIFY2((upd.metaObject()->indexOfMethod(m) >= 0) == fontPart, m);
        // The splash screen's end leads to the font part, or ends the region's run there.
        auto *splashEnd = upd.findChild<QAbstractTransition *>("t_uiSplashScreenPartFinished");
        QVERIFY(splashEnd);
        // A transition without a target runs its action and changes no state; that is the older
        // board's case and gives the empty name here.
        QCOMPARE(splashEnd->targetState() ? splashEnd->targetState()->objectName() : QString(),
                 fontPart ? QStringLiteral("uiFontUpdateState") : QString());
        QVERIFY(splashEnd->property("action").toString().contains("this->setSplashScreenDoneTrue()\n"));
        QStringList uiChildren;
        // children() lists direct children in the order they were added, so the comparison below
        // fixes the order of the states as well as their names. Transitions and other objects are
        // left out by the cast.
        for (QObject *c : upd.findChild<QState *>("uiUpdatePart")->children())
            if (qobject_cast<QAbstractState *>(c))
                uiChildren << c->objectName();
        QStringList wantChildren{"uiUpdateState", "uiSlaveUpdateState", "uiSlaveUpdateConfirmState",
                                 "uiConfigUpdateState", "uiSplashScreenUpdateState"};
        if (fontPart)
            wantChildren << "uiFontUpdateState";
        QCOMPARE(uiChildren, wantChildren);
        QStringList top;
        for (QAbstractTransition *t : upd.findChildren<QAbstractTransition *>()) {
            const QString src = Qz7StateMachine::stateName(t->sourceState());
            const QString dst = t->targetState() ? Qz7StateMachine::stateName(t->targetState()) : QString();
            // Keeps the transitions that leave a state directly under the machine or under
            // updatingState, and drops those inside the nested parts. The source must have a
            // parent state, so none may start at the machine itself.
            if (t->sourceState()->parentState() == &upd || t->sourceState()->parentState()->objectName() == "updatingState")
                top << t->objectName() + ":" + src + ">" + dst;
        }
        // The search returns tree order, so both sides are compared in alphabetical order. Read by
        // source and target, the list is one chain from idleState to updateDoneState.
        top.sort();
        QCOMPARE(top, (QStringList{"cb2cl:cookbookUpdateState>cleaningUpdateState",
                                   "cl2os:cleaningUpdateState>osUpdateState",
                                   "help2lang:helpUpdateState>languagesUpdateState",
                                   "idle2update:idleState>updatingState",
                                   "lang2done:languagesUpdateState>updateDoneState",
                                   "os2sounds:osUpdateState>soundsUpdateState",
                                   "sounds2help:soundsUpdateState>helpUpdateState",
                                   "t_bothPartsDone:uiSibParallelState>cookbookUpdateState"}));
    }

    void resultDocument()
    {
        // The time is given in milliseconds and written as whole seconds, in quotes. Key order,
        // indent and the final newline are part of the check, as the bytes are compared.
        QCOMPARE(Updater::resultDocument(true, 1700000000499LL),
                 QByteArray("{\n    \"event\": \"firmwareUpdated\",\n    \"firmwareVer\": \"\",\n"
                            "    \"status\": \"Success\",\n    \"subSystemId\": \"0\",\n"
                            "    \"timestamp\": \"1700000000\"\n}\n"));
        // Rounded to the nearest second, not cut off: ...000499 gives ...000 above, and ...000500
        // gives ...001 here.
        QVERIFY(Updater::resultDocument(false, 1700000000500LL).contains("\"timestamp\": \"1700000001\""));
        QVERIFY(Updater::resultDocument(false, 0).contains("\"status\": \"Failed\""));
    }

    void guardWaitsForEveryPart_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("fontPart");
        QTest::newRow("new") << "new" << true;
        QTest::newRow("older") << "older" << false;
    }
    // Finishes the parts one at a time and asks the guard after each stage. It may turn true once
    // the program, configuration, splash screen, font (where there is one) and every node in the
    // map are done.
    void guardWaitsForEveryPart()
    {
        QFETCH(QString, board);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        QFETCH(bool, fontPart);
        Updater upd(nullptr, nullptr, -1);
        upd.setUiPartDoneTrue();
        upd.setConfigPartDoneTrue();
        upd.setSplashScreenDoneTrue();
        QCOMPARE(upd.uiAndSibPartsDone(), !fontPart); // the font still running where there is one
        // Adding two open nodes must hold the guard back again, also on the older board, where it
        // was true a moment ago.
        upd.nodePartDoneMap = {{2, false}, {3, false}};
        // Called by name because the older board's class has no such method and a direct call
        // wouldn't compile there. invokeMethod returns false when the method is missing, which is
        // the expected result on that board.
        QCOMPARE(QMetaObject::invokeMethod(&upd, "setFontDoneTrue"), fontPart);
        QVERIFY(!upd.uiAndSibPartsDone());
        upd.set_nfcBoardCount(2);
        upd.currentNode = 2;
        // Marks currentNode as done and moves on to the next, so the second call below needs no
        // new node number. One of two nodes done is not enough for the guard.
        upd.setNodePartDoneTrue();
        QCOMPARE(upd.currentNode, quint8(3));
        QVERIFY(!upd.uiAndSibPartsDone());
        upd.setNodePartDoneTrue();
        QVERIFY(upd.uiAndSibPartsDone());
    }
};

QTEST_MAIN(TestUpdaterScan)
#include "tst_updaterscan.moc"
