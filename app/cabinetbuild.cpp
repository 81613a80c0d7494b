// The composition root: every manager created, wired and published in the
// order the managers rely on, the machines started, the user interface loaded.
#include "cabinetmanager.h"
#include "krtlog.h"

#include "canbusmanager.h"
#include "canthread.h"
#include "cartevaproxy.h"
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "eoltesting.h"
#include "haccpcontroller.h"
#include "holdingrecords.h"
#include "holdinginputs.h"
#include "krtboard.h"
#include "krtclock.h"
#include "krtdbusadapter.h"
#include "krtdefs.h"
#include "krterrorcontrollert.h"
#include "krtiotagentadapter.h"
#include "krtnetwork.h"
#include "krtpaths.h"
#include "krtui.h"
#include "krtvesk.h"
#include "krtveskcabinetsource.h"
#include "languagemodel.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"
#include "mastersync.h"
#include "menumanager.h"
#include "modbusserialport.h"
#include "nfcmanager.h"
#include "nfcreadersimulator.h"
#include "nfctagitem2.h"
#include "platforminfo.h"
#include "programoptions.h"
#include "qmodbusmaster.h"
#include "roleitemmodel.h"
#include "shellpreload.h"
#include "soundmanager.h"
#include "statetracer.h"
#include "systemnetworkmanager.h"
#include "tempprobestatemanager.h"
#include "translator.h"
#include "usbdrive.h"
#include "traybarsc.h"
#include "virtualkeyinput.h"
#include "wifimonitor.h"
#include "wifistatsdatalog.h"
#include "zonemanager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QWidget>
#include "fakemodbuswidget.h"
#include <memory>
#include <QDBusConnection>
#include <QDebug>
#include <QFileInfo>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickView>
#include <QRegularExpression>
#include "krtserialport.h"
#include <QTimer>
#include <QUdpSocket>

static void initAppResources() { Q_INIT_RESOURCE(appqml); }
EolCabinet *newCabinetEol(CabinetManager *cab); // cabineteol.cpp

namespace {
KrtTimer *newTimer(QObject *parent, int ms, bool singleShot)
{
    auto *t = new KrtTimer(parent);
    t->setInterval(ms);
    t->setSingleShot(singleShot);
    return t;
}
} // namespace

CabinetManager::CabinetManager(int simulationMask, int idConnectorValue, const QStringList &arguments,
                               QObject *parent)
    : CabinetManager(simulationMask, idConnectorValue, parent)
{
    m_full = true;
    buildSystem(arguments);
}

CabinetManager::~CabinetManager()
{
    // Children go with the QObject base; the engine first, so no binding
    // reads a manager that is already gone.
    delete m_engine.data();
}

