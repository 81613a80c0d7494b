#pragma once
#include <QObject>

// The IoT agent's side of the cabinet; the main view reads its system-backup
// state. The agent messages and commands come with the agent adapter work.
class KrtIotAgentAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool systemBackupActive READ get_systemBackupActive WRITE set_systemBackupActive NOTIFY systemBackupActiveChanged)
    Q_PROPERTY(bool forcedPackageActive READ get_forcedPackageActive WRITE set_forcedPackageActive NOTIFY forcedPackageActiveChanged)
    Q_PROPERTY(int systemBackupProgress READ get_systemBackupProgress WRITE set_systemBackupProgress NOTIFY systemBackupProgressChanged)
public:
    explicit KrtIotAgentAdapter(QObject *parent = nullptr);
    ~KrtIotAgentAdapter() override;

    bool get_systemBackupActive() const { return m_systemBackupActive; }
    bool get_forcedPackageActive() const { return m_forcedPackageActive; }
    int get_systemBackupProgress() const { return m_systemBackupProgress; }

public slots:
    void set_systemBackupActive(bool value);
    void set_forcedPackageActive(bool value);
    void set_systemBackupProgress(int value);

signals:
    void systemBackupActiveChanged(bool value);
    void forcedPackageActiveChanged(bool value);
    void systemBackupProgressChanged(int value);

private:
    bool m_systemBackupActive = false;
    bool m_forcedPackageActive = false;
    int m_systemBackupProgress = 0;
};
