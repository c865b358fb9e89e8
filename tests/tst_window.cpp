// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the real window's behaviour: clicks, key presses and typing into its widgets, texts
// read back, focus, the window's place, screen readers, and Qt's texts in the session's language.

#include "FormDescription.h"
#include "SystemBeep.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QTimer>

#ifdef WINDOW_EVENT_SOUND
#include "EventSound.h"
#endif

#include <algorithm>
#include <clocale>
#include <string>
#include <string_view>

using namespace windowtest;

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gridCellsPickOrBeep_data();
    void gridCellsPickOrBeep();
    void beepRouteFollowsPlatform_data();
    void beepRouteFollowsPlatform();
    void inactiveCellsSoundWithoutPlatformBeep();
    void workedResultsThroughClicks_data();
    void workedResultsThroughClicks();
    void workedExampleAsTheManualPageShowsIt();
    void typedTextChangesNoState();
    void focusFollowsTabOrder();
    void spaceAndEnterClickTheFocusedButton();
    void opensMaximisedWithTitleAndNormalGeometry();
    void screenReadersTellControlsApart();
    void valueIgnoresCommaLocale();
    void contextMenuInSessionLanguage();
    void randomUseMatchesModel();
    void exitClosesWindowAndEndsEventLoop();
};

void TestWindow::initTestCase()
{
    setUpLikeTheProgram();
}

void TestWindow::gridCellsPickOrBeep_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("colour");
    for (int colour = Silver; colour <= White; ++colour)
        for (int band = 1; band <= 5; ++band)
            QTest::addRow("band %d colour %d (%s)", band, colour, qPrintable(cellName(band, colour)))
                << band << colour;
}

// Each of the 60 cells, clicked after an earlier pick in every band: a colour cell writes its
// caption into its own band box only; an inactive cell beeps once and changes nothing.
void TestWindow::gridCellsPickOrBeep()
{
    QFETCH(int, band);
    QFETCH(int, colour);

    Fixture f;
    f.pick({Yellow, Violet, Black, Brown, Brown});
    f.fillBoxes(markers());

    QPushButton *cell = f.button(cellName(band, colour));
    const bool offered = isOffered(band, colour);
    QCOMPARE(cell->text(),
        offered ? QString::fromStdString(captionOfColour[colour]) : QStringLiteral("----------"));
    // The grid shows the colours top to bottom in the palette's order.
    const int row = colour;
    QCOMPARE(cell->geometry(), QRect(8 + 72 * (band - 1), 8 + 24 * row, 65, 25));

    QTest::mouseClick(cell, Qt::LeftButton);

    QStringList expected = markers();
    if (offered)
        expected[band - 1] = QString::fromStdString(captionOfColour[colour]);
    QCOMPARE(f.boxTexts(), expected);
    QCOMPARE(f.beeps, offered ? 0 : 1);

    // The state is unchanged by an inactive cell: evaluation still reads the earlier picks.
    f.evaluate();
    Picks picks{Yellow, Violet, Black, Brown, Brown};
    if (offered)
        picks[static_cast<std::size_t>(band - 1)] = colour;
    const Reading reading = expectedReading(picks);
    QCOMPARE(f.box(6)->text(), QString::fromStdString(reading.value));
    QCOMPARE(f.box(8)->text(), QString::fromStdString(reading.unit));
    QCOMPARE(
        f.box(7)->text(), QString::fromStdString(toleranceTextOfCode[toleranceCodeOfColour(*picks[4]) - 1]));
}

void TestWindow::beepRouteFollowsPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("qtBeeps");
    QTest::newRow("X11") << "xcb" << true;
    QTest::newRow("Windows") << "windows" << true;
    QTest::newRow("macOS") << "cocoa" << true;
    QTest::newRow("Wayland") << "wayland" << false;
    QTest::newRow("Wayland with EGL") << "wayland-egl" << false;
    QTest::newRow("offscreen") << "offscreen" << false;
}

