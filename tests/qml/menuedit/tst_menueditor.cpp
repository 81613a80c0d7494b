// Qt Quick Test runner of the menu editor: the shell's mocks, except the menu
// and day-part stores, which are the real ones on a temporary root with
// stand-ins for the save chain's tools.
#include "daypartmanager.h"
#include "menumanager.h"
#include "shellfixture.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <memory>

// QML tests drive this rig through its invokable methods. reset() rebuilds the stores and
// publishes them again, the two changed-file checks compare the files on disk with the bytes kept
// by the last reset(), and liveBin() and liveRows() ask the stores in memory. A test can thus tell
// an edit the stores hold from one that reached the files.
class MenuRig : public QObject
{
    Q_OBJECT
public:
    explicit MenuRig(QQmlEngine *engine) : QObject(engine), m_engine(engine)
    {
        m_tools.addTool(QStringLiteral("sync"));
        m_tools.addTool(QStringLiteral("mv"), QStringLiteral("exec /bin/mv \"$@\""));
    }
    // Fresh stores on a menu of five products and one group, day part 0 of
    // which fills the first zone, for a cabinet of `zones` x `trays`.
    Q_INVOKABLE void reset(int zones, int trays, int customerId)
    {
        // The day-part store was built with a pointer to the menu store, so it goes first. On the
        // first call both are null and the deletes do nothing.
        delete m_dp;
        delete m_menu;
        m_root.reset(); // its end unsets the paths: before the next one starts
        m_root.reset(new KrtTest::TempRoot);
        // Both files must be on the new root before the stores below load them.
        m_root->write(QStringLiteral("/root/menu.json"), menuFile());
        m_root->write(QStringLiteral("/root/dayParts.json"), dayPartsFile());
        m_menu = new MenuManager(this);
        m_menu->set_traysPerZone(trays);
        m_menu->set_customerId(customerId);
        m_menu->menuLoadJsonDocFile();
        // Built on the menu store only after that store has loaded its file.
        m_dp = new DayPartManager(zones, trays, m_menu, this);
        m_dp->set_numOfTrays(zones * trays);
        m_dp->dayPartsLoadJsonDocFile();
        // The objects behind these names were deleted above, so every reset has to publish the new
        // ones. Any mock of the same name on the root context is replaced.
        QQmlContext *ctx = m_engine->rootContext();
        ctx->setContextProperty(QStringLiteral("menuManager"), m_menu);
        ctx->setContextProperty(QStringLiteral("daypartManager"), m_dp);
        ctx->setContextProperty(QStringLiteral("productsEditModel"), m_menu->productsEditModel());
        ctx->setContextProperty(QStringLiteral("groupsEditModel"), m_menu->groupsEditModel());
        ctx->setContextProperty(QStringLiteral("dayPartsEditModel"), m_menu->dayPartsEditModel());
        // Taken after both loads, so whatever loading itself may write belongs to the baseline and
        // does not count as a change.
        m_menuBefore = m_root->read(QStringLiteral("/root/menu.json"));
        m_dayPartsBefore = m_root->read(QStringLiteral("/root/dayParts.json"));
    }
    // Compares content, not time stamps: a save that writes the same bytes again counts as
    // unchanged.
    Q_INVOKABLE bool menuFileChanged() const { return m_root->read(QStringLiteral("/root/menu.json")) != m_menuBefore; }
    Q_INVOKABLE bool dayPartsFileChanged() const
    {
        return m_root->read(QStringLiteral("/root/dayParts.json")) != m_dayPartsBefore;
    }
    // The ignored bool only sets this overload apart from the static menuFile() below. This one
    // returns the text now on disk, the other builds the starting file.
    Q_INVOKABLE QString menuFile(bool) const { return QString::fromUtf8(m_root->read(QStringLiteral("/root/menu.json"))); }
    // Needs an earlier reset(), since the store pointers are null until then.
    Q_INVOKABLE int liveBin(int dayPart, int bin) const { return m_dp->getProdIdOnBin(dayPart, bin); }
    Q_INVOKABLE int liveRows() const { return m_menu->getRowCount(); }

private:
    // Puts the same text under every language key, so a test finds the name whichever language is
    // shown.
    static QJsonObject names(const QString &n)
    {
        QJsonObject o;
        for (const QString &k : MenuManager::languageKeys())
            o.insert(k, n);
        return o;
    }
    static QJsonObject product(int id, const QString &name, int lower, int upper, const QString &pan)
    {
        return QJsonObject{{"productId", id},       {"productName", names(name)}, {"holdingTime", 1800},
                           {"warningTime", 300},    {"resetTime", 300},           {"lowerTemp", lower},
                           {"upperTemp", upper},    {"fanSpeed", 100},            {"zoneSplits", pan},
                           {"timerColor", "#ff0000"}, {"flexEligible", true},     {"lidType", "Solid"},
                           {"bottomType", "Normal"}};
    }
    static QByteArray menuFile()
    {
        // Row 0 is an empty product with id 0 and no name, so the array has six entries for five
        // real products.
        QJsonObject empty = product(0, QString(), 0, 0, "1/2");
        const QJsonArray products{empty,
                                  product(11, "Patty", 170, 180, "1/2"),
                                  product(12, "Nuggets", 170, 180, "1/2"),
                                  product(13, "Fries", 160, 200, "1/2"),
                                  product(14, "Sausage", 170, 180, "1/2"),
                                  product(15, "Chicken Fillet Sandwich Deluxe", 170, 180, "1/1")};
        // The group's members, 11 and 14, share its range of 170 to 180 and its 1/2 pan, so the
        // starting data is consistent.
        const QJsonArray groups{QJsonObject{{"groupId", 0x40000001},
                                            {"groupName", names("Breakfast Meats")},
                                            {"lowerTemp", 170},
                                            {"upperTemp", 180},
                                            {"fanSpeed", 100},
                                            {"lidType", "Solid"},
                                            {"zoneSplits", "1/2"},
                                            {"defaultProd", 1},
                                            {"products", QJsonArray{QJsonObject{{"productId", 11}},
                                                                    QJsonObject{{"productId", 14}}}}}};
        return QJsonDocument(QJsonObject{{"menuVersion", 1}, {"products", products}, {"productGroups", groups}})
            .toJson();
    }
    static QByteArray dayPartsFile()
    {
        auto layout = [](const QString &name, const QList<QPair<int, int>> &bins) {
            QJsonArray locs;
            for (const auto &b : bins)
                locs.append(QJsonObject{{"bin", b.first}, {"productId", b.second}});
            return QJsonObject{{"daypartName", names(name)}, {"productLocations", locs}, {"inUse", true}};
        };
        // Bin 4 is left out of Breakfast, and bin 2 names the group by its id where the others
        // name a product.
        const QJsonArray l{layout("Breakfast", {{1, 11}, {2, 0x40000001}, {3, 13}, {5, 15}}),
                           layout("Lunch/Dinner", {{1, 12}, {2, 13}})};
        return QJsonDocument(QJsonObject{{"dayPartVersion", 1}, {"layout", l}}).toJson();
    }
    QQmlEngine *m_engine;
    KrtTest::ToolDir m_tools;
    std::unique_ptr<KrtTest::TempRoot> m_root;
    MenuManager *m_menu = nullptr;
    DayPartManager *m_dp = nullptr;
    QByteArray m_menuBefore, m_dayPartsBefore;
};

class MenuEditorSetup : public ShellQuickSetup
{
    Q_OBJECT
protected:
    void extend(QQmlEngine *engine) override
    {
        auto *rig = new MenuRig(engine);
        // The stores must exist before the engine loads a test file that uses their names. This
        // makes 8 zones of 2 trays, so 16 trays. extend() runs after the mocks are installed, so
        // the real stores win.
        rig->reset(8, 2, 1);
        engine->rootContext()->setContextProperty(QStringLiteral("menuRig"), rig);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(menueditor, MenuEditorSetup)

#include "tst_menueditor.moc"
