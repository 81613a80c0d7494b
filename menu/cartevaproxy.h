#pragma once
// Import of menus made with the PC menu tool: lists the importable files of
// the USB stick or of the preloaded menus, imports the one the user picks,
// and at start-up imports by itself a menu an update left in "updates/menu/".
#include "cartevafilereader.h"
#include "cartevatags.h"
#include "krtboard.h"
#include "krtproperty.h"
#include "qz7statemachine.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DayPartManager;
class MenuManager;

class CartevaProxy : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool cvImportFound READ get_cvImportFound WRITE set_cvImportFound NOTIFY cvImportFoundChanged)
    Q_PROPERTY(QString updateMenuTimeStamp READ get_updateMenuTimeStamp WRITE set_updateMenuTimeStamp NOTIFY updateMenuTimeStampChanged)
    Q_PROPERTY(QString cvImportFilename READ get_cvImportFilename WRITE set_cvImportFilename NOTIFY cvImportFilenameChanged)
    Q_PROPERTY(QString cvImportDir READ get_cvImportDir WRITE set_cvImportDir NOTIFY cvImportDirChanged)
    Q_PROPERTY(bool upDirPossible READ get_upDirPossible WRITE set_upDirPossible NOTIFY upDirPossibleChanged)
    Q_PROPERTY(QStringList dirContent READ get_dirContent WRITE set_dirContent NOTIFY dirContentChanged)
    Q_PROPERTY(int numOfFiles READ get_numOfFiles WRITE set_numOfFiles NOTIFY numOfFilesChanged)
public:
    static constexpr qint64 MaxJsonMenuSize = 4 * 1024 * 1024;

    explicit CartevaProxy(QObject *parent = nullptr);
    ~CartevaProxy() override;

    static QString usbImportDir() { return QStringLiteral("/media/sda1/"); }
    static QString localImportDir() { return QStringLiteral("/root/preloadedMenus/"); }
    static QString updateMenuDir() { return QStringLiteral("/root/updates/menu/"); }
    // Importable names of a folder: plain files, no links, no hidden files,
    // ending in ".krt" or ".json", sorted by name without regard to case.
    static QStringList importableFiles(const QString &dir);
#if KRT_BOARD_OLDER
    // The import-file model the screens may be given; no code makes one.
    QObject *importFilesModel() const { return m_importFilesModel; }
#endif

    // With a day-part store attached, an import it would refuse (no or a bad
    // product-location map, too many layouts) is refused before anything
    // reaches the stores. An import handed to the stores is reported
    // ("imported" or "failed", to the screen and the cloud) only when every
    // attached store has answered with the result of its save. Without a
    // menu store of its own the proxy takes the day-part store's.
    void setDayPartManager(DayPartManager *dp);
    // Also relays the import reports to the menu store's notifyMenuUpdated
    // and notifyCloudUpdateDone, where the cloud bridge listens.
    void setMenuManager(MenuManager *menu);
    CartevaFileReader *reader() const { return m_reader; }
    // Result of the last finished import.
    bool lastImportOk() const { return m_lastImportOk; }
    // Imports handed to the stores whose saves have not all answered yet.
    int importsInFlight() const { return int(m_pending.size()); }

    bool get_cvImportFound() const { return m_cvImportFound; }
    QString get_updateMenuTimeStamp() const { return m_updateMenuTimeStamp; }
    QString get_cvImportFilename() const { return m_cvImportFilename; }
    QString get_cvImportDir() const { return m_cvImportDir; }
    bool get_upDirPossible() const { return m_upDirPossible; }
    QStringList get_dirContent() const { return m_dirContent; }
    int get_numOfFiles() const { return m_numOfFiles; }

