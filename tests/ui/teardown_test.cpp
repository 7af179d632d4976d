#include <memory>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "mainwin/form1.h"
#include "panel/form2.h"
#include "panel/velocity_dial.h"
#include "winsys/picture_box.h"

namespace {

// QWidget's destructor closes the panel, and the keyboard focus leaves the
// dial then, when the panel's own part is already gone: no handler of the
// panel may run at that point. Only make sanitize sees such a call.
TEST(Teardown, TheWindowsGoWhileTheDialHasTheKeyboardFocus)
{
    auto main = std::make_unique<Form1>(TimerMode::Manual);
    Form2& panel = main->panel();
    main->setmenu();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.controls().Picture2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), panel.controls().Picture2);

    main.reset();

    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

}  // namespace
