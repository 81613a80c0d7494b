// A primary display and its mirror, both real programs on the local CAN bus
// (one bus each, joined frame for frame by this test): a pan placed on the
// primary's bin 2 is the one to use first, and its bar is green (not grey) on
// both screens, seen in the programs' own screenshots. It stays green when
// the language changes as the mirror's language button sends it, and on a
// mirror that starts while the primary already holds. KRT_SHOTS_DIR keeps
// the pictures, in six languages and both orientations.
#include "displaypair.h"
#include "busmember.h"

#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>

using DisplayPair::DisplayProgram;

namespace {
constexpr int kBin = 2;
constexpr int kProduct = 101;
constexpr quint8 kMsgConfigSettings = 14;
constexpr quint8 kMsgObjectProperty = 30;
constexpr quint8 kPropUseBin = 8;
constexpr quint8 kMsgBinsToUse = 35;

QStringList primaryEdits(bool portrait)
{
    return {"uiRole=1", "iAmMaster=true", "hasMirrorDisplay=true", "hasSecondaryDisplay=false", "syncNeeded=true",
            QStringLiteral("orientationPortrait=%1").arg(portrait ? "true" : "false")};
}
QStringList mirrorEdits(bool portrait)
{
    return {"uiRole=3", "iAmMaster=false", "hasMirrorDisplay=false", "hasSecondaryDisplay=false", "mirrorDisplay=true",
            "syncNeeded=false", "nfcEnabled=false",
            QStringLiteral("orientationPortrait=%1").arg(portrait ? "true" : "false")};
}

// The use-first bar colour of a tray without timer colours.
bool isMarkGreen(QRgb p) { return qRed(p) < 40 && qGreen(p) > 215 && qBlue(p) < 40; }

int greenPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isMarkGreen(image.pixel(x, y));
    return n;
}
} // namespace

class TstUseFirstDisplays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void marksStayGreen_data();
    void marksStayGreen();

private:
    // The program's own screenshot (asked for over its D-Bus), or a null image.
    QImage screenshot(DisplayProgram &p, const QString &name);
    // The first settings message from the primary at or after `from`, -1 for none.
    int settingsFrom(int from) const;
    int timesSentAfter(int from) const;
    // Waits until the primary has sent on for `seconds` after `frame`.
    bool sentOnFor(int frame, int seconds);
    // Waits for the primary's settings from frame `from` on, and a second more.
    bool settingsTaken(int from);
    // The last use-first state of the bin the primary sent, -1 for none.
    int sentMark();
    // The settings message as the mirror's language button sends it.
    QByteArray languageButton(int language);

    std::unique_ptr<AppFixture::BusMember> m_bus; // on the primary's side of the test's joint
    QString m_shots;
};

void TstUseFirstDisplays::initTestCase()
{
    m_shots = QString::fromLocal8Bit(qgetenv("KRT_SHOTS_DIR"));
}

QImage TstUseFirstDisplays::screenshot(DisplayProgram &p, const QString &name)
{
    // A program takes one screenshot in ten seconds and says how long ago
    // the last one was: the primary sends on for the rest before the next try.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int from = p.mark();
        QProcess call;
        call.start(QStringLiteral("gdbus"), {"call", "--address", p.busAddress(), "--dest", "com.ostravel.DBus",
                                             "--object-path", "/KrtApplication", "--method",
                                             "com.ostravel.DBus.KrtApplication.takeScreenShot"});
        if (!call.waitForFinished(30000) || call.exitCode() != 0) {
            qWarning() << "takeScreenShot:" << call.readAllStandardError();
            return {};
        }
        const QRegularExpressionMatch m = p.waitFor(
            QStringLiteral("Saved screenshot +(\\S+\\.png)|takeScreenShot refused: the last one was (\\d+) ms ago"),
            DisplayProgram::kWaitMs, from);
        if (!m.captured(1).isEmpty()) {
            QImage image(m.captured(1));
            if (!m_shots.isEmpty())
                image.save(m_shots + "/" + name + ".png");
            QFile::remove(m.captured(1));
            return image;
        }
        if (m.captured(2).isEmpty() || !sentOnFor(int(m_bus->frames.size()), 10 - m.captured(2).toInt() / 1000))
            break;
    }
    return {};
}