public slots:
    // Every setter stores and emits, also when the value is unchanged.
    KRT_ALWAYS_SETTER(bool, cvImportFound)
    KRT_ALWAYS_SETTER(QString, updateMenuTimeStamp)
    KRT_ALWAYS_SETTER(QString, cvImportFilename)
    void set_cvImportDir(QString value); // always ends with "/"
    KRT_ALWAYS_SETTER(bool, upDirPossible)
    KRT_ALWAYS_SETTER(QStringList, dirContent)
    KRT_ALWAYS_SETTER(int, numOfFiles)

    void set_importSource(int sourceType);
    void getCvImportDirList();
    // Each returns false when the import is refused at once (a bad name,
    // layouts that cannot be placed); otherwise the file is read and checked
    // on the file thread and handed to the stores, and the result follows
    // with importFinished.
    bool importCartevaFile(QString filePath);
    bool importCartevaJsonFile(QString filePath);
    bool importIotAgentJsonFile(QString filePath);
    void exportCartevaFile(QString filePath);
    void sortFileModel(QString value);
    void processSlaveFoundSignal(bool value);

    void findCvFile_onEntry();
    void findCvFile_onExit();
    void checkSlaveReady_onEntry();
    void checkSlaveReady_onExit();
    void doTheImport_onEntry();
    void doTheImport_onExit();
    void doneState_onEntry();
    void doneState_onExit();
    void nothingToDo_onEntry();
    void nothingToDo_onExit();

signals:
    void cvImportFoundChanged(bool value);
    void updateMenuTimeStampChanged(QString value);
    void cvImportFilenameChanged(QString value);
    void cvImportDirChanged(QString value);
    void upDirPossibleChanged(bool value);
    void dirContentChanged(QStringList value);
    void numOfFilesChanged(int value);

    // Results of an import (the binary ones come from the file reader).
    void badHeaderCrc();
    void invalidFileVersion();
    void badConfigurationCrc();
    void badProductCrc();
    void badDaypartCrc();
    void newDayPartData(DayPart_t data, int idx);
    void saveNewDayPartsToJson();
    void newConfigData(Configuration_t data);
    void newProductsDataList(QList<Product_t> list);
    void cartevaDataImported();
    void cartevaDataImportFailed();
    void importedMenu(QString value);
    void newProductsDataJsonDoc(QString data);
    // The text of the result dialog, with the file name.
    void importResultMessage(QString text);
    // To be relayed to the menu store's signals of the same name.
    void notifyMenuUpdated(QString timeStamp, int method, bool result);
    void notifyCloudUpdateDone(QString timeStamp, bool result);

    void doCvAutoImport();
    void noCvAutoImport();
    void doneImporting();
    // End of the automatic import: whether a menu was imported; a failed
    // import leaves its files in the update folder.
    void autoImportFinished(bool imported);
    // End of every import handed to the stores, once they have saved it.
    void importFinished(bool ok);

    void askForSlaveSignal();
    void slaveFound(bool value);
    void slaveFoundSignal();
    void slaveNotFoundSignal();
    void doIotAgentImport(QString updatePath);

private:
    void showCvImportDirList(const QStringList &names);
#if KRT_BOARD_OLDER
    QObject *m_importFilesModel = nullptr;
#endif
    struct Pending
    {
        QString name;  // as shown in the result texts
        QString stamp; // time of the import, seconds since the epoch
        int method = 0;
        bool cloud = false;     // the cloud agent's import reports to the cloud only
        bool automatic = false; // ends the automatic import's "doTheImport"
        bool waitMenu = false;
        bool waitDayParts = false;
        bool ok = true;
    };
    enum Store { MenuStore, DayPartStore };

    static QString boardToLocal(const QString &boardDir);
    Pending newPending(const QString &name, bool cloud);
    void storeAnswered(Store store, bool ok);
    void settle();
    void finishImport(const Pending &p);
    // A JSON menu as read and checked on the file thread.
    struct JsonMenu
    {
        bool ok = false;
        bool badVersion = false;
        QJsonObject root;
        QByteArray indented;
    };
    int method() const { return m_autoImport ? 2 : 0; }
    bool layoutsPlaceable();
    static JsonMenu readJsonMenu(const QString &fullPath);
    bool layoutsAccepted(const JsonMenu &menu, const QString &fullPath);
    void refuse(bool badVersion, int method);
    void refusedLater(const Pending &p, bool badVersion, bool report);
    bool safeName(const QString &name) const;

    CartevaFileReader *m_reader;
    QPointer<DayPartManager> m_dayParts;
    QPointer<MenuManager> m_menu;
    QList<Pending> m_pending;
    QString m_resultName; // the file named in the result text
    bool m_autoWaiting = false;
    bool m_cvImportFound = false;
    QString m_updateMenuTimeStamp;
    QString m_cvImportFilename;
    QString m_cvImportDir;
    bool m_upDirPossible = false;
    QStringList m_dirContent;
    int m_numOfFiles = 0;
    bool m_autoImport = false;
    bool m_lastImportOk = false;
};
