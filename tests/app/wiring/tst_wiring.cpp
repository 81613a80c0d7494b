// The traffic plan per display role: rows whose condition reads the cabinet's
// role, checked against what each display must (and must not) connect.
#include "cabinetwiring.h"
#include "krtboard.h"

#include <QTest>

using namespace CabinetWiring;

namespace {

// Builds the facts for one role: 0 sole, 1 primary, 2 secondary, 3 mirror, the order rowsPerRole
// walks. Roles 0 and 1 differ only in uiRole and hasMirrorDisplay, and 2 and 3 only in uiRole, so
// a row meant for just one of a pair must test one of those fields.
Facts roleFacts(int uiRole)
{
    Facts f;
    f.uiRole = uiRole;
    f.iAmMaster = uiRole <= 1;
    f.hasMirrorDisplay = uiRole == 1; // a primary display with its mirror
    f.nfcEnabled = true;
    // The Modbus port and the listening port exclude each other: a master role has the first, the
    // other roles the second.
    f.modbusPortOpened = f.iAmMaster;
    f.listenPortOpened = !f.iAmMaster;
    return f;
}

// Compares all four names exactly, unlike the prefix match on the sender in rowsPerRole, and
// returns nullptr when no row fits.
const Row *findRow(const char *sender, const char *signal, const char *receiver, const char *slot)
{
    for (const Row &r : rows())
        if (qstrcmp(r.sender, sender) == 0 && qstrcmp(r.signal, signal) == 0 && qstrcmp(r.receiver, receiver) == 0
            && qstrcmp(r.slot, slot) == 0)
            return &r;
    return nullptr;
}

} // namespace

// Reads the plan as plain data: no cabinet object is built and no signal connected, so a role is
// tested by evaluating each row's condition against made-up facts.
class TstWiring : public QObject
{
    Q_OBJECT
private slots:
    void rowsPerRole_data();
    void rowsPerRole();
    void everyRowNamesItsMembers();
};

void TstWiring::rowsPerRole_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("type");
    // A letter that is absent is checked too: "sp" demands that the connection is made in roles 0
    // and 1 and not made in roles 2 and 3.
    QTest::addColumn<QString>("roles"); // made on: s(ole) p(rimary) 2 (secondary) m(irror)

    auto row = [](const char *name, const char *snd, const char *sig, const char *rcv, const char *slt,
                  Qt::ConnectionType type, const char *roles) {
        // The type goes in as int because QTest requires each streamed value to have its column's
        // type.
        QTest::newRow(name) << snd << sig << rcv << slt << int(type) << roles;
    };
    const auto Q = Qt::QueuedConnection, D = Qt::DirectConnection, A = Qt::AutoConnection;
    row("core: inactivity", "userInteractionTimer", "timeout()", "cabinetManager", "userInteractionTimerTO()", A, "sp2m");
    row("port: primary closes its Modbus port", "app", "aboutToQuit()", "cabinetManager", "cleanBeforeExit()", A, "sp2m");
    row("port: listening port read", "listenPort", "readyRead()", "cabinetManager",
        "serialPortSlaveUiReadReceivedData()", A, "2m");
    row("modbus: broken link to the other display", "mbm", "brokenLinkChanged(bool)", "cabinetManager",
        "sendModbusBrokenLinkProperty(bool)", Q, "p");
    row("ntp: primary asks the time server", "configManager", "ntpOnChanged(bool)", "cabinetManager",
        "requestSysTimeUpdate(bool)", Q, "sp");
    // Shares its signal with the row above; on a primary both hold, so one change asks the time
    // server and is also sent on.
    row("ntp: setting goes to the other display", "configManager", "ntpOnChanged(bool)", "cabinetManager",
        "sendNtpOn(bool)", Q, "p2m");
    row("sync: restore on the primary", "syncMgr", "doHoldRestorationSignal()", "cabinetManager",
        "readTrayBarHoldingInfo()", Q, "sp");
    row("mirror: zone state", "zone", "zStateChanged(int)", "cabinetManager", "sendZoneState(int)", D, "p");
    row("mirror: tray product", "tray", "productIdChanged(int)", "cabinetManager",
        "sendProductIdToRemoteDisplay(int)", D, "p");
    row("mirror: hold temperature queued", "tray", "holdTemperatureChanged(int)", "cabinetManager",
        "sendHoldTempToRemoteDisplay(int)", Q, "p");
    row("local hold record", "tray", "holdingStartedSignal(trayInfo)", "cabinetManager",
        "updateTrayBarHoldingInfo(trayInfo)", Q, "sp");
    // The same signal as the local record, split by role: a secondary sends it instead of
    // recording it, and a mirror does neither.
    row("secondary sends its hold record", "tray", "holdingStartedSignal(trayInfo)", "cabinetManager",
        "sendTrayBarHoldingInfo(trayInfo)", Q, "2");
    // Expected on the primary as well as on the secondary.
    row("secondary tray state", "tray", "trayStateChanged(int)", "cabinetManager",
        "sendTrayStateToRemoteDisplay(int)", D, "p2");
    row("mirror click", "tray", "mirrorClicked()", "cabinetManager", "sendMirrorClick()", D, "m");
    row("tag released on the primary", "tray", "deregisterTag(quint64)", "nfcManager", "deregisterTag2(quint64)", Q, "sp");
    // Complements the row above: between them each role has exactly one of the two routes for a
    // released tag.
    row("tag release sent by a secondary or mirror", "tray", "deregisterTag(quint64)", "cabinetManager",
        "sendDeregisterTag(quint64)", Q, "2m");
    row("bin timer on the primary", "nfcManager", "startBinTimer(quint8,qint32,quint64)", "cabinetManager",
        "startBinTimer(quint8,qint32,quint64)", Q, "sp");
    // Where the probes' thermocouple status comes from, and the live Wi-Fi
    // values copied into the settings, differ by board.
    const char *older = KrtBoard::Older ? "sp2m" : "";
    // An empty role list means made in no role, yet the row must still be in the plan, since
    // rowsPerRole fails when it finds none.
    const char *newer = KrtBoard::Older ? "" : "sp2m";
    row("thermocouple status from the error controller", "krtErrorController", "zoneErrorStatusTcUpdate(ushort,ushort)",
        "tpsm", "processTcErrorState(ushort,ushort)", Q, older);
    // Signatures are matched as text, so the quint16 spelling here and the ushort one above are
    // not interchangeable.
    row("thermocouple status from the board manager", "masterIoManager", "zoneErrorStatusTcUpdate(quint16,quint16)",
        "tpsm", "processTcErrorState(quint16,quint16)", Q, newer);
    row("Wi-Fi name into the settings", "snm", "wifiConnectionNameChanged(QString)", "configManager",
        "set_wifiSSID(QString)", Q, older);
    row("Wi-Fi gateway into the settings", "snm", "wifiGatewayChanged(QString)", "configManager",
        "set_wifiGateway(QString)", Q, older);
    row("tag expirations follow the clock", "cabinetManager", "userChangedDateTime(qint64)", "nfcManager",
        "adjustTagExpirations(qint64)", D, "sp");
}