int TstUseFirstDisplays::sentMark()
{
    for (int i = m_bus->frames.size() - 1; i >= 0; --i) {
        const auto &f = m_bus->frames.at(i);
        const auto *u = reinterpret_cast<const uchar *>(f.data.constData());
        if (f.id != 1 || f.data.size() < 5)
            continue;
        if (u[0] == kMsgObjectProperty && u[1] == kPropUseBin && u[2] == kBin)
            return u[3];
        if (u[0] == kMsgBinsToUse)
            return (qFromBigEndian<quint32>(u + 1) >> kBin) & 1;
    }
    return -1;
}

QByteArray TstUseFirstDisplays::languageButton(int language)
{
    // The primary's last settings, with the new language: what a display
    // that took them sends when its language button is pressed.
    for (int i = m_bus->frames.size() - 1; i >= 0; --i) {
        const auto &f = m_bus->frames.at(i);
        if (f.id == 1 && f.data.size() == 8 && quint8(f.data.at(0)) == kMsgConfigSettings) {
            QByteArray m = f.data;
            m[3] = char(language);
            return m;
        }
    }
    return {};
}

void TstUseFirstDisplays::marksStayGreen_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::newRow("landscape") << false;
    if (!qEnvironmentVariableIsEmpty("KRT_SHOTS_DIR"))
        QTest::newRow("portrait") << true;
}

