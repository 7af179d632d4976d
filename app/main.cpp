#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name, not the display name: Qt appends a display name to every
    // window title that does not end with it, the panel's among them.
    QApplication::setApplicationName(QStringLiteral("Veltrisa"));
    // Closing the main window ends the run even while the panel is open.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 main;
    main.show();
    return QApplication::exec();
}
