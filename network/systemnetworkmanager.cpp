/*
 * Applies the configured Wi-Fi network through nmcli and mirrors what nmcli reports about the
 * active connections. While the state machine is idle, a timer has a worker on its own thread
 * query nmcli, and the results come back as queued signals. A request starts a sequence: the
 * profile applied earlier is noted, the new one is tried, and the old one is deleted only after
 * the new one succeeded. The steps run asynchronously and report with nextStep or
 * finishedNetworkConfig; a step that reported neither would leave the machine busy. The applied
 * profile is also recorded in a file, so that a later start knows which one to replace.
 */
#include "systemnetworkmanager.h"
#include "configfile.h"
#include "configurationmanager.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "nmcliparse.h"
#include "wifiworker.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {
const QString kNmcli = QStringLiteral("/usr/bin/nmcli");
constexpr int kQueryTimeoutMs = 30000;
constexpr int kDeleteTimeoutMs = 30000;
constexpr int kApplyTimeoutMs = 120000; // nmcli itself waits up to 90 s for the link
const char kProfileRecord[] = "/root/wifiProfile.txt";
constexpr qint64 kMaxRecordSize = 4096;

// Anchored at both ends, since it checks a whole value read from the record. The patterns used on
// nmcli's messages are not anchored, because there the UUID stands inside a sentence.
const QRegularExpression &uuidForm()
{
    static const QRegularExpression rx(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return rx;
}

// nmcli's error text for the log, without the SSID or the passphrase.
QString redacted(const KrtProcessResult &r, const QStringList &secrets)
{
    QString text = QString::fromUtf8(r.err + r.out).simplified();
    for (const QString &s : secrets) {
        // The passphrase of an open network is empty, and an empty search text would match at
        // every position.
        if (!s.isEmpty())
            text.replace(s, QStringLiteral("(hidden)"));
    }
    // Cut only after the replacements: cutting first could leave the front part of a secret at the
    // end, which would no longer match.
    return text.left(200);
}

// The UUIDs of the profiles called `name` in "-t -f UUID,NAME connection show".
QStringList uuidsNamed(const QByteArray &out, const QString &name)
{
    QStringList uuids;
    for (const QString &line : QString::fromUtf8(out).split(QLatin1Char('\n'))) {
        const QStringList f = NmcliParse::terseFields(line);
        // NetworkManager allows several profiles with one name, hence a list. The size test drops
        // blank lines.
        if (f.size() == 2 && f.at(1) == name && !f.at(0).isEmpty())
            uuids << f.at(0);
    }
    return uuids;
}
} // namespace