void TstUseFirstDisplays::marksStayGreen()
{
    QFETCH(bool, portrait);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Each display on a bus of its own, joined by this test: a frame meant
    // for one display alone (the other one's button) reaches only that one.
    DisplayPair::Hub hub, mirrorHub;
    DisplayProgram primary("primary", primaryEdits(portrait));
    std::unique_ptr<DisplayProgram> mirror(new DisplayProgram("mirror", mirrorEdits(portrait)));
    primary.arguments << QStringLiteral("-simPan=%1:%2:66").arg(kBin).arg(kProduct);
    QVERIFY(hub.start(primary.root.root() + "/can.sock"));
    QVERIFY(mirrorHub.start(primary.root.root() + "/mirror-can.sock"));
    AppFixture::BusMember mirrorSide;
    m_bus.reset(new AppFixture::BusMember);
    const auto dropBus = qScopeGuard([this] { m_bus.reset(); });
    QVERIFY(m_bus->join(hub.path()));
    QVERIFY(mirrorSide.join(mirrorHub.path()));
    m_bus->onFrame = [&](const AppFixture::BusMember::Frame &f) { mirrorSide.forward(f); };
    mirrorSide.onFrame = [this](const AppFixture::BusMember::Frame &f) { m_bus->forward(f); };
    QVERIFY(primary.start(hub.path()) && mirror->start(mirrorHub.path()));
    QVERIFY(primary.waitFor(QRegularExpression::escape(DisplayPair::primaryFinished())).hasMatch());
    QVERIFY(mirror->waitFor(QRegularExpression::escape(DisplayPair::secondaryFinished())).hasMatch());

    // The pan's hold starts on the primary; the primary marks it and tells the mirror.
    QVERIFY(primary.waitFor(QStringLiteral("simulation: pan %1:66 placed on bin %2").arg(kProduct).arg(kBin)).hasMatch());
    QVERIFY2(QTest::qWaitFor([&] { return sentMark() == 1; }, DisplayProgram::kWaitMs), qPrintable(QString::number(sentMark())));

    // The mirror's language button: its settings go to the primary, which
    // takes them and confirms them to the mirror.
    const QList<QPair<int, QString>> languages =
        m_shots.isEmpty() ? QList<QPair<int, QString>>{{10, "rus"}}
                          : QList<QPair<int, QString>>{{0, "eng_USA"}, {10, "rus"}, {11, "ara"},
                                                       {12, "kor"}, {13, "zh_cn"}, {14, "jpn"}};
    for (const auto &language : languages) {
        const QByteArray button = languageButton(language.first);
        QVERIFY(!button.isEmpty());
        const int sent = int(m_bus->frames.size());
        QVERIFY(m_bus->forward({2, button}));
        const QByteArray saved = "languageId=" + language.second.toUtf8() + "\n";
        QVERIFY(QTest::qWaitFor([&] { return primary.root.read("/root/config.txt").contains(saved); }, DisplayProgram::kWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return mirror->root.read("/root/config.txt").contains(saved); }, DisplayProgram::kWaitMs));
        QVERIFY(settingsTaken(sent));
        QCOMPARE(sentMark(), 1);
        const QImage m = screenshot(*mirror, tag + "-mirror-" + language.second);
        const QImage p = screenshot(primary, tag + "-primary-" + language.second);
        QVERIFY(!p.isNull() && !m.isNull());
        QVERIFY2(greenPixels(m) > 200, qPrintable("the mirror's bar is grey in " + language.second));
        QVERIFY2(greenPixels(p) > 200, qPrintable("the primary's bar is grey in " + language.second));
    }

    // A mirror that starts while the primary holds: the primary runs its
    // start-up with it again and sends its settings and what its trays show.
    mirror.reset();
    mirror.reset(new DisplayProgram("late mirror", mirrorEdits(portrait)));
    const int pm = primary.mark();
    const int sent = int(m_bus->frames.size());
    QVERIFY(mirror->start(mirrorHub.path()));
    QVERIFY(mirror->waitFor(QRegularExpression::escape(DisplayPair::secondaryFinished())).hasMatch());
    QVERIFY(primary.waitFor(QRegularExpression::escape(DisplayPair::primaryFinished()), DisplayProgram::kWaitMs, pm).hasMatch());
    QVERIFY(settingsTaken(sent));
    const QImage m = screenshot(*mirror, tag + "-mirror-late");
    QVERIFY(!m.isNull());
    QVERIFY2(greenPixels(m) > 200, "the mirror started late shows the bar grey");
}

int TstUseFirstDisplays::settingsFrom(int from) const
{
    for (int i = from; i < m_bus->frames.size(); ++i) {
        const auto &f = m_bus->frames.at(i);
        if (f.id == 1 && f.data.size() == 8 && quint8(f.data.at(0)) == kMsgConfigSettings)
            return i;
    }
    return -1;
}

int TstUseFirstDisplays::timesSentAfter(int from) const
{
    // The start frame of a multi-packet remaining-times message from node 1
    // (frame type 4 above the sender's four bits, the message id first).
    constexpr quint32 kStartFromPrimary = 1 | (4 << 4);
    constexpr quint8 kMultiRemainingTimes = 31;
    int n = 0;
    for (int i = qMax(0, from); i < m_bus->frames.size(); ++i) {
        const auto &f = m_bus->frames.at(i);
        n += f.id == kStartFromPrimary && !f.data.isEmpty() && quint8(f.data.at(0)) == kMultiRemainingTimes;
    }
    return n;
}

bool TstUseFirstDisplays::sentOnFor(int frame, int seconds)
{
    // The primary's once-a-second remaining times queue up behind what it
    // sent before them: the second one after `frame` was made a second later.
    return QTest::qWaitFor([&] { return timesSentAfter(frame) >= seconds + 1; }, DisplayProgram::kWaitMs);
}

bool TstUseFirstDisplays::settingsTaken(int from)
{
    int at = -1;
    return QTest::qWaitFor([&] { return (at = settingsFrom(from)) >= 0; }, DisplayProgram::kWaitMs) && sentOnFor(at, 1);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TstUseFirstDisplays t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_usefirstdisplays.moc"
