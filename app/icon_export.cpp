// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the icon files that the desktop menu, the Windows program file and the web page use,
// from the icon drawing: icon_export <folder> (the page's into <folder>/web). scripts/icons.sh
// runs it into app/icons.

#include "Icon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <span>
#include <utility>
#include <vector>

namespace {

// A Windows icon entry's pixels: a 32-bit bottom-up bitmap with straight alpha, followed by the
// 1-bit transparency mask that older readers draw with.
QByteArray bitmapEntry(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int side = pixels.width();
    const int maskStride = (side + 31) / 32 * 4;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 imageBytes = quint32(side * side * 4 + maskStride * side);
    // BITMAPINFOHEADER; the height counts the pixels and the mask together.
    out << quint32(40) << qint32(side) << qint32(2 * side) << quint16(1) << quint16(32) << quint32(0)
        << imageBytes << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel))
                << quint8(qAlpha(pixel));
        }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < side; ++x)
            if (qAlpha(pixels.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
    return data;
}

QByteArray pngEntry(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Qt's own ICO writer stores one image; Windows picks the size it needs from several. The
// largest is stored as PNG, which keeps the file small; the others as bitmaps, which every
// Windows version reads.
bool writeIco(const QString &name, std::span<const int> sizes)
{
    std::vector<std::pair<int, QByteArray>> entries;
    for (const int size : sizes)
        entries.emplace_back(
            size, size >= 256 ? pngEntry(resistorIcon(size)) : bitmapEntry(resistorIcon(size)));

    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const auto &[size, data] : entries) {
        const quint8 side = quint8(size >= 256 ? 0 : size); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(data.size())
            << offset;
        offset += quint32(data.size());
    }
    for (const auto &entry : entries)
        out.writeRawData(entry.second.constData(), int(entry.second.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_export <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    bool written = true;
    for (const int size : desktopIconSizes) {
        const QString name = folder.filePath(QStringLiteral("resistor-%1.png").arg(size));
        written = resistorIcon(size).save(name, "PNG") && written;
    }
    written = writeIco(folder.filePath(QStringLiteral("resistor.ico")), windowsIconSizes) && written;
    const QDir webFolder(folder.filePath(QStringLiteral("web")));
    written = folder.mkpath(QStringLiteral("web")) && written;
    for (const int size : webIconSizes) {
        const QString name = webFolder.filePath(QStringLiteral("resistor-%1.png").arg(size));
        written = resistorIcon(size).save(name, "PNG") && written;
    }

    if (!written) {
        std::fprintf(stderr, "icon_export: could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
