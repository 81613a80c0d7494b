// The save chain of one file asked again from its own notices: one writer at
// a time, and a program killed at any moment leaves the old or the new
// content, never an empty or mixed file.
#include "childkill.h"
#include "filethread.h"
#include "krtsafefile.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <atomic>
#include <memory>
#include <thread>
#include <unistd.h>

class TstFileSaver : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_tools->addTool("sync");
        m_tools->addTool("mv", "exec /bin/mv \"$@\"");
    }
    void cleanup()
    {
        m_tools.reset();
        m_root.reset();
    }

    void saveFromItsNoticesRunsOnce()
    {
        const QString path = m_root->path("/root/dayParts.json");
        KrtFileSaver saver;
        QStringList results;
        bool again = true;
        saver.save(path, "1", [&](bool ok, const QString &e) {
            results << (ok ? "1 ok" : "1 " + e);
            if (again)
                saver.save(path, "2", [&](bool ok2, const QString &e2) { results << (ok2 ? "2 ok" : "2 " + e2); });
        });
        connect(&saver, &KrtFileSaver::saved, this, [&](const QString &p) {
            if (again)
                saver.save(p, "3", [&](bool ok3, const QString &e3) { results << (ok3 ? "3 ok" : "3 " + e3); });
            again = false;
        });
        QSignalSpy idle(&saver, &KrtFileSaver::idle);
        QVERIFY(idle.wait(30000));
        // 2 starts from the callback, 3 waits behind it: three whole saves,
        // each move finding its own ".New".
        QCOMPARE(results, QStringList({"1 ok", "2 ok", "3 ok"}));
        QCOMPARE(m_tools->calls("mv").size(), 3);
        QCOMPARE(m_root->read("/root/dayParts.json"), QByteArray("3"));
    }

    // The end of the program: what an owner still holds back is started on
    // the request, what runs is finished, and the newest content is in place.
    void finishAllWritesWhatIsHeldBack()
    {
        const QString chained = m_root->path("/root/trayBarInfo.json");
        const QString direct = m_root->path("/root/config.txt");
        KrtFileSaver toolChain;
        KrtFileSaver inProcess(KrtFileSaver::InProcess, KrtSafeFile::OwnerOnly);
        toolChain.save(chained, "old");
        toolChain.save(chained, "newer"); // waits behind the first
        inProcess.save(direct, "a=1\n");
        int asked = 0;
        connect(&toolChain, &KrtFileSaver::flushRequested, this, [&]() {
            if (asked++ == 0)
                toolChain.save(chained, "held back");
        });
        QVERIFY(KrtFileSaver::finishAll(60000));
        QVERIFY(toolChain.isIdle() && inProcess.isIdle());
        QVERIFY(asked >= 2); // asked again once the writes ended: nothing new came
        QCOMPARE(m_root->read("/root/trayBarInfo.json"), QByteArray("held back"));
        QCOMPARE(m_root->read("/root/config.txt"), QByteArray("a=1\n"));
        QVERIFY(!QFile::exists(chained + ".New"));
        // Nothing pending: it returns at once.
        QVERIFY(KrtFileSaver::finishAll(0));
    }

    void killedDuringChainedSaves()
    {
        const QString path = m_root->path("/root/dayParts.json");
        const QByteArray a(70000, 'a'), b(3000, 'b');
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KRT_TOOL_DIR"), m_tools->dir());
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo() << "kill points from seed" << seed;
        QRandomGenerator rnd(seed);
        for (int round = 0; round < 30; ++round) {
            const QString problem = KrtTest::killAfterLines(QStringLiteral(KRT_SAVERCHILD), {path}, env,
                                                            1 + int(rnd.bounded(10)),
                                                            [](const QByteArray &l) { return l.contains(" ok"); });
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const QByteArray got = m_root->read("/root/dayParts.json");
            QVERIFY2(got == a || got == b, qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(got.size())));
        }
    }

    void temporaryFileIsOwnerOnlyFromItsFirstByte()
    {
        // Every time the temporary file is seen while it is written, it is
        // already owner-only (a big content keeps it around long enough to
        // be seen at all); a leftover of an older cut write does not pass
        // its wider mode on.
        const QString path = m_root->path("/root/config.txt");
        const QString tmp = m_root->path("/root/.config.txt.tmp");
        QVERIFY(m_root->write("/root/.config.txt.tmp", "leftover"));
        QVERIFY(QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(fd >= 0);
        QVERIFY(::inotify_add_watch(fd, QFile::encodeName(m_root->path("/root")).constData(), IN_CREATE | IN_MODIFY) >= 0);
        const QByteArray data(32 * 1024 * 1024, 'w');
        int seen = 0;
        QList<int> modes;
        // One write, with the temporary file's mode taken at each of its events.
        auto writeOnce = [&]() {
            bool ok = false;
            std::atomic<bool> finished{false};
            std::thread writer([&]() {
                ok = KrtSafeFile::writeAtomic(path, data, nullptr, KrtSafeFile::OwnerOnly);
                finished = true;
            });
            char buf[4096];
            for (bool last = false; !last;) {
                last = finished; // one more pass for the events before the end
                pollfd p{fd, POLLIN, 0};
                ::poll(&p, 1, last ? 0 : 5);
                if (::read(fd, buf, sizeof buf) <= 0)
                    continue;
                struct stat st;
                if (::stat(QFile::encodeName(tmp).constData(), &st) == 0) {
                    ++seen;
                    modes << int(st.st_mode & 0777);
                }
            }
            writer.join();
            return ok;
        };
        // A machine busy enough to hide a whole write from us gets another.
        for (int attempt = 0; attempt < 20 && seen == 0; ++attempt)
            QVERIFY(writeOnce());
        ::close(fd);
        QVERIFY(seen > 0);
        for (int m : modes)
            QCOMPARE(m, 0600);
        QCOMPARE(int(QFile::permissions(path) & 0x0077), 0);
        QCOMPARE(m_root->read("/root/config.txt").size(), data.size());
    }

    void saverGoneWhileTheFileThreadWrites()
    {
        // The owner goes while its ".New" is being written: nothing reaches it.
        KrtTest::FileThreadHold hold;
        int reports = 0;
        {
            KrtFileSaver saver;
            saver.save(m_root->path("/root/trayBarInfo.json"), "x", [&](bool, const QString &) { ++reports; });
        }
        hold.release();
        QVERIFY(KrtTest::drainFileThread()); // the write is done, its answer dropped
        QCOMPARE(reports, 0);
        QCOMPARE(m_root->read("/root/trayBarInfo.json.New"), QByteArray("x"));
        QVERIFY(m_tools->calls("sync").isEmpty());
    }

private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
};

QTEST_GUILESS_MAIN(TstFileSaver)
#include "tst_filesaver.moc"
