#pragma once
// The USB flash drive: whether the system has mounted it at "/media/sda1",
// and the copy of the menu and day-part files from it. This code never mounts
// or unmounts anything.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class MenuManager;

class UsbDrive : public QObject
{
    Q_OBJECT
public:
    static constexpr int MenuFileTransferId = 11;
    static constexpr int DayPartsFileTransferId = 13;
    static constexpr qint64 MaxMenuFileSize = 4 * 1024 * 1024;

    explicit UsbDrive(QObject *parent = nullptr);

    static QString mountPoint();        // "/media/sda1" through KrtPaths
    static QString readFlashDrivePath(); // the same with the trailing "/"
    // The kernel's mount table; a test points it at a file of its own.
    void setMountTablePath(const QString &path) { m_mountTable = path; }
    QString mountTablePath() const { return m_mountTable; }
    // In simulation the folder "/media/sda1" of the data root is the stick:
    // plugged in while it exists, no mount needed.
    void setSimulatedStick(bool on) { m_simulatedStick = on; }

    // True when a line of `table` (the "mountinfo" or the "mounts" layout)
    // mounts exactly `mountPoint`; "/media/sda10" is not "/media/sda1".
    static bool mountTableHasMountPoint(const QByteArray &table, const QString &mountPoint);

    // The menu store whose start-up loader judges an imported "menu.json";
    // without one no menu file is taken.
    void setMenuManager(MenuManager *menu);

public slots:
    // Reads the mount table off the main thread; the answer comes as
    // mountChecked(). Never blocks the caller.
    void isFlashDriveMounted();
    // Copies "menu.json" and "dayParts.json" from the drive to "/root/" on
    // the file thread, each only when the loader that reads it at start takes
    // it, in one step (temporary file, then rename). Returns at once; the
    // reload and the sending follow, then menuFilesImported.
    bool importMenuFiles();

signals:
    void mountChecked(bool mounted);
    // The owners of the menu, day-part and settings files reload them.
    void cvUpdateReloadFiles();
    void sendFileViaCanbus(QString filePath, int fileTxfrId);
    void sendCvUpdate();
    // End of an import: whether any file replaced the cabinet's own.
    void menuFilesImported(bool imported);

private:
    void installMenuFiles(const QList<QByteArray> &read, const QList<bool> &present);

    QString m_mountTable;
    bool m_simulatedStick = false;
    QPointer<MenuManager> m_menu;
};
