// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window, with a worked example picked and evaluated, to a PNG file:
//   window_screenshot <file.png>
// Run it on the offscreen platform (scripts/screenshot.sh does).

#include "ApplicationSetup.h"
#include "FormDescription.h"
#include "Unit1.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshot <file.png>\n");
        return 2;
    }
    setUpApplication(application);

    TForm1 window;
    // Just the client area that holds every control, rather than a whole maximised screen.
    window.setWindowState(Qt::WindowNoState);
    window.resize(form::contentSize.width, form::contentSize.height);
    window.show();
    // The worked example, clicked as a user would: a colour a band, then OK.
    const auto click = [&window](int button) {
        window.findChild<QPushButton *>(QStringLiteral("Button%1").arg(button))->click();
    };
    for (std::size_t band = 0; band < form::workedExample.size(); ++band)
        click(form::grid[static_cast<std::size_t>(form::workedExample[band])][band].button);
    click(form::evaluateButton);
    QApplication::processEvents();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
