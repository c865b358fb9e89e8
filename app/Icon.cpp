#include "Icon.h"

#include "resistor.xpm"

QImage resistorIcon(int size)
{
    // Parsed once: the drawing never changes.
    static const QImage drawn(resistor_xpm);
    if (size == drawn.width())
        return drawn;
    return drawn.convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
