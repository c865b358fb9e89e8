// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's own look, the same on every desktop: Qt's Fusion style with a light palette,
// a focus frame drawn in each control's own text colour, and one face for every caption,
// whatever colour scheme, style or fonts the desktop has.

#include "FormDescription.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QProxyStyle>
#include <QString>

class WindowStyle final : public QProxyStyle {
    Q_OBJECT

public:
    WindowStyle();

    QPalette standardPalette() const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

namespace look {

// The face of every caption. On Windows it is the system's "MS Sans Serif", drawn bold at the
// captions' pixel heights; the bundled face stands in where that is missing or has no such
// height, and on every other platform. The bundled face goes with the program unless it was
// built to use the system's.
// Font databases name it two ways: fontconfig and GDI by its family "DejaVu Sans Condensed",
// style "Bold"; FreeType's (the offscreen platform on Windows) by its typographic family
// "DejaVu Sans", with the width in the style, "Condensed Bold".
inline const QString captionFamily = QStringLiteral("DejaVu Sans Condensed");
inline const QString captionTypographicFamily = QStringLiteral("DejaVu Sans");
inline const QString captionTypographicStyle = QStringLiteral("Condensed Bold");
inline const QString windowsCaptionFamily = QStringLiteral("MS Sans Serif");

// Whether captions of this pixel height are drawn in windowsCaptionFamily: on Windows, where
// it is installed and drawn at that height.
bool usesWindowsFace(int pixelSize);

QColor colourOf(std::uint32_t rgb);
QFont fontOf(const form::Look &controlLook);
// The look's font and text colour on any control; its background only where it has one.
void applyTo(QWidget &widget, const form::Look &controlLook);

// Makes the window's look the application's. The window is the program's only one, and a
// palette that every plain button shares lets the style cache their faces instead of
// drawing each anew. Cheap when the look is already in place.
void apply();

} // namespace look
