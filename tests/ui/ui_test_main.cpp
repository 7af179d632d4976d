#include <QApplication>

#include <gtest/gtest.h>

#include "a11y/accessible_factory.h"

// Widget tests run headless; one application object serves them all. A
// build of them for a high-DPI screen names its scale factor.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VELTRISA_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", VELTRISA_TEST_SCALE_FACTOR);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installAccessibleFactory();
    return RUN_ALL_TESTS();
}
