// Which passcode opens which panel, per customer and list; lock-out after
// repeated refusals; the level-1 reset needs a service passcode.
#include "configurationmanager.h"
#include "krtsafefile.h"
#include "settingsstore.h"
#include "testsupport.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The master flag is also a constructor argument of the manager, so a test that passes false here
// has to pass it there too, as menuToolPanelLock() does.
CabinetProfile cabinet(int customer, bool master = true)
{
    CabinetProfile c;
    c.customerId = customer;
    c.iAmMaster = master;
    c.isConfigured = true;
    return c;
}
} // namespace

// Refusal counts and lock-outs are stored on disk and outlive a manager, so each data row gets an
// empty file root; otherwise refusals from one row could lock the next. Time comes from a test
// clock that the tests advance by hand, which lets them check both sides of a lock-out's end to
// the millisecond without waiting.
class TstPasscodes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_tools->addTool("sync");
        m_clock.reset(new KrtTest::ClockScope);
    }
    // Reverse order of init(), so the root is the last to go.
    void cleanup() { m_clock.reset(); m_tools.reset(); m_root.reset(); }

    // Levels 1 to 4 are the numbered passcodes, 5 is the utilities code and 6 the cloud service
    // code. In these rows the manager code differs for customer 1, and customer 5 has no code for
    // levels 5 and 6.
    void builtInDefaults_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("code"); // empty: no code of that level
        QTest::newRow("customer 1, manager") << 1 << 1 << "4618";
        QTest::newRow("customer 0, manager") << 0 << 1 << "9273";
        QTest::newRow("customer 3, manager") << 3 << 1 << "9273";
        QTest::newRow("customer 5, level 2") << 5 << 2 << "602814";
        QTest::newRow("customer 5, level 3") << 5 << 3 << "085262";
        QTest::newRow("customer 5, level 4") << 5 << 4 << "720584";
        QTest::newRow("customer 3, utilities") << 3 << 5 << "954216";
        QTest::newRow("customer 3, cloud service") << 3 << 6 << "861579";
        QTest::newRow("customer 5, utilities") << 5 << 5 << "";
        QTest::newRow("customer 5, cloud service") << 5 << 6 << "";
    }
    void builtInDefaults()
    {
        QFETCH(int, customer);
        QFETCH(int, level);
        QFETCH(QString, code);
        ConfigurationManager m(nullptr, true, 0, cabinet(customer));
        // Indexed by level. Levels start at 1, so slot 0 is just a filler.
        const QString stored[7] = {{}, m.get_passwdL1(), m.get_passwdL2(), m.get_passwdL3(), m.get_passwdL4(),
                                   m.get_passwdZorAccess(), m.get_passwdZorVesk()};
        // A level without a code stores this marker in place of a digest. Typing the marker itself
        // must not open anything, which a row of levels_data() checks.
        QCOMPARE(stored[level], code.isEmpty() ? QString("XXXXXXXX") : KrtPasscode::digest(code));
        QCOMPARE(KrtSettings::defaultPasscode(customer, level), code);
    }

    // "result" is what enterPasscode() returns, "reported" the level carried by the signal. In
    // these rows the signal names the lock level that was asked for, whether the code was accepted
    // or refused.
    void levels_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("lockLevel");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result"); // level reached, 0 refused
        QTest::addColumn<int>("reported");
        using C = ConfigurationManager;
        QTest::newRow("service: L1 opens lock 1") << 0 << int(C::PASSCODE_SERVICE_LIST) << 1 << "9273" << 1 << 1;
        QTest::newRow("service: L1 refused on lock 2") << 0 << int(C::PASSCODE_SERVICE_LIST) << 2 << "9273" << 0 << 2;
        QTest::newRow("service: L2 opens lock 2") << 0 << int(C::PASSCODE_SERVICE_LIST) << 2 << "602814" << 2 << 2;
        QTest::newRow("service: L3 opens lock 3") << 0 << int(C::PASSCODE_SERVICE_LIST) << 3 << "085262" << 3 << 3;
        // A known code, but not one this list accepts, even on the lowest lock.
        QTest::newRow("service: L4 opens nothing") << 0 << int(C::PASSCODE_SERVICE_LIST) << 1 << "720584" << 0 << 1;
        QTest::newRow("service: wrong code") << 0 << int(C::PASSCODE_SERVICE_LIST) << 1 << "1111" << 0 << 1;
        // Lock level -1 means no access, so even the level 3 code is refused.
        QTest::newRow("service: no access") << 0 << int(C::PASSCODE_SERVICE_LIST) << -1 << "085262" << 0 << -1;
        QTest::newRow("utilities c3: cloud code") << 3 << int(C::PASSCODE_SERVICE_UTILITIES) << 6 << "861579" << 6 << 6;
        QTest::newRow("utilities c3: access code") << 3 << int(C::PASSCODE_SERVICE_UTILITIES) << 5 << "954216" << 5 << 5;
        // Levels 5 and 6 are separate codes and not a ranking: each opens its own lock.
        QTest::newRow("utilities c3: access code on lock 6") << 3 << int(C::PASSCODE_SERVICE_UTILITIES) << 6 << "954216" << 0 << 6;
        QTest::newRow("utilities c5: c3 code never matches") << 5 << int(C::PASSCODE_SERVICE_UTILITIES) << 5 << "954216" << 0 << 5;
        QTest::newRow("utilities c5: XXXXXXXX typed") << 5 << int(C::PASSCODE_SERVICE_UTILITIES) << 5 << "XXXXXXXX" << 0 << 5;
        QTest::newRow("updates: L1 on lock 1") << 0 << int(C::PASSCODE_UPDATES_LIST) << 1 << "9273" << 1 << 1;
        QTest::newRow("updates: L1 on lock 2") << 0 << int(C::PASSCODE_UPDATES_LIST) << 2 << "9273" << 0 << 2;
        QTest::newRow("updates: L2 on lock 2") << 0 << int(C::PASSCODE_UPDATES_LIST) << 2 << "602814" << 2 << 2;
        QTest::newRow("updates: L3 on lock 3") << 0 << int(C::PASSCODE_UPDATES_LIST) << 3 << "085262" << 3 << 3;
        QTest::newRow("updates: L4 refused") << 0 << int(C::PASSCODE_UPDATES_LIST) << 1 << "720584" << 0 << 1;
        QTest::newRow("menu edit: L1") << 0 << int(C::PASSCODE_MENU_EDIT) << 1 << "9273" << 1 << 1;
        QTest::newRow("menu products: L1 refused") << 0 << int(C::PASSCODE_MENU_EDIT_PRODUCTS) << 2 << "9273" << 0 << 2;
        // Higher is not always enough: level 3 opens the service and update lists but not the
        // product editor, which wants level 2 exactly.
        QTest::newRow("menu products: L3 refused") << 0 << int(C::PASSCODE_MENU_EDIT_PRODUCTS) << 2 << "085262" << 0 << 2;
        QTest::newRow("menu products: L2") << 0 << int(C::PASSCODE_MENU_EDIT_PRODUCTS) << 2 << "602814" << 2 << 2;
        QTest::newRow("customer 1 manager code") << 1 << int(C::PASSCODE_SERVICE_LIST) << 1 << "4618" << 1 << 1;
        QTest::newRow("customer 1 refuses 9273") << 1 << int(C::PASSCODE_SERVICE_LIST) << 1 << "9273" << 0 << 1;
    }
    void levels()
    {
        QFETCH(int, customer);
        QFETCH(int, list);
        QFETCH(int, lockLevel);
        QFETCH(QString, code);
        QFETCH(int, reported);
        ConfigurationManager m(nullptr, true, 0, cabinet(customer));
        QSignalSpy entered(&m, &ConfigurationManager::passcodeEntered);
        QTEST(m.enterPasscode("panel", list, lockLevel, code), "result");
        // One signal for one entry, refused entries included.
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(1).toInt(), reported);
        // Enters the same code again and compares the outcome with the flag of the first signal.
        // Two refusals are well below the six that lock, so the repeat is judged like the first.
        QCOMPARE(entered.at(0).at(2).toBool(), m.enterPasscode("panel", list, lockLevel, code) > 0);
    }

    // A level 3 code on a level 1 lock returns 3, the level reached, and not the 1 that was asked
    // for. The dialog text depends on the list.
    void level3UnlocksAll()
    {
        ConfigurationManager m(nullptr, true, 0, cabinet(0));
        QSignalSpy dialog(&m, &ConfigurationManager::invokeSimpleDialog);
        QCOMPARE(m.enterPasscode("s", ConfigurationManager::PASSCODE_SERVICE_LIST, 1, "085262"), 3);
        QCOMPARE(dialog.at(0).at(0).toString(), QString("All service panels unlocked!"));
        QCOMPARE(m.enterPasscode("u", ConfigurationManager::PASSCODE_UPDATES_LIST, 1, "085262"), 3);
        // The spy has collected since the start, so the second dialog is at index 1.
        QCOMPARE(dialog.at(1).at(0).toString(), QString("All update panels unlocked!"));
    }

    // The lock level tells which passcode the panel wants: 1 for customer 3, 2 for customer 0. A
    // display that is not the primary gets -1, no access, even for customer 3.
    void menuToolPanelLock_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<bool>("master");
        QTest::addColumn<int>("lock");
        QTest::newRow("customer 3") << 3 << true << 1;
        QTest::newRow("customer 0") << 0 << true << 2;
        QTest::newRow("not the primary display") << 3 << false << -1;
    }
    void menuToolPanelLock()
    {
        QFETCH(int, customer);
        QFETCH(bool, master);
        ConfigurationManager m(nullptr, master, 0, cabinet(customer, master));
        QTEST(m.menuToolUpdateLockLevel(), "lock");
    }

    void lockOutAfterRepeatedRefusals()
    {
        ConfigurationManager m(nullptr, true, 0, cabinet(0));
        QSignalSpy locked(&m, &ConfigurationManager::passcodeLockedOut);
        const int list = ConfigurationManager::PASSCODE_SERVICE_LIST;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m.enterPasscode("s", list, 2, "0000"), 0);
        QCOMPARE(m.enterPasscode("s", list, 2, "0000"), -1); // the sixth refusal locks
        QCOMPARE(locked.count(), 1);
        // the utilities panel shares the count; the right code waits too
        QCOMPARE(m.enterPasscode("s", ConfigurationManager::PASSCODE_SERVICE_UTILITIES, 2, "602814"), -1);
        // the menu editor has its own count
        QCOMPARE(m.enterPasscode("m", ConfigurationManager::PASSCODE_MENU_EDIT, 1, "9273"), 1);
        // One millisecond before the end the right code still waits. That try must not lengthen
        // the lock-out either, since the same code is accepted one millisecond later.
        m_clock->clock()->advance(PasscodeLockout::kFirstBackoffMs - 1);
        QCOMPARE(m.enterPasscode("s", list, 2, "602814"), -1);
        m_clock->clock()->advance(1);
        QCOMPARE(m.enterPasscode("s", list, 2, "602814"), 2);
        // a success starts the count afresh
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m.enterPasscode("s", list, 2, "0000"), 0);
        // Five refusals are one short of the limit, so the right code still opens.
        QCOMPARE(m.enterPasscode("s", list, 2, "602814"), 2);
    }

    // A restart neither clears the count nor ends a lock-out; a wall clock
    // set back while the display was off holds it no longer than the longest one.
    void lockOutSurvivesARestart_data()
    {
        QTest::addColumn<int>("refusals");  // before the restart
        QTest::addColumn<qint64>("offMs");  // wall-clock time until the restart
        QTest::addColumn<QString>("typed"); // the first entry after it
        QTest::addColumn<qint64>("lockedMs"); // how long the right code still waits
        const qint64 first = PasscodeLockout::kFirstBackoffMs;
        QTest::newRow("five refused: the sixth after a restart locks") << 5 << qint64(1000) << "0000" << first;
        // Time spent switched off counts: after 10000 ms off, the wait left is the first back-off
        // less 10000 ms.
        QTest::newRow("locked: waits out the stored time") << 6 << qint64(10000) << "602814" << first - 10000;
        QTest::newRow("locked: off past the end") << 6 << first + 1 << "602814" << qint64(0);
        // Taken literally, the stored end would now lie more than a day ahead; the wait is cut to
        // the longest back-off instead.
        QTest::newRow("locked: clock set back a day") << 6 << qint64(-86400000) << "602814"
                                                       << PasscodeLockout::kLongestBackoffMs;
    }
    void lockOutSurvivesARestart()
    {
        QFETCH(int, refusals);
        QFETCH(qint64, offMs);
        QFETCH(QString, typed);
        QFETCH(qint64, lockedMs);
        const int list = ConfigurationManager::PASSCODE_SERVICE_LIST;
        // Read before restartAt() replaces the clock, as the later start times are relative to it.
        const qint64 wall = m_clock->clock()->wallMs();
        // A new program: its monotonic clock starts again.
        auto restartAt = [this](qint64 wallMs) {
            // The old scope has to go first: reset(new ...) alone would build the new clock while
            // the old one still exists, and destroy the old one after it.
            m_clock.reset();
            m_clock.reset(new KrtTest::ClockScope(wallMs));
        };
        {
            ConfigurationManager before(nullptr, true, 0, cabinet(0));
            for (int i = 0; i < refusals; ++i)
                before.enterPasscode("s", list, 2, "0000");
            // The refusals must be on disk before the next manager loads them, or the restart
            // would seem to clear the count.
            QVERIFY(KrtFileSaver::finishAll(30000)); // an orderly stop
        }
        restartAt(wall + offMs);
        // This row needs one more program run: the sixth refusal happens after the first restart
        // and locks. The block then restarts once more, so that the final part can test the right
        // code like the other rows.
        if (typed == QLatin1String("0000")) {
            {
                ConfigurationManager after(nullptr, true, 0, cabinet(0));
                QCOMPARE(after.enterPasscode("s", list, 2, typed), -1);
                QVERIFY(KrtFileSaver::finishAll(30000));
            }
            typed = QStringLiteral("602814");
            // Same wall time as before, so no part of the new lock-out has passed and the full
            // first back-off is still to wait.
            restartAt(wall + offMs);
        }
        ConfigurationManager after(nullptr, true, 0, cabinet(0));
        // Tried at the start and one millisecond before the end, then accepted below at exactly
        // lockedMs. With 0 the code must open at once.
        if (lockedMs > 0) {
            QCOMPARE(after.enterPasscode("s", list, 2, typed), -1);
            m_clock->clock()->advance(lockedMs - 1);
            QCOMPARE(after.enterPasscode("s", list, 2, typed), -1);
            m_clock->clock()->advance(1);
        }
        QCOMPARE(after.enterPasscode("s", list, 2, typed), 2);
    }

    // Tests the counter alone, with the time passed in by the caller. refused() returns true when
    // that refusal starts a lock-out.
    void backOffGrows()
    {
        PasscodeLockout l;
        qint64 now = 0;
        for (int i = 0; i < 5; ++i)
            QVERIFY(!l.refused(0, now));
        QVERIFY(l.refused(0, now));
        // The lock began at time 0, so its end equals its length.
        QCOMPARE(l.lockedUntil(0), PasscodeLockout::kFirstBackoffMs);
        // Moves to the end of the first lock-out with no success in between. Five more refusals
        // are allowed again, but the next lock-out lasts twice as long.
        now = l.lockedUntil(0);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!l.refused(0, now));
        QVERIFY(l.refused(0, now));
        QCOMPARE(l.lockedUntil(0) - now, 2 * PasscodeLockout::kFirstBackoffMs);
    }

    void logoTapResetNeedsServiceCode()
    {
        ConfigurationManager m(nullptr, true, 0, cabinet(1));
        // Differs from the built-in 4618, so a reset can be told from no reset.
        m.set_passwdL1(KrtPasscode::digest("5555"));
        QSignalSpy armed(&m, &ConfigurationManager::managerPasscodeResetArmed);
        QSignalSpy changed(&m, &ConfigurationManager::passcodeChanged);
        // taps with a gap over 500 ms start the count again
        for (int i = 0; i < 10; ++i) {
            // Ten taps 500 ms apart, one short of arming. The extra millisecond after the loop
            // makes the next gap 501 ms, so the tap that follows is the first of a new run and not
            // the eleventh.
            m.logoTapped();
            m_clock->clock()->advance(500);
        }
        m_clock->clock()->advance(1);
        m.logoTapped();
        QCOMPARE(armed.count(), 0);
        // Ten more taps with gaps of exactly 500 ms, which still count, bring the new run to
        // eleven.
        for (int i = 0; i < 10; ++i) {
            m_clock->clock()->advance(500);
            m.logoTapped();
        }
        QCOMPARE(armed.count(), 1); // the eleventh tap
        QVERIFY(!m.resetManagerPasscode("9273")); // a manager code does not confirm
        QCOMPARE(m.get_passwdL1(), KrtPasscode::digest("5555"));
        // Even the right service code fails now, so the eleven taps have to be made again.
        QVERIFY(!m.resetManagerPasscode("602814")); // disarmed by the refusal
        for (int i = 0; i < 11; ++i)
            m.logoTapped();
        QVERIFY(m.resetManagerPasscode("602814"));
        // Back to the built-in code of customer 1, not to the 9273 of other customers.
        QCOMPARE(m.get_passwdL1(), KrtPasscode::digest("4618"));
        QCOMPARE(changed.count(), 1);
        // The save runs in the background, so the file is polled.
        QTRY_VERIFY(m_root->read("/root/config.txt").contains("passwdL1=" + KrtPasscode::digest("4618").toLatin1()));
    }

    void digestsStayOutOfQml()
    {
        // Customer 3 has utilities and cloud service codes, so the isDigest() check below can hold
        // for those two as well.
        ConfigurationManager m(nullptr, true, 0, cabinet(3));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("configManager", &m);
        for (const char *name : {"passwdL1", "passwdL2", "passwdL3", "passwdL4", "passwdZorAccess", "passwdZorVesk"}) {
            // The same name is undefined from QML yet readable through property() in C++;
            // setProperty() has to fail, so the digests cannot be replaced that way.
            QQmlExpression e(engine.rootContext(), nullptr, QString("configManager.%1 === undefined").arg(name));
            QCOMPARE(e.evaluate().toBool(), true);
            QVERIFY(KrtPasscode::isDigest(m.property(name).toString())); // the C++ gate reads them
            QVERIFY(!m.setProperty(name, KrtPasscode::digest("0")));
        }
        // An ordinary property still works through the same context, which shows that just the
        // digests are hidden.
        QQmlExpression soundLevel(engine.rootContext(), nullptr, "configManager.soundLevel");
        QCOMPARE(soundLevel.evaluate().toInt(), 100);
    }

    void changeManagerPasscode()
    {
        ConfigurationManager m(nullptr, true, 0, cabinet(0));
        QSignalSpy changed(&m, &ConfigurationManager::passcodeChanged);
        // An empty code and one with a letter are refused, and neither signals a change: the count
        // below is one, from the accepted code.
        QVERIFY(!m.changeManagerPasscode(""));
        QVERIFY(!m.changeManagerPasscode("12a4"));
        QVERIFY(m.changeManagerPasscode("2580"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m.enterPasscode("s", ConfigurationManager::PASSCODE_SERVICE_LIST, 1, "2580"), 1);
        // The new code replaces the old one at once; the built-in code does not stay valid beside
        // it.
        QCOMPARE(m.enterPasscode("s", ConfigurationManager::PASSCODE_SERVICE_LIST, 1, "9273"), 0);
        QCOMPARE(m.encryptString(""), QString("d41d8cd98f00b204e9800998ecf8427e"));
    }

private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
};

// The QML engine above evaluates expressions without any window, so a core application is enough.
QTEST_GUILESS_MAIN(TstPasscodes)
#include "tst_passcodes.moc"