void CabinetManager::buildSystem(const QStringList &arguments)
{
    initAppResources();
    // Personality reader exists (base constructor); working directory.
    const QString rootDir = KrtPaths::path(QStringLiteral("/root/"));
    QDir().mkpath(rootDir);
    QDir::setCurrent(rootDir);
    qInfo().noquote() << "Application Path APP_PATH is:" << QStringLiteral("/root/");
    checkNotoSansCjkFont();

    // The QML engine, and the shell compiling on its loader thread while the
    // cabinet is built: that compilation is the longest leg to the first
    // frame. The types are registered first, as a registration waits for the
    // loader's lock.
    qmlRegisterType<VirtualKeyInput>("VirtualKB", 1, 0, "Vki");
    qmlRegisterType<CanbusManager>("CanbusDefs", 1, 0, "CanbusDefines");
    qmlRegisterType<TrayBarSc>("TrayBarSc", 1, 0, "TrayBarSchart");
    qmlRegisterUncreatableType<CabinetManager>("CabinetManagerDefs", 1, 0, "CabmgrDefs",
                                               QStringLiteral("enumerations only"));
    qmlRegisterType<KrtDefs>("KrtDefs", 1, 0, "KrtDefines");
    KrtUi::registerQmlTypes();
    m_engine = new QQmlApplicationEngine(this);
    KrtUi::dropFileSelector(m_engine);
    m_shellPreload = new ShellPreload(m_engine, {QString::fromLatin1(kMainQml)}, this);

    // The cabinet set-up.
    configureCabinet(m_idConnectorValue, arguments);
    const bool primary = m_iAmMaster;

    // The holding saves (500 ms after a change, every 5 minutes) and
    // the use-first rebuild are timed by the holding records themselves.

    // One record per bin. The per-bin arrays hold kMaxTrays; the set-up
    // refuses larger counts, and this is checked again where they are filled.
    int bins = m_traysPerCabinet;
    if (bins < 0 || bins > kMaxTrays) {
        qWarning().noquote() << QStringLiteral("traysPerCabinet %1 outside 0 to %2; holding %3 trays")
                                    .arg(bins).arg(kMaxTrays).arg(qBound(0, bins, kMaxTrays));
        bins = qBound(0, bins, kMaxTrays);
    }
    m_tiList.clear();
    for (int b = 0; b < bins; ++b) {
        trayInfo ti;
        ti.binNumber = quint8(b);
        m_tiList << ti;
        m_useFirstFlag[b] = false;
        m_mismatchAlert[b] = false;
        m_mismatchPanId[b] = 0;
        m_mismatchIdText[b].clear();
    }

    // Inactivity timer, started by the first press.
    m_userInteractionTimer = newTimer(this, kInactivityMs, true);
    m_userInteractionTimer->setObjectName(QStringLiteral("userInteractionTimer"));
    m_linkRecoveryTimer = newTimer(this, 500, true);

    // The scaling the set-up chose.
    publish(QStringLiteral("uiscalingX"), m_uiScalingX);
    publish(QStringLiteral("uiscalingY"), m_uiScalingY);

    // Languages and the on-screen keyboard.
    m_translator = new Translator(this);
    // Before the settings pick the language: an update's tables are the ones used.
    m_translator->loadInstalledTables(KrtPaths::path(QStringLiteral("/home/user/languages")));
    m_languageModel = new LanguageModel(m_translator);
    m_vki = new VirtualKeyInput(m_engine);
    publish(QStringLiteral("languagesModelNew"), m_languageModel);
    publish(QStringLiteral("tro"), m_translator);
    publish(QStringLiteral("vki"), m_vki);

    // CAN.
    m_canThread = new CanThread(static_cast<QObject *>(nullptr));
    m_canbusManager = new CanbusManager(m_canThread, m_idConnectorValue, nullptr);
    m_canbusManager->setObjectName(QStringLiteral("cbm"));
    m_canbusManager->setParent(this);
    m_canbusManager->set_canId(primary ? 1 : 2);

    // Sounds.
    m_soundManager = new SoundManager(nullptr);
    m_soundManager->setObjectName(QStringLiteral("soundManager"));
    m_soundManager->setParent(this);
    m_soundManager->start();
    m_startedMachines << QStringLiteral("soundManager");
    wire(CabinetWiring::Group::Core);

    // Probes.
    const bool ignoreTp = ProgramOptions::hasFlag(arguments, QStringLiteral("-ignoreTpErrors"));
    for (int i = 0; i < m_numOfTempProbes; ++i) {
        auto *p = new TempProbeStateManager(this);
        p->setObjectName(QStringLiteral("tpsm_%1").arg(i));
        p->set_tpNumber(i);
        if (ignoreTp)
            p->set_ignoreErrorsFlag(true);
        p->start();
        m_probeList << p;
    }

    // RS-485.
    openRs485();
    wire(CabinetWiring::Group::Port);

    // Simulated boards.
    m_mioSimulator = new MasterIOSimuilator(1, 131, this);
    m_mioSimulator->setObjectName(QStringLiteral("MasterIO_simulator"));
    m_mioSimulator->set_perChanelTemps(m_tempHandling == 1 || m_cabinetConfiguration == SYSTEM_CONFIG_LINEAR20);
    m_nfcSim1 = new NfcReaderSimulator(2, 70, this);
    m_nfcSim1->setObjectName(QStringLiteral("nfcSim1"));
    m_nfcSim2 = new NfcReaderSimulator(3, 70, this);
    m_nfcSim2->setObjectName(QStringLiteral("nfcSim2"));

    // Modbus master.
    m_modbusMaster = new QModbusMaster(m_modbusPort, this);
    m_modbusMaster->setObjectName(QStringLiteral("mbm"));
    m_modbusMaster->slaveStatusDataInit(1, true);
    m_modbusMaster->slaveStatusDataInit(2, false);
    m_modbusMaster->slaveStatusDataInit(3, false);
    wire(CabinetWiring::Group::Modbus);
    createNetworkUpdater();

    // Error controller, holding log, settings.
    m_errorController = new KrtErrorControllerT(this, this);
    m_errorController->setObjectName(QStringLiteral("krtErrorController"));
    publish(QStringLiteral("krtErrorController"), m_errorController);
    setUpBoardErrorPolling();
    wire(CabinetWiring::Group::Errors);
    m_haccpController = new HaccpController(this);
    m_haccpController->setObjectName(QStringLiteral("haccpController"));
    m_haccpController->setLocalTimeSource([this](const QDateTime &t) {
        QDateTime copy = t;
        return adjustToLocalDateTime(copy);
    });
    publish(QStringLiteral("haccpController"), m_haccpController);

    CabinetProfile profile;
    profile.customerId = m_customerId;
    profile.iAmMaster = m_iAmMaster;
    profile.hasSecondaryDisplay = m_hasSecondaryDisplay;
    profile.hasMirrorDisplay = m_hasMirrorDisplay;
    profile.isConfigured = m_isConfigured;
    profile.isIndividualDpSelectable = m_isIndividualDpSelectable;
    profile.timerDecrementEnable = m_timerDecrementEnable;
    profile.powerSourceChoice = m_powerSourceChoice;
    profile.powerSource = m_powerSource;
    profile.maxCurrent = m_maxCurrent;
    profile.bottomHeaterResistance = m_bottomHeaterResistance;
    profile.topHeaterResistance = m_topHeaterResistance;
    profile.bottomTempOffset = m_bottomTempOffset;
    profile.topTempOffset = m_topTempOffset;
    profile.allRequestsSimulated = (m_simulationMask & 3) != 0;
    // The personality's configuration code is what the I/O board gets in
    // register 1; the settings object keeps -1 only while not configured.
    profile.cabinetConfiguration = m_cabinetConfiguration;
    // The adapter lives as long as the process: the settings keep using it to the end.
    auto *bus = new ConfigurationManagerBusAdapter<QModbusMaster>(m_modbusMaster);
    m_configManager = new ConfigurationManager(bus, m_iAmMaster, m_idConnectorValue, profile, this);
    m_configManager->setObjectName(QStringLiteral("configManager"));
    publish(QStringLiteral("configManager"), m_configManager);
    publish(QStringLiteral("timeZonesModel"), m_configManager->timeZonesModel());

    // Screen-clean scan.
    m_screenCleanScanTimer = new QTimer(nullptr);
    m_screenCleanScanTimer->setInterval(1000);
    m_screenCleanScanTimer->setTimerType(Qt::VeryCoarseTimer); // a minutes countdown: one wake-up with the clock
    m_screenCleanCountdown = -1;
    wire(CabinetWiring::Group::ScreenClean);
    if (m_screenCleanModeEnable)
        m_screenCleanScanTimer->start();
    else
        m_screenCleanScanTimer->stop();

    m_wifiMonitor = new WifiMonitor(m_configManager, this);
    m_wifiMonitor->setObjectName(QStringLiteral("wifiMon"));

    // Simulation.
    if ((m_simulationMask & 3) && primary) {
        m_modbusMaster->set_fakeModeOn(true);
        // A restart does not make the cabinet cold: the board keeps its heat.
        const QString temps = KrtPaths::path(QStringLiteral("/root/simulatedIoTemps.txt"));
        m_mioSimulator->restoreTemps(temps);
        connect(qApp, &QCoreApplication::aboutToQuit, m_mioSimulator, [this, temps] { m_mioSimulator->saveTemps(temps); });
        // A window of its own, needed by nobody before the cabinet's screen is up.
        afterFirstFrame([this] {
            m_mioSimulator->showView();
            // Beside the cabinet's screen, below the NFC window, never over the trays.
            if (QWidget *v = m_mioSimulator->registerView())
                v->setGeometry(simulatorColumnX(), 370, 520, 430);
            keepScreenActive();
        });
    }

    // Settings.
    m_configManager->set_powerSource(m_powerSource);
    m_configManager->readConfigFile();
    m_configManager->readIotConfigFile();
    m_configManager->loadCabinetSerialModelNumbers();
    m_translator->setLanguageByString(m_configManager->get_languageId());

    // Network manager.
    m_networkManager = new SystemNetworkManager(this);
    m_networkManager->setObjectName(QStringLiteral("systemNetworkManager"));
    m_networkManager->set_configManager(m_configManager);
    publish(QStringLiteral("snm"), m_networkManager);
    wire(CabinetWiring::Group::Network);
    // Listed in its place, run from the first frame: its first state asks
    // "nmcli" for the active connections, and on the older board that
    // process's fork of the whole program came between the QML load and the
    // first frame.
    afterFirstFrame([this] { m_networkManager->start(); });
    m_startedMachines << QStringLiteral("systemNetworkManager");
    publish(QStringLiteral("cbm"), m_canbusManager);

    // Menu.
    m_menuManager = new MenuManager(this);
    m_menuManager->setObjectName(QStringLiteral("menuManager"));
    m_menuManager->set_traysPerZone(m_traysPerZone);
    m_menuManager->set_customerId(m_customerId);
    m_menuManager->setConfigurationManager(m_configManager);
    // Names, the editor's copies and the tag digests take the screen's language.
    m_menuManager->set_currentLanguage(qMax(0, m_translator->getLanguage()));
    m_menuManager->menuLoadJsonDocFile();

    // Day parts.
    m_dayPartManager = new DayPartManager(m_numberOfZones, m_traysPerZone, m_menuManager, this);
    m_dayPartManager->setObjectName(QStringLiteral("daypartManager"));
    m_dayPartManager->setCurrentLanguage(m_translator->getLanguage());
    m_dayPartManager->set_singleCol(m_singleColumnUnit);
    m_dayPartManager->set_numOfTrays(m_traysPerCabinet);
    if (productLocationMap)
        m_dayPartManager->setProductLocationMap(productLocationMap, m_productLocationMapSize);
    m_dayPartManager->dayPartsLoadJsonDocFile();
    m_dayPartManager->set_nextDayPart(m_dayPartManager->getDayPartToUse(0));

    // Start-up synchronisation.
    m_syncManager = new MasterSync(nullptr);
    m_syncManager->setObjectName(QStringLiteral("syncMgr"));
    m_syncManager->setParent(this);
    m_syncManager->set_syncNeeded(m_syncNeeded);
    m_syncManager->set_iAmMaster(m_iAmMaster);
    wire(CabinetWiring::Group::SyncEarly);

    // Zones and trays.
    HoldingConfig hc;
    hc.customerId = m_customerId;
    hc.timerDecrementEnable = m_timerDecrementEnable;
    hc.tempHandling = m_tempHandling;
    hc.hasFan = m_hasFan;
    hc.iAmMaster = m_iAmMaster;
    hc.advancedZoneOptionsEnable = m_advancedZoneOptionsEnable;
    createZones(hc);
    feedSimulatedHeaters();
    wire(CabinetWiring::Group::ZoneEarly);
    for (TrayBarSc *t : qAsConst(m_trayList))
        t->setParent(this);
    wire(CabinetWiring::Group::Tray);
    // The start's language switch came before the trays: they take it now,
    // or they would show English names until the next switch.
    for (TrayBarSc *t : qAsConst(m_trayList))
        t->languageChanged(m_translator->getLanguage());
    emit zonesModelListChanged();
    emit traysModelListChanged();

    // Quiet until the synchronisation says holding may begin.
    m_soundManager->muteAllAlarms();

    // NFC.
    m_nfcManager = new NFCmanager(m_dayPartManager, m_zoneList, m_menuManager, this);
    m_nfcManager->setObjectName(QStringLiteral("nfcManager"));
    m_nfcManager->configManager = m_configManager;
    m_nfcManager->set_cabinetAccess(nfcCabinetAccess());
    afterFirstFrame([this] { m_nfcManager->openNetworkSessionIfRequired(); });
    wire(CabinetWiring::Group::Nfc);

    // Cabinet network.
    m_krtNetwork = new KRTnetwork(m_configManager, this);
    m_holdingBroadcastTimer = newTimer(this, 5000, false);
    // A refresh of what peers keep for 21 s: it may ride the seconds counts' wake-up.
    m_holdingBroadcastTimer->setTimerType(Qt::VeryCoarseTimer);
    wire(CabinetWiring::Group::Links);
    if (primary && (m_linkedUseFirst || m_touchBasedTransfer))
        m_holdingBroadcastTimer->start();

    // I/O board.
    m_masterIoManager = new MasterIoManager(m_nfcManager, m_modbusMaster, m_canbusManager, m_idConnectorValue,
                                            m_zoneList, m_trayList, m_tempHandling, this);
    m_masterIoManager->setObjectName(QStringLiteral("masterIoManager"));
    m_masterIoManager->set_tpsmList(m_probeList);
    m_masterIoManager->set_iosyscfg(m_isConfigured ? m_fileId->get_iosystemcfg() : -1);
    m_masterIoManager->menuManager = m_menuManager;
    m_masterIoManager->configManager = m_configManager;
    m_masterIoManager->set_cabinet(masterIoCabinet());
    wire(CabinetWiring::Group::Io);

    m_remainingTimesTimer = newTimer(this, 1000, false);
    m_clockTimer = newTimer(this, 1000, false);
    // Its jobs go by the boundaries crossed, so the tick may share the seconds counts' wake-up.
    m_clockTimer->setTimerType(Qt::VeryCoarseTimer);
    wire(CabinetWiring::Group::TrayRole);
    wire(CabinetWiring::Group::ZoneLate);
    wire(CabinetWiring::Group::Can);
    wire(CabinetWiring::Group::Settings);
    // The menu was loaded before its digest was wired to the settings.
    if (!m_menuManager->productsHash().isEmpty())
        m_configManager->set_productsHashCode(m_menuManager->productsHash());
    connect(m_menuManager, &MenuManager::productsReplaced, this, &CabinetManager::refreshHoldingMenu);
    connect(m_dayPartManager, &DayPartManager::daypartsFileLoadDone, this, &CabinetManager::refreshHoldingMenu);
    connect(m_dayPartManager, &DayPartManager::newDayPartDefinition, this, &CabinetManager::refreshHoldingMenu);
    buildHolding(); // records, use-first, transfer, routing, holding log (cabinetholding.cpp)
    if (m_uiRole == 1 && m_hasMirrorDisplay)
        m_remainingTimesTimer->start();
    m_clockTimer->start();

    // Time server; context.
    if (primary) {
        m_ntpSocket = new QUdpSocket(this);
        wire(CabinetWiring::Group::Ntp);
        if (m_configManager->get_ntpOn())
            startNtpCycle();
        loadNtpServerInfo();
    }
    m_engine->setObjectName(QStringLiteral("mainQmlView"));
    publish(QStringLiteral("cabinetManager"), this);
    publish(QStringLiteral("krtnm"), m_krtNetwork);
    if (primary)
        publish(QStringLiteral("krtnm_namesModel"), m_krtNetwork->get_namesModel());
    publish(QStringLiteral("wifiMon"), m_wifiMonitor);
    publish(QStringLiteral("wifiStatsModel"), m_wifiMonitor->get_wifiStatsDataLog()->model());
    publish(QStringLiteral("wifiStatsDataLog"), m_wifiMonitor->get_wifiStatsDataLog());
    for (ZoneManager *z : qAsConst(m_zoneList))
        publish(z->objectName(), z);
    for (TrayBarSc *t : qAsConst(m_trayList))
        publish(t->objectName(), t);
    publish(QStringLiteral("productsModel"), m_menuManager->productsModel());
    publish(QStringLiteral("productsEditModel"), m_menuManager->productsEditModel());
    publish(QStringLiteral("groupsEditModel"), m_menuManager->groupsEditModel());
    publish(QStringLiteral("dayPartsEditModel"), m_menuManager->dayPartsEditModel());
    publish(QStringLiteral("timerColorsDataList"), QVariant::fromValue(m_menuManager->get_timerColorsDataList()));
    publish(QStringLiteral("menuManager"), m_menuManager);
    publish(QStringLiteral("masterIOmanager"), m_masterIoManager);
    publish(QStringLiteral("daypartManager"), m_dayPartManager);
    publish(QStringLiteral("soundManager"), m_soundManager);
    if (primary)
        publish(QStringLiteral("nfcm"), m_nfcManager);

    // Menu-tool import.
    m_cartevaProxy = new CartevaProxy(nullptr);
    m_cartevaProxy->setObjectName(QStringLiteral("cvp"));
    m_cartevaProxy->setParent(this);
    m_cartevaProxy->setDayPartManager(m_dayPartManager);
    wire(CabinetWiring::Group::Import);
    publish(QStringLiteral("cvp"), m_cartevaProxy);
    publishBoardImportModel();

    // USB drive: the mount check reads the mount table off the main thread.
    m_usbDrive = new UsbDrive(this);
    m_usbDrive->setObjectName(QStringLiteral("usbDrive"));
    m_usbDrive->setMenuManager(m_menuManager);
    m_usbDrive->setSimulatedStick(m_simulationMask & 3);
    connect(m_usbDrive, &UsbDrive::mountChecked, this, &CabinetManager::set_flashDriveMounted);
    connect(m_usbDrive, &UsbDrive::mountChecked, this, &CabinetManager::flashDriveChecked);
    connect(m_usbDrive, &UsbDrive::menuFilesImported, this, &CabinetManager::menuFilesImportFinished);
    connect(m_usbDrive, &UsbDrive::cvUpdateReloadFiles, this, &CabinetManager::cvUpdateReloadFiles);
    connect(m_usbDrive, &UsbDrive::sendFileViaCanbus, this, &CabinetManager::sendFileViaCanbus);
    connect(m_usbDrive, &UsbDrive::sendCvUpdate, this, &CabinetManager::sendCvUpdate);
    m_usbDrive->isFlashDriveMounted();

    // Settings reports for the other display (identity, versions) go to the
    // CAN manager; the link's start-up notices trigger them.
    connect(m_configManager, &ConfigurationManager::sendMultiPacketViaCanbus, this,
            [this](int senderNode, int multiId, const QByteArray &payload) { queueCan(payload, multiId, senderNode); },
            Qt::QueuedConnection);
    connect(m_configManager, &ConfigurationManager::sendConfigurationFileViaCanbus, this,
            &CabinetManager::sendFileViaCanbus, Qt::QueuedConnection);
    connect(this, &CabinetManager::slaveUiFoundChanged, m_configManager, &ConfigurationManager::slaveUiFoundChanged,
            Qt::QueuedConnection);
    connect(this, &CabinetManager::masterUiWasFound, m_configManager, &ConfigurationManager::masterUiWasFound,
            Qt::QueuedConnection);
    wire(CabinetWiring::Group::SyncLate);
    publish(QStringLiteral("syncMgr"), m_syncManager);

    // Performance data.
    if (primary) {
        m_performanceDataTimer = newTimer(this, 0, false);
        m_performanceDataTimer->setObjectName(QStringLiteral("performanceDataTimer"));
        wire(CabinetWiring::Group::Performance);
        setPerformanceDataInterval(m_configManager->get_performanceDataInterval());
    }

    m_platformInfo = new PlatformInfo(nullptr);
    publish(QStringLiteral("platformInfo"), m_platformInfo);
    m_eolTesting = new EolTesting(newCabinetEol(this), this);
    m_eolTesting->setObjectName(QStringLiteral("eolTest"));
    m_configManager->setFactoryTestActive(
        [eol = QPointer<EolTesting>(m_eolTesting)]() { return eol && eol->getEolTestActive(); });
    publish(QStringLiteral("eolTest"), m_eolTesting);

    // D-Bus; the program runs on without it.
    m_dbusAdapter = new KrtDbusAdapter(this, this);
    m_dbusAdapter->setObjectName(QStringLiteral("krtdbus"));
    m_dbusAdapter->set_iotEventType(1);
    m_dbusAdapter->set_firmwareVersion(QString::fromLatin1(kApplicationVersion));
    // A simulation on a machine without a system bus: said once, as what it is.
    const bool noBus = (m_simulationMask & 3) && !QDBusConnection::systemBus().isConnected();
    if (noBus)
        qInfo().noquote() << "simulation: no system bus; the cloud agent's D-Bus link stays off";
    else
        m_dbusRegistered = KrtDbusAdapter::publish(QDBusConnection::systemBus(), this);
    wire(CabinetWiring::Group::Dbus);

    wire(CabinetWiring::Group::Preheat);
    wire(CabinetWiring::Group::PowerOn);

    // Cloud.
    m_vesk = new KrtVesk(this);
    m_vesk->adoptSource(std::make_unique<KrtVeskCabinetSource>(this, m_configManager, m_menuManager, m_dayPartManager,
                                                               m_translator, m_masterIoManager, m_errorController));
    m_iotAdapter = new KrtIotAgentAdapter(nullptr);
    publish(QStringLiteral("krtIot"), m_iotAdapter);
    m_vesk->checkModelSerialUpdates();
    // A hold change reaches the cloud only once the holding state holds it.
    m_vesk->setSaveGate([this](std::function<void()> release) {
        if (!m_holdingRecords || !m_holdingRecords->hasPendingSave())
            return false;
        m_holdingRecords->saveNow([release](bool) { release(); });
        return true;
    });
    if (primary) {
        if (!noBus)
            m_vesk->subscribeCloudCommands(QDBusConnection::systemBus());
        wire(CabinetWiring::Group::Cloud);
    }
    wire(CabinetWiring::Group::HoldStopped);
    wire(CabinetWiring::Group::WifiState);
    wire(CabinetWiring::Group::Haccp);

    // Tracers before the machines start, so their first entries are written.
    int traceIndex = -1;
    const QStringList traceNames = ProgramOptions::traceNames(arguments, &traceIndex);
    if (traceIndex > 0) {
        qDebug() << "Arguments" << arguments << traceIndex;
        qDebug() << "objects to trace: " << traceNames;
        StateTracer::attachTracers(this, traceNames);
    }

    startMachines(arguments);

    m_configManager->readConfigFile();

    loadQml();

    // NFC simulator view.
    if ((m_simulationMask & 4) && primary && m_nfcEnabled)
        afterFirstFrame([this] { showNfcSimulatorView(); });

    // Powered minutes.
    if (primary) {
        QFile f(KrtPaths::path(QStringLiteral("/root/pluggedInMinutes.txt")));
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) {
                qInfo() << "Unable to open the file pluggedInMinutes.txt";
            } else {
                bool ok = false;
                const int v = QString::fromUtf8(f.readAll()).trimmed().toInt(&ok, 10);
                set_pluggedInMinutes(ok ? v : 0);
            }
        }
    }

    // It lists the interfaces and runs "route" (a fork of the whole
    // program): nothing the first frame shows.
    afterFirstFrame([this] { m_configManager->reLoadNetworkDeviceConfig(); });
    refreshHoldingMenu();

    int made = 0, missing = 0;
    for (const CabinetWiring::Result &r : qAsConst(m_wiring)) {
        made += r.made;
        missing += !r.available;
    }
    qInfo().noquote() << QStringLiteral("cabinet ready: uiRole %1, primary %2, %3 zones, %4 trays, %5 connections (%6 missing members)")
                             .arg(m_uiRole).arg(primary).arg(m_zoneList.size()).arg(m_trayList.size()).arg(made).arg(missing);
    qInfo().noquote() << "context properties:" << m_contextNames.join(QLatin1Char(','));
    qInfo().noquote() << "machines started:" << m_startedMachines.join(QLatin1Char(','));
}

