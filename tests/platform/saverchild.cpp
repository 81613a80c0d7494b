// Saves one file through KrtFileSaver until it is killed: every save is asked
// from the notice of the one before (the saved signal and the Done callback,
// as the stores do), switching between two contents of different lengths.
// argv[1] is the file. Prints a line per save done.
#include "krtsafefile.h"

#include <QCoreApplication>
#include <cstdio>

QByteArray content(int n) { return n % 2 ? QByteArray(3000, 'b') : QByteArray(70000, 'a'); }

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    KrtFileSaver saver;
    int n = 0;
    std::function<void(bool, const QString &)> again = [&](bool ok, const QString &err) {
        std::printf("saved %d %s %s\n", n, ok ? "ok" : "failed", qPrintable(err));
        std::fflush(stdout);
        saver.save(path, content(++n), again);
    };
    QObject::connect(&saver, &KrtFileSaver::saved, &app, [&](const QString &p) { saver.save(p, content(++n)); });
    saver.save(path, content(n), again);
    return app.exec();
}
