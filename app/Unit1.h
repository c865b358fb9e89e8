// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one window. It builds its controls from the form description, owns the
// selection state, and is the core's BoxWriter: the core's texts land in Edit1 to Edit8.
// Colour cells pick, inactive cells beep, "OK" evaluates and "Kilépés" closes.

#include "FormDescription.h"
#include "FormWidgets.h"
#include "colourcode/boxes.h"
#include "colourcode/selection.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

class TForm1 final : public QWidget, private colourcode::BoxWriter, private form::WidgetHooks {
    Q_OBJECT

public:
    using Beeper = std::function<void()>;

    // `beep` sounds the inactive cells; tests pass their own to count them.
    explicit TForm1(Beeper beep = defaultBeep(), QWidget *parent = nullptr);

    void Button1Click();  // evaluate
    void Button50Click(); // close the window, and with it the program

    static Beeper defaultBeep();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setBoxText(colourcode::Box box, std::string_view text) override;
    // What the window adds to each widget the form builds.
    void cellBuilt(QPushButton &button, colourcode::Band band, colourcode::ColourIndex colour,
        const form::GridCell &cell) override;
    void controlBuilt(QWidget &widget, const form::Control &control) override;
    void pickCell(colourcode::Band band, colourcode::ColourIndex colour);

    colourcode::SelectionState selection_;
    std::int32_t UnitIndex = 0;
    std::array<QLineEdit *, colourcode::boxCount> boxes_{};
    Beeper beep_;
    // Indexed by tab order; filled while the widgets are built.
    std::array<QWidget *, form::focusableCount> focusChain_{};
    // Whether the normal size has been corrected for the frame, which happens once.
    bool normalSizeSettled_ = false;
};