// A simulation run without a pty at the device path: said once, as what it is.
bool CabinetManager::simulationWithoutLine(const QString &device) const
{
    if (!(m_simulationMask & 3) || QFileInfo::exists(device))
        return false;
    qInfo().noquote() << QStringLiteral("simulation: no RS-485 line (%1 absent); the simulated I/O and NFC boards "
                                        "answer every request in-process")
                             .arg(device);
    return true;
}

void CabinetManager::createZones(const HoldingConfig &config)
{
    for (int i = 0; i < m_zones2handle; ++i) {
        const int zn = m_zones2handleStart + i;
        auto *z = new ZoneManager(zn, m_traysPerZone, m_dayPartManager, m_tempHandling, m_tempLayout, m_mirrorDisplay,
                                  config, this);
        z->setObjectName(QStringLiteral("zone%1").arg(zn));
        z->set_tempRangeErrorDisable(m_tempRangeErrorDisable);
        connectZoneInputs(z);
        m_zoneList << z;
        const QList<TrayBarSc *> trays = z->get_traysList();
        for (TrayBarSc *t : trays) {
            if (m_trayList.size() >= kMaxTrays) {
                // The per-bin records and flags end at kMaxTrays.
                qWarning().noquote() << QStringLiteral("zone %1: tray beyond %2 left out").arg(zn).arg(kMaxTrays);
                continue;
            }
            m_trayList << t;
        }
    }
}

