#pragma once
// Developer's window onto running state machines: one debug line per state
// entered or left and per transition fired, and a hidden window with a tree of
// the states (lit while active, with counts), a tree of the observable
// properties and the state chart.
#include "krtclock.h"

#include <QHash>
#include <QMultiHash>
#include <QList>
#include <QPair>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QTreeWidgetItem>

class QSplitter;
class QTreeWidget;
class StateChartGraph;

class StateTreeItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    explicit StateTreeItem(QTreeWidget *tree);
    explicit StateTreeItem(StateTreeItem *parentRow);
    ~StateTreeItem() override;

    KrtTimer flashTimer; // on the clock seam, so tests can step the flash
    bool isState = false;
    int hitCount = 0;

    // The live columns (value, last time, count, lit) are kept here and read
    // through data(): a hidden window costs no model signal per event.
    QVariant data(int column, int role) const override;

public slots:
    void highlight();
    void deHighlight();
    void setValue(int value);
    void setValue(uint value);
    void setValue(bool value);
    void setValue(QTime value);
    void setValue(QString value);

private:
    void changed(); // repaints a shown row
    QString m_value;
    bool m_hasValue = false;
    qint64 m_lastHitMs = 0;
    bool m_lit = false;
    bool m_litEver = false;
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
    void setNameAncestry(bool mode) { nameAncestry = mode; }
    void startTrace() { traceOn = true; }
    void stopTrace() { traceOn = false; }
    void showView();
    void closeView();
    void toggleTraceView();

private slots:
    void forgetSender();

private:
    void registration(QObject *obj, bool on);
    QString prefixOf(const QObject *obj) const;
    void writeLine(QLatin1String kind, const QObject *from, bool isState);
    static QChar *writeTime(QChar *out, qint64 ms); // the 12 characters of timeText

    // Per sender: its object name when cached, its name with the ancestry,
    // and whether that needs no escaping in a quoted debug string.
    struct LineName
    {
        QString raw;
        QString text;
        bool plain = false;
    };
    QHash<const QObject *, LineName> lineNames;
    QMultiHash<const QObject *, QMetaObject::Connection> links; // made by registerObject, by sender
    bool titleSet = false;
    bool traceOn = false;
    bool nameAncestry = true;
    QTreeWidget *stateTree;
    QSplitter *windowSplitter;
    QSplitter *treeSplitter;
    QTreeWidget *propertyTree;
    StateChartGraph *graph;
};
