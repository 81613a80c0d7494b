/*
 * Gives QML a timer whose running state is kept here, while a repeating KrtTimer only delivers the
 * time-outs. fired() reads m_repeat at each time-out, so a change of repeat takes effect without a
 * restart.
 */
#include "shelltimer.h"
#include "krtclock.h"

ShellTimer::ShellTimer(QObject *parent) : QObject(parent), m_timer(new KrtTimer(this))
{
    m_timer->setInterval(m_interval);
    connect(m_timer, &KrtTimer::timeout, this, &ShellTimer::fired);
}

ShellTimer::~ShellTimer() = default;

void ShellTimer::set_interval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    m_timer->setInterval(ms);
    // A running timer begins a full new interval from now.
    if (m_running)
        m_timer->start();
    emit intervalChanged(ms);
}

void ShellTimer::set_repeat(bool r)
{
    if (r == m_repeat)
        return;
    m_repeat = r;
    emit repeatChanged(r);
}

void ShellTimer::set_running(bool r)
{
    if (r == m_running)
        return;
    m_running = r;
    if (r) {
        m_timer->setSingleShot(false);
        m_timer->start(m_interval);
    } else {
        m_timer->stop();
    }
    emit runningChanged(r);
}

void ShellTimer::restart()
{
    m_timer->stop();
    // Starts the count again without a runningChanged, as running does not change.
    if (m_running) {
        m_timer->start(m_interval);
        return;
    }
    set_running(true);
}

void ShellTimer::fired()
{
    // Single-shot ends before the handler runs, so a handler may restart it.
    if (!m_repeat) {
        m_timer->stop();
        m_running = false;
        emit runningChanged(false);
    }
    emit triggered();
}
