// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window suites share: the grid's button names and tab order as the window's layout
// gives them, a fresh window to drive, and the application set up as the program sets itself up.

#include "ApplicationSetup.h"
#include "Unit1.h"
#include "reference.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <array>
#include <memory>

namespace windowtest {

using namespace reference;

// The grid's buttons as the window's layout names them, [colour][band - 1]: a colour's row.
// clang-format off
inline constexpr std::array<std::array<int, 5>, 12> gridButton = {{
    {{2, 14, 26, 37, 51}},
    {{3, 25, 49, 38, 54}},
    {{13, 15, 27, 39, 55}},
    {{4, 16, 28, 40, 52}},
    {{5, 17, 29, 41, 53}},
    {{6, 18, 30, 42, 59}},
    {{7, 19, 31, 43, 60}},
    {{8, 20, 32, 44, 56}},
    {{9, 21, 33, 45, 57}},
    {{10, 22, 34, 46, 58}},
    {{11, 23, 35, 47, 61}},
    {{12, 24, 36, 48, 62}},
}};
// clang-format on

// Every focusable control, in tab order 0 to 69.
// clang-format off
inline const QStringList tabOrder = {
    "Button4", "Button5", "Button6", "Button7", "Button8", "Button9", "Button10", "Button11",
    "Button12", "Button15", "Button16", "Button17", "Button18", "Button19", "Button20", "Button21",
    "Button22", "Button23", "Button24", "Button27", "Button28", "Button29", "Button30", "Button31",
    "Button32", "Button33", "Button34", "Button35", "Button36", "Button37", "Button38", "Button39",
    "Button40", "Button41", "Button42", "Button43", "Button44", "Button45", "Button46", "Button47",
    "Button48", "Button52", "Button53", "Button56", "Button57", "Button58", "Edit1", "Edit2",
    "Edit3", "Edit4", "Edit5", "Edit6", "Button1", "Edit7", "Button2", "Button3",
    "Button13", "Button14", "Button25", "Button26", "Button49", "Button50", "Button51", "Button54",
    "Button55", "Button59", "Button60", "Button61", "Button62", "Edit8",
};
// clang-format on

// The button showing `colour` in `band`'s column.
inline QString cellName(int band, int colour)
{
    return QStringLiteral("Button%1")
        .arg(gridButton[static_cast<std::size_t>(colour)][static_cast<std::size_t>(band - 1)]);
}

// A dark desktop colour scheme, as a desktop's platform theme would set it.
inline QPalette darkDesktopPalette()
{
    QPalette palette(QColor(0x42, 0x42, 0x45), QColor(0x30, 0x2f, 0x2e));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    return palette;
}

// A fresh window, shown, with a beep counter in place of the system sound.
struct Fixture {
    int beeps = 0;
    std::unique_ptr<TForm1> window;

    Fixture()
    {
        window = std::make_unique<TForm1>([this] { ++beeps; });
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }

    QPushButton *button(const QString &name) const
    {
        auto *found = window->findChild<QPushButton *>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }
    QLineEdit *box(int number) const
    {
        auto *found = window->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(number));
        if (!found)
            qFatal("no box Edit%d", number);
        return found;
    }
    void click(const QString &name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void pick(const Picks &picks) const
    {
        for (int band = 1; band <= 5; ++band)
            if (picks[static_cast<std::size_t>(band - 1)] != none)
                click(cellName(band, *picks[static_cast<std::size_t>(band - 1)]));
    }
    void evaluate() const { click(QStringLiteral("Button1")); }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (int number = 1; number <= 8; ++number)
            texts << box(number)->text();
        return texts;
    }
    void fillBoxes(const QStringList &texts) const
    {
        for (int number = 1; number <= 8; ++number)
            box(number)->setText(texts.at(number - 1));
    }
};

inline QStringList markers()
{
    QStringList texts;
    for (int number = 1; number <= 8; ++number)
        texts << QStringLiteral("marker %1").arg(number);
    return texts;
}

// The application set up as the program sets itself up; each suite's initTestCase() calls it.
// With WINDOW_TEST_DESKTOP_PALETTE=dark the desktop has given it a dark palette before that.
inline void setUpLikeTheProgram()
{
    if (qEnvironmentVariable("WINDOW_TEST_DESKTOP_PALETTE") == QLatin1String("dark"))
        QApplication::setPalette(darkDesktopPalette());
    setUpApplication(*qApp);
}

} // namespace windowtest