void TstWiring::rowsPerRole()
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, receiver);
    QFETCH(QString, slot);
    QFETCH(int, type);
    QFETCH(QString, roles);

    // The tray and zone rows are one per object; the table names them by class.
    QVector<const Row *> found;
    // The prefix lets "tray" match a sender such as "tray3"; signal, receiver and slot must still
    // be equal, which keeps other connections out.
    for (const Row &r : rows())
        if (QString::fromLatin1(r.signal) == signal && QString::fromLatin1(r.receiver) == receiver
            && QString::fromLatin1(r.slot) == slot
            && (QString::fromLatin1(r.sender) == sender || QString::fromLatin1(r.sender).startsWith(sender)))
            found << &r;
    QVERIFY2(!found.isEmpty(), "no such row");

    // Indexed by role number, so the order must stay that of roleFacts.
    const char roleKeys[] = {'s', 'p', '2', 'm'};
    for (int role = 0; role < 4; ++role) {
        const Facts f = roleFacts(role);
        bool made = false;
        for (const Row *r : found) {
            // One holding row is enough to count as made, and the connection type is compared only
            // for rows that hold in this role.
            if (holds(r->cond, f)) {
                made = true;
                QCOMPARE(int(r->type), type);
            }
        }
        QVERIFY2(made == roles.contains(QLatin1Char(roleKeys[role])),
                 qPrintable(QStringLiteral("role %1: made %2").arg(role).arg(made)));
    }
}

void TstWiring::everyRowNamesItsMembers()
{
    // Signatures are normalised so the meta-object lookup of the program finds them.
    for (const Row &r : rows()) {
        // A stray space is enough to fail: "f( int )" normalises to "f(int)" and no longer equals
        // the text in the row.
        QCOMPARE(QMetaObject::normalizedSignature(r.signal), QByteArray(r.signal));
        QCOMPARE(QMetaObject::normalizedSignature(r.slot), QByteArray(r.slot));
        QVERIFY2(qstrlen(r.sender) && qstrlen(r.receiver), r.signal);
    }
    // Checks only that this exact row is present, not its roles or its connection type.
    QVERIFY(findRow("cbm", "canIdRecErrorChanged(bool)", "cabinetManager", "canIdConflictDetected(bool)"));
}

QTEST_GUILESS_MAIN(TstWiring)
#include "tst_wiring.moc"
