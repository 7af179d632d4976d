#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[])
{
    // A factor of 1.5 becomes 2, so that every pixel of the drawing is a
    // whole block of device pixels and bodies never shimmer.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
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
