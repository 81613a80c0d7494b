/*
 * Checks the byte format and the file handling of the NFC tag registry and the previous-UID table.
 * Expected images are built by hand, so encoder and decoder are each held to fixed bytes and not
 * just to one another. Managers hand their saves to a file thread, so tests poll for a result or
 * drain that thread before they compare. File tests work under their own temporary root, which
 * must exist before a manager reads or saves. The program has a second role: started with
 * NFC_SAVE_LOOP set, it saves in an endless loop until the kill test ends it.
 */
#include "masteriomanager.h"
#include "nfcmanager.h"
#include "nfctagfiles.h"
#include "nfctagitem2.h"
#include "filethread.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {
// Spaces only group the digits for reading. Multi-byte numbers are written high byte first, the
// default order of QDataStream.
QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

// One record by hand: uid, status, position, expiry, activation, crc32,
// batch id, product id.
QByteArray recordImage(const char *uid, const char *status, const char *pos, const char *exp, const char *act,
                       const char *crc, const char *batch, const char *product)
{
    // The fixed fields take 8+1+1+8+8+4 = 30 bytes, the batch id a 4-byte length plus its data,
    // the product id 1 byte. A record without batch text is therefore 35 bytes, the smallest
    // possible.
    return hex(uid) + hex(status) + hex(pos) + hex(exp) + hex(act) + hex(crc) + hex(batch) + hex(product);
}

// Layout: a 4-byte count, the records, then 20 bin slots of 8 bytes. Here that is 4 + 41 + 35 +
// 160 = 240 bytes. The records stand in ascending UID order, the order in which a QMap keyed by
// UID is walked; registryRoundTrip needs this to get the same bytes back.
QByteArray twoRecordImage()
{
    QByteArray img = hex("00000002");
    img += recordImage("1234000000000001", "00", "85", "0000018BCFE56800", "0000018BCFE50000", "DEADBEEF",
                       "00000006 0061 0062 0063", "07");
    // The batch length FFFFFFFF marks a null string, which has to survive a save as null and not
    // turn into an empty one.
    img += recordImage("5678650000000002", "04", "03", "0000000000000001", "0000000000000002", "00000000",
                       "FFFFFFFF", "65");
    QByteArray bins(160, '\0');
    // Only bin 5 is filled, matching the low bits of position 85 in the first record. The second
    // tag has position 3 but stands in no bin slot.
    bins.replace(5 * 8, 8, hex("1234000000000001"));
    return img + bins;
}

struct Mismatch
{
    int bin;
    bool on;
};
} // namespace

class TstNfcFiles : public QObject
{
    Q_OBJECT

    static QByteArray streamed(const NfcTagItem2 &t)
    {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s << t;
        return out;
    }

private slots:
    void recordStreamForm_data()
    {
        QTest::addColumn<QString>("batch");
        QTest::addColumn<QByteArray>("bytes");
        // Null and empty differ only in the length field: FFFFFFFF against 00000000. Text is
        // UTF-16, so "abc" has a length of 6 bytes, not 3.
        QTest::newRow("null batch id") << QString() << hex("0000000000000000 00 00 0000000000000000 "
                                                           "0000000000000000 00000000 FFFFFFFF 00");
        QTest::newRow("empty batch id") << QStringLiteral("") << hex("0000000000000000 00 00 0000000000000000 "
                                                                     "0000000000000000 00000000 00000000 00");
        QTest::newRow("abc") << QStringLiteral("abc") << hex("0000000000000000 00 00 0000000000000000 "
                                                             "0000000000000000 00000000 00000006 006100620063 00");
    }
    void recordStreamForm()
    {
        QFETCH(QString, batch);
        QFETCH(QByteArray, bytes);
        KrtTest::ClockScope clock;
        NfcTagItem2 t;
        t.setBatchId(batch);
        QCOMPARE(streamed(t), bytes);
        NfcTagItem2 back;
        // Set beforehand so that the last check can tell a flag cleared by the reader from one
        // that was never set.
        back.setHoldExpired(true);
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        // Compared separately because QString treats a null and an empty string as equal, so the
        // next check alone would miss a mix-up.
        QCOMPARE(back.getBatchId().isNull(), batch.isNull());
        QCOMPARE(back.getBatchId(), batch);
        QVERIFY(!back.getHoldExpired()); // status 0 clears it
    }

