#pragma once
#include <QObject>

class QSocketNotifier;

// Process signals: SIGTERM ends the event loop through a self-pipe (the
// handler only writes one byte). SIGINT and SIGHUP are caught the same way
// and only logged, so a terminal hang-up or a stray Ctrl-C never stops a
// cabinet; a simulation run at a developer's terminal stops on Ctrl-C.
// Crash signals keep their default action so a crash stays a crash; SIGPIPE
// and the other notification signals are ignored.
class SignalHandling : public QObject
{
    Q_OBJECT
public:
    explicit SignalHandling(bool interruptStops = false, QObject *parent = nullptr);
    ~SignalHandling() override;
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
    bool m_interruptStops = false;
};
