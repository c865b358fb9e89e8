// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the real window's look: its colours and faces as drawn, the focus frame, and every
// caption fitting its control, whatever the desktop's colour scheme, style or fonts.

#include "FormDescription.h"
#include "window_fixture.h"

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

using namespace windowtest;

namespace {

// The contrast ratio of two colours as accessibility guidelines define it, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

bool containsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                return true;
    return false;
}

// The colour at a point in the widget's own (device-independent) coordinates.
QColor pixelAt(QWidget *widget, QPoint point)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(point * image.devicePixelRatio());
}

} // namespace

class TestWindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void focusFrameShowsOnEveryControl();
    void looksAsDescribed();
    void buttonsReadOnALightFace();
    void captionsFitTheirControls();
};

void TestWindowLook::initTestCase()
{
    setUpLikeTheProgram();
}

// Focus draws a frame in the control's own text colour, all round it: a faint frame, or one
// in the style's own highlight, would not add as many pixels of that colour as the control's
// perimeter.
void TestWindowLook::focusFrameShowsOnEveryControl()
{
    Fixture f;
    auto *elsewhere = f.button(QStringLiteral("Button50"));
    for (const QString &name : tabOrder) {
        auto *control = f.window->findChild<QWidget *>(name);
        const auto *box = qobject_cast<QLineEdit *>(control);
        const QColor colour = control->palette().color(box ? QPalette::Text : QPalette::ButtonText);
        const auto pixelsOf = [&colour](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixel(x, y) == colour.rgb();
            return count;
        };
        (control == elsewhere ? f.button(QStringLiteral("Button4")) : elsewhere)->setFocus();
        QTRY_VERIFY(!control->hasFocus());
        const QImage unfocused = control->grab().toImage();
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        const double scale = focused.devicePixelRatio();
        const int perimeter = qRound(2 * (control->width() + control->height()) * scale);
        QVERIFY2(pixelsOf(focused) - pixelsOf(unfocused) >= perimeter,
            qPrintable(QStringLiteral("%1: focus adds %2 pixels of %3, a frame needs %4")
                           .arg(name)
                           .arg(pixelsOf(focused) - pixelsOf(unfocused))
                           .arg(colour.name())
                           .arg(perimeter)));
    }
}

