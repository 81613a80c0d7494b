// Package scan, command line and personality-file keys of the updater.
#include "testsupport.h"
#include "updater.h"
#include "updaterfiles.h"
#include "updateroptions.h"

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
    for (const QString &e : entries) {
        if (e.contains(QLatin1String("->"))) {
            const QStringList p = e.split(QLatin1String("->"));
            QDir().mkpath(QFileInfo(root + QLatin1Char('/') + p[0]).absolutePath());
            QVERIFY(::symlink(QFile::encodeName(root + QLatin1Char('/') + p[1]).constData(),
                              QFile::encodeName(root + QLatin1Char('/') + p[0]).constData()) == 0);
        } else if (e.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + e));
        } else if (e == QLatin1String("fifo")) {
            QDir().mkpath(root + QStringLiteral("/sounds"));
            QVERIFY(::mkfifo(QFile::encodeName(root + QStringLiteral("/sounds/fifo")).constData(), 0644) == 0);
        } else {
            QDir().mkpath(QFileInfo(root + QLatin1Char('/') + e).absolutePath());
            QFile f(root + QLatin1Char('/') + e);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(e.toUtf8());
        }
    }
}

} // namespace

class TestUpdaterScan : public QObject
{
    Q_OBJECT
private slots:
    void scan_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("nfcBoards");
        // property=value pairs to check; "uiAppFile" etc. are members
        QTest::addColumn<QStringList>("expect");
        QTest::newRow("empty") << QStringList{"x/"} << 0
                               << QStringList{"usbStorageAvailable=false", "applicationUpdateAvailable=false"};
        QTest::newRow("help only") << QStringList{"help/a.htm"} << 0
                                   << QStringList{"helpfilesUpdateAvailable=true",
                                                  "helpUpdateInfoTxt=<b>Help files</b><br>1 files",
                                                  "usbStorageAvailable=true"};
        QTest::newRow("code-unit order") << QStringList{"app_DPBA7/krtlfb_2", "app_DPBA7/krtlfb_10", "app_DPBA7/Krtlfb_3"}
                                         << 0
                                         << QStringList{"uiAppFile=krtlfb_10", "applicationUpdateAvailable=true",
                                                        "uiUpdateInfoTxt=<b>UI software</b><br>krtlfb_10"};
        QTest::newRow("hidden, link, folder are no files")
            << QStringList{"app_DPBA7/.krtlfb_9", "app_DPBA7/krtlfb_8->outside", "outside", "app_DPBA7/krtlfb_7/"} << 0
            << QStringList{"applicationUpdateAvailable=false", "usbStorageAvailable=false"};
        QTest::newRow("linked folder is no part") << QStringList{"real/krtlfb_1", "app_DPBA7->real"} << 0
                                                  << QStringList{"applicationUpdateAvailable=false"};
        QTest::newRow("empty app_DPB4 wins") << QStringList{"app_DPBA7/krtlfb_5", "app_DPB4/"} << 0
                                             << QStringList{"applicationUpdateAvailable=false", "uiAppFile=krtlfb_5",
                                                            "uiUpdateInfoTxt=<b>UI software</b><br>krtlfb_5"};
        QTest::newRow("sib last name") << QStringList{"sibfirmware/a.bin", "sibfirmware/b.bin"} << 0
                                       << QStringList{"sibUpdateAvailable=true", "sibFirmwareFile=b.bin", "nodes=1:0"};
        QTest::newRow("sib last not bin") << QStringList{"sibfirmware/b.bin", "sibfirmware/readme.txt"} << 0
                                          << QStringList{"sibUpdateAvailable=false", "nodes="};
        QTest::newRow("nfc two boards") << QStringList{"nfcapp/n.bin"} << 2
                                        << QStringList{"nfcAppUpdateAvailable=true", "nodes=2:0,3:0",
                                                       "usbStorageAvailable=false"};
        QTest::newRow("nfc no boards") << QStringList{"nfcapp/n.bin"} << 0
                                       << QStringList{"nfcAppUpdateAvailable=true", "nodes="};
        QTest::newRow("menu files") << QStringList{"configuration/b.json", "configuration/a.json"} << 0
                                    << QStringList{"cookbookUpdateAvailable=true",
                                                   "cbUpdateInfoTxt=<b>Carteva file</b><br>a.json<br>",
                                                   "cookbookFiles=.,..,a.json,b.json"};
        QTest::newRow("hcc anywhere") << QStringList{"config/x.hcc.bak"} << 0
                                      << QStringList{"configUpdateAvailable=true", "personalityFile=x.hcc.bak"};
        QTest::newRow("splash and font") << QStringList{"splashScreen/splash-screen", "fontFile/NotoSansCJKtc-Regular.otf"}
                                         << 0
                                         << QStringList{"splashScreenUpdateAvailable=true", "fontUpdateAvailable=true"};
        QTest::newRow("fifo is no sound") << QStringList{"fifo", "sounds/a.wav"} << 0
                                          << QStringList{"soundFiles=.,..,a.wav",
                                                         "soundUpdateInfoTxt=<b>Sound files</b><br>1 files"};
        QTest::newRow("languages, kernel") << QStringList{"languages/l1", "languages/l2", "uImage/u"} << 0
                                           << QStringList{"languagesUpdateAvailable=true", "kernelUpdateAvailable=true",
                                                          "languageUpdateInfoTxt=<b>Language files</b><br>2 files"};
    }
    void scan()
    {
        QFETCH(QStringList, tree);
        QFETCH(int, nfcBoards);
        QFETCH(QStringList, expect);
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        if (QTest::currentTestFailed())
            return;
        Updater upd(nullptr, nullptr, -1);
        upd.set_nfcBoardCount(nfcBoards);
        upd.checkUpdateFiles(dir.path());
        QCOMPARE(upd.packagePath, QDir::cleanPath(dir.path()));
        for (const QString &e : expect) {
            const QString key = e.section(QLatin1Char('='), 0, 0);
            const QString want = e.section(QLatin1Char('='), 1);
            QString got;
            if (key == QLatin1String("uiAppFile"))
                got = upd.uiAppFile;
            else if (key == QLatin1String("sibFirmwareFile"))
                got = upd.sibFirmwareFile;
            else if (key == QLatin1String("personalityFile"))
                got = upd.personalityFile;
            else if (key == QLatin1String("cookbookFiles"))
                got = upd.cookbookFiles.join(QLatin1Char(','));
            else if (key == QLatin1String("soundFiles"))
                got = upd.soundFiles.join(QLatin1Char(','));
            else if (key == QLatin1String("nodes")) {
                QStringList n;
                for (auto it = upd.nodePartDoneMap.cbegin(); it != upd.nodePartDoneMap.cend(); ++it)
                    n << QStringLiteral("%1:%2").arg(it.key()).arg(int(it.value()));
                got = n.join(QLatin1Char(','));
            } else {
                const QVariant v = upd.property(key.toUtf8().constData());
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
        QTest::newRow("none") << QStringList{} << "/root" << -1 << "000" << 1.0f << QStringList{};
        QTest::newRow("all") << QStringList{"-tp=/media/usb", "-idConnector20", "-portrait", "-landscape",
                                            "-autoinstall", "-sx1.25", "-trace(upd,,cbm)"}
                             << "/media/usb" << 20 << "111" << 1.25f << QStringList{"upd", "", "cbm"};
        QTest::newRow("whole match only") << QStringList{"-tp=/media/usb-1", "x-autoinstall", "-sx2", "-idConnector"}
                                          << "/root" << -1 << "000" << 1.0f << QStringList{};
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
        QCOMPARE(QString("%1%2%3").arg(int(o.portraitOption)).arg(int(o.landscapeOption)).arg(int(o.autoInstall)), flags);
        QTEST(o.scaleX, "sx");
        QTEST(o.trace, "trace");
    }

    void helpStatesExitCodes()
    {
        const QString h = UpdaterOptions::helpText();
        QVERIFY(h.contains(QLatin1String("0  the update succeeded")));
        QVERIFY(h.contains(QLatin1String("1  the other display's type is unknown")));
        QVERIFY(h.contains(QLatin1String("2  an update step failed")));
    }

    void personality_data()
    {
        QTest::addColumn<QStringList>("files"); // name=content
        QTest::addColumn<QString>("result");    // portrait,flip,other,nfc
        QTest::newRow("none") << QStringList{} << "1,0,0,0";
        QTest::newRow("keys") << QStringList{
            R"(b.hcc={"personality":{"orientationPortrait":false,"verticalFlip":true,"hasMirrorDisplay":false,"hasSecondaryDisplay":true,"nfcEnabled":true,"traysPerCabinet":13}})"}
                              << "0,1,1,2";
        QTest::newRow("sorted first, case-insensitive")
            << QStringList{R"(b.hcc={"personality":{"nfcEnabled":true,"traysPerCabinet":12}})",
                           R"(A.HCC={"personality":{"orientationPortrait":false}})"}
            << "0,0,0,0";
        QTest::newRow("bad json keeps defaults") << QStringList{"a.hcc={oops"} << "1,0,0,0";
        QTest::newRow("nfc off") << QStringList{R"(a.hcc={"personality":{"nfcEnabled":false,"traysPerCabinet":20}})"}
                                 << "1,0,0,0";
    }
    void personality()
    {
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        for (const QString &f : files) {
            QFile out(dir.filePath(f.section(QLatin1Char('='), 0, 0)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(f.section(QLatin1Char('='), 1).toUtf8());
        }
        KrtTest::LogCapture log;
        bool portrait = true, flip = false, other = false;
        int nfc = 0;
        readFileIdDisplayOrientation(dir.path(), portrait, flip, other, nfc);
        QTEST(QString("%1,%2,%3,%4").arg(int(portrait)).arg(int(flip)).arg(int(other)).arg(nfc), "result");
        if (QByteArray(QTest::currentDataTag()).startsWith("bad"))
            QVERIFY(log.lines().join('\n').contains(QLatin1String("JSON parse error!!!")));
    }

    void structure()
    {
        Updater upd(nullptr, nullptr, 25);
        QCOMPARE(upd.get_orientationId(), 25);
        QCOMPARE(upd.structureProblems(), QStringList());
        const QList<QAbstractState *> states = upd.findChildren<QAbstractState *>();
        QCOMPARE(states.size(), 47);
        QStringList top;
        for (QAbstractTransition *t : upd.findChildren<QAbstractTransition *>()) {
            const QString src = Qz7StateMachine::stateName(t->sourceState());
            const QString dst = t->targetState() ? Qz7StateMachine::stateName(t->targetState()) : QString();
            if (t->sourceState()->parentState() == &upd || t->sourceState()->parentState()->objectName() == "updatingState")
                top << t->objectName() + ":" + src + ">" + dst;
        }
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
        QCOMPARE(Updater::resultDocument(true, 1700000000499LL),
                 QByteArray("{\n    \"event\": \"firmwareUpdated\",\n    \"firmwareVer\": \"\",\n"
                            "    \"status\": \"Success\",\n    \"subSystemId\": \"0\",\n"
                            "    \"timestamp\": \"1700000000\"\n}\n"));
        QVERIFY(Updater::resultDocument(false, 1700000000500LL).contains("\"timestamp\": \"1700000001\""));
        QVERIFY(Updater::resultDocument(false, 0).contains("\"status\": \"Failed\""));
    }

    void guardWaitsForEveryPart()
    {
        Updater upd(nullptr, nullptr, -1);
        upd.setUiPartDoneTrue();
        upd.setConfigPartDoneTrue();
        upd.setSplashScreenDoneTrue();
        upd.nodePartDoneMap = {{2, false}, {3, false}};
        QVERIFY(!upd.uiAndSibPartsDone()); // font still running
        upd.setFontDoneTrue();
        QVERIFY(!upd.uiAndSibPartsDone());
        upd.set_nfcBoardCount(2);
        upd.currentNode = 2;
        upd.setNodePartDoneTrue();
        QCOMPARE(upd.currentNode, quint8(3));
        QVERIFY(!upd.uiAndSibPartsDone());
        upd.setNodePartDoneTrue();
        QVERIFY(upd.uiAndSibPartsDone());
    }
};

QTEST_MAIN(TestUpdaterScan)
#include "tst_updaterscan.moc"
