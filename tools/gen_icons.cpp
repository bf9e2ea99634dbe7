// Draws the program's icon into the hicolor theme's PNG sizes for installation: FOLDER/NxN/apps/vardex.png.
#include "app/widgets/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

// Each size is drawn anew, not scaled from one picture. The first folder or image that fails ends
// the run with 1, and sizes already written stay.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_icons FOLDER\n");
        return 2;
    }
    // Qt reads this while the application object is built, so it must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) || !vardex::drawProgramIcon(size).save(folder + QStringLiteral("/vardex.png"))) {
            std::fprintf(stderr, "gen_icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
