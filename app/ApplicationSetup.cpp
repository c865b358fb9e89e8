// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetup.h"

#include "QtTranslations.h"
#include "WindowLook.h"
#include "identity.h"

#include <QApplication>
#include <QString>

void setUpApplication(QApplication &application)
{
    // The window's own style, palette and face, whatever the desktop's.
    look::apply();
    // Qt's own texts, such as the boxes' context menu, in the session's language.
    installQtTranslations(application);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(identity::appId.data(), static_cast<qsizetype>(identity::appId.size())));
}
