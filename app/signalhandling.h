#pragma once
#include <QObject>

class QSocketNotifier;

// Process signals: SIGTERM, SIGINT and SIGHUP end the event loop through a
// self-pipe (the handler only writes one byte); crash signals keep their
// default action so a crash stays a crash; SIGPIPE and the other
// notification signals are ignored.
class SignalHandling : public QObject
{
    Q_OBJECT
public:
    explicit SignalHandling(QObject *parent = nullptr);
    ~SignalHandling() override;
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
};