    // A batch-id length beyond the data fails the stream without allocating.
    void recordReaderRefusesBadLengths_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("huge") << hex("0000000000000000 00 00 0000000000000000 0000000000000000 00000000 7FFFFFF0");
        // Four bytes follow a length of 3, so there is enough data. The row fails only because
        // UTF-16 text cannot have an odd byte count.
        QTest::newRow("odd") << hex("0000000000000000 00 00 0000000000000000 0000000000000000 00000000 00000003 "
                                    "00610062");
        QTest::newRow("past the end") << hex("0000000000000000 00 00 0000000000000000 0000000000000000 00000000 "
                                             "00000008 0061");
    }
    void recordReaderRefusesBadLengths()
    {
        QFETCH(QByteArray, bytes);
        NfcTagItem2 t;
        QDataStream in(bytes);
        in >> t;
        QVERIFY(in.status() != QDataStream::Ok);
    }

    void previousUidFile()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        KrtTest::ClockScope clock;
        MasterIoManager io(nullptr, nullptr, nullptr, 0, {}, {}, 0);
        io.set_previousUID(0, 0x1234000000000001ULL);
        io.savePreviousUIDs();
        // The whole table is written, not just the changed bin: 20 slots of 8 bytes, so 8 bytes
        // for bin 0 and 152 zero bytes for the rest.
        QTRY_COMPARE(root.read("/root/previousUID.dat"), hex("1234000000000001") + QByteArray(152, '\0'));

        MasterIoManager again(nullptr, nullptr, nullptr, 0, {}, {}, 0);
        again.initPreviousUIDs();
        QCOMPARE(again.get_previousUID(0), 0x1234000000000001ULL);

        // Only the ".bak" copy, 80 bytes: bins 10 to 19 read 0.
        QVERIFY(QFile::remove(root.path("/root/previousUID.dat")));
        // Ten slots of seven zero bytes and one value byte: bin i holds i + 1, so bin 9 reads 10.
        QByteArray half;
        for (int i = 0; i < 10; ++i)
            half += hex("00000000000000") + char(i + 1);
        QVERIFY(root.write("/root/previousUID.bak", half));
        // A leftover value in bin 15 shows that loading a short file overwrites the bins it does
        // not cover instead of leaving them as they were.
        again.set_previousUID(15, 99);
        again.initPreviousUIDs();
        QCOMPARE(again.get_previousUID(9), quint64(10));
        QCOMPARE(again.get_previousUID(15), quint64(0));

        // The ".dat" file wins over the ".bak" copy.
        io.savePreviousUIDs();
        QTRY_VERIFY(QFile::exists(root.path("/root/previousUID.dat")));
        again.initPreviousUIDs();
        QCOMPARE(again.get_previousUID(0), 0x1234000000000001ULL);
        // The ".bak" copy would give 10 here, so 0 proves that the ".dat" file was the one read.
        QCOMPARE(again.get_previousUID(9), quint64(0));
    }

    void failedSaveKeepsTheOldFile()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        KrtTest::ClockScope clock;
        NFCmanager nfc(nullptr, {}, nullptr);
        nfc.saveNFC2();
        // An empty registry is still a full image: a zero count of 4 bytes plus 160 bytes of empty
        // bins.
        QTRY_COMPARE(root.read("/root/SavedHash2.dat"), QByteArray(164, '\0'));
        const QByteArray before = root.read("/root/SavedHash2.dat");
        // The temporary file's place is taken by a folder: the save cannot start.
        QVERIFY(QDir().mkpath(root.path("/root/.SavedHash2.dat.tmp")));
        // Changing a bin triggers a save by itself; no call to saveNFC2 is needed.
        nfc.setUidInBin(3, 77);
        // Nothing is expected to change, so polling would pass at once, before the save was even
        // tried. Draining makes sure the attempt is over.
        QVERIFY(KrtTest::drainFileThread());
        QCOMPARE(root.read("/root/SavedHash2.dat"), before);
    }

    // The hand-written image reads back and saves byte for byte.
    void registryRoundTrip()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        KrtTest::ClockScope clock;
        const QByteArray image = twoRecordImage();
        QVERIFY(root.write("/root/SavedHash2.dat", image));
        NFCmanager nfc(nullptr, {}, nullptr);
        QList<QPair<int, quint64>> trays;
        NFCmanager::CabinetAccess access;
        access.panSizeOfBin = [](int bin) { return bin == 5 ? 2 : 1; };
        access.setTagUidAtTrayTimer = [&](int bin, quint64 uid) { trays.append({bin, uid}); };
        // Must come before the restore, which reports tray UIDs through these callbacks.
        nfc.set_cabinetAccess(access);
        nfc.restoreNFC2();
        QCOMPARE(nfc.registrySize(), 2);
        const NfcTagItem2 *a = nfc.viewTagInfo2(0x1234000000000001ULL);
        QVERIFY(a);
        QCOMPARE(a->getBatchId(), QStringLiteral("abc"));
        QCOMPARE(int(a->getPositionField()), 0x85);
        QCOMPARE(a->getExpTime(), qint64(0x18BCFE56800));
        QCOMPARE(a->getCrc32(), 0xDEADBEEFu);
        // The stored record has no field for the last-seen time, so the restore has to supply it.
        QCOMPARE(a->getLastSeenTimeStamp(), qint64(1700000000));
        QVERIFY(nfc.viewTagInfo2(0x5678650000000002ULL)->getBatchId().isNull());
        QCOMPARE(nfc.getUidInBin(5), 0x1234000000000001ULL);
        // Bin 5 has pan size 2 here, and the one expected call names bin 4. The second tag is in
        // no bin slot and causes no call.
        QCOMPARE(trays, (QList<QPair<int, quint64>>{{4, 0x1234000000000001ULL}}));
        // Without this the comparison below would pass on the hand-written file, even if nothing
        // had been saved.
        QVERIFY(QFile::remove(root.path("/root/SavedHash2.dat")));
        nfc.saveNFC2();
        QTRY_COMPARE(root.read("/root/SavedHash2.dat"), image);
    }

    void registryRestoreOfDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("records");
        QTest::addColumn<quint64>("bin5");
        const QByteArray full = twoRecordImage();
        // Keeps bins 0 to 4 and half of bin 5. A slot that is only partly there counts as 0, while
        // both records before it stay valid.
        QTest::newRow("bins cut off") << full.left(full.size() - 160 + 5 * 8 + 4) << 2 << quint64(0);
        // 60 bytes hold the count (4), the first record (41) and 15 bytes of the second. Whole
        // records are kept, the broken one is dropped and the bins read 0.
        QTest::newRow("second record cut") << full.left(60) << 1 << quint64(0);
        // 45 bytes after the count are one record and 4 bytes of the next. Reading has to stop at
        // the end of the data, not at the claimed count.
        QTest::newRow("count far too large") << QByteArray(hex("7FFFFFFF") + full.mid(4, 45)) << 1 << quint64(0);
        // A negative count means no records, yet the bins right after it are still read, hence the
        // 01 pattern in bin 5.
        QTest::newRow("negative count") << QByteArray(hex("80000000") + QByteArray(160, '\1')) << 0
                                        << quint64(0x0101010101010101ULL);
        QTest::newRow("empty file") << QByteArray() << 0 << quint64(0);
    }
    void registryRestoreOfDamagedFiles()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, records);
        QFETCH(quint64, bin5);
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock;
        QVERIFY(root.write("/root/SavedHash2.dat", image));
        QVERIFY(root.write("/root/SavedHash2.bak", twoRecordImage())); // not read: the ".dat" opens
        NFCmanager nfc(nullptr, {}, nullptr);
        nfc.restoreNFC2();
        QCOMPARE(nfc.registrySize(), records);
        QCOMPARE(nfc.getUidInBin(5), bin5);
    }

    // The ".bak" file stands in only for a ".dat" that cannot be opened; a damaged ".dat" does not
    // lead to it, as the test above shows.
    void backupReadWhenTheMainFileIsMissing()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock;
        QVERIFY(root.write("/root/SavedHash2.bak", twoRecordImage()));
        NFCmanager nfc(nullptr, {}, nullptr);
        nfc.restoreNFC2();
        QCOMPARE(nfc.registrySize(), 2);
    }

    void registryOperationsSave()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        KrtTest::ClockScope clock;
        NFCmanager nfc(nullptr, {}, nullptr);
        bool backup = false;
        QList<int> mismatchCleared;
        NFCmanager::CabinetAccess access;
        access.systemBackupInProgress = [&] { return backup; };
        access.showProductMismatch = [&](int bin, bool on, int) {
            if (!on)
                mismatchCleared.append(bin);
        };
        nfc.set_cabinetAccess(access);
        QSignalSpy stops(&nfc, &NFCmanager::stopBinTimer);
        // Handed to the manager by pointer and not deleted here, so it has to be allocated on the
        // heap.
        auto *t = new NfcTagItem2;
        t->setUid(0x11);
        t->setPosition(2);
        nfc.registerTag2(t);
        nfc.setUidInBin(2, 0x99); // the bin now holds another pan
        // Deregistering keeps the tag in the registry and stamps its activation time with the
        // current time. It must not clear bin 2, which no longer holds this UID.
        QVERIFY(nfc.deregisterTag2(0x11));
        QCOMPARE(nfc.getUidInBin(2), quint64(0x99));
        QCOMPARE(nfc.viewTagInfo2(0x11)->getActivationTimeStamp(), clock->wallMs());
        // Moves the clock so that the second stamp differs from the first; otherwise a repeated
        // call that did nothing would pass.
        clock->advance(1000);
        QVERIFY(nfc.deregisterTag2(0x11));
        QCOMPARE(nfc.viewTagInfo2(0x11)->getActivationTimeStamp(), clock->wallMs());
        // One record with a null batch id adds exactly 35 bytes to the 164 of an empty registry.
        QTRY_COMPARE(root.read("/root/SavedHash2.dat").size(), 164 + 35);

        nfc.setAllTagExpirationsToInvalid();
        // Expired means one day in the past: 24 h = 86400000 ms.
        QCOMPARE(nfc.viewTagInfo2(0x11)->getExpTime(), clock->wallMs() - 86400000);

        nfc.removeTagAndStopTimer(0x11); // bin 2 holds another UID: timer runs on
        QCOMPARE(stops.count(), 0);
        auto *u = new NfcTagItem2;
        u->setUid(0x22);
        u->setPosition(6);
        nfc.registerTag2(u);
        nfc.removeTagAndStopTimer(0x22); // bin 6 holds nothing: stopped
        QCOMPARE(stops.count(), 1);
        QCOMPARE(stops.at(0).at(0).toInt(), 6);

        // Finishes the saves queued so far, so that the flag set next applies only to the bin
        // change after it.
        QVERIFY(KrtTest::drainFileThread());
        backup = true; // a system backup: no writes
        nfc.setUidInBin(7, 0x77);
        QVERIFY(KrtTest::drainFileThread());
        // Slot 7 starts at byte 4 + 56 = 60. It is still zero on disk, although the manager
        // already has 0x77 in memory.
        QCOMPARE(root.read("/root/SavedHash2.dat").mid(4 + 7 * 8, 8), QByteArray(8, '\0'));
        backup = false;
        nfc.resetNFC2();
        // The reset clears the mismatch display once for each of the 20 bins.
        QCOMPARE(mismatchCleared.size(), 20);
        QTRY_COMPARE(root.read("/root/SavedHash2.dat"), QByteArray(164, '\0'));
    }

    // Saves run on the file thread: while it is held the main thread goes
    // on and nothing is written; released, the newest state is on disk.
    void savesWaitForTheFileThread_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("registry") << QStringLiteral("registry");
        QTest::newRow("previousUID") << QStringLiteral("previous");
    }
    void savesWaitForTheFileThread()
    {
        QFETCH(QString, which);
        const bool registry = which == QLatin1String("registry");
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        KrtTest::ClockScope clock;
        NFCmanager nfc(nullptr, {}, nullptr);
        MasterIoManager io(nullptr, nullptr, nullptr, 0, {}, {}, 0);
        const QString file = registry ? QStringLiteral("/root/SavedHash2.dat") : QStringLiteral("/root/previousUID.dat");
        QByteArray newest;
        {
            // Has to be taken before the first change, or an early save could reach the disk. The
            // end of the block releases the thread.
            KrtTest::FileThreadHold hold;
            for (quint64 v = 1; v <= 5; ++v) {
                if (registry) {
                    nfc.setUidInBin(uchar(v), v);
                } else {
                    io.set_previousUID(uchar(v), v);
                    io.savePreviousUIDs();
                }
            }
            // The expected end state, built apart from the managers: bins 1 to 5 hold their own
            // number, which exists only after the fifth change.
            quint64 bins[20] = {};
            for (int b = 1; b <= 5; ++b)
                bins[b] = quint64(b);
            newest = registry ? NfcTagFiles::encodeRegistry({}, bins) : NfcTagFiles::encodePreviousUids(bins);
            KrtTest::TimerTicks ticks;
            // Timer ticks arrive only while the main event loop runs, so five of them show that
            // the waiting saves do not block it.
            QTRY_VERIFY(ticks.count() >= 5);
            QVERIFY(!QFile::exists(root.path(file)));
        }
        QTRY_COMPARE(root.read(file), newest);
        // Draining and comparing again catches an older queued state that would be written after
        // the newest one.
        QVERIFY(KrtTest::drainFileThread());
        QCOMPARE(root.read(file), newest);

        // A save still waiting when its owner goes is written all the same.
        {
            KrtTest::FileThreadHold hold;
            auto *gone = new NFCmanager(nullptr, {}, nullptr);
            gone->setUidInBin(9, 9);
            // Deleted while the thread is still held, so the waiting save must carry its own data
            // and not reach back into the manager.
            delete gone;
        }
        QVERIFY(KrtTest::drainFileThread());
        QCOMPARE(root.read("/root/SavedHash2.dat").mid(4 + 9 * 8, 8), hex("0000000000000009"));
    }

    // Random and mutated images: no crash (AddressSanitizer), no allocation
    // beyond the image.
    void fuzzReaders()
    {
        KrtTest::ClockScope clock;
        KrtTest::LogCapture log;
        // A fixed seed gives the same images on each run, so a failure can be repeated.
        QRandomGenerator rng(20261217);
        const QByteArray seed = twoRecordImage();
        for (int i = 0; i < 20000; ++i) {
            QByteArray img;
            // A third of the images are pure noise of 0 to 399 bytes. The others are a valid image
            // cut at a random point with 1 to 5 bytes overwritten, which gets deeper into the
            // decoder than noise does.
            if (i % 3 == 0) {
                img.resize(int(rng.bounded(400)));
                for (char &c : img)
                    c = char(rng.bounded(256));
            } else {
                img = seed.left(int(rng.bounded(seed.size() + 1)));
                const int flips = int(rng.bounded(1, 6));
                for (int f = 0; f < flips && !img.isEmpty(); ++f)
                    img[int(rng.bounded(img.size()))] = char(rng.bounded(256));
            }
            const NfcTagFiles::RegistryImage r = NfcTagFiles::decodeRegistry(img);
            // No record is shorter than 35 bytes, so 240 bytes can yield at most 6. More would
            // mean that records were made up from a false count.
            QVERIFY(r.records.size() * 35 <= img.size());
            quint64 uids[20];
            NfcTagFiles::decodePreviousUids(img, uids);
        }
    }

    // A child saving in a loop, killed at arbitrary moments: the file is
    // always one whole version.
    void killDuringSave_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("registry") << QStringLiteral("registry");
        QTest::newRow("previousUID") << QStringLiteral("previous");
    }
    void killDuringSave()
    {
        QFETCH(QString, which);
        KrtTest::TempRoot root;
        const QString file = which == QLatin1String("registry") ? QStringLiteral("/root/SavedHash2.dat")
                                                                : QStringLiteral("/root/previousUID.dat");
        // The two images the child alternates between. Whichever it was writing, the file must
        // equal one of them in full.
        QSet<QByteArray> versions;
        for (int v = 0; v < 2; ++v)
            versions.insert(childImage(which, v));
        for (int round = 0; round < 30; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Points the child at the same temporary root. The root is shared by all rounds, so
            // whatever a killed child leaves behind must not stop the next one from saving.
            env.insert(QStringLiteral("KRT_ROOT"), root.root());
            env.insert(QStringLiteral("NFC_SAVE_LOOP"), which);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(child.waitForStarted());
            // Each byte read is one finished save; kill after a varying number.
            int seen = 0;
            // Runs from 1 to 7 and starts again at round 7. At least one finished save is needed,
            // or the file might not exist yet.
            const int target = 1 + round % 7;
            while (seen < target && child.waitForReadyRead(10000))
                seen += int(child.readAll().size());
            // Fails if the child ended early or stayed silent for 10 seconds. More bytes than the
            // target are fine, as one read can return several.
            QVERIFY(seen >= target);
            ::kill(pid_t(child.processId()), SIGKILL);
            // Waits until the process is gone, so nothing can write to the file while it is being
            // read.
            QVERIFY(child.waitForFinished());
            const QByteArray now = root.read(file);
            QVERIFY2(versions.contains(now), qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(now.size())));
        }
    }

