// What the factory end-of-line test reads from and drives in the cabinet.
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "eoltesting.h"
#include "krterrorcontrollert.h"
#include "masteriomanager.h"
#include "mastersync.h"
#include "soundmanager.h"

#include <QVariant>

// Adapts a CabinetManager to the EolCabinet interface, so the caller needs to know only that
// interface. It keeps no state but the manager pointer: calls go straight to the manager, or
// through cfg() and io() to its configuration and I/O managers. Those two are looked up on every
// call and may be null; queries then return a fallback value, and commands meant for them do
// nothing.
class CabinetEol : public EolCabinet
{
public:
    explicit CabinetEol(CabinetManager *cab) : m(cab) {}

    bool isConfigured() const override { return m->get_isConfigured(); }
    int numberOfRows() const override { return m->get_numberOfRows(); }
    int zonesPerRow() const override { return m->get_zonesPerRow(); }
    int traysPerZone() const override { return m->get_traysPerZone(); }
    bool singleColumnUnit() const override { return m->get_singleColumnUnit(); }
    int numberOfZones() const override { return m->get_numberOfZones(); }
    int traysPerCabinet() const override { return m->get_traysPerCabinet(); }
    bool hasOtherDisplay() const override { return m->get_hasSecondaryDisplay() || m->get_hasMirrorDisplay(); }
    bool nfcEnabled() const override { return m->get_nfcEnabled(); }
    int orientationId() const override { return m->get_orientationId(); }
    int numIOBoards() const override { return m->get_numIOBoards(); }
    int numOfNfcBoards() const override { return io() ? io()->get_numOfNfcBoards() : 0; }

    bool wifiEnabled() const override { return cfg() && cfg()->get_wifiEnabled(); }
    QString wifiIpAddr() const override { return cfg() ? cfg()->get_wifiIpAddr() : QString(); }
    QString wifiBroadcast() const override { return cfg() ? cfg()->get_wifiBroadcast() : QString(); }
    // The setting is looked up by its Qt property name. An unknown name gives an empty string,
    // just as a null configuration manager does.
    QString settingText(const char *name) const override
    {
        return cfg() ? cfg()->property(name).toString() : QString();
    }
    void setSerialNumber(const QString &value) override
    {
        if (cfg())
            cfg()->set_serialNumber(value);
    }
    void setModelNumber(const QString &value) override
    {
        if (cfg())
            cfg()->set_modelNumber(value);
    }
    void saveIdentity(std::function<void(bool)> done) override
    {
        if (!cfg()) {
            // Without a configuration manager the callback runs at once, before this method
            // returns; otherwise it is handed on to the save.
            done(false);
            return;
        }
        cfg()->saveCabinetSerialModelNumbers(std::move(done));
    }

    void allHeaters(bool on) override
    {
        if (io())
            io()->eolTempTestAllHeaters(on);
    }
    bool singleHeater(int zoneIndex, int heaterIndex) override
    {
        // False can mean that there is no I/O manager as well as that the call itself returned
        // false.
        return io() && io()->eolTempTestSingleHeater(zoneIndex, heaterIndex);
    }
    QString tempErrorDescription(int zoneIndex, int heaterIndex) override
    {
        return io() ? io()->eolGetTempErrorDescription(zoneIndex, heaterIndex) : QStringLiteral("NO ERROR");
    }
    int actualTemp(int zoneIndex, int heaterIndex) override
    {
        return io() ? io()->eolGetActualTemp(zoneIndex, heaterIndex) : -1;
    }
    void restoreTargets() override
    {
        if (io()) {
            // Raises the I/O manager's own signal from outside; whatever is connected to it does
            // the work.
            emit io()->ttSendRequestSignal();
            if (m->get_hasFan())
                io()->sendAllFanTargetsRequest();
        }
        // Runs even without an I/O manager, since the hold temperatures are restated through the
        // cabinet manager.
        m->reStateTraysHoldTemps();
    }
    quint64 tagUidAtBin(int bin) const override
    {
        // The range check must come before the cast: uchar would wrap bin 256 to 0 and -1 to 255,
        // giving another bin's tag.
        return io() && bin >= 0 && bin < 256 ? io()->get_previousUID(uchar(bin)) : 0;
    }
    bool ioLinkFailed() const override
    {
        // One failure of the three is enough. A null controller or I/O manager counts as no
        // failure.
        return (m->m_errorController && m->m_errorController->get_sibLinkBroken())
            || (io() && (io()->getIoCommErrorDetected() || io()->getNfcErrorDetected()));
    }
    bool canLinkBroken() const override { return m->m_syncManager && m->m_syncManager->get_canLinkBroken(); }

    void sendScreenTestStart() override { m->sendScreenTestStart(); }
    void sendScreenTestStop() override { m->sendScreenTestStop(); }
    void sendRfIdTestStart() override { m->sendRfIdTestStart(); }
    void sendSystemInfoTestStart() override { m->sendSystemInfoTestStart(); }
    void playWarningAlarm() override
    {
        if (m->m_soundManager)
            m->m_soundManager->playWarningAlarm();
    }

private:
    ConfigurationManager *cfg() const { return m->m_configManager; }
    MasterIoManager *io() const { return m->m_masterIoManager; }
    CabinetManager *m;
};

// The caller owns the returned object, and cab must be non-null and outlive it, because the
// adapter uses the pointer unchecked.
EolCabinet *newCabinetEol(CabinetManager *cab) { return new CabinetEol(cab); }
