#include "nfcmanager.h"
#include "nfctagitem.h"
#include "nfctagitemrequest.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>
#include <memory>

class TstTagRequest : public QObject
{
    Q_OBJECT

private slots:
    // Only the older board's primary display asks the bearer management.
    void capabilityCheck_data()
    {
        QTest::addColumn<bool>("primary");
        QTest::addColumn<bool>("olderLine");
        QTest::addColumn<bool>("newerLine");
        QTest::newRow("primary") << true << true << false;
        QTest::newRow("secondary") << false << false << false;
    }
    void capabilityCheck()
    {
        QFETCH(bool, primary);
        QFETCH(bool, olderLine);
        QFETCH(bool, newerLine);
        QObject cabinet;
        cabinet.setProperty("iAmMaster", primary);
        KrtTest::LogCapture log;
        NFCmanager nfc(nullptr, {}, nullptr, &cabinet);
        const QString check = QStringLiteral("NfcManager... check capabilities! ");
        // Not while the cabinet builds: it asks after its first frame.
        QCOMPARE(log.lines().filter(check).size(), 0);
        nfc.openNetworkSessionIfRequired();
        QCOMPARE(log.lines().filter(check).size(), int(KRT_BOARD_OLDER ? olderLine : newerLine));
    }

    void tagRecordRoundTrip()
    {
        NfcTagItem t;
        t.uid = 0x0102030405060708ULL;
        t.position = 17;
        t.productId = 200;
        t.holdTime = 1800;
        t.systemTime = 1700000000123LL;
        t.expiryTime = -5;
        t.menuMd5 = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << t;
        }
        QCOMPARE(bytes.left(5), QByteArray::fromHex("deadface01"));
        NfcTagItem back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(back == t);
        // Another class's record is not taken for one.
        bytes[0] = 0x0b;
        NfcTagItem other;
        QDataStream wrong(bytes);
        wrong >> other;
        QCOMPARE(wrong.status(), QDataStream::ReadCorruptData);
        QVERIFY(other == NfcTagItem());
    }

#if KRT_BOARD_OLDER
    void requestRoundTrip_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        for (const char *host : {"192.168.10.7", "fe80::1:2", ""})
            for (int port : {0, 32768, 65535})
                QTest::addRow("%s port %d", *host ? host : "null", port) << QString::fromLatin1(host) << port;
    }
    void requestRoundTrip()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        NfcTagItem tag;
        tag.uid = 42;
        tag.productId = 3;
        NfcTagItemRequest r;
        r.setTagItem(&tag);
        r.setHostAddress(QHostAddress(host));
        r.setHostPort(quint16(port));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << r;
        }
        // The port is the last 16 bits, big-endian.
        QCOMPARE(quint16(quint8(bytes.at(bytes.size() - 2)) << 8 | quint8(bytes.at(bytes.size() - 1))), quint16(port));
        NfcTagItemRequest back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(in.status(), QDataStream::Ok);
        std::unique_ptr<NfcTagItem> owned(back.getTagItem());
        QVERIFY(owned && owned.get() != &tag);
        QVERIFY(*owned == tag);
        QCOMPARE(back.getHostAddress(), QHostAddress(host));
        QCOMPARE(back.getHostAddress().isNull(), host.isEmpty());
        QCOMPARE(int(back.getHostPort()), port);
    }

    // A cut-off request allocates nothing and leaves the request alone.
    void truncatedRequestRefused()
    {
        NfcTagItem tag;
        NfcTagItemRequest r;
        r.setTagItem(&tag);
        r.setHostAddress(QHostAddress(QStringLiteral("10.0.0.1")));
        r.setHostPort(80);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << r;
        }
        bytes.chop(1);
        NfcTagItemRequest back;
        QDataStream in(bytes);
        in >> back;
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(back.getTagItem(), nullptr);
        QCOMPARE(back.getHostPort(), quint16(0));
    }

    void debugForm()
    {
        NfcTagItemRequest r;
        r.setHostAddress(QHostAddress(QStringLiteral("10.1.2.3")));
        r.setHostPort(65535);
        QString text;
        QDebug(&text).nospace() << r;
        QCOMPARE(text, QStringLiteral("0x0\nhostAddress: QHostAddress(\"10.1.2.3\")\nhostport: 65535"));
    }
#endif
};

QTEST_GUILESS_MAIN(TstTagRequest)
#include "tst_tagrequest.moc"