// The display sends one set-point per averaged zone (a product's lower
// temperature); the board's top heater runs to the upper one. The simulated
// board is told the spread, so its zones reach the products' hold temperature.
void CabinetManager::feedSimulatedHeaters()
{
    if (!m_iAmMaster || m_mioSimulator->get_perChanelTemps())
        return;
    for (ZoneManager *z : qAsConst(m_zoneList)) {
        connect(z, &ZoneManager::targetTempsListChanged, this, [this, z] {
            const QList<int> t = z->get_targetTempsList();
            const int ioZone = zoneMap.value(z->get_zoneNumber(), -1);
            if (ioZone >= 0 && t.size() >= 2)
                m_mioSimulator->setZoneTopOffset(ioZone, qMax(0, t.at(1) - t.at(0)));
        });
    }
}

QObject *CabinetManager::wiringObject(const QString &key) const
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const char *keys[] = {"app", "engine", "cabinetManager", "cbm", "vki", "soundManager", "nfcSimView",
                              "listenPort", "mbm", "mioSim", "nfcSim1", "nfcSim2", "translator",
                              "krtErrorController", "configManager", "screenCleanTimer", "clockTimer",
                              "userInteractionTimer", "linkRecoveryTimer", "holdingBroadcastTimer",
                              "remainingTimesTimer", "performanceDataTimer", "snm", "menuManager",
                              "daypartManager", "syncMgr", "nfcManager", "krtnm", "wifiMon", "masterIoManager",
                              "cvp", "krtdbus", "krtVesk", "haccpController"};
        for (int i = 0; i < int(sizeof keys / sizeof *keys); ++i)
            h.insert(QString::fromLatin1(keys[i]), i);
        return h;
    }();
    QObject *const objs[] = {QCoreApplication::instance(), m_engine.data(), const_cast<CabinetManager *>(this),
                             m_canbusManager, m_vki.data(), m_soundManager, m_nfcSimView, m_slaveUiPort,
                             m_modbusMaster, m_mioSimulator, m_nfcSim1, m_nfcSim2, m_translator, m_errorController,
                             m_configManager, m_screenCleanScanTimer, m_clockTimer, m_userInteractionTimer,
                             m_linkRecoveryTimer, m_holdingBroadcastTimer, m_remainingTimesTimer,
                             m_performanceDataTimer, m_networkManager, m_menuManager, m_dayPartManager,
                             m_syncManager, m_nfcManager, m_krtNetwork, m_wifiMonitor, m_masterIoManager,
                             m_cartevaProxy, m_dbusAdapter, m_vesk, m_haccpController};
    const int i = index.value(key, -1);
    return i < 0 ? nullptr : objs[i];
}

