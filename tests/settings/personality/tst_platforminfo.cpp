// Platform texts: the kernel text from a stand-in "uname", the board-support
// file from a temporary root.
#include "krttools.h"
#include "platforminfo.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

// Drives a PlatformInfo through its getters and compares the text it stores and the change signals
// it emits. The kernel text comes from a tool process, so that test waits for the signal or for
// the process object to go; the board-support text is compared straight after the call. Each
// replacement directory is declared before the PlatformInfo and so outlives it.
class TestPlatformInfo : public QObject
{
    Q_OBJECT
private slots:
    void kernelText();
    void bspFile_data();
    void bspFile();
};

// An unchanged text emits no signal to wait for, so the end of the run is seen by the KrtProcess
// child leaving info.
static void waitForTool(PlatformInfo &info)
{
    QTRY_VERIFY(info.findChildren<KrtProcess *>().isEmpty());
}

void TestPlatformInfo::kernelText()
{
    KrtTest::ToolDir tools;
    tools.addTool(QStringLiteral("uname"), QStringLiteral("printf 'Linux krt 6.1.0\\n#1 SMP\\n'"));
    PlatformInfo info;
    QSignalSpy changed(&info, &PlatformInfo::osKernelChanged);

    info.getOsKernelInformation();
    QCOMPARE(info.get_osKernel(), QString()); // returned at once, the tool still runs
    QVERIFY(changed.wait(10000));
    QCOMPARE(info.get_osKernel(), QStringLiteral("Linux krt 6.1.0<br>#1 SMP<br>"));
    QCOMPARE(tools.calls(QStringLiteral("uname")), QStringList{QStringLiteral("-a")});

    info.getOsKernelInformation(); // same text: no signal
    waitForTool(info);
    QCOMPARE(changed.count(), 1);

    tools.addTool(QStringLiteral("uname"), QStringLiteral("echo partial; exit 1"));
    info.getOsKernelInformation(); // a failed tool gives the empty text
    QVERIFY(changed.wait(10000));
    QCOMPARE(info.get_osKernel(), QString());
}

void TestPlatformInfo::bspFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    // The prefix is matched with case: bsp_lower.txt gives no text, and in the last row BSP_b wins
    // although bsp_c sorts after it.
    QTest::newRow("none") << QStringList{"bsp_lower.txt", "other"} << QString();
    QTest::newRow("one") << QStringList{"BSP_version"} << "BSP_version line 1<br>line 2<br>";
    QTest::newRow("last by name wins") << QStringList{"BSP_b", "BSP_a", "bsp_c"} << "BSP_b line 1<br>line 2<br>";
}

void TestPlatformInfo::bspFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    KrtTest::TempRoot root;
    for (const QString &f : files)
        root.write(QStringLiteral("/root/") + f, (f + QStringLiteral(" line 1\nline 2\n")).toUtf8());
    PlatformInfo info;
    QSignalSpy changed(&info, &PlatformInfo::bspInfoChanged);
    info.getBSPverInformation();
    // The repeated call finds the same text, so the count below stays at 1.
    info.getBSPverInformation();
    QCOMPARE(info.get_bspInfo(), expected);
    QCOMPARE(changed.count(), expected.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestPlatformInfo)
#include "tst_platforminfo.moc"
