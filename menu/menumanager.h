#pragma once
// The menu store: every product and product group of the cabinet, one row
// each in `productsModel`, and every lookup the trays, tags and screens make.
#include "cartevatags.h"
#include "qz7statemachine.h"
#include "roleitemmodel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <functional>

class ConfigurationManager;
class KrtFileSaver;
class QStandardItem;
class TimerColorsData;

class MenuManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int traysPerZone READ get_traysPerZone WRITE set_traysPerZone NOTIFY traysPerZoneChanged)
    Q_PROPERTY(int customerId READ get_customerId WRITE set_customerId NOTIFY customerIdChanged)
    Q_PROPERTY(int currentLanguage READ get_currentLanguage WRITE set_currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QList<QObject *> timerColorsDataList READ get_timerColorsDataList CONSTANT)
public:
    enum ProductRole {
        IdRole = Qt::UserRole + 1, // 257
        NameRole,
        AbreviationRole,
        Abreviation8Role,
        HoldTimeRole,
        WarningTimeRole,
        LowerTempRole,
        UpperTempRole,
        LidTypeRole,
        LidAbRole,
        BottomTypeRole,
        PanSizeRole,
        ProductImageRole,
        GroupIdRole,
        ProductListRole,
        DefaultRole,
        TargetFanSpeedRole,
        ResetTimeRole,
        NamesListRole,
        PanSizeXRole,
        TimerColorRole,
        FlexEligibleRole, // 278
    };
    Q_ENUM(ProductRole)

    static constexpr int NumLanguages = 15;
    static constexpr int CustomerIdZor = 3;
    static constexpr int MenuFileTransferId = 11;  // CAN file id of "menu.json"
    static constexpr int ProductsChangedMessage = 57; // CAN single message
    static constexpr int TimerColorCount = 81;
    // Limits of the menu editor.
    static constexpr int MaxEditItems = 100;      // products and groups together
    static constexpr int MaxGroupMembers = 8;
    static constexpr int NewGroupIdBase = 0x40000000;
    static constexpr int MaxNameLength = 32;
    static constexpr int MinEditTempF = 90, MaxEditTempF = 275;
    static constexpr int MinEditTempC = 32, MaxEditTempC = 135;
    static constexpr int MinHoldSeconds = 360, MaxHoldSeconds = 15300;
    static constexpr int MinWarningSeconds = 60;
    static constexpr int MaxResetSeconds = 3599;
    static constexpr int MinFanPercent = 50, MaxFanPercent = 100;

    // Outcome of the product dialog's checks, in the order the dialog reports them.
    enum ProductEditCheck {
        ProductEditValid = 0,
        ProductEditBadHoldTime,
        ProductEditBadWarningTime,
        ProductEditBadName,
        ProductEditBadResetTime,
        ProductEditBadTemp,
        ProductEditBadFanSpeed,
    };
    Q_ENUM(ProductEditCheck)
    enum GroupEditCheck { GroupEditValid = 0, GroupEditNoMembers, GroupEditBadName };
    Q_ENUM(GroupEditCheck)

    explicit MenuManager(QObject *parent = nullptr);
    ~MenuManager() override;

    static QHash<int, QByteArray> productRoleNames();
    static const QStringList &languageKeys(); // "eng_USA" ... "jpn", by language id

    RoleItemModel *productsModel() const { return m_products; }
    RoleItemModel *productsEditModel() const { return m_productsEdit; }
    RoleItemModel *groupsEditModel() const { return m_groupsEdit; }
    RoleItemModel *dayPartsEditModel() const { return m_dayPartsEdit; }
    const QList<TimerColorsData *> &timerColors() const { return m_palette; }
    QList<QObject *> get_timerColorsDataList() const;
    KrtFileSaver *fileSaver() const { return m_saver; }

    int get_traysPerZone() const { return m_traysPerZone; }
    int get_customerId() const { return m_customerId; }
    int get_currentLanguage() const { return m_currentLanguage; }

    static QString menuFilePath();     // "/root/menu.json" through KrtPaths
    static QString legacyListPath();   // "/root/productsList.txt"
    static QString defaultMenuResource() { return QStringLiteral(":/defaultMenu.json"); }
    static QString defaultListResource() { return QStringLiteral(":/productsDefaultList.txt"); }

    // True while a save of "menu.json" is written or queued.
    bool isSaving() const;
    // The bytes the product digests are taken over (see getProductMd5): the
    // product's own `name`, so the digest is the same whatever language the
    // screen shows. With `inCurrentLanguage` the name the screen shows now,
    // which is what cabinets of the older release digest.
    QByteArray productDigestInput(int productId, bool inCurrentLanguage = false) const;
    // A digest another cabinet or a tag gives for the product is taken when it
    // is either form.
    bool productDigestAccepted(int productId, quint32 crc) const;
    // Structure and version check of a JSON menu document, for whoever has to
    // tell the user before the (queued) import runs.
    // Also refuses products and groups whose numbers cannot be right;
    // `badVersion` tells a refused "menuVersion" from the other refusals.
    // Where the cloud dialect (`iotType`) is read from at a save.
    void setConfigurationManager(ConfigurationManager *cm) { m_config = cm; }
    // saveEditModel that calls `done` once "menu.json" is really written (or failed).
    void saveEditModel(std::function<void(bool ok)> done);

    static bool checkJsonMenuDocument(const QByteArray &doc, QString *error = nullptr, bool *badVersion = nullptr);
    // Whether "menu.json" of these bytes may replace the stored one: the
    // loader's own checks with no row refused (nothing kept); `source` names
    // it in the log lines.
    bool checkMenuFile(const QByteArray &data, const QString &source) const;

