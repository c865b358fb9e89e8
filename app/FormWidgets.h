// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's widgets as the form description lays them out: every control with its name,
// place, caption and look, which is the toolkit's part of the window. What a window adds of
// its own (handlers, tab order, texts for screen readers) it adds through the hooks, as each
// widget is built.

#include "FormDescription.h"
#include "colourcode/band.h"
#include "colourcode/palette.h"

#include <QString>

#include <string_view>

class QPushButton;
class QWidget;

namespace form {

// The form's texts are UTF-8.
QString toQString(std::string_view text);

class WidgetHooks {
public:
    // A grid cell's button, showing `colour` in `band`'s column.
    virtual void cellBuilt(
        QPushButton &button, colourcode::Band band, colourcode::ColourIndex colour, const GridCell &cell)
        = 0;
    // Any other control, a QPushButton, QLineEdit or QLabel by its kind.
    virtual void controlBuilt(QWidget &widget, const Control &control) = 0;

protected:
    ~WidgetHooks() = default;
};

// Builds the grid, row by row, then the other controls in the table's order, as children of
// `window`, calling `hooks` for each.
void buildWidgets(QWidget &window, WidgetHooks &hooks);

// The same widgets with nothing added.
void buildWidgets(QWidget &window);

} // namespace form
