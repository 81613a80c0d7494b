#pragma once
// The day-part store: for each of up to 10 day parts the product or group
// every bin holds, the day parts' names in every language, the day parts in
// use and the one selected for the cabinet. Owns "dayParts.json".
#include "cartevatags.h"
#include "qz7statemachine.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class KrtFileSaver;
class MenuManager;

class DayPartManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int partOfDay READ get_partOfDay WRITE set_partOfDay NOTIFY partOfDayChanged)
    Q_PROPERTY(int nextDayPart READ get_nextDayPart WRITE set_nextDayPart NOTIFY nextDayPartChanged)
    Q_PROPERTY(bool singleCol READ get_singleCol WRITE set_singleCol NOTIFY singleColChanged)
    Q_PROPERTY(int numOfTrays READ get_numOfTrays WRITE set_numOfTrays NOTIFY numOfTraysChanged)
    Q_PROPERTY(int traysPerZone READ get_traysPerZone WRITE set_traysPerZone NOTIFY traysPerZoneChanged)
    Q_PROPERTY(int numberOfZones READ get_numberOfZones WRITE set_numberOfZones NOTIFY numberOfZonesChanged)
public:
    enum PartOfDayEnum { PARTDAY_UNDEFINED = -1, PARTDAY_MORNING = 0, PARTDAY_EVENING = 1 };
    Q_ENUM(PartOfDayEnum)

    static constexpr int MaxDayParts = 10;
    static constexpr int MaxBins = 20;
    static constexpr int NumLanguages = 15;
    static constexpr int ToolPositions = 20;       // positions of a menu-tool layout
    static constexpr int DayPartsFileTransferId = 13; // CAN file id of "dayParts.json"
    static constexpr int DayPartsChangedMessage = 58; // CAN single message
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    DayPartManager(int numberOfZones, int traysPerZone, MenuManager *menu = nullptr, QObject *parent = nullptr);
    ~DayPartManager() override;

    static QString dayPartsFilePath(); // "/root/dayParts.json" through KrtPaths
    static QString legacyFilePath(const QString &name);

    // The cabinet's map from bin to menu-tool position; a cabinet may have none.
    void setProductLocationMap(const QList<int> &map);
    void setProductLocationMap(const int *map, int size);
    QList<int> productLocationMap() const { return m_map; }
    // True when every bin of the cabinet has a map entry inside the tool's
    // layout; the imports refuse to place anything otherwise.
    bool canPlaceMenuLayouts(QString *why = nullptr) const;
    // Every check the JSON layout import makes (version, layout array, count,
    // and with the member, placement), for an importer that must refuse
    // before any store takes part of the menu.
    static bool checkJsonMenuLayoutDocument(const QJsonObject &menuDoc, QString *why = nullptr);
    bool checkJsonMenuLayouts(const QJsonObject &menuDoc, QString *why = nullptr) const;
    MenuManager *menuManager() const { return m_menu; }

    // The language of getDayPartName and the change notice: the translator's,
    // set before its change notice reaches the screens that ask for names.
    Q_INVOKABLE void setCurrentLanguage(int language) { m_language = language; }
    int currentLanguage() const;

    // Structure check of a "dayParts.json" image (version, layout array, count).
    static bool checkDayPartsDocument(const QByteArray &data, QString *error = nullptr);

    KrtFileSaver *fileSaver() const { return m_saver; }
    bool isSaving() const;
    QList<int> dayPartsInUse() const { return m_inUse; }

    int get_partOfDay() const { return m_partOfDay; }
    int get_nextDayPart() const { return m_nextDayPart; }
    bool get_singleCol() const { return m_singleCol; }
    int get_numOfTrays() const { return m_numOfTrays; }
    int get_traysPerZone() const { return m_traysPerZone; }
    int get_numberOfZones() const { return m_numberOfZones; }