public:
    // Public and static because main needs it in the child. Parent and child each compute the
    // image on their own, so it must depend on nothing but the arguments, above all not on the
    // time.
    static QByteArray childImage(const QString &which, int v)
    {
        if (which == QLatin1String("registry")) {
            QMap<quint64, NfcTagItem2 *> reg;
            // A local object is enough: the map only borrows the pointer, and the tag outlives the
            // encoding.
            NfcTagItem2 t;
            t.setUid(0x42);
            // The versions differ in size as well, 201 against 799 bytes, so a cut or a mix of
            // both shows up.
            t.setBatchId(v ? QString(300, QLatin1Char('b')) : QStringLiteral("a"));
            reg.insert(0x42, &t);
            quint64 bins[20] = {};
            bins[1] = quint64(v + 1);
            return NfcTagFiles::encodeRegistry(reg, bins);
        }
        quint64 uids[20];
        // Here both versions are 160 bytes long but differ in each byte, so a half-replaced file
        // matches neither.
        for (quint64 &u : uids)
            u = v ? 0xFFFFFFFFFFFFFFFFULL : 0x0101010101010101ULL;
        return NfcTagFiles::encodePreviousUids(uids);
    }
};

int main(int argc, char **argv)
{
    // Checked before any test is set up, so a child never runs the tests and cannot start children
    // of its own.
    const QByteArray loop = qgetenv("NFC_SAVE_LOOP");
    if (!loop.isEmpty()) {
        QCoreApplication app(argc, argv);
        const QString which = QString::fromLatin1(loop);
        const QString path = which == QLatin1String("registry") ? NfcTagFiles::registryPath()
                                                                 : NfcTagFiles::previousUidPath();
        for (int i = 0;; ++i) {
            NfcTagFiles::save(path, TstNfcFiles::childImage(which, i & 1));
            // Written straight to standard output, without buffering, and only after the save has
            // returned. The parent counts these bytes to time its kill.
            if (::write(1, ".", 1) != 1)
                return 1;
        }
    }
    QCoreApplication app(argc, argv);
    TstNfcFiles t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_nfcfiles.moc"
