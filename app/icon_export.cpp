// Writes the icon files that the desktop menu and the Windows program file use, from the
// icon drawing: icon_export <folder>. scripts/icons.sh runs it into app/icons.

#include "Icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_export <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    bool written = true;
    for (const int size : {32, 64, 128, 256}) {
        const QString name = folder.filePath(QStringLiteral("resistor-%1.png").arg(size));
        written = resistorIcon(size).save(name, "PNG") && written;
    }
    QImageWriter ico(folder.filePath(QStringLiteral("resistor.ico")), "ico");
    written = ico.write(resistorIcon()) && written;

    if (!written) {
        std::fprintf(stderr, "icon_export: could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
