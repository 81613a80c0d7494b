/*
 * Plays the cabinet in memory: queries are answered from public fields that a test fills in, and
 * cabinet actions are logged as text in calls. Tag records live in registry, and the lookups hand
 * out pointers into it, so edits by the code under test are visible to the test. Hold starts and
 * stops are also posted to bridge if one is set, and reach it only once the event loop runs.
 */
#pragma once
#include "fakesource.h"
#include "krtclock.h"
#include "krtvesk.h"
#include "nfctagitem2.h"

#include <QMetaObject>
#include <QStringList>

// The fake cabinet with a tag registry and the cabinet's hold actions. The
// cabinet's hold notices come back to the bridge queued, as they are wired.
class HoldingSource : public FakeSource
{
public:
    bool nfc = true;
    bool panMessages = true;
    QMap<int, int> panSizes;
    QMap<int, qint64> mismatchPans;
    QMap<int, QString> mismatchIds;
    // Pointers and references from tagRecord, tagRecords and addTag point in here; removing a uid
    // leaves those to its record dangling.
    QMap<quint64, NfcTagItem2> registry;
    QMap<QString, QList<NfcTagItem2>> others;
    QStringList calls; // the cabinet actions in order
    int saves = 0;
    KrtVesk *bridge = nullptr;

    // A uid already present is replaced. The bin is stored in 8 bits, so keep it within 0 to 255.
    NfcTagItem2 &addTag(quint64 uid, int bin, const QString &batch = QString())
    {
        NfcTagItem2 t;
        t.setUid(uid);
        t.setPosition(quint8(bin));
        t.setBatchId(batch);
        registry.insert(uid, t);
        return registry[uid];
    }

    bool nfcEnabled() const override { return nfc; }
    bool panMessagesEnable() const override { return panMessages; }
    // A bin without an entry counts as size 1.
    int panSizeOfBin(int bin) const override { return panSizes.value(bin, 1); }
    qint64 misMatchedPanId(int bin) const override { return mismatchPans.value(bin); }
    QString misMatchId(int bin) const override { return mismatchIds.value(bin); }
    NfcTagItem2 *tagRecord(quint64 uid) const override
    {
        auto it = registry.find(uid);
        return it == registry.end() ? nullptr : const_cast<NfcTagItem2 *>(&it.value());
    }
    QList<NfcTagItem2 *> tagRecords() const override
    {
        QList<NfcTagItem2 *> out;
        for (auto it = registry.begin(); it != registry.end(); ++it)
            out << const_cast<NfcTagItem2 *>(&it.value());
        return out;
    }
    void saveTags() override { ++saves; }
    bool releaseTag(quint64 uid) override
    {
        // Logged in hex before the lookup, so an unknown uid still leaves an entry, for example
        // "release 1a" for 26, though the result is false.
        calls << QStringLiteral("release %1").arg(uid, 0, 16);
        NfcTagItem2 *t = tagRecord(uid);
        if (!t)
            return false;
        t->setHoldStatus(4);
        t->setActivationTimeStamp(KrtClock::instance()->wallMs());
        return true;
    }
    void removeTagAndStopTimer(quint64 uid) override
    {
        calls << QStringLiteral("remove %1").arg(uid, 0, 16);
        registry.remove(uid);
    }
    void setOthersHoldingList(const QString &serial, const QList<NfcTagItem2> &records) override
    {
        others.insert(serial, records);
    }
    void startBinTimer(int bin, int seconds, quint64 uid) override
    {
        calls << QStringLiteral("start %1 %2 %3").arg(bin).arg(seconds).arg(uid, 0, 16);
    }
    void stopBinTimer(int bin) override { calls << QStringLiteral("stop %1").arg(bin); }
    void holdStarted(int bin, quint64 uid, const QString &method) override
    {
        calls << QStringLiteral("holdStarted %1 %2 %3").arg(bin).arg(uid, 0, 16).arg(method);
        if (!bridge)
            return;
        // Rounds milliseconds to the nearest second: 1499 gives 1, 1500 gives 2.
        const QString stamp = QString::number((KrtClock::instance()->wallMs() + 500) / 1000);
        const QString name = productNameNow(productOnTray(bin));
        KrtVesk *b = bridge;
        // Stamp and name are fixed now and copied into the lambda, so later changes don't alter
        // the notice. With b as context, Qt drops the call if the bridge is destroyed first.
        QMetaObject::invokeMethod(
            b, [=] { b->handle_event_holdStart(stamp, name, QString::number(uid, 16), bin, method); },
            Qt::QueuedConnection);
    }
    void holdStopped(const QString &timeStamp, const QString &product, const QString &panId, int bin,
                     const QString &method, int remaining) override
    {
        calls << QStringLiteral("holdStopped %1 %2 %3 %4 %5 %6").arg(timeStamp, product, panId).arg(bin).arg(method).arg(remaining);
        if (!bridge)
            return;
        KrtVesk *b = bridge;
        QMetaObject::invokeMethod(
            b, [=] { b->handle_event_holdStop(timeStamp, product, panId, bin, method, remaining); },
            Qt::QueuedConnection);
    }
};