CabinetWiring::Facts CabinetManager::wiringFacts() const
{
    CabinetWiring::Facts f;
    f.iAmMaster = m_iAmMaster;
    f.uiRole = m_uiRole;
    f.hasMirrorDisplay = m_hasMirrorDisplay;
    f.hasSecondaryDisplay = m_hasSecondaryDisplay;
    f.nfcEnabled = m_nfcEnabled;
    f.hasFan = m_hasFan;
    f.haccpEnabled = m_haccpEnabled;
    f.linkedUseFirst = m_linkedUseFirst;
    f.touchBasedTransfer = m_touchBasedTransfer;
    f.advancedZoneOptionsEnable = m_advancedZoneOptionsEnable;
    f.customerId = m_customerId;
    f.modbusPortOpened = m_openedPort && m_openedPort == m_modbusPort;
    f.listenPortOpened = m_openedPort && m_openedPort == m_slaveUiPort;
    f.nfcSimView = m_nfcSimView != nullptr;
    return f;
}

void CabinetManager::wire(CabinetWiring::Group group)
{
    const CabinetWiring::Facts facts = wiringFacts();
    const QVector<CabinetWiring::Row> &rows = CabinetWiring::rows();
    for (int r = 0; r < rows.size(); ++r) {
        const CabinetWiring::Row &row = rows.at(r);
        if (row.group != group || !CabinetWiring::holds(row.cond, facts))
            continue;
        const QString sk = QString::fromLatin1(row.sender), rk = QString::fromLatin1(row.receiver);
        auto many = [this](const QString &k, QList<QObject *> *out) {
            if (k == QLatin1String("zone"))
                for (ZoneManager *z : m_zoneList) *out << z;
            else if (k == QLatin1String("tray"))
                for (TrayBarSc *t : m_trayList) *out << t;
            else if (k == QLatin1String("tpsm"))
                for (TempProbeStateManager *p : m_probeList) *out << p;
            else if (QObject *o = wiringObject(k))
                *out << o;
        };
        QList<QObject *> senders, receivers;
        many(sk, &senders);
        many(rk, &receivers);
        // The table's texts are normalised already (its test checks), and a
        // row wires every tray or zone alike: each is looked up once a class.
        const QMetaObject *smo = nullptr, *omo = nullptr;
        int si = -1, oi = -1;
        for (QObject *s : qAsConst(senders)) {
            if (s->metaObject() != smo) {
                smo = s->metaObject();
                si = smo->indexOfSignal(row.signal);
            }
            for (QObject *o : qAsConst(receivers)) {
                CabinetWiring::Result res;
                res.row = r;
                res.sender = s->objectName().isEmpty() ? sk : s->objectName();
                res.receiver = o->objectName().isEmpty() ? rk : o->objectName();
                if (o->metaObject() != omo) {
                    omo = o->metaObject();
                    oi = row.toSignal ? omo->indexOfSignal(row.slot) : omo->indexOfMethod(row.slot);
                }
                if (si < 0 || oi < 0) {
                    res.available = false;
                    qWarning().noquote() << QStringLiteral("wiring: %1::%2 or %3::%4 missing")
                                                .arg(sk, QString::fromLatin1(row.signal), rk, QString::fromLatin1(row.slot));
                } else {
                    // By the methods just found (the text form would look both up again),
                    // unless only their type names tell the arguments match (a typedef).
                    const QMetaMethod sm = smo->method(si), om = omo->method(oi);
                    if (QMetaObject::checkConnectArgs(sm, om)) {
                        res.made = bool(QObject::connect(s, sm, o, om, row.type));
                    } else {
                        const QByteArray sigCode = QByteArray("2") + row.signal;
                        const QByteArray slotCode = QByteArray(row.toSignal ? "2" : "1") + row.slot;
                        res.made = bool(QObject::connect(s, sigCode.constData(), o, slotCode.constData(), row.type));
                    }
                }
                m_wiring << res;
            }
        }
    }
}

