// The pinyin candidate table: its keys, the level-1 character set of GB 2312
// (Python's codec), its counts, prefix look-ups and tone order (ICU readings).
#include "pinyintable.h"
#include "virtualkeyinput.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// Checks the table against sources that do not share its data: this key list, Python's gb2312
// codec for the character set and ICU's uconv for the readings. initTestCase splits the list into
// m_keys, which the set, count and order tests then walk. The keys must stay in the table's own
// order, since their joined values are compared with the whole table. The look-up rows pin single
// values and also check that VirtualKeyInput answers exactly as the table does.
static const char kKeys[] = "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce ceng cha chai chan chang chao che chen cheng chi chong chou chu chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo da dai dan dang dao de deng di dian diao die ding diu dong dou du duan dui dun duo e en er fa fan fang fei fen feng fo fou fu ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei leng li lian liang liao lie lin ling liu long lou lu luan lue lun luo lv ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nu nuan nue nuo nv o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru ruan rui run ruo sa sai san sang sao se sen seng sha shai shan shang shao she shen sheng shi shou shu shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo";

// Returns what the program prints, or an empty string if it does not start or exits with an error,
// so callers check the size of the result before they rely on it.
static QString run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000))
        return QString();
    p.write(input);
    // A program that reads its standard input to the end, like uconv here, finishes only once the
    // channel is closed.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

class TestPinyinTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keysAndCharacterSet();
    void counts();
    void lookups_data();
    void lookups();
    void toneOrder();

private:
    PinyinTable m_table;
    QStringList m_keys;
};

void TestPinyinTable::initTestCase()
{
    m_keys = QString::fromLatin1(kKeys).split(' ');
    // A doubled space in the list would add an empty key, and an empty look-up returns the whole
    // table.
    QCOMPARE(m_keys.size(), 396);
}

// The keys hold every level-1 character once, and no other key exists:
// their values in key order are the whole table.
void TestPinyinTable::keysAndCharacterSet()
{
    QString all;
    for (const QString &k : m_keys) {
        QVERIFY2(!m_table.get(k).isEmpty(), qPrintable(k));
        all += m_table.get(k);
    }
    // The empty look-up gives every value in table order, so a key absent from m_keys or standing
    // elsewhere makes the two strings differ.
    QCOMPARE(all, m_table.get(QString()));
    // Rows 16 to 55 with 94 cells each, less the last five cells of row 55: 40 * 94 - 5 = 3755.
    const QString level1 = run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
        QStringLiteral("import sys; sys.stdout.write(''.join(bytes([0xa0 + r, 0xa0 + c]).decode('gb2312') "
                       "for r in range(16, 56) for c in range(1, 95) if not (r == 55 and c > 89)))")});
    QCOMPARE(level1.size(), 3755);
    // Splitting at an empty separator gives one entry per character. The sorted lists keep
    // duplicates, so a character listed twice shows up as well.
    QStringList a = all.split(QString(), Qt::SkipEmptyParts), b = level1.split(QString(), Qt::SkipEmptyParts);
    a.sort();
    b.sort();
    QCOMPARE(a, b);
}

void TestPinyinTable::counts()
{
    int singles = 0;
    // The comparison counts as 0 or 1, which makes the sum the number of keys with a single
    // character.
    for (const QString &k : m_keys)
        singles += m_table.get(k).size() == 1;
    QCOMPARE(singles, 29);
    const QList<QPair<QString, int>> lengths = {{"ji", 54}, {"yi", 53}, {"shi", 48}, {"yu", 44}, {"fu", 44},
                                                {"zhi", 43}, {"zhu", 26}};
    for (const auto &l : lengths)
        QCOMPARE(m_table.get(l.first).size(), l.second);
    int longest = 0;
    for (const QString &k : m_keys)
        longest = qMax(longest, int(m_table.get(k).size()));
    // This equals the length of "ji" above, so no key has a longer value than that one.
    QCOMPARE(longest, 54);
    QCOMPARE(m_keys.filter(QRegularExpression("^zh")).size(), 19);
    QCOMPARE(m_keys.filter(QRegularExpression("^n")).size(), 23);
}

