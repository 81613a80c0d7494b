#include "krtiotagentadapter.h"

KrtIotAgentAdapter::KrtIotAgentAdapter(QObject *parent) : QObject(parent) {}

KrtIotAgentAdapter::~KrtIotAgentAdapter() = default;

void KrtIotAgentAdapter::set_systemBackupActive(bool value)
{
    if (value == m_systemBackupActive)
        return;
    m_systemBackupActive = value;
    emit systemBackupActiveChanged(value);
}

void KrtIotAgentAdapter::set_forcedPackageActive(bool value)
{
    if (value == m_forcedPackageActive)
        return;
    m_forcedPackageActive = value;
    emit forcedPackageActiveChanged(value);
}

void KrtIotAgentAdapter::set_systemBackupProgress(int value)
{
    if (value == m_systemBackupProgress)
        return;
    m_systemBackupProgress = value;
    emit systemBackupProgressChanged(value);
}