// Rendered pixels and fonts, so that a colour set on the wrong palette role shows.
void TestWindowLook::looksAsDescribed()
{
    Fixture f;
    f.window->setWindowState(Qt::WindowNoState);
    f.window->resize(form::contentSize.width, form::contentSize.height);
    // The content size just holds the controls, which reach 505 x 400 from the grid's corner.
    QCOMPARE(f.window->childrenRect(), QRect(8, 8, 505 - 8, 400 - 8));

    QCOMPARE(pixelAt(f.window.get(), {450, 20}), QColor(0x80, 0x00, 0x80));
    QLineEdit *bandBox = f.box(1);
    QCOMPARE(pixelAt(bandBox, {bandBox->width() - 6, bandBox->height() / 2}), QColor(0, 0, 255));
    QCOMPARE(bandBox->palette().color(QPalette::Text), QColor(255, 255, 0));
    QVERIFY(bandBox->font().underline());
    QVERIFY(bandBox->font().bold());
    QCOMPARE(bandBox->font().pixelSize(), 11);

    auto *credit = f.window->findChild<QLabel *>(QStringLiteral("Label6"));
    QVERIFY(credit);
    QCOMPARE(pixelAt(credit, {2, 2}), QColor(0, 255, 0));
    QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(credit->font().pixelSize(), 16);

    QCOMPARE(
        f.button(QStringLiteral("Button4"))->palette().color(QPalette::ButtonText), QColor(0x80, 0x40, 0x40));
    QCOMPARE(f.button(QStringLiteral("Button5"))->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QCOMPARE(
        f.button(QStringLiteral("Button1"))->palette().color(QPalette::ButtonText), QColor(0x80, 0x40, 0x40));
    QCOMPARE(f.button(QStringLiteral("Button6"))->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    QCOMPARE(f.button(QStringLiteral("Button1"))->geometry(), QRect(400, 232, 105, 65));
    QCOMPARE(f.button(QStringLiteral("Button50"))->geometry(), QRect(400, 328, 105, 65));
    QCOMPARE(f.button(QStringLiteral("Button50"))->text(), QStringLiteral("Kilépés"));
}

// Whatever the desktop's palette and style: a light face with the captions' own colours.
void TestWindowLook::buttonsReadOnALightFace()
{
    Fixture f;
    const QList<QPushButton *> buttons = f.window->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 62);
    for (QPushButton *button : buttons) {
        const QString name = button->objectName();
        const QColor caption = name == QLatin1String("Button4") || name == QLatin1String("Button1")
            ? QColor(0x80, 0x40, 0x40)
            : name == QLatin1String("Button5") ? QColor(255, 0, 0)
                                               : QColor(0, 0, 0);
        const QImage image = button->grab().toImage();
        // Inside the border, clear of the caption and the focus frame.
        const QColor face = pixelAt(button, {2, button->height() / 2});
        QVERIFY2(face.lightness() >= 200, qPrintable(name + " has a dark face " + face.name()));
        QVERIFY2(containsColour(image, caption), qPrintable(name + " has no caption in " + caption.name()));
        QVERIFY2(contrast(face, caption) >= 3.0,
            qPrintable(QStringLiteral("%1: contrast %2").arg(name).arg(contrast(face, caption))));
    }
}

// Measured in the face the window really got, so that a missing or different face shows.
void TestWindowLook::captionsFitTheirControls()
{
    Fixture f;
    // Windows draws in its "MS Sans Serif" where it has one at the caption's height, every
    // other platform in the condensed DejaVu. WINDOW_TEST_FACE names the face a run provides,
    // so that a face that is there but passed over fails too.
    bool windowsFace = false;
#ifdef Q_OS_WIN
    windowsFace = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
#endif
    if (qEnvironmentVariableIsSet("WINDOW_TEST_FACE")) {
        QCOMPARE(windowsFace ? QStringLiteral("MS Sans Serif") : QStringLiteral("DejaVu Sans Condensed"),
            qEnvironmentVariable("WINDOW_TEST_FACE"));
        // The window's own font, on the buttons, is the face's commonest height.
        QCOMPARE(QFontInfo(f.button(QStringLiteral("Button50"))->font()).family(),
            qEnvironmentVariable("WINDOW_TEST_FACE"));
    }
    const auto checkFace = [windowsFace](QWidget *widget) {
        // FreeType's font database names the DejaVu face by its typographic family and a style
        // that carries the width; fontconfig and GDI by its family alone.
        const QFontInfo face(widget->font());
        const bool condensed = face.family() == QLatin1String("DejaVu Sans Condensed")
            || (face.family() == QLatin1String("DejaVu Sans")
                && face.styleName() == QLatin1String("Condensed Bold"));
        // A bitmap face only at the height asked for.
        const bool windows = windowsFace && face.family() == QLatin1String("MS Sans Serif")
            && face.pixelSize() == widget->font().pixelSize();
        QVERIFY2((condensed || windows) && face.bold(),
            qPrintable(QStringLiteral("%1 is drawn in %2 %3 at %4 px")
                           .arg(widget->objectName(), face.family(), face.styleName())
                           .arg(face.pixelSize())));
    };
    const auto checkFits = [](QWidget *widget, const QString &text, int available) {
        const int width = widget->fontMetrics().horizontalAdvance(text);
        QVERIFY2(width <= available,
            qPrintable(QStringLiteral("%1: \"%2\" is %3 px wide, %4 px fit")
                           .arg(widget->objectName(), text)
                           .arg(width)
                           .arg(available)));
    };

    for (QPushButton *button : f.window->findChildren<QPushButton *>()) {
        checkFace(button);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        checkFits(button, button->text(),
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
    }
    for (QLabel *label : f.window->findChildren<QLabel *>()) {
        checkFace(label);
        // Trailing spaces draw nothing; the last visible character must be inside.
        static const QRegularExpression trailingSpaces(QStringLiteral("\\s+$"));
        checkFits(label, label->text().remove(trailingSpaces), label->contentsRect().width());
        const QFontMetrics metrics = label->fontMetrics();
        QVERIFY2(metrics.ascent() + metrics.underlinePos() + metrics.lineWidth() <= label->height(),
            qPrintable(label->objectName() + " cuts off its underline"));
    }

    // The boxes, with the longest texts the core writes into them.
    QStringList bandTexts;
    for (const std::string &caption : captionOfColour)
        bandTexts << QString::fromStdString(caption);
    QStringList toleranceTexts;
    for (const std::string &text : toleranceTextOfCode)
        toleranceTexts << QString::fromStdString(text);
    const std::pair<int, QStringList> boxTexts[] = {
        {1, bandTexts},
        {2, bandTexts},
        {3, bandTexts},
        {4, bandTexts},
        {5, bandTexts},
        {6, {QStringLiteral("1000.000"), QStringLiteral("999.000")}},
        {7, toleranceTexts},
        {8, {QStringLiteral("kOhm"), QStringLiteral("MOhm"), QStringLiteral("GOhm")}},
    };
    for (const auto &[number, texts] : boxTexts) {
        QLineEdit *box = f.box(number);
        checkFace(box);
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        // A line edit keeps two pixels of margin on either side of its text.
        const int available
            = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 2 * 2;
        for (const QString &text : texts)
            checkFits(box, text, available);
    }
}

QTEST_MAIN(TestWindowLook)
#include "tst_window_look.moc"
