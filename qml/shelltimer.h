#pragma once
#include <QObject>
#include <QtQml/qqml.h>

class KrtTimer;

// A QML timer on the time seam, so the shell's time-outs (inactivity
// questions, lock count, flashes) can be driven by the test clock.
class ShellTimer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShellTimer)
    Q_PROPERTY(int interval READ get_interval WRITE set_interval NOTIFY intervalChanged)
    Q_PROPERTY(bool repeat READ get_repeat WRITE set_repeat NOTIFY repeatChanged)
    Q_PROPERTY(bool running READ get_running WRITE set_running NOTIFY runningChanged)
public:
    explicit ShellTimer(QObject *parent = nullptr);
    ~ShellTimer() override;

    int get_interval() const { return m_interval; }
    void set_interval(int ms);
    bool get_repeat() const { return m_repeat; }
    void set_repeat(bool r);
    bool get_running() const { return m_running; }
    void set_running(bool r);

    Q_INVOKABLE void start() { set_running(true); }
    Q_INVOKABLE void stop() { set_running(false); }
    Q_INVOKABLE void restart();

signals:
    void intervalChanged(int value);
    void repeatChanged(bool value);
    void runningChanged(bool value);
    void triggered();

private:
    void fired();
    KrtTimer *m_timer;
    int m_interval = 1000;
    bool m_repeat = false;
    bool m_running = false;
};