SystemNetworkManager::SystemNetworkManager(QObject *parent) : Qz7StateMachine(parent)
{
    m_thread.setObjectName(QStringLiteral("wifiWorkerThread"));
    // Created without a parent, because Qt does not move an object that has one to another thread.
    // The finished() connection below deletes it instead; Qt still handles deferred deletions at
    // that point.
    auto *worker = new WifiWorker;
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);

    // Queued in both directions: the worker's slots run in its thread, and the results are stored
    // in this object's own thread, so the properties need no lock.
    const auto Q = Qt::QueuedConnection;
    connect(this, &SystemNetworkManager::workerFindActiveConnections, worker, &WifiWorker::findActiveConnections, Q);
    connect(this, &SystemNetworkManager::workerLoadWifiNetworkConfig, worker, &WifiWorker::loadWifiNetworkConfig, Q);
    connect(this, &SystemNetworkManager::networkSettingsUpdated, worker, &WifiWorker::setNetworkSettingsUpdated, Q);

    connect(worker, &WifiWorker::wifiConnectionStatus, this, &SystemNetworkManager::wifiConnectionStatus, Q);
    // Connected before the relay of the same signal in the next line. Queued calls arrive in the
    // order of their connections, so takeWifiConnectionName has run before wifiConnection is
    // emitted from here.
    connect(worker, &WifiWorker::wifiConnection, this, &SystemNetworkManager::takeWifiConnectionName, Q);
    connect(worker, &WifiWorker::wifiConnection, this, &SystemNetworkManager::wifiConnection, Q);
    connect(worker, &WifiWorker::ethConnection, this, &SystemNetworkManager::set_ethConnectionName, Q);
    connect(worker, &WifiWorker::ethConnection, this, &SystemNetworkManager::ethConnection, Q);
    connect(worker, &WifiWorker::findActiveConnectionsProcessFinished, this,
            &SystemNetworkManager::findActiveConnectionsProcessFinished, Q);
    connect(worker, &WifiWorker::refreshNetworkInfo, this, &SystemNetworkManager::refreshNetworkInfo, Q);
    connect(worker, &WifiWorker::noNetworkConnection, this, &SystemNetworkManager::checkWifiReconnectNeeded, Q);
    connect(worker, &WifiWorker::wifiConnectionNameChanged, this, &SystemNetworkManager::takeWifiConnectionName, Q);
    connect(worker, &WifiWorker::wifiPasswordChanged, this, &SystemNetworkManager::set_wifiPassword, Q);
    connect(worker, &WifiWorker::ethConnectionNameChanged, this, &SystemNetworkManager::set_ethConnectionName, Q);
    connect(worker, &WifiWorker::wifiDeviceChanged, this, &SystemNetworkManager::set_wifiDevice, Q);
    connect(worker, &WifiWorker::wifiIpAddrChanged, this, &SystemNetworkManager::set_wifiIpAddr, Q);
    connect(worker, &WifiWorker::wifiDhcpEnabledChanged, this, &SystemNetworkManager::set_wifiDhcpEnabled, Q);
    connect(worker, &WifiWorker::wifiNetmaskChanged, this, &SystemNetworkManager::set_wifiNetmask, Q);
    connect(worker, &WifiWorker::wifiBroadcastAddrChanged, this, &SystemNetworkManager::set_wifiBroadcastAddr, Q);
    connect(worker, &WifiWorker::wifiGatewayChanged, this, &SystemNetworkManager::set_wifiGateway, Q);
    connect(worker, &WifiWorker::wifiMacAddrChanged, this, &SystemNetworkManager::set_wifiMacAddr, Q);

    m_thread.start(QThread::InheritPriority);

    m_profileSaver = new KrtFileSaver(KrtFileSaver::InProcess, KrtSafeFile::DefaultMode, this);
    // Has to run before a configuration manager is set: m_appliedKnown decides there whether the
    // configured SSID must stand in for a missing record.
    loadAppliedProfile();

    // Seen before the machine handles it: a request during a sequence is kept.
    connect(this, &SystemNetworkManager::reconfigureNetworkDevicesSignal, this, &SystemNetworkManager::noteRequest);
    buildMachine();
}

SystemNetworkManager::~SystemNetworkManager()
{
    // quit() only ends the event loop once the slot in progress has returned, and wait() blocks
    // until then. Destroying a QThread that still runs would abort the program.
    m_thread.quit();
    m_thread.wait();
}

