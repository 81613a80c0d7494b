#pragma once
// Developer's window onto running state machines: one debug line per state
// entered or left and per transition fired, and a hidden window with a tree of
// the states (lit while active, with counts), a tree of the observable
// properties and the state chart.
#include "krtclock.h"

#include <QHash>
#include <QMultiHash>
#include <QList>
#include <QMetaMethod>
#include <QPair>
#include <QPointer>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QTreeWidgetItem>
#include <initializer_list>

class QSplitter;
class QTreeWidget;
class StateChartGraph;

// What a state's or transition's row shows of its events: the tracer keeps
// it with the rest of what it follows of that object, so an event of a
// hidden window touches no row.
struct TraceCounts
{
    int hits = 0;
    qint64 lastHitMs = 0;
    bool lit = false;
    bool litEver = false;
    // An entry or trigger at `ms`; `light` when it is to show red.
    void enter(qint64 ms, bool light)
    {
        ++hits;
        lastHitMs = ms;
        if (light)
            lit = litEver = true;
    }
    void leave()
    {
        lit = false;
        litEver = true;
    }
};

class StateTreeItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    explicit StateTreeItem(QTreeWidget *tree);
    explicit StateTreeItem(StateTreeItem *parentRow);
    ~StateTreeItem() override;

    KrtTimer flashTimer; // on the clock seam, so tests can step the flash
    static constexpr int kFlashMs = 200; // a triggered transition's red
    bool isState = false;
    TraceCounts own;
    TraceCounts *counts = &own; // the tracer's, while it follows the object

    // A property's row reads the property when the view asks, so a hidden
    // window costs nothing when the property changes.
    void showProperty(QObject *obj, int propertyIndex);

    // The live columns (value, last time, count, lit) are read through data().
    QVariant data(int column, int role) const override;

public slots:
    void highlight();
    void deHighlight();
    void refresh(); // repaints a shown row
    void setValue(int value);
    void setValue(uint value);
    void setValue(bool value);
    void setValue(QTime value);
    void setValue(QString value);

private:
    QString m_value;
    bool m_hasValue = false;
    QPointer<QObject> m_source;
    int m_property = -1;
};

class StateTracer : public QObject
{
    Q_OBJECT
public:
    explicit StateTracer(QObject *parent = nullptr);
    ~StateTracer() override;

    void registerObject(QObject *obj);
    void deregisterObject(QObject *obj);
    void viewObject(QObject *obj, StateTreeItem *parentRow = nullptr);
    void viewGraph(QObject *obj);
    void setWindowTitle(const QString &title);

    // Attaches a tracer to every state machine below `root` named in `names`,
    // tracing on and window hidden; the tracers live as long as the process.
    static QList<StateTracer *> attachTracers(QObject *root, const QStringList &names);
    // "hh:mm:ss:zzz" of the clock seam's local time (now, or at `ms`).
    static QString timeText();
    static QString timeText(qint64 ms);
    // The program's log may take the lines directly (ASCII pieces of the
    // text the debug stream would hand to the message handler, without the
    // handler's round trip); false hands a line to the message handler.
    using LineWriter = bool (*)(std::initializer_list<QLatin1String> pieces);
    static void setLineWriter(LineWriter writer);

    QWidget *window() const;
    QTreeWidget *states() const { return stateTree; }
    QTreeWidget *properties() const { return propertyTree; }
    StateChartGraph *chart() const { return graph; }
    bool isTracing() const { return traceOn; }

public slots:
    void logTransitionTrigger();
    void logStateEntered();
    void logStateExited();
    void logTrace();
    void setNameAncestry(bool mode);
    void startTrace() { traceOn = true; }
    void stopTrace() { traceOn = false; }
    void showView();
    void closeView();
    void toggleTraceView();

private slots:
    void forgetSender();

private:
    // One per state or transition the tracer follows, for lines, rows or
    // both: the single connection per signal goes here, so an event touches
    // one small record (a traced machine's lines cost little on a cold cache).
    struct Watch
    {
        QObject *obj = nullptr;
        bool isState = false;
        int lines = 0;                    // registrations: each writes the line
        TraceCounts counts;               // its rows show these
        StateTreeItem *row = nullptr;     // first row of the tree views
        QList<StateTreeItem *> moreRows;  // when viewed again
        QList<QMetaObject::Connection> links;
        // The line's name with its ancestry, once worked out; plain when the
        // debug stream would write it unchanged inside its quotes.
        bool named = false;
        bool plain = false;
        QString text;
        QByteArray ascii; // the same, when plain
    };
    Watch *watch(QObject *obj, bool isState);
    void hit(Watch *w, QLatin1String kind, bool entered);
    static void addRow(Watch *w, StateTreeItem *row);
    void registration(QObject *obj, bool on);
    QString prefixOf(const QObject *obj) const;
    void writeLine(QLatin1String kind, Watch *w, qint64 now);
    void writeLine(QLatin1String kind, const QObject *from, bool isState);
    static char *writeTime(char *out, qint64 ms); // the 12 characters of timeText
    static LineWriter lineWriter;
    void forgetNames();

    QHash<const QObject *, Watch *> watches; // owned
    struct PropertyRow
    {
        StateTreeItem *row;
        QPointer<QObject> obj;
        QMetaMethod changed;
    };
    QList<PropertyRow> propertyRows;
    QList<QMetaObject::Connection> shownLinks; // property changes while the window is shown
    bool viewShown = false;
    bool titleSet = false;
    bool traceOn = false;
    bool nameAncestry = true;
    QTreeWidget *stateTree;
    QSplitter *windowSplitter;
    QSplitter *treeSplitter;
    QTreeWidget *propertyTree;
    StateChartGraph *graph;
};