void CabinetManager::publish(const QString &name, QObject *object)
{
    m_engine->rootContext()->setContextProperty(name, object);
    m_contextNames << name;
}

void CabinetManager::publish(const QString &name, const QVariant &value)
{
    m_engine->rootContext()->setContextProperty(name, value);
    m_contextNames << name;
}

// "-simPan=BIN:PRODUCT:TRAY" (simulation only): a pan in the simulated
// readers, as if dragged there in the NFC simulator window, so a cabinet run
// without a screen (tests, scripts) holds tagged pans. A pan the restored
// records hold in that bin has lain there through the power cut; any other
// is put in once the readers' start-up scans have settled, as a pan placed
// by hand after start-up, and so starts its hold.
void CabinetManager::placeSimulatedPans(const QStringList &arguments)
{
    static const QRegularExpression re(QStringLiteral("^-simPan=(\\d{1,2}):(\\d{1,3}):(\\d{1,10})$"));
    QList<QPair<int, QPair<int, quint32>>> pans;
    for (int i = 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(QLatin1String("-simPan=")))
            continue;
        const QRegularExpressionMatch m = re.match(arguments.at(i));
        bool ok = m.hasMatch();
        const int bin = m.captured(1).toInt(), pid = m.captured(2).toInt();
        const qulonglong tid = m.captured(3).toULongLong();
        ok = ok && bin < m_traysPerCabinet && pid <= 0xff && tid <= 0x7fffffffULL;
        if (!ok) {
            qWarning().noquote() << "simulation: option refused (bin below" << m_traysPerCabinet
                                 << ", product 0-255, tray id 0-2147483647):" << arguments.at(i);
            continue;
        }
        pans.append({bin, {pid, quint32(tid)}});
    }
    if (pans.isEmpty())
        return;
    auto place = [this](const QList<QPair<int, QPair<int, quint32>>> &list, const char *how) {
        for (const auto &p : list) {
            setBinToTray(p.first, p.second.first, int(p.second.second));
            qInfo().noquote() << QStringLiteral("simulation: pan %1:%2 placed on bin %3%4")
                                     .arg(p.second.first).arg(p.second.second).arg(p.first).arg(QLatin1String(how));
        }
    };
    // Decided once the saved tag records are back (the restoration, before any scan).
    connect(m_syncManager, &MasterSync::doHoldRestorationSignal, this, [this, pans, place] {
        QList<QPair<int, QPair<int, quint32>>> later, before;
        for (const auto &p : pans) {
            const NfcTagItem2 *rec = m_nfcManager->viewTagInfo2(simulatedTagUid(p.second.first, int(p.second.second)));
            constexpr quint8 Released = 4;
            (rec && rec->getPosition() == p.first && rec->getHoldStatus() != Released ? before : later) << p;
        }
        place(before, " (lying there since before the start)");
        if (later.isEmpty())
            return;
        if (m_masterIoManager->tagScansSettled())
            place(later, "");
        else
            connect(m_masterIoManager, &MasterIoManager::tagReadsSettled, this, [place, later] { place(later, ""); });
    });
}