void TestPinyinTable::lookups_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // empty: look at the length only
    // -1 asks only for a value that is not empty.
    QTest::addColumn<int>("length");
    // A typed text that is itself a key gets its own value alone: "ai", "an", "ang" and "ao" add
    // nothing here.
    QTest::newRow("a exact only") << "a" << "阿啊" << 2;
    QTest::newRow("de") << "de" << "得德的" << 3;
    QTest::newRow("le") << "le" << "乐勒了" << 3;
    QTest::newRow("ma") << "ma" << "妈麻马玛码蚂骂吗嘛" << 9;
    QTest::newRow("ta") << "ta" << "她他它塌塔獭挞踏蹋" << 9;
    QTest::newRow("da") << "da" << "搭达答瘩打大" << 6;
    QTest::newRow("shui") << "shui" << "谁水税睡" << 4;
    QTest::newRow("zuo") << "zuo" << "昨左佐作坐座做" << 7;
    QTest::newRow("lue") << "lue" << "掠略" << 2;
    QTest::newRow("nue") << "nue" << "疟虐" << 2;
    QTest::newRow("nv") << "nv" << "女" << 1;
    QTest::newRow("lv own value") << "lv" << "" << -1;
    QTest::newRow("o") << "o" << "哦" << 1;
    QTest::newRow("yo") << "yo" << "哟" << 1;
    QTest::newRow("zhua") << "zhua" << "抓" << 1;
    QTest::newRow("zhu exact only") << "zhu" << "朱诛株珠诸猪蛛竹烛逐主拄煮嘱瞩住助注贮驻柱祝著蛀筑铸" << 26;
    QTest::newRow("ji") << "ji"
        << "讥击饥圾机肌鸡迹姬积基绩缉畸箕稽激及吉汲级即极急疾棘集嫉辑籍几己挤脊计记伎纪妓忌技际剂季既济继寂寄悸祭蓟冀藉" << 54;
    // "zh" is no key, so the values of the 19 keys that begin with it are joined.
    QTest::newRow("zh prefix") << "zh" << "" << 233;
    QTest::newRow("n prefix") << "n" << "" << 81;
    // Text that neither is a key nor begins one gives an empty string, as do the single letters
    // below.
    QTest::newRow("zhx") << "zhx" << "" << 0;
    QTest::newRow("v") << "v" << "" << 0;
    QTest::newRow("i") << "i" << "" << 0;
    QTest::newRow("u") << "u" << "" << 0;
    // Look-ups do not fold case.
    QTest::newRow("upper case") << "ZHU" << "" << 0;
    QTest::newRow("everything") << "" << "" << 3755;
}

void TestPinyinTable::lookups()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, length);
    const QString got = m_table.get(typed);
    if (!expected.isEmpty())
        QCOMPARE(got, expected);
    if (length >= 0)
        QCOMPARE(got.size(), length);
    else
        QVERIFY(!got.isEmpty());
    VirtualKeyInput vki;
    QCOMPARE(vki.getPinyinChar(typed), got);
    // The joined values must also stand in key order, which the length of 233 alone would not
    // show.
    if (typed == "zh") {
        QString concat;
        for (const QString &k : m_keys.filter(QRegularExpression("^zh")))
            concat += m_table.get(k);
        QCOMPARE(got, concat);
    }
}

// Within a value the characters stand by tone, first to neutral. ICU gives one
// reading per character; characters it reads under another syllable are
// skipped, and so are the rows copied as they stand.
void TestPinyinTable::toneOrder()
{
    const QString all = m_table.get(QString());
    QStringList chars;
    for (QChar c : all)
        chars << QString(c);
    // One character per line keeps the lines in step: reading i belongs to character i.
    const QStringList readings = run(QStringLiteral("uconv"), {QStringLiteral("-x"), QStringLiteral("Han-Latin")},
                                     chars.join('\n').toUtf8()).split('\n');
    // If run() fails, splitting its empty string leaves a single entry, which is caught here
    // before readings.at(i) is used.
    QVERIFY2(readings.size() >= chars.size(), "uconv (icu-devtools) missing");
    QHash<QChar, QPair<QString, int>> reading;
    for (int i = 0; i < chars.size(); ++i) {
        QString letters;
        // A reading without a tone mark counts as neutral and sorts after the four tones.
        int tone = 5;
        // Decomposition parts the tone mark from its vowel: "mǎ" becomes m, a, U+030C, which gives
        // the letters "ma" and tone 3.
        const QString d = readings.at(i).trimmed().normalized(QString::NormalizationForm_D);
        for (QChar c : d) {
            const ushort u = c.unicode();
            if (u == 0x0304) tone = 1;
            else if (u == 0x0301) tone = 2;
            else if (u == 0x030C) tone = 3;
            else if (u == 0x0300) tone = 4;
            else if (u == 0x0308) letters += ':';
            else letters += c;
        }
        // Brings ü to the spelling of the keys: "nüe" arrives as "nu:e" and becomes "nue", "nü"
        // arrives as "nu:" and becomes "nv". The longer pattern must go first, or "nu:e" would end
        // as "nve".
        letters.replace("u:e", "ue").replace("u:", "v");
        reading.insert(chars.at(i).at(0), {letters, tone});
    }
    // lookups_data pins these rows character by character instead.
    const QStringList fixedRows = {"a", "de", "le", "ma", "ta", "da", "shui", "zuo", "lue", "nue", "nv", "o", "yo",
                                   "zhua", "zhu", "ji"};
    int checked = 0;
    for (const QString &k : m_keys) {
        if (fixedRows.contains(k))
            continue;
        // Starts below tone 1 for each key; equal tones may follow one another, a lower one may
        // not.
        int last = 0;
        for (QChar c : m_table.get(k)) {
            const auto r = reading.value(c);
            if (r.first != k)
                continue;
            QVERIFY2(r.second >= last, qPrintable(k + ": " + m_table.get(k)));
            last = r.second;
            ++checked;
        }
    }
    // Keeps the skips from hollowing out the test. The fixed rows hold 131 characters, which
    // leaves 3755 - 131 = 3624 to check, so at most 23 may be read under another syllable.
    QVERIFY(checked > 3600);
}

QTEST_GUILESS_MAIN(TestPinyinTable)
#include "tst_pinyintable.moc"
