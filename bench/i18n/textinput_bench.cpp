// Figures of the text-input back end: building the pinyin table, one lookup
// per typed letter (exact and prefix), and a Hangul composition.
#include "pinyintable.h"
#include "virtualkeyinput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

template <typename F>
static double perCallUs(int n, F f)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        f();
    return double(t.nsecsElapsed()) / 1000.0 / n;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int sink = 0;
    std::printf("pinyin table build: %.1f us\n", perCallUs(200, [&] { PinyinTable t; sink += t.get("a").size(); }));
    PinyinTable table;
    const char *typed[] = {"zhu", "zh", "z", "n", "ni", ""};
    for (const char *s : typed) {
        const QString q = QString::fromLatin1(s);
        std::printf("get(\"%s\"): %.2f us, %d characters\n", s, perCallUs(20000, [&] { sink += table.get(q).size(); }),
                    int(table.get(q).size()));
    }
    VirtualKeyInput vki;
    const QString jamo = QString::fromUtf8("ㄱㅗㅏㄹㄱ");
    std::printf("getHangulChar(5 jamo): %.2f us\n", perCallUs(100000, [&] { sink += vki.getHangulChar(jamo).size(); }));
    return sink == 0;
}