public slots:
    void set_traysPerZone(int value);
    void set_customerId(int value);
    void set_currentLanguage(int value);
    // The menu editor's copies of the products and groups, rebuilt from the live menu.
    void initializeEditDataModels();

    // ---- product edit copy
    int saveProductEdit(int pid, QVariant name, int holdTime, int warningTime, int lowerTemp, int upperTemp,
                        int resetTime, QString lidType, QString bottomType, QString panSizeX, int fanSpeed,
                        QVariant timerColor, bool flexEligible);
    void deleteProductFromEdit(int row);
    bool checkProductInGroups(int pid, int lowerTemp, int upperTemp, QString lidType, QString panSizeX,
                              int fanSpeed) const;
    void removeProductFromGroups(int pid, int lowerTemp, int upperTemp, QString lidType, QString panSizeX);
    void sortProductEditModel();
    int getProductEditRowCount() const;
    QVariant getProductEditId(int row) const;
    QVariant getProductEditName(int row) const;
    QVariant getProductEditNameList(int row) const;
    QVariant getProductEditHoldTime(int row) const;
    QVariant getProductEditWarningTime(int row) const;
    QVariant getProductEditLowerTemp(int row) const;
    QVariant getProductEditUpperTemp(int row) const;
    QVariant getProductEditFanSpeed(int row) const;
    QVariant getProductEditLidType(int row) const;
    QVariant getProductEditBottomType(int row) const;
    QVariant getProductEditPanSize(int row) const;
    QVariant getProductEditPanSizeX(int row) const;
    QVariant getProductEditResetTime(int row) const;
    QVariant getProductEditTimerColor(int row) const;
    QVariant getProductEditFlexEligible(int row) const;
    QVariant getGroupEditProductIndex(int id) const;
    void saveEditModel();
    // The editor's value checks; the dialogs only show the outcome.
    // "hh:mm:ss" to seconds; -1 when not complete or a field is out of range.
    int editTimeSeconds(const QString &hhmmss) const;
    int checkProductEdit(QVariant name, int holdTime, int warningTime, int lowerTemp, int upperTemp, int resetTime,
                         int fanSpeed, bool hasFan) const;
    int checkGroupEdit(int gid, QVariant name) const;
    bool canAddEditItem() const; // fewer than MaxEditItems products and groups

    // ---- group edit copy
    int addNewEditGroup();
    void groupEditAddProduct(int gid, int productId);
    void groupEditRemoveProduct(int gid, int index);
    void groupEditSetDefaultProd(int gid, int prodIndex);
    void saveGroupEdit(int gid, QVariant name, int defaultIndex);
    void deleteGroupFromEdit(int row);
    bool groupEditIsEmptyGroup(int index) const;
    void sortGroupEditModel();
    int getGroupEditRowCount() const;
    QVariant getGroupEditIndex(int id) const;
    QVariant getGroupEditProductGroupId(int row) const;
    QVariant getGroupEditId(int row) const;
    QVariant getGroupEditName(int row) const;
    QVariant getGroupEditNameList(int row) const;
    QVariant getGroupEditLowerTemp(int row) const;
    QVariant getGroupEditUpperTemp(int row) const;
    QVariant getGroupEditLidType(int row) const;
    QVariant getGroupEditPanSize(int row) const;
    QVariant getGroupEditPanSizeX(int row) const;
    QVariant getGroupEditFanSpeed(int row) const;
    QVariant getGroupEditGroupPList(int row) const;
    QVariant getGroupEditGroupsDefault(int row) const;
    // Size of a pan fraction in bins for this cabinet (1.5: a half-size pan of three).
    double panFractionBins(const QString &panSizeX) const;
    // The pick lists' filter: whether a row with these values may be picked.
    // `filter` holds lowerTemp, upperTemp (texts, empty for none), panSize
    // (bins, 0 none), fit (bool), lidType, fanSpeed (0 none), tempRange, hasFan.
    bool editFilterAccepts(const QVariantMap &filter, int id, int lowerTemp, int upperTemp, const QString &panSizeX,
                           const QString &lidType, int fanSpeed) const;

    // ---- day-part pick list
    void initializeDayPartEditModel();
    QVariant dayPartEditGetName(int productId) const;
    QVariant dayPartEditGetPanSize(int productId) const;
    QVariant dayPartEditGetPanSizeX(int productId) const;
    QVariant dayPartEditGetFanSpeed(int productId) const;
    QVariant dayPartEditGetLowerTemp(int productId) const;
    QVariant dayPartEditGetUpperTemp(int productId) const;
    QVariant dayPartModelGetId(int row) const;
    QVariant dayPartModelGetGroupId(int row) const;
    QVariant dayPartModelGetName(int row) const;
    QVariant dayPartModelGetTimerColor(int row) const;
    QVariant dayPartModelGetFlexEligible(int row) const;
    QVariant dayPartModelGetHoldTime(int row) const;
    QVariant dayPartModelGetWarningTime(int row) const;
    QVariant dayPartModelGetLowerTemp(int row) const;
    QVariant dayPartModelGetUpperTemp(int row) const;
    QVariant dayPartModelGetFanSpeed(int row) const;
    QVariant dayPartModelGetResetTime(int row) const;
    QVariant dayPartModelGetLidType(int row) const;
    QVariant dayPartModelGetBottomType(int row) const;
    QVariant dayPartModelGetPanSize(int row) const;
    QVariant dayPartModelGetPanSizeX(int row) const;
    QVariant dayPartModelGetGroupPList(int row) const;
    QVariant dayPartModelGetGroupDefault(int row) const;
    // Zone rules of the day-part pages. `zone` is the zone's bin entries
    // (maps with pid, lt, ut, ps, fs), in tray order.
    double zoneSpaceAvailable(const QVariantList &zone, int bin, int zoneIndex, bool singleBinZone,
                              int zonesPerRow) const;
    // Bins of the zone (indices) whose assignment of `pid` no longer fits the new values.
    QVariantList dayPartBinsToDrop(const QVariantList &zone, int pid, int lowerTemp, int upperTemp, int panSize,
                                   const QString &panSizeX, int fanSpeed, int zoneIndex, bool singleBinZone,
                                   int zonesPerRow, bool hasFan) const;

    int getRowCount() const;
    QVariant getProductId(int row) const;
    QVariant getProductAbreviation(int row) const;
    QVariant getProductAbreviation8(int row) const;
    QVariant getProductLidAb(int row) const;
    QVariant getProductHoldTime(int row) const;
    QVariant getProductWarningTime(int row) const;
    QVariant getProductLowerTemp(int row) const;
    QVariant getProductUpperTemp(int row) const;
    QVariant getProductLidType(int row) const;
    QVariant getProductBottomType(int row) const;
    QVariant getProductPanSize(int row) const;
    QVariant getProductPanSizeX(int row) const;
    QVariant getProductResetTime(int row) const;
    QVariant getProductFlexEligible(int row) const;
    QVariant getProductGroupId(int row) const;
    QVariant getProductTimerColor(int row) const;
    QVariant getProductTargetFanSpeed(int row) const;
    QVariant getProductGroupPList(int groupId) const;
    QVariant getProductGroupsDefault(int groupId) const;
    int getProductIndex(int id) const;
    int getProductEditIndex(int id) const;
    QVariant getProductName(int productId) const;
    QVariant getProductName(int languageId, int productId) const;
    QString getProductTimerForeColor(const QString &backColor) const;
    QByteArray getProductMd5(int productId) const;
    quint32 getProductCrc32(int productId) const;
    QString convertPanSizeToPanFraction(int panSize) const;
    int convertPanFractionToPanSize(const QString &fraction) const;
    void processChangedItem(QStandardItem *item);

    // "menu.json"
    bool menuLoadJsonDocFile();
    QByteArray menuDataModelToJson() const;
    // The digest last announced by productsMD5 (empty before the first load).
    QString productsHash() const { return m_announcedHash; }
    bool saveProductsMenuJson();
    QStringList readNameTranslationsFromJson(const QJsonObject &names) const;
    QJsonObject setNameListToJson(const QStringList &names) const;

    // legacy "productsList.txt" and the imports
    bool loadProductsMenu();
    bool processCartevaProductsList(const QList<Product_t> &list);
    bool processCartevaJsonProducts(const QString &cvMenuDoc);

