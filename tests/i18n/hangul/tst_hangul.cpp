// Hangul composition against Python's unicodedata: every syllable as typed,
// and a sweep of key sequences that do and do not form one.
#include "virtualkeyinput.h"

#include <QProcess>
#include <QSet>
#include <QtTest>

// Takes tab-separated pairs of typed keys and expected result from a Python script, runs each
// through getHangulChar and gathers the mismatches, then does the same for a few fixed rows that
// need no Python. One VirtualKeyInput serves the whole sweep, so a result must not depend on the
// call before it.
class TestHangul : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithUnicode();
    void cases_data();
    void cases();
};

void TestHangul::agreesWithUnicode()
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(HANGUL_ORACLE)});
    QVERIFY(py.waitForFinished(120000));
    QCOMPARE(py.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // An empty or cut-off list would let the loop below pass without testing much.
    QVERIFY(lines.size() > 100000);
    VirtualKeyInput vki;
    QSet<QString> syllables;
    QStringList wrong;
    for (const QString &line : lines) {
        const int tab = line.indexOf('\t');
        QVERIFY(tab >= 0);
        const QString typed = line.left(tab), expected = line.mid(tab + 1);
        if (expected.size() == 1 && expected.at(0).unicode() >= 0xAC00 && expected.at(0).unicode() <= 0xD7A3)
            syllables.insert(expected);
        const QString got = vki.getHangulChar(typed);
        // Only the first ten mismatches are kept for the message; the loop runs on so that the
        // syllable count stays complete.
        if (got != expected && wrong.size() < 10)
            wrong << typed + " -> " + got + ", expected " + expected;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // 0xAC00 to 0xD7A3 is 19 initials * 21 vowels * 28 finals (none included) = 11172 code points.
    QCOMPARE(syllables.size(), 11172);
}

// The named cases, spelled out.
void TestHangul::cases_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("lone initial") << "ㄱ" << "ㄱ";
    QTest::newRow("lone vowel") << "ㅏ" << "ㅏ";
    QTest::newRow("latin") << "a" << "a";
    QTest::newRow("first syllable") << "ㄱㅏ" << QString(QChar(0xAC00));
    QTest::newRow("last syllable") << "ㅎㅣㅎ" << QString(QChar(0xD7A3));
    QTest::newRow("compound vowel") << "ㄱㅗㅏㄴ" << "관";
    QTest::newRow("compound final") << "ㄱㅏㄱㅅ" << "갃";
    // Initial 1, vowel 0, final 2: 0xAC00 + (1 * 21 + 0) * 28 + 2 = 0xAE4E.
    QTest::newRow("doubled") << "ㄲㅏㄲ" << QString(QChar(0xAE4E));
    // From here on the keys form no syllable, and the result is the last key alone.
    QTest::newRow("no vowel") << "ㄱㄴ" << "ㄴ";
    QTest::newRow("no initial") << "ㅏㄱ" << "ㄱ";
    QTest::newRow("initial only consonant as final") << "ㄱㅏㄸ" << "ㄸ";
    QTest::newRow("three finals") << "ㄱㅏㄹㄱㅅ" << "ㅅ";
    QTest::newRow("full stop") << "ㄱㅏ." << ".";
    QTest::newRow("no such pair") << "ㄱㅗㅓ" << "ㅓ";
}

void TestHangul::cases()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    VirtualKeyInput vki;
    QCOMPARE(vki.getHangulChar(typed), result);
}

QTEST_GUILESS_MAIN(TestHangul)
#include "tst_hangul.moc"
