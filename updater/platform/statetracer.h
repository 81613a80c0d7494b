#pragma once
// The updater's state tracer: every state entry and every transition trigger
// of a registered machine becomes one time-stamped log line. Its tree window
// is built but the updater never shows it.
#include <QObject>
#include <QPointer>

#include <QTreeWidget>

class StateChartGraph;

class StateTracer : public QObject
{
    Q_OBJECT
public:
    explicit StateTracer(QObject *parent = nullptr);
    ~StateTracer() override;

    void registerObject(QObject *object) { objectRegistration(object, true); }
    void deregisterObject(QObject *object) { objectRegistration(object, false); }
    void objectRegistration(QObject *object, bool on);
    // Adds the object's states to the window's tree (rows under parentRow).
    void viewObject(QObject *object, QTreeWidgetItem *parentRow = nullptr);
    // Draws the object's states into the tracer's chart, which follows the
    // active state, and shows it.
    void viewGraph(QObject *object);
    QTreeWidget *view() const { return m_tree; }
    StateChartGraph *chart() const { return m_graph; }
    bool isTracing() const { return traceOn; }

public slots:
    void logTrace();
    void setNameAncestry(bool mode) { nameAncestry = mode; }
    void startTrace() { traceOn = true; }
    void stopTrace() { traceOn = false; }
    void showView();
    void closeView();
    void toggleTraceView();

private:
    bool traceOn = false;
    bool nameAncestry = false;
    QPointer<QTreeWidget> m_tree;
    StateChartGraph *m_graph = nullptr;
};
