// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormWidgets.h"

#include "WindowLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace form {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void buildWidgets(QWidget &window, WidgetHooks &hooks)
{
    for (colourcode::ColourIndex colour = 0; colour < colourcode::colourCount; ++colour) {
        for (const auto band : colourcode::windowBands) {
            const std::size_t column = colourcode::indexOf(band);
            const GridCell &cell = grid[static_cast<std::size_t>(colour)][column];
            auto *button = new QPushButton(colourcode::isOffered(band, colour)
                    ? toQString(colourcode::captionOf(colour))
                    : toQString(inactiveCaption),
                &window);
            button->setObjectName(QStringLiteral("Button%1").arg(cell.button));
            button->setGeometry(columnLeft[column], rowTop(colour), cellWidth, cellHeight);
            if (cell.look)
                look::applyTo(*button, *cell.look);
            hooks.cellBuilt(*button, band, colour, cell);
        }
    }
    for (const Control &control : controls) {
        QWidget *widget = nullptr;
        switch (control.kind) {
        case Kind::Button:
            widget = new QPushButton(toQString(control.caption), &window);
            widget->setObjectName(QStringLiteral("Button%1").arg(control.number));
            break;
        case Kind::Edit:
            widget = new QLineEdit(&window);
            widget->setObjectName(QStringLiteral("Edit%1").arg(control.number));
            break;
        case Kind::Label: {
            auto *label = new QLabel(toQString(control.caption), &window);
            label->setObjectName(QStringLiteral("Label%1").arg(control.number));
            label->setAutoFillBackground(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        }
        widget->setGeometry(control.left, control.top, control.width, control.height);
        if (control.look)
            look::applyTo(*widget, *control.look);
        hooks.controlBuilt(*widget, control);
    }
}

void buildWidgets(QWidget &window)
{
    // The toolkit's part alone.
    using colourcode::Band;
    using colourcode::ColourIndex;
    struct NothingAdded final : WidgetHooks {
        void cellBuilt(QPushButton &, Band, ColourIndex, const GridCell &) override { }
        void controlBuilt(QWidget &, const Control &) override { }
    } nothingAdded;
    buildWidgets(window, nothingAdded);
}

} // namespace form
