// The shell's QML comes compiled ahead on both boards. The older board's
// resource holds no QML or JavaScript source: each file is there by name
// only, empty, and the Qt Quick Compiler's units stand in for it, so nothing
// is compiled from source at run time. The new board's QML module keeps its
// sources beside its compiled units. A screen of the list, with types of its
// own folder, loads from "qrc:/qml/" either way.
#include "krtui.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

class TstQmlAhead : public QObject
{
    Q_OBJECT
private slots:
    void sources_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("sourcesKept");
        QTest::newRow("older: units only") << "older" << false;
        QTest::newRow("new: the module's sources") << "new" << true;
    }
    void sources()
    {
        QFETCH(QString, board);
        QFETCH(bool, sourcesKept);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        KrtUi::registerQmlTypes();
        QFile qrc(QStringLiteral(KRT_QML_QRC));
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        QStringList listed;
        const QRegularExpression entry(QStringLiteral("alias=\"([^\"]+\\.(qml|js))\""));
        for (auto it = entry.globalMatch(QString::fromUtf8(qrc.readAll())); it.hasNext();)
            listed << QStringLiteral(":/") + it.next().captured(1);
        QVERIFY(listed.size() > 50);

        int withText = 0;
        for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if ((f.endsWith(QLatin1String(".qml")) || f.endsWith(QLatin1String(".js"))
                 || f.endsWith(QLatin1String(".mjs")))
                && QFileInfo(f).size() > 0) {
                QVERIFY2(sourcesKept, qPrintable(f + QStringLiteral(" holds its source")));
                ++withText;
            }
        }
        for (const QString &f : listed)
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));
        QCOMPARE(withText >= listed.size(), sourcesKept);

        // A screen of plain Qt Quick: on the older board only its unit is there to load.
        QQmlEngine engine;
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/qml/widgets/AcceptCancelItem.qml")));
        QVERIFY2(c.isReady(), qPrintable(c.errorString()));
    }
};

QTEST_MAIN(TstQmlAhead)
#include "tst_qmlahead.moc"