public slots:
    void set_partOfDay(int value);
    void set_nextDayPart(int value); // emits on every call
    void set_singleCol(bool value);
    void set_numOfTrays(int value);
    void set_traysPerZone(int value);
    void set_numberOfZones(int value);

    int getProdIdOnBin(int dp, int bin) const;
    int dayPartGetProductId(int dayPart, int zone, int panIndex) const;
    int dayPartEditGetProductId(int dayPart, int zone, int panIndex) const;
    void dayPartEditSetProductId(int dayPart, int zone, int panIndex, int prodId);
    void dayPartEditInitialize();
    void dayPartEditSave();
    // "Save changes?" of the menu editor: the menu edit copy, then the day-part
    // edit copy; menuEditsSaved follows once both files are really written.
    void saveMenuEdits();
    void deleteProductGroupFromDayParts(int pgid);
    int getDayPartsCount() const { return m_count; }
    QString getDayPartName(int dayPartIndex) const;
    QString getDayPartName(int language, int dayPartIndex) const;
    int getDayPartsToUseCount() const { return m_inUse.size(); }
    int getDayPartToUse(int index) const;
    int getDayPartToUseIndex(int dayPart) const;
    bool getDayPartIsUsed(int dayPart) const;
    void resetIsUsedDayPart();
    void setIsUsedDayPart(int index, bool isUsed);
    void saveDayPartsUsed();
    void loadDefaultDayPart();
    void buildNotifyDayPartChange(int dp);

    // "dayParts.json"
    bool dayPartsLoadJsonDocFile();
    QByteArray dayPartsInfoToJson() const;
    bool saveDayPartFileJson();
    void saveNewDayPartsToJson();

    // Menu-tool imports, placed through the product-location map.
    bool processCartevaDayPart(DayPart_t data, int idx);
    bool processCartevaJsonDayParts(QString cvMenuDoc);

    // Legacy morning/evening text files.
    bool readDayPartFile(QString dayPartFilename, int j);
    bool saveDayPartFile(QString dayPartFilename, QString content);
    void readDayPartFiles();

signals:
    void daypartsFileLoadDone();
    void newDayPartDefinition(int dpNumber);
    void reloadDaypartsInUse();
    void notifyDayPartChange(QString timeStamp, QString prevDaypart, QString newDaypart);
    // After a completed save: send the file to the other display (file 13),
    // then tell it to reload (single message 58).
    void sendDayPartsFileViaCanbus(QString filePath, int fileTxfrId);
    void sendCvUpdateDayparts();
    // Outcome of each write of "dayParts.json" (after the move and sync).
    void dayPartsSaveFinished(bool ok, QString error);
    // Outcome of a menu-tool layout import (JSON, or the save that ends a
    // binary one): false when refused, else the result of its save.
    void dayPartsImportDone(bool result);
    // Outcome of saveMenuEdits: true only when both files were written.
    void menuEditsSaved(bool ok);

    void partOfDayChanged(int value);
    void nextDayPartChanged(int value);
    void singleColChanged(bool value);
    void numOfTraysChanged(int value);
    void traysPerZoneChanged(int value);
    void numberOfZonesChanged(int value);

private:
    using Grid = int[MaxDayParts][MaxBins];
    void clearGrid(Grid &g);
    void readNames(int dayPart, const QJsonObject &names);
    void finishLoad();
    int binOf(int zone, int panIndex) const;
    void startSave(bool import, std::function<void(bool, const QString &)> done = {});

    Grid m_layout;
    Grid m_editLayout;
    QString m_names[MaxDayParts][NumLanguages];
    QList<int> m_map;
    QList<int> m_inUse;
    int m_count = 2;
    int m_partOfDay = 0;
    int m_nextDayPart = 0;
    bool m_singleCol = false;
    int m_numOfTrays = MaxBins;
    int m_traysPerZone;
    int m_numberOfZones;
    int m_language = 0;
    MenuManager *m_menu;
    KrtFileSaver *m_saver;
    int m_importResultsDue = 0; // import saves just finished, reported after the save notice
};