void CabinetManager::startMachines(const QStringList &arguments)
{
    auto started = [this](QObject *o) { m_startedMachines << o->objectName(); };
    for (ZoneManager *z : qAsConst(m_zoneList)) {
        const int zn = z->get_zoneNumber();
        if (zn >= m_zones2handleStart && zn < m_zones2handleStart + m_zones2handle) {
            z->start();
            started(z);
        }
    }
    if (m_orientationId != UIID_BAD_ID && !m_mirrorDisplay) {
        for (TrayBarSc *t : qAsConst(m_trayList)) {
            t->start();
            started(t);
        }
    }
    // The NFC start (startNfcSubSystem to nfcReadingStart) is a row of the
    // traffic plan: connected once, with the start-up synchronisation's rows.
    if (m_isConfigured) {
        m_canbusManager->start();
        started(m_canbusManager);
    }
    if (m_iAmMaster) {
        m_mioSimulator->start();
        started(m_mioSimulator);
        if (m_nfcEnabled) {
            m_nfcSim1->start();
            m_nfcSim2->start();
            started(m_nfcSim1);
            started(m_nfcSim2);
            if (m_simulationMask & 4)
                placeSimulatedPans(arguments);
        }
        m_modbusMaster->start();
        started(m_modbusMaster);
        m_masterIoManager->start();
        started(m_masterIoManager);
        // Listed in its place, run from the first frame: its first check
        // starts "iwconfig", whose fork costs the older board milliseconds
        // that the first frame need not wait for.
        afterFirstFrame([this] { m_wifiMonitor->start(); });
        started(m_wifiMonitor);
        m_configManager->start();
        started(m_configManager);
        emit m_errorController->call_startSm();
        m_startedMachines << QStringLiteral("krtErrorController");
    }
    if (ProgramOptions::hasFlag(arguments, QStringLiteral("-logmodbus")))
        m_modbusMaster->logDataEnable();
    m_syncManager->start();
    started(m_syncManager);
    if ((KrtBoard::EolOnUnconfiguredDisplay && !m_isConfigured) || m_iAmMaster) {
        m_eolTesting->start();
        started(m_eolTesting);
    }
    removeOldBackups();
}

