// SPDX-License-Identifier: GPL-3.0-or-later
// The committed icon files are made from the drawing by scripts/icons.sh; they must not drift
// from it, at any size, nor inside the Windows .ico, nor among the web page's.

#include "Icon.h"

#include <QDir>
#include <QImageReader>
#include <QtTest>

#include <set>

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void pngsMatchTheDrawing_data();
    void pngsMatchTheDrawing();
    void pngsAreTheListedSizesAndNoOthers_data();
    void pngsAreTheListedSizesAndNoOthers();
    void icoHoldsEverySizeOfTheDrawing();
};

namespace {

const QString folder = QStringLiteral(ICON_FOLDER);
// The web page's icons, apart from the desktop theme's.
const QString webFolder = folder + QStringLiteral("/web");

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestIcons::pngsMatchTheDrawing_data()
{
    QTest::addColumn<QString>("pngFolder");
    QTest::addColumn<int>("size");
    for (const int size : desktopIconSizes)
        QTest::addRow("desktop %d", size) << folder << size;
    for (const int size : webIconSizes)
        QTest::addRow("web %d", size) << webFolder << size;
}

void TestIcons::pngsMatchTheDrawing()
{
    QFETCH(QString, pngFolder);
    QFETCH(int, size);
    const QString name = pngFolder + QStringLiteral("/resistor-%1.png").arg(size);
    const QImage committed(name);
    QCOMPARE(committed.size(), QSize(size, size));
    QVERIFY2(samePixels(committed, resistorIcon(size)),
        qPrintable(name + " differs from the drawing; run scripts/icons.sh"));
}

void TestIcons::pngsAreTheListedSizesAndNoOthers_data()
{
    QTest::addColumn<QString>("pngFolder");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addRow("desktop") << folder << QList<int>(desktopIconSizes.begin(), desktopIconSizes.end());
    QTest::addRow("web") << webFolder << QList<int>(webIconSizes.begin(), webIconSizes.end());
}

// The install takes every PNG in the desktop's folder, and the page's build every PNG in the
// web folder, so each folder holds its listed sizes and no others.
void TestIcons::pngsAreTheListedSizesAndNoOthers()
{
    QFETCH(QString, pngFolder);
    QFETCH(QList<int>, sizes);
    std::set<QString> found;
    for (const QString &name : QDir(pngFolder).entryList({QStringLiteral("*.png")}, QDir::Files))
        found.insert(name);
    std::set<QString> listed;
    for (const int size : sizes)
        listed.insert(QStringLiteral("resistor-%1.png").arg(size));
    QCOMPARE(found, listed);
}

void TestIcons::icoHoldsEverySizeOfTheDrawing()
{
    QImageReader ico(folder + QStringLiteral("/resistor.ico"));
    QCOMPARE(ico.imageCount(), int(windowsIconSizes.size()));
    std::set<int> found;
    for (int i = 0; i < ico.imageCount(); ++i) {
        QVERIFY(ico.jumpToImage(i));
        const QImage image = ico.read();
        QVERIFY2(!image.isNull(), qPrintable(ico.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY2(samePixels(image, resistorIcon(image.width())),
            qPrintable(
                QStringLiteral("resistor.ico's %1 px image differs from the drawing; run scripts/icons.sh")
                    .arg(image.width())));
        found.insert(image.width());
    }
    QCOMPARE(found, std::set<int>(windowsIconSizes.begin(), windowsIconSizes.end()));
}

QTEST_GUILESS_MAIN(TestIcons)
#include "tst_icons.moc"
