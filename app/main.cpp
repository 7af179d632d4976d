#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Veltrisa"));
    // Closing the main window ends the run even while the panel is open.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 main;
    main.show();
    return QApplication::exec();
}
