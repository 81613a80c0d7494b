#pragma once
#include "qz7statemachine.h"

// Factory end-of-line test server ("eolTest"). The UDP address broadcast and
// the TCP test server come with the factory test; the application object
// needs its test-running flag and its test-start signals now.
class EolTesting : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool eolTestStarted READ getEolTestStarted WRITE set_eolTestStarted NOTIFY eolTestStartedChanged)
public:
    explicit EolTesting(QObject *parent = nullptr);
    ~EolTesting() override;

public slots:
    bool getEolTestStarted() const { return m_eolTestStarted; }
    void set_eolTestStarted(bool value);
    void startUdpbroadcast() { emit startUdpBroadcastRequest(); }

    void idle_onEntry() {}
    void idle_onExit() {}

signals:
    void eolTestStartedChanged(bool value);
    void startUdpBroadcastRequest();
    void udpBroadcastStarted();
    void systemInfoTestStart();
    void displayTestStart();
    void soundTestStart();
    void heatingTestCommand();
    void nfcTestStart();

private:
    bool m_eolTestStarted = false;
};