// Qt's own beep where its platform has one; elsewhere the desktop's bell, where built with it.
void TestWindow::beepRouteFollowsPlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, qtBeeps);
#ifdef WINDOW_EVENT_SOUND
    const beep::Route expected = qtBeeps ? beep::Route::Platform : beep::Route::EventSound;
#else
    const beep::Route expected = beep::Route::Platform;
    Q_UNUSED(qtBeeps);
#endif
    QCOMPARE(beep::routeFor(platform), expected);
}

// The offscreen platform has no beep, like Wayland. With or without a sound system, every
// request is answered on the sound's own thread and the clicks go on meanwhile.
void TestWindow::inactiveCellsSoundWithoutPlatformBeep()
{
#ifdef WINDOW_EVENT_SOUND
    QCOMPARE(beep::routeFor(QGuiApplication::platformName()), beep::Route::EventSound);
    EventSound bell("bell");
    for (int i = 0; i < 3; ++i)
        bell.play();
    QTRY_COMPARE(bell.answered(), 3);
#endif
    // The window's own beep: the cells still change nothing, and the window closes cleanly.
    auto window = std::make_unique<TForm1>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (const int colour : {Silver, Gold, Black})
        QTest::mouseClick(window->findChild<QPushButton *>(cellName(1, colour)), Qt::LeftButton);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        QVERIFY(box->text().isEmpty());
    window.reset();
}

void TestWindow::workedResultsThroughClicks_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tolerance"); // a null string: the box stays empty

    for (const WorkedResult &result : reference::workedResults)
        QTest::newRow(result.name) << result.picks << QString::fromUtf8(result.value)
                                   << QString::fromUtf8(result.unit) << QString::fromUtf8(result.tolerance);
}

void TestWindow::workedResultsThroughClicks()
{
    QFETCH(Picks, picks);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, tolerance);

    Fixture f;
    f.pick(picks);
    f.evaluate();
    QCOMPARE(f.box(6)->text(), value);
    QCOMPARE(f.box(8)->text(), unit);
    QCOMPARE(f.box(7)->text(), tolerance.isNull() ? QString() : tolerance);
    QCOMPARE(f.beeps, 0);
}

