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
    // The bytes the product digests are taken over (see getProductMd5).
    QByteArray productDigestInput(int productId) const;
    // Structure and version check of a JSON menu document, for whoever has to
    // tell the user before the (queued) import runs.
    // Also refuses products and groups whose numbers cannot be right;
    // `badVersion` tells a refused "menuVersion" from the other refusals.
    static bool checkJsonMenuDocument(const QByteArray &doc, QString *error = nullptr, bool *badVersion = nullptr);
    // Whether "menu.json" of these bytes would load at start (the loader's
    // own checks, nothing kept); `source` names it in the log lines.
    bool checkMenuFile(const QByteArray &data, const QString &source) const;

public slots:
    void set_traysPerZone(int value);
    void set_customerId(int value);
    void set_currentLanguage(int value);
    // The menu editor's copies of the products and groups, rebuilt from the live menu.
    void initializeEditDataModels();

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
    bool menuRowsFromJson(const QByteArray &data, const QString &source, QList<QStandardItem *> *rows) const;
    void onSaved(const QString &path, bool ok, const QString &error);
    void startSave(bool import);
    QStandardItem *productFromJson(const QJsonObject &o, bool import, int language) const;
    QStandardItem *groupFromJson(const QJsonObject &o, bool import, int language) const;
    void applyZoneSplits(QStandardItem *item, const QJsonValue &v, bool import) const;

    RoleItemModel *m_products;
    RoleItemModel *m_productsEdit;
    RoleItemModel *m_groupsEdit;
    RoleItemModel *m_dayPartsEdit;
    QList<TimerColorsData *> m_palette;
    KrtFileSaver *m_saver;
    QSet<QString> m_savePaths;
    int m_traysPerZone = 2;
    int m_customerId = 0;
    int m_currentLanguage = 0;
    bool m_migrating = false;
    int m_importResultsDue = 0; // import saves just finished, reported after the save notice
};
