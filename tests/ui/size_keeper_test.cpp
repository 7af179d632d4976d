#include "winpolicy/size_keeper.h"

#include <ostream>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A window manager that holds a window maximised, or full screen, says so in
// the window's state, whether it resizes the window (fluxbox, icewm) or
// leaves its fixed size (one that honours the size hints may). The offscreen
// platform stands in for it: it takes the state and gives the window the
// screen's size. A window whose own size is that size stands for one that
// the window manager leaves at its size.
namespace {

constexpr QSize kOwn{507, 488};
constexpr int kSettleMs = 1000;

// The size the offscreen platform gives a window in that state.
QSize sizeInState(Qt::WindowStates state)
{
    QWidget probe;
    probe.resize(kOwn);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe))
        return {};
    probe.setWindowState(state);
    if (!QTest::qWaitFor([&] { return probe.size() != kOwn; }, kSettleMs))
        return {};
    return probe.size();
}

struct StateCase {
    const char* name;
    Qt::WindowStates given;
    Qt::WindowStates kept;
    bool resized;  // whether the window manager resizes the window too
};

void PrintTo(const StateCase& c, std::ostream* out)
{
    *out << c.name;
}

class SizeKeeperStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(SizeKeeperStates, LeaveOnlyTheStatesThatHoldTheWindowAtASizeNotItsOwn)
{
    const StateCase& c = GetParam();
    const QSize own = c.resized ? kOwn : sizeInState(c.given);
    ASSERT_FALSE(own.isEmpty()) << "the platform gave no size for the state";
    QWidget w;
    w.setFixedSize(own);
    new SizeKeeper(w, own);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    w.setWindowState(c.given);
    // The keeper answers once the state change has been handled.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.windowState() == c.kept; }, kSettleMs))
        << "the state is " << w.windowState().toInt();
    EXPECT_EQ(w.size(), own);
}

INSTANTIATE_TEST_SUITE_P(
    States, SizeKeeperStates,
    ::testing::Values(
        StateCase{"AMaximiseWithAResizeIsLeft", Qt::WindowMaximized, Qt::WindowNoState, true},
        StateCase{"AMaximiseAtTheOwnSizeIsLeft", Qt::WindowMaximized, Qt::WindowNoState, false},
        StateCase{"FullScreenAtTheOwnSizeIsLeft", Qt::WindowFullScreen, Qt::WindowNoState, false},
        StateCase{"AMinimiseStays", Qt::WindowMinimized, Qt::WindowMinimized, true}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

}  // namespace