// The manual page's example is the form's worked example, which the window's picture shows
// too: what the window shows for it must be what the page says.
void TestWindow::workedExampleAsTheManualPageShowsIt()
{
    Picks picks;
    std::copy(form::workedExample.begin(), form::workedExample.end(), picks.begin());
    Fixture f;
    f.pick(picks);
    f.evaluate();
    QCOMPARE(f.beeps, 0);
    QStringList captions;
    for (int number = 1; number <= 5; ++number)
        captions << '"' + f.box(number)->text().trimmed() + '"';
    const QString example = QStringLiteral("Picking %1 and *OK* shows \"%2\" %3 with a tolerance of %4.")
                                .arg(captions.join(QStringLiteral(", ")), f.box(6)->text().trimmed(),
                                    f.box(8)->text(), f.box(7)->text().simplified());

    QFile page(QStringLiteral(WINDOW_MANUAL_PAGE_SOURCE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    QVERIFY2(QString::fromUtf8(page.readAll()).simplified().contains(example),
        qPrintable(page.fileName() + QStringLiteral(" does not say: ") + example));
}

void TestWindow::typedTextChangesNoState()
{
    Fixture f;
    f.pick({Brown, Black, Black, Red, none});
    for (int number = 1; number <= 8; ++number)
        QTest::keyClicks(f.box(number), QStringLiteral("99"));
    QCOMPARE(f.box(1)->text(), QStringLiteral("Barna99"));

    f.evaluate();
    // The typed digits count for nothing; value and unit are overwritten; with no tolerance
    // picked the tolerance box keeps what was typed, and the band boxes keep theirs.
    QCOMPARE(f.box(6)->text(), QStringLiteral(" 10.000"));
    QCOMPARE(f.box(8)->text(), QStringLiteral("kOhm"));
    QCOMPARE(f.box(7)->text(), QStringLiteral("99"));
    QCOMPARE(f.box(1)->text(), QStringLiteral("Barna99"));

    f.click(cellName(1, Red));
    f.click(cellName(5, Green));
    QCOMPARE(f.box(1)->text(), QStringLiteral("Vörös"));
    QCOMPARE(f.box(2)->text(), QStringLiteral("Fekete99"));
    f.evaluate();
    QCOMPARE(f.box(7)->text(), QStringLiteral(" 0,5  %"));
    QCOMPARE(f.box(6)->text(), QStringLiteral(" 20.000"));
}

void TestWindow::focusFollowsTabOrder()
{
    Fixture f;
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
        QStringLiteral("Button4"));

    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < tabOrder.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, tabOrder);

    // The chain is a ring, both ways.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit8"));

    for (QLabel *label : f.window->findChildren<QLabel *>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestWindow::spaceAndEnterClickTheFocusedButton()
{
    Fixture f;
    const struct {
        QString button;
        Qt::Key key;
    } presses[] = {
        {cellName(1, Yellow), Qt::Key_Space},
        {cellName(2, Violet), Qt::Key_Return},
        {cellName(4, Brown), Qt::Key_Enter},
        {QStringLiteral("Button1"), Qt::Key_Return},
        {cellName(1, Black), Qt::Key_Space},
    };
    for (const auto &press : presses) {
        QPushButton *button = f.button(press.button);
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QTest::keyClick(button, press.key);
    }
    QCOMPARE(f.box(1)->text(), QStringLiteral("Sárga"));
    QCOMPARE(f.box(2)->text(), QStringLiteral("Ibolya"));
    QCOMPARE(f.box(4)->text(), QStringLiteral("Barna"));
    QCOMPARE(f.box(6)->text(), QStringLiteral("470.000"));
    QCOMPARE(f.beeps, 1);
}

void TestWindow::opensMaximisedWithTitleAndNormalGeometry()
{
    Fixture f;
    QVERIFY(f.window->isMaximized());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Rétegellenállások megjelölése ötsávos szinjellel."));
    QVERIFY(!f.window->windowIcon().isNull());
    QCOMPARE(f.window->windowIcon().availableSizes().value(0), QSize(32, 32));

    // Restored, it takes its normal place, with the frame counted in its outer size.
    f.window->showNormal();
    QTRY_VERIFY(!f.window->isMaximized());
    QTRY_COMPARE(f.window->frameGeometry(), QRect(142, 118, 505, 306));
}

void TestWindow::screenReadersTellControlsApart()
{
    Fixture f;
    const auto accessible = [&f](const QString &name, QAccessible::Text which) {
        QWidget *widget = f.window->findChild<QWidget *>(name);
        QAccessibleInterface *interface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        return interface ? interface->text(which) : QStringLiteral("<no interface>");
    };

    // The visible caption is the name; the band tells the five "Barna" buttons apart.
    QStringList brownDescriptions;
    for (int band = 1; band <= 5; ++band) {
        QCOMPARE(accessible(cellName(band, Brown), QAccessible::Name), QStringLiteral("Barna"));
        brownDescriptions << accessible(cellName(band, Brown), QAccessible::Description);
    }
    QCOMPARE(brownDescriptions.at(0), QStringLiteral("1. színsáv, első számjegy"));
    QCOMPARE(brownDescriptions.at(3), QStringLiteral("4. színsáv, szorzó"));
    brownDescriptions.removeDuplicates();
    QCOMPARE(brownDescriptions.size(), 5);

    QCOMPARE(accessible(cellName(1, Black), QAccessible::Name), QStringLiteral("----------"));
    QCOMPARE(accessible(cellName(1, Black), QAccessible::Description),
        QStringLiteral("1. színsáv, első számjegy: Fekete ebben a sávban nem választható"));

    QCOMPARE(accessible(QStringLiteral("Edit1"), QAccessible::Name), QStringLiteral("1.Szinsáv"));
    QCOMPARE(accessible(QStringLiteral("Edit6"), QAccessible::Name), QStringLiteral("Érték"));
    QCOMPARE(accessible(QStringLiteral("Edit7"), QAccessible::Name), QStringLiteral("Tűrés %"));
    QCOMPARE(accessible(QStringLiteral("Button1"), QAccessible::Name), QStringLiteral("OK"));
}

// QApplication takes the process locale from the environment; the value must keep its ".".
void TestWindow::valueIgnoresCommaLocale()
{
    if (std::string_view(std::localeconv()->decimal_point) != ",")
        QSKIP("the process locale has no decimal comma (CTest's tst_window_comma_locale sets one)");
    Fixture f;
    f.pick({Yellow, Violet, Black, Brown, Brown});
    f.evaluate();
    QCOMPARE(f.box(6)->text(), QStringLiteral("  4.700"));
    QCOMPARE(f.box(7)->text(), QStringLiteral(" 1    %"));
}

// Qt's own texts follow the session, as the program's set-up loads them at start.
void TestWindow::contextMenuInSessionLanguage()
{
    if (QLocale().language() != QLocale::Hungarian)
        QSKIP("not a Hungarian session (CTest's tst_window_comma_locale runs one)");
    Fixture f;
    const std::unique_ptr<QMenu> menu(f.box(6)->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    QCOMPARE(texts,
        QStringList({"&Visszavonás", "Új&ra", "&Kivágás", "&Másolás", "&Beillesztés", "Törlés",
            "Összes kijelölése"}));
}

// Random clicks and typing, applied to the window and to a small model of what it must show.
void TestWindow::randomUseMatchesModel()
{
    const quint32 seed = qEnvironmentVariableIsSet("WINDOW_TEST_SEED")
        ? qEnvironmentVariableIntValue("WINDOW_TEST_SEED")
        : 20261216u;
    const int actions = qEnvironmentVariableIsSet("WINDOW_TEST_ACTIONS")
        ? qEnvironmentVariableIntValue("WINDOW_TEST_ACTIONS")
        : 3000;
    QRandomGenerator random(seed);

    Fixture f;
    Picks picks{none, none, none, none, none};
    QStringList expected(8);
    int expectedBeeps = 0;

    for (int step = 0; step < actions; ++step) {
        const int kind = random.bounded(10);
        QString action;
        if (kind == 0) {
            const int number = random.bounded(1, 9);
            QString typed;
            for (int i = random.bounded(1, 4); i > 0; --i)
                typed += QChar(u"0123456789abcz ,."[random.bounded(17)]);
            action = QStringLiteral("type '%1' into Edit%2").arg(typed).arg(number);
            QTest::keyClicks(f.box(number), typed);
            expected[number - 1] += typed;
        } else if (kind == 1) {
            action = QStringLiteral("OK");
            f.evaluate();
            const Reading reading = expectedReading(picks);
            expected[5] = QString::fromStdString(reading.value);
            expected[7] = QString::fromStdString(reading.unit);
            if (picks[4] != none)
                expected[6]
                    = QString::fromStdString(toleranceTextOfCode[toleranceCodeOfColour(*picks[4]) - 1]);
        } else {
            const int band = random.bounded(1, 6);
            const int colour = random.bounded(12);
            action = QStringLiteral("click %1").arg(cellName(band, colour));
            f.click(cellName(band, colour));
            if (isOffered(band, colour)) {
                picks[static_cast<std::size_t>(band - 1)] = colour;
                expected[band - 1] = QString::fromStdString(captionOfColour[colour]);
            } else {
                ++expectedBeeps;
            }
        }
        if (f.boxTexts() != expected || f.beeps != expectedBeeps) {
            QFAIL(qPrintable(
                QStringLiteral("seed %1, step %2 (%3): boxes [%4], expected [%5], beeps %6, expected %7")
                    .arg(seed)
                    .arg(step)
                    .arg(action, f.boxTexts().join('|'), expected.join('|'))
                    .arg(f.beeps)
                    .arg(expectedBeeps)));
        }
    }
}

void TestWindow::exitClosesWindowAndEndsEventLoop()
{
    Fixture f;
    f.pick({Yellow, Violet, Black, Brown, Brown});
    QTimer::singleShot(0, f.window.get(), [&f] { f.click(QStringLiteral("Button50")); });
    // A guard, so that a window that does not close fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.window->isVisible());
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
