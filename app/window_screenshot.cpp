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
    // 4.7 kOhm, 1 %: yellow, violet, black, brown, brown.
    for (const char *name : {"Button7", "Button22", "Button27", "Button40", "Button52", "Button1"})
        window.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    QApplication::processEvents();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