void SystemNetworkManager::buildMachine()
{
    QState *first = newFirstState();
    QState *idle = newState("idle");
    QState *busy = newState("busy");
    QState *busy_a = newState("busy_a", busy);
    QState *wifiDhcp = newState("wifiDhcp", busy);
    QState *wifiDhcp_a = newState("wifiDhcp_a", wifiDhcp);
    QState *wifiDhcp_b = newState("wifiDhcp_b", wifiDhcp);
    QState *wifiStatic = newState("wifiStatic", busy);
    QState *wifiStatic_a = newState("wifiStatic_a", wifiStatic);
    QState *wifiStatic_b = newState("wifiStatic_b", wifiStatic);
    QState *wifiStatic_c = newState("wifiStatic_c", wifiStatic);
    // With a first state, the machine leaves it for idle only when the first query for active
    // connections has finished. Without one it starts in idle directly.
    setInitialState(first ? first : idle);
    busy->setInitialState(busy_a);
    wifiDhcp->setInitialState(wifiDhcp_a);
    wifiStatic->setInitialState(wifiStatic_a);

    // A transition without a target does not leave the state, so idle_onEntry is not run again by
    // each poll; only the attached signal is sent. Timer, connection query and configuration query
    // form a chain that advances only in idle, so no new poll is started from here during a
    // sequence.
    QSignalTransition *t = newTransition(idle, nullptr, "idlet1", "&m_findActiveConnectionsTimer",
                                         &m_findActiveConnectionsTimer, SIGNAL(timeout()));
    addSignalAction(t, "this", this, SIGNAL(workerFindActiveConnections()));
    t = newTransition(idle, nullptr, "idlet1a", "this", this, SIGNAL(findActiveConnectionsProcessFinished()));
    addSignalAction(t, "this", this, SIGNAL(workerLoadWifiNetworkConfig()));
    newTransition(idle, wifiDhcp, "idlet2", "this", this, SIGNAL(reconfigureNetworkDevicesSignal()));
    // Attached to the parent state, so finishedNetworkConfig ends the sequence from either step.
    // nextStep, in contrast, only leads from the first step to the second.
    newTransition(wifiDhcp, idle, "wifiDhcpt1", "this", this, SIGNAL(finishedNetworkConfig()));
    newTransition(wifiDhcp_a, wifiDhcp_b, "wifiDhcp_at1", "this", this, SIGNAL(nextStep()));
    newTransition(idle, wifiStatic, "idlet3", "this", this, SIGNAL(setWifiStaticSignal()));
    newTransition(wifiStatic, idle, "wifiStatict1", "this", this, SIGNAL(finishedNetworkConfig()));
    newTransition(wifiStatic_a, wifiStatic_b, "wifiStatic_at1", "this", this, SIGNAL(nextStep()));
    newTransition(wifiStatic_b, wifiStatic_c, "wifiStatic_at2", "this", this, SIGNAL(nextStep()));
    if (first)
        newTransition(first, idle, "fact1", "this", this, SIGNAL(findActiveConnectionsProcessFinished()));
}

void SystemNetworkManager::set_configManager(ConfigurationManager *configManager)
{
    // Stops listening to the manager set before, whose SSID changes must no longer count.
    disconnect(m_startSsidWatch);
    m_configManager = configManager;
    if (!configManager || m_appliedKnown)
        return;
    // The SSID may still be empty at this point, for instance before the settings are loaded. In
    // that case the watch below waits for the first one that is not.
    takeStartSsid(configManager->get_wifiSSID());
    if (!m_appliedKnown)
        m_startSsidWatch = connect(configManager, &ConfigurationManager::wifiSSIDChanged, this,
                                   &SystemNetworkManager::takeStartSsid);
}

// ---- the applied profile across a start ----

