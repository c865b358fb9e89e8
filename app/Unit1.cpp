// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "Icon.h"
#include "SystemBeep.h"
#include "WindowLook.h"
#include "colourcode/evaluation.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>
#include <QTimer>

#include <string_view>

using form::toQString;

namespace {

// Enter and Return click the focused button, as Space does.
void clickOnEnter(QPushButton &button)
{
    button.setAutoDefault(true);
}

} // namespace

TForm1::Beeper TForm1::defaultBeep()
{
    return beep::beeperFor(beep::routeFor(QGuiApplication::platformName()));
}

TForm1::TForm1(Beeper beep, QWidget *parent) : QWidget(parent), beep_(std::move(beep))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(form::title));
    setWindowIcon(QIcon(QPixmap::fromImage(resistorIcon())));
    // The window's background is painted rather than set in its palette: a palette of its own
    // would give each of its buttons a palette of its own too, and Qt's styles cache button
    // faces per palette, so every button would be drawn from scratch.
    setFont(look::fontOf(form::windowLook));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The frame is unknown until the window is on screen; resizeEvent() allows for it later.
    move(form::normalLeft, form::normalTop);
    resize(form::normalWidth, form::normalHeight);
    // Only the maximised window shows every control.
    setWindowState(Qt::WindowMaximized);

    form::buildWidgets(*this, *this);
    for (std::size_t i = 1; i < focusChain_.size(); ++i)
        QWidget::setTabOrder(focusChain_[i - 1], focusChain_[i]);
    focusChain_.front()->setFocus();
}

void TForm1::cellBuilt(
    QPushButton &button, colourcode::Band band, colourcode::ColourIndex colour, const form::GridCell &cell)
{
    clickOnEnter(button);
    const bool offered = colourcode::isOffered(band, colour);
    // The five "Barna" buttons differ only by their column; say which band it is.
    button.setAccessibleDescription(toQString(form::cellDescription(band, colour)));
    focusChain_.at(static_cast<std::size_t>(cell.tabOrder)) = &button;

    if (offered)
        connect(&button, &QPushButton::clicked, this, [this, band, colour] { pickCell(band, colour); });
    else
        connect(&button, &QPushButton::clicked, this, [this] { beep_(); });
}

void TForm1::controlBuilt(QWidget &widget, const form::Control &control)
{
    switch (control.kind) {
    case form::Kind::Button: {
        auto &button = static_cast<QPushButton &>(widget);
        clickOnEnter(button);
        if (control.number == form::evaluateButton)
            connect(&button, &QPushButton::clicked, this, &TForm1::Button1Click);
        else if (control.number == form::exitButton)
            connect(&button, &QPushButton::clicked, this, &TForm1::Button50Click);
        break;
    }
    case form::Kind::Edit:
        boxes_.at(colourcode::indexOf(static_cast<colourcode::Box>(control.number)))
            = static_cast<QLineEdit *>(&widget);
        break;
    case form::Kind::Label:
        break;
    }
    if (!control.accessibleName.empty())
        widget.setAccessibleName(toQString(control.accessibleName));
    if (!control.accessibleDescription.empty())
        widget.setAccessibleDescription(toQString(control.accessibleDescription));
    if (form::takesFocus(control.kind))
        focusChain_.at(static_cast<std::size_t>(control.tabOrder)) = &widget;
}

void TForm1::pickCell(colourcode::Band band, colourcode::ColourIndex colour)
{
    colourcode::pick(selection_, *this, band, colour);
}

void TForm1::Button1Click()
{
    colourcode::evaluate(selection_, UnitIndex, *this);
}

void TForm1::Button50Click()
{
    close();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), look::colourOf(*form::windowLook.background));
}

void TForm1::setBoxText(colourcode::Box box, std::string_view text)
{
    boxes_.at(colourcode::indexOf(box))->setText(toQString(text));
}

// The window system first restores the size asked for before the frame was known, the normal
// size as the inner size; only then is the frame known, and the normal size is made the outer
// one. Window managers that restore one direction at a time pass through other sizes first.
void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize normalSize(form::normalWidth, form::normalHeight);
    if (normalSizeSettled_ || !isVisible() || windowState() != Qt::WindowNoState
        || event->size() != normalSize)
        return;
    QTimer::singleShot(0, this, [this, normalSize] {
        if (normalSizeSettled_ || windowState() != Qt::WindowNoState || size() != normalSize)
            return;
        normalSizeSettled_ = true;
        const QSize frame = frameGeometry().size() - size();
        if (frame.isNull())
            return;
        resize(normalSize - frame);
        move(form::normalLeft, form::normalTop);
    });
}
