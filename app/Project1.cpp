// Starts the application with its one window; closing the window ends the program.

#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("hu.druvesk.ResistorBands"));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