void CabinetManager::loadQml()
{
    // The types are registered (buildSystem, before the engine).
    if (m_shellPreload) {
        const QStringList failed = m_shellPreload->finish();
        if (!failed.isEmpty())
            qWarning().noquote() << "shell preload: compiled again at the load:" << failed.join(QLatin1Char(','));
        delete m_shellPreload;
        m_shellPreload = nullptr;
    }
    // KRT_SHELL_QML, for tests only: a shell of their own, one that fails as a whole.
    const QString shell = qEnvironmentVariableIsSet("KRT_SHELL_QML") ? qEnvironmentVariable("KRT_SHELL_QML")
                                                                      : QString::fromLatin1(kMainQml);
    qInfo().noquote() << QStringLiteral("loading %1").arg(shell);
    m_engine->load(shell.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(shell) : QUrl(shell));
    const QList<QObject *> roots = m_engine->rootObjects();
    if (roots.isEmpty() || !roots.first()) {
        // The managers, links and timers hold, poll and save without a
        // screen: a broken shell must not stop the food's timers.
        qWarning().noquote() << QStringLiteral("%1 failed to load; no user interface, the cabinet goes on without it")
                                    .arg(shell);
        runAfterFirstFrame();
        return;
    }
    m_qmlLoaded = true;
    // Start-up time is judged by this line (boot to a usable screen).
    if (auto *window = qobject_cast<QQuickWindow *>(roots.first())) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(window, &QQuickWindow::frameSwapped, this, [this, once]() {
            // With a render thread (X with OpenGL) the signal arrives queued:
            // a second frame may be waiting already when the first disconnects.
            if (!*once)
                return;
            QObject::disconnect(*once);
            *once = QMetaObject::Connection();
            qInfo() << "first frame shown";
            // Start-up is timed by this line's arrival: out now, not after
            // the work that waits for the first frame.
            KrtLog::flush();
            // Out of the frame's delivery, so the waiting windows never delay it.
            QTimer::singleShot(0, this, &CabinetManager::runAfterFirstFrame);
        });
    } else {
        runAfterFirstFrame();
    }
    if (m_vki)
        m_vki->setParent(roots.first());
    roots.first()->setProperty("applicationVersion", QString::fromLatin1(kApplicationVersion));
}

void CabinetManager::showNfcSimulatorView()
{
    // On the shell's engine: one JS heap and type cache instead of two. The
    // view must then go before the engine, whose deletion is already queued
    // when the quit notice reaches this connection.
    m_nfcSimView = new QQuickView(m_engine, nullptr);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        delete m_nfcSimView;
        m_nfcSimView = nullptr;
    });
    // The shell's context already has it; setting it again would re-run every binding on it.
    if (m_nfcSimView->rootContext()->contextProperty(QStringLiteral("cabinetManager")).value<QObject *>() != this)
        m_nfcSimView->rootContext()->setContextProperty(QStringLiteral("cabinetManager"), this);
    m_nfcSimView->setSource(QUrl(QStringLiteral("qrc:///qml/simulation/KrtNfcSim.qml")));
    m_nfcSimView->setPosition(simulatorColumnX(), 0);
    m_nfcSimView->show();
    keepScreenActive();
    wire(CabinetWiring::Group::NfcSimView);
}

// Where no window manager decides (VNC, offscreen), a window shown last takes
// the keyboard: a simulator window shown after the cabinet's screen would get
// every key, the on-screen keypad's too, and the focused field none.
void CabinetManager::keepScreenActive()
{
    if (!m_qmlLoaded)
        return;
    if (auto *screen = qobject_cast<QWindow *>(m_engine->rootObjects().value(0)))
        screen->requestActivate();
}

void CabinetManager::afterFirstFrame(const std::function<void()> &step)
{
    if (m_firstFrameShown)
        step();
    else
        m_afterFirstFrame << step;
}

void CabinetManager::runAfterFirstFrame()
{
    m_firstFrameShown = true;
    // The shell's hidden screens and dialogs, before anything else waits on them.
    if (m_qmlLoaded)
        QMetaObject::invokeMethod(m_engine->rootObjects().first(), "makeOverlays");
    const QList<std::function<void()>> steps = m_afterFirstFrame;
    m_afterFirstFrame.clear();
    for (const auto &step : steps)
        step();
}

bool CabinetManager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: // a touch panel delivers touches, not mouse presses
        // A touched window takes the keyboard, as a window manager would give it.
        if (auto *window = qobject_cast<QWindow *>(watched); window && event->type() != QEvent::KeyPress) {
            if (window != QGuiApplication::focusWindow() && !(window->flags() & Qt::WindowDoesNotAcceptFocus))
                window->requestActivate();
        }
        if (m_userInteractionTimer) {
            m_userInteractionTimer->stop();
            m_userInteractionTimer->start();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CabinetManager::userInteractionTimerTO()
{
    if (m_eolTesting && m_eolTesting->getEolTestStarted())
        return;
    emit noUserInteraction();
}

void CabinetManager::cleanBeforeExit()
{
    if (!m_openedPort)
        return;
    qInfo().noquote() << QStringLiteral("closing %1").arg(m_openedPort->objectName());
    m_openedPort->close();
    m_openedPort->deleteLater();
    if (m_openedPort == m_modbusPort)
        m_modbusPort = nullptr;
    else
        m_slaveUiPort = nullptr;
    m_openedPort = nullptr;
}

QList<QObject *> CabinetManager::get_zonesModelList() const
{
    QList<QObject *> l;
    for (ZoneManager *z : m_zoneList)
        l << z;
    return l;
}

QList<QObject *> CabinetManager::get_traysModelList() const
{
    QList<QObject *> l;
    for (TrayBarSc *t : m_trayList)
        l << t;
    return l;
}

void CabinetManager::refreshHoldingMenu()
{
    if (!m_menuManager || !m_dayPartManager)
        return;
    HoldingMenu menu;
    RoleItemModel *model = m_menuManager->productsModel();
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int r = 0; r < model->rowCount(); ++r) {
        QVariantMap row;
        const QModelIndex ix = model->index(r, 0);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            row.insert(QString::fromLatin1(it.value()), model->data(ix, it.key()));
        HoldingProduct p = HoldingProduct::fromRowMap(row);
        p.timerForeColor = m_menuManager->getProductTimerForeColor(p.timerColor);
        menu.rows << p;
    }
    if (menu.rows.isEmpty() || menu.rows.first().id != 0) {
        HoldingProduct empty;
        empty.id = 0;
        empty.name.clear();
        menu.rows.prepend(empty);
    }
    for (int dp = 0; dp < DayPartManager::MaxDayParts; ++dp) {
        QVector<int> bins(m_tiList.size(), 0);
        for (int b = 0; b < bins.size(); ++b)
            bins[b] = m_dayPartManager->getProdIdOnBin(dp, b);
        menu.dayParts << bins;
    }
    for (ZoneManager *z : qAsConst(m_zoneList))
        z->set_holdingMenu(menu);
}

// Simulator windows stand right of the cabinet's screen (a wider VNC screen in scripts/run).
int CabinetManager::simulatorColumnX() const
{
    return qRound(800 * m_uiScalingX);
}