signals:
    void notifyMenuUpdated(QString timeStamp, int method, bool result);
    void reloadProductsFile();
    // Asks the owner of the CAN link to send the file to the other display
    // (file 11) ...
    void sendProductsFileViaCanbus(QString filePath, int fileTxfrId);
    // ... and then single message 57 (products file changed).
    void sendCvUpdateProducts();
    void productsMD5(QString value);
    void notifyCloudUpdateDone(QString timeStamp, bool result);
    // Outcome of each write of "menu.json" (after the move and sync).
    void menuSaveFinished(bool ok, QString error);
    // Outcome of an import slot: false when refused, else the result of the
    // save that wrote the imported menu (after menuSaveFinished).
    void productsImportDone(bool result);
    // The rows of `productsModel` were replaced (load, reload or import): the
    // trays' copy of the menu must follow.
    void productsReplaced();

    void traysPerZoneChanged(int value);
    void customerIdChanged(int value);
    void currentLanguageChanged(int value);

private:
    QStandardItem *row(int r) const;
    QVariant roleAt(int r, int role) const;
    void replaceProducts(const QList<QStandardItem *> &rows);
    // productsMD5 with the digest of the products as stored, when it changed.
    void announceProductsHash();
    // Rows of a menu file; a product or group with a value out of range is
    // refused (logged, counted in `refused`) and the others kept.
    bool menuRowsFromJson(const QByteArray &data, const QString &source, QList<QStandardItem *> *rows,
                          int *refused = nullptr) const;
    void onSaved(const QString &path, bool ok, const QString &error);
    void startSave(bool import, std::function<void(bool, const QString &)> done = {});
    // Null (logged) for a row with a value out of range.
    QStandardItem *productFromJson(const QJsonObject &o, bool import, int language) const;
    QStandardItem *groupFromJson(const QJsonObject &o, bool import, int language) const;
    void applyZoneSplits(QStandardItem *item, const QJsonValue &v, bool import) const;
    int editIdInUse(int id) const;
    int groupRowOf(int gid) const;
    void storeGroupDefault(QStandardItem *g, QStringList list, int removedIndex);

    RoleItemModel *m_products;
    RoleItemModel *m_productsEdit;
    RoleItemModel *m_groupsEdit;
    RoleItemModel *m_dayPartsEdit;
    QList<TimerColorsData *> m_palette;
    KrtFileSaver *m_saver;
    ConfigurationManager *m_config = nullptr;
    QSet<QString> m_savePaths;
    int m_traysPerZone = 2;
    int m_customerId = 0;
    int m_currentLanguage = 0;
    QString m_announcedHash;
    bool m_migrating = false;
    int m_importResultsDue = 0; // import saves just finished, reported after the save notice
};
