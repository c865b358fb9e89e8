#include "Icon.h"

#include "resistor.xpm"

QImage resistorIcon(int size)
{
    const QImage drawn(resistor_xpm);
    if (size == drawn.width())
        return drawn;
    return drawn.convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