void SystemNetworkManager::loadAppliedProfile()
{
    // If there is no record, m_appliedKnown stays false, and takeStartSsid may fill the gap from
    // the settings.
    const QString path = KrtPaths::path(QLatin1String(kProfileRecord));
    if (!QFile::exists(path))
        return;
    QByteArray content;
    QString error;
    if (!KrtSafeFile::readLimited(path, kMaxRecordSize, &content, &error)) {
        qWarning().noquote() << "Wi-Fi profile record not read:" << error;
        return;
    }
    QString uuid, ssid;
    for (const KrtConfigFile::Line &l : KrtConfigFile::parse(content, QStringLiteral("wifiProfile.txt"))) {
        if (l.key == QLatin1String("uuid"))
            uuid = l.value;
        else if (l.key == QLatin1String("ssid"))
            ssid = l.value;
    }
    const bool ssidOk = ssid.size() <= 64
        && std::none_of(ssid.begin(), ssid.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    // An empty UUID is accepted, because saveAppliedProfile writes one when nmcli reported none or
    // when the profile was deleted. One bad value rejects the whole record, since its values later
    // choose the profile to delete.
    if ((!uuid.isEmpty() && !uuidForm().match(uuid).hasMatch()) || !ssidOk) {
        qWarning() << "Wi-Fi profile record refused: not a profile of this program";
        return;
    }
    m_appliedUuid = uuid;
    m_appliedSsid = ssid;
    // Set even if both values are empty. That record says that no profile is applied, and the
    // configured SSID must then not be taken for one.
    m_appliedKnown = true;
}

void SystemNetworkManager::saveAppliedProfile()
{
    QByteArray content;
    KrtConfigFile::appendLine(&content, QStringLiteral("uuid"), m_appliedUuid);
    if (!KrtConfigFile::appendLine(&content, QStringLiteral("ssid"), m_appliedSsid))
        KrtConfigFile::appendLine(&content, QStringLiteral("ssid"), QString()); // the UUID alone then
    // The outcome arrives in the callback and is only logged; for this run the members hold the
    // values anyway.
    m_profileSaver->save(KrtPaths::path(QLatin1String(kProfileRecord)), content, [](bool ok, const QString &err) {
        if (!ok)
            qWarning().noquote() << "Wi-Fi profile record not saved:" << err;
    });
}

void SystemNetworkManager::takeStartSsid(const QString &ssid)
{
    // Only the first SSID that is not empty counts. Later changes name a network that is still to
    // be applied, not the profile in use.
    if (m_appliedKnown || ssid.isEmpty())
        return;
    // Applied before this start, it is named after its SSID.
    m_appliedSsid = ssid;
    m_appliedKnown = true;
    disconnect(m_startSsidWatch);
}

// ---- one sequence at a time, one request kept ----

void SystemNetworkManager::noteRequest()
{
    // However many requests come in during a sequence, they end up in one flag: with three in a
    // row the first one runs, and the other two lead to a single further run, which reads the
    // settings as they are by then.
    if (m_requestTaken)
        m_requestPending = true;
    else
        m_requestTaken = true;
}

void SystemNetworkManager::idle_onEntry()
{
    // Cleared before the kept request is sent again, so that noteRequest sees it as a new one and
    // not as one more to keep.
    m_requestTaken = false;
    startIdlePolling();
    if (m_requestPending) {
        m_requestPending = false;
        // Queued, so that the signal is raised only after this entry function has returned.
        QMetaObject::invokeMethod(this, "reconfigureNetworkDevicesSignal", Qt::QueuedConnection);
    }
}

bool SystemNetworkManager::mayApply() const
{
    return m_configManager && m_configManager->cabinet().iAmMaster;
}

// ---- delete ----

bool SystemNetworkManager::willApply() const
{
    // Has to agree with the early exits of reconfigureNetworkDevices. If this were true where that
    // function gives up, the old profile would be spared for a new one that never comes.
    // mayApply() stands first because it also rules out a null manager.
    return mayApply() && m_configManager->get_wifiEnabled() && !m_configManager->get_wifiSSID().isEmpty();
}

void SystemNetworkManager::removeAllNetworkConnections()
{
    // Only the profile this program applied; on another display nothing.
    m_previousUuid.clear();
    m_previousSsid.clear();
    m_sameNameUuids.clear();
    // From here on this run knows what it applied; the settings may already
    // name the next network.
    m_appliedKnown = true;
    disconnect(m_startSsidWatch);
    // At most one of the two is set, and the UUID is preferred because a name can belong to
    // several profiles. deletePrevious relies on this.
    if (mayApply()) {
        if (!m_appliedUuid.isEmpty())
            m_previousUuid = m_appliedUuid;
        else if (!m_appliedSsid.isEmpty())
            m_previousSsid = m_appliedSsid;
    }
    // A new profile is tried first: the one in use goes only once it is up.
    if (willApply()) {
        // nmcli names the new profile after its SSID: the old one of that name
        // can then be told apart only by its UUID, so it is noted now.
        if (m_previousUuid.isEmpty() && !m_previousSsid.isEmpty()
            && m_previousSsid == m_configManager->get_wifiSSID()) {
            // Sends nextStep itself once nmcli has answered, so this function must not send it as
            // well.
            findProfilesNamed(m_previousSsid);
            return;
        }
        QMetaObject::invokeMethod(this, "nextStep", Qt::QueuedConnection);
        return;
    }
    // Null strings mean that no new profile follows: the old one is deleted right away, and
    // nextStep then leads to the apply step, which ends the sequence.
    deletePrevious(QString(), QString());
}

void SystemNetworkManager::findProfilesNamed(const QString &name)
{
    KrtProcess::run(kNmcli,
                    {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("UUID,NAME"),
                     QStringLiteral("connection"), QStringLiteral("show")},
                    this,
                    [this, name](const KrtProcessResult &r) {
                        // A failed listing leaves m_sameNameUuids empty, so no profile is deleted
                        // on a guess. nextStep follows in both cases, or the machine would wait in
                        // this step.
                        if (r.ok())
                            m_sameNameUuids = uuidsNamed(r.out, name);
                        else
                            qInfo().noquote() << "Wi-Fi profiles not listed: nmcli" << r.describe();
                        emit nextStep();
                    },
                    kQueryTimeoutMs);
}

// Picks one of three deletions: by the noted UUID, by the noted name, or of the older profiles
// that share the new one's name. A null newSsid says that nothing new was applied and selects the
// signal sent at the end.
void SystemNetworkManager::deletePrevious(const QString &newUuid, const QString &newSsid)
{
    QStringList args;
    // A profile that nmcli reused for the new connection has the same UUID and must not be
    // deleted. In the third case, noted UUIDs A and B with B as the new one give "con delete uuid
    // A".
    if (!m_previousUuid.isEmpty() && m_previousUuid != newUuid)
        args = QStringList{QStringLiteral("con"), QStringLiteral("delete"), QStringLiteral("uuid"), m_previousUuid};
    else if (m_previousUuid.isEmpty() && !m_previousSsid.isEmpty() && m_previousSsid != newSsid)
        args = QStringList{QStringLiteral("con"), QStringLiteral("delete"), QStringLiteral("id"), m_previousSsid};
    else if (!newUuid.isEmpty()) // without the new one's UUID nmcli may have reused an old one
        for (const QString &uuid : qAsConst(m_sameNameUuids))
            if (uuid != newUuid)
                args << (args.isEmpty() ? QStringList{QStringLiteral("con"), QStringLiteral("delete")} : QStringList())
                     << QStringLiteral("uuid") << uuid;
    // The arguments hold copies by now, and the next sequence has to start without leftovers.
    m_previousUuid.clear();
    m_previousSsid.clear();
    m_sameNameUuids.clear();
    if (args.isEmpty()) {
        // Tests for null and not for empty, as null is the mark for "nothing new". No process runs
        // here, so the signal is queued to arrive after the caller has returned.
        QMetaObject::invokeMethod(this, newSsid.isNull() ? "nextStep" : "finishedNetworkConfig", Qt::QueuedConnection);
        return;
    }
    const bool applied = !newSsid.isNull();
    QStringList what; // for the log: UUIDs, never a network's name
    // The arguments after "con delete" come in pairs of kind and value, hence the start at 2 and
    // the step of 2.
    for (int i = 2; i + 1 < args.size(); i += 2)
        what << (args.at(i) == QLatin1String("uuid") ? args.at(i + 1) : QStringLiteral("(by its name)"));
    KrtProcess::run(kNmcli, args, this,
                    [this, applied, what](const KrtProcessResult &r) {
                        if (r.ok())
                            qInfo().noquote() << "previous Wi-Fi profile deleted:" << what.join(QLatin1Char(' '));
                        removeAllNetworkConnectionsProcessWrapUp(r, applied);
                    },
                    kDeleteTimeoutMs);
}

void SystemNetworkManager::removeAllNetworkConnectionsProcessWrapUp(const KrtProcessResult &r, bool afterApply)
{
    // The exit code says something only if nmcli ran to its own end, so the three flags are
    // checked first.
    const bool ended = r.started && !r.crashed && !r.timedOut;
    if (!ended || (r.exitCode != 0 && r.exitCode != 10)) // 10: no such profile (already gone)
        qInfo().noquote() << "Wi-Fi profile not deleted: nmcli" << r.describe();
    // After an apply the record already describes the new profile and must stay. Only a deletion
    // without a successor empties it.
    if (!afterApply) {
        m_appliedUuid.clear();
        m_appliedSsid.clear();
        saveAppliedProfile();
        emit nextStep();
        return;
    }
    emit finishedNetworkConfig();
}

// ---- apply ----

void SystemNetworkManager::reconfigureNetworkDevices()
{
    // Each way out of this function, including those through the callbacks, has to lead to
    // finishedNetworkConfig, or the machine stays busy and later requests are only kept. The early
    // exits queue it, so it arrives after this function has returned.
    if (!m_configManager || !m_configManager->cabinet().iAmMaster || !m_configManager->get_wifiEnabled()) {
        QMetaObject::invokeMethod(this, "finishedNetworkConfig", Qt::QueuedConnection);
        return;
    }
    const QString ssid = m_configManager->get_wifiSSID();
    const QString pass = m_configManager->get_wifiPassword();
    if (ssid.isEmpty()) {
        // Not a fault: said once, and again only after a network was set.
        if (!m_noSsidLogged)
            qInfo() << "no Wi-Fi network configured: Wi-Fi settings not applied";
        m_noSsidLogged = true;
        QMetaObject::invokeMethod(this, "finishedNetworkConfig", Qt::QueuedConnection);
        return;
    }
    m_noSsidLogged = false;
    // The passphrase goes to nmcli's own prompt on standard input, never into an argument.
    if (pass.contains(QLatin1Char('\n')) || pass.contains(QLatin1Char('\r'))) {
        // The prompt reads one line, so a line break would cut the passphrase short and leave the
        // rest as a further answer.
        qWarning() << "Wi-Fi settings not applied: the passphrase holds a line break";
        emit wifiSettingsApplied(false);
        QMetaObject::invokeMethod(this, "finishedNetworkConfig", Qt::QueuedConnection);
        return;
    }
    // The newline completes the answer to the prompt. For an open network neither --ask nor any
    // input is given.
    const QByteArray answer = pass.isEmpty() ? QByteArray() : pass.toUtf8() + '\n';
    const QStringList ask = pass.isEmpty() ? QStringList() : QStringList{QStringLiteral("--ask")};
    if (m_configManager->get_wifiStaticIp()) {
        // The profile is named after its SSID, which is what findProfilesNamed searches for and
        // what deletePrevious falls back on without a UUID. The settings behind "--" are given as
        // property and value.
        QStringList args{QStringLiteral("con"), QStringLiteral("add"), QStringLiteral("con-name"), ssid,
                         QStringLiteral("type"), QStringLiteral("wifi"), QStringLiteral("ifname"),
                         QStringLiteral("wlan0"), QStringLiteral("ssid"), ssid, QStringLiteral("--")};
        if (!pass.isEmpty())
            args << QStringLiteral("wifi-sec.key-mgmt") << QStringLiteral("wpa-psk");
        args << QStringLiteral("ipv4.method") << QStringLiteral("manual") << QStringLiteral("ipv4.address")
             << m_configManager->get_wifiIpAddr() + QStringLiteral("/24") << QStringLiteral("ipv4.dns") << m_dnsServers
             << QStringLiteral("ipv4.gateway") << m_configManager->get_wifiGateway();
        // Added without its secret, then brought up with it: nmcli keeps what its prompt was given.
        KrtProcess::run(kNmcli, args, this,
                        [this, ssid, pass, ask, answer](const KrtProcessResult &added) {
                            static const QRegularExpression uuidRx(QStringLiteral(
                                "[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"));
                            // The new profile is brought up by its UUID, since an older profile
                            // may have the same name and "up" by name could pick that one.
                            const QString uuid = uuidRx.match(QString::fromUtf8(added.out)).captured(0);
                            if (!added.ok() || uuid.isEmpty()) {
                                reconfNetworkProcessWrapUp(added, ssid, pass);
                                return;
                            }
                            KrtProcess::run(
                                kNmcli, ask + QStringList{QStringLiteral("con"), QStringLiteral("up"), QStringLiteral("uuid"), uuid},
                                this,
                                [this, ssid, pass, uuid, added](const KrtProcessResult &up) {
                                    if (up.ok()) {
                                        // Hands over the result of "add" and not of "up", because
                                        // the wrap-up reads the profile's UUID from the output,
                                        // and this is the output it was found in.
                                        reconfNetworkProcessWrapUp(added, ssid, pass);
                                        return;
                                    }
                                    m_sameNameUuids.removeAll(uuid);
                                    // The profile that did not come up goes before the sequence ends.
                                    KrtProcess::run(kNmcli, {QStringLiteral("con"), QStringLiteral("delete"),
                                                             QStringLiteral("uuid"), uuid},
                                                    this,
                                                    [this, ssid, pass, up](const KrtProcessResult &) {
                                                        // Reports the failed "up", which is the reason the
                                                        // user needs; the result of this clean-up is not
                                                        // used.
                                                        reconfNetworkProcessWrapUp(up, ssid, pass);
                                                    },
                                                    kDeleteTimeoutMs);
                                },
                                kApplyTimeoutMs, answer);
                        },
                        kApplyTimeoutMs);
        return;
    }
    QByteArray stdinData;
    const QStringList args = dhcpConnectArguments(ssid, pass, &stdinData);
    // The callback keeps its own copies of SSID and passphrase. The settings may change while
    // nmcli runs, and the record must name the network that was really applied.
    KrtProcess::run(kNmcli, args, this,
                    [this, ssid, pass](const KrtProcessResult &r) { reconfNetworkProcessWrapUp(r, ssid, pass); },
                    kApplyTimeoutMs, stdinData);
}

void SystemNetworkManager::reconfNetworkProcessWrapUp(const KrtProcessResult &r, const QString &ssid,
                                                      const QString &secret)
{
    if (r.ok()) {
        static const QRegularExpression uuid(
            QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"));
        // Without a UUID in the output this is a null string, and a later deletion then goes by
        // m_appliedSsid.
        m_appliedUuid = uuid.match(QString::fromUtf8(r.out)).captured(0);
        m_appliedSsid = ssid;
        // Handed to the saver before the old profile is deleted, so the record does not wait for
        // that second nmcli run.
        saveAppliedProfile();
        qInfo().noquote() << "Wi-Fi settings applied: profile"
                          << (m_appliedUuid.isEmpty() ? QStringLiteral("(no UUID reported)") : m_appliedUuid);
        emit wifiSettingsApplied(true);
        // Ends the sequence with finishedNetworkConfig itself, directly or after the deletion,
        // hence the return without a signal here.
        deletePrevious(m_appliedUuid, ssid); // the new one is up: the old one goes
        return;
    }
    // The settings stay as they are, and so does the profile in use; the next request tries again.
    qWarning().noquote() << "Wi-Fi settings not applied: nmcli" << r.describe() + QLatin1Char(':')
                         << redacted(r, {secret, ssid});
    // Only the notes for the deletion are dropped. m_appliedUuid and m_appliedSsid still name the
    // profile in use, so the next attempt can replace it.
    m_previousUuid.clear();
    m_previousSsid.clear();
    m_sameNameUuids.clear();
    emit wifiSettingsApplied(false);
    emit finishedNetworkConfig();
}

void SystemNetworkManager::checkWifiReconnectNeeded()
{
    // Goes through the ordinary request signal, so that noteRequest also sees it when a sequence
    // is running. Whether this display may apply settings is checked later in the sequence.
    if (m_configManager && m_configManager->get_wifiEnabled() && !m_configManager->get_wifiSSID().isEmpty())
        emit reconfigureNetworkDevicesSignal();
}

// ---- scan ----

void SystemNetworkManager::scanWifi()
{
    // scanList reads the fields by position, so their order here and there must stay the same.
    KrtProcess::run(kNmcli,
                    {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("bssid,ssid,signal,freq,chan,in-use"),
                     QStringLiteral("device"), QStringLiteral("wifi"), QStringLiteral("list")},
                    this,
                    [this](const KrtProcessResult &r) {
                        // If nmcli did start but printed nothing, listeners still get a result,
                        // namely "false".
                        if (!r.started)
                            return; // never ran: no list
                        emit wifiScanString(NmcliParse::scanList(r.out));
                    },
                    kQueryTimeoutMs);
}

// ---- main-thread query variants ----

void SystemNetworkManager::findActiveConnections()
{
    qDebug() << "SystemNetworkManager::findActiveConnections_onEntry() finding active network connections ";
    KrtProcess::run(kNmcli,
                    {QStringLiteral("-t"), QStringLiteral("--fields"), QStringLiteral("name,device"),
                     QStringLiteral("con"), QStringLiteral("show"), QStringLiteral("--active")},
                    this,
                    [this](const KrtProcessResult &r) {
                        // A query that did not run to its end says nothing about the connections,
                        // so the names stay and no signal is sent.
                        if (!r.started || r.crashed || r.timedOut)
                            return;
                        const NmcliParse::ActiveConnections a = NmcliParse::activeConnections(r.out);
                        if (!a.wifiFound && !a.ethFound) {
                            emit noNetworkConnection();
                        } else {
                            // Both names are set even if only one kind was found; the other
                            // becomes empty, so a connection that is gone does not keep its name.
                            set_wifiConnectionName(a.wifiName);
                            set_ethConnectionName(a.ethName);
                            if (a.wifiFound)
                                emit wifiConnection(a.wifiName);
                            if (a.ethFound)
                                emit ethConnection(a.ethName);
                        }
                        // Also sent when nothing is connected: it takes the machine out of its
                        // first state, and in idle it triggers the configuration query.
                        emit findActiveConnectionsProcessFinished();
                    },
                    kQueryTimeoutMs);
}

void SystemNetworkManager::loadWifiNetworkConfig()
{
    if (m_wifiConnectionName.isEmpty())
        return;
    KrtProcess::run(kNmcli,
                    {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("GENERAL,IP4,DHCP4"),
                     QStringLiteral("connection"), QStringLiteral("show"), QStringLiteral("id"), m_wifiConnectionName},
                    this,
                    [this](const KrtProcessResult &r) {
                        if (!r.started)
                            return;
                        // The query asks for no ipv4.* settings, so only the lease lines are read;
                        // this is also why DHCP is reported as enabled below.
                        const NmcliParse::ConnectionData d = NmcliParse::connectionData(r.out, true);
                        // No name means that the output described no connection, and the values
                        // known so far are kept.
                        if (d.name.isEmpty())
                            return;
                        // Compared before the setters run, as they overwrite the very members it
                        // looks at. Listeners are told to refresh only if one of the five values
                        // differs.
                        const bool changed = d.differs(m_wifiConnectionName, m_wifiIpAddr, m_wifiGateway,
                                                       m_wifiNetmask, m_wifiBroadcastAddr);
                        set_wifiConnectionName(d.name);
                        set_wifiIpAddr(d.address);
                        set_wifiGateway(d.gateway);
                        set_wifiNetmask(d.netmask);
                        set_wifiBroadcastAddr(d.broadcast);
                        set_wifiDhcpEnabled(true);
                        if (changed)
                            emit refreshNetworkInfo();
                    },
                    kQueryTimeoutMs);
}
