#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include "a11y/accessible_factory.h"

namespace {

// Each test starts with the mouse at the screen's corner, over none of the
// windows, wherever the test before it left the mouse: a window shown under
// it would start the keyboard's launch point there.
class MouseOffTheWindows : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QCursor::setPos(0, 0); }
};

}  // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new MouseOffTheWindows);
    return RUN_ALL_TESTS();
}
