/*
 * Records the rectangle of every paint event a widget gets, to check when FramePacer lets a
 * requested area be repainted and which requests it joins into one repaint.
 */
#include "frame_pacer.h"

#include <vector>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 1000;

class PaintRecorder : public QWidget {
public:
    PaintRecorder() { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::vector<QRect> painted;

protected:
    void paintEvent(QPaintEvent* event) override { painted.push_back(event->rect()); }
};

class FramePacerTest : public ::testing::Test {
protected:
    // Showing the window causes paints of its own; they are processed and cleared here so that
    // each test counts from zero.
    void SetUp() override
    {
        w.resize(200, 100);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        w.painted.clear();
    }

    // The pacer is given w, so w must be declared first: it is then built before the pacer and
    // destroyed after it.
    PaintRecorder w;
    FramePacer pacer{w};
};

TEST_F(FramePacerTest, AFirstRequestIsShownAtOnceAndTheRestOfItsFrameTogether)
{
    pacer.show(QRect(10, 10, 1, 1));
    pacer.show(QRect(50, 20, 2, 2));
    pacer.show(QRect(30, 60, 1, 1));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.painted.size(), 1u);
    EXPECT_EQ(w.painted[0], QRect(10, 10, 1, 1));

    ASSERT_TRUE(QTest::qWaitFor([&] { return w.painted.size() >= 2; }, kWaitMs));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.painted.size(), 2u) << "the frame's two later rectangles in one repaint";
    // The smallest rectangle around both: x from 30 to 51, y from 20 to 60, as 2 pixels from 50
    // end at 51.
    EXPECT_EQ(w.painted[1], QRect(QPoint(30, 20), QPoint(51, 60)));
}

TEST_F(FramePacerTest, NothingChangedAsksForNoRepaint)
{
    pacer.show(QRect());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.painted.empty());
}

TEST(FramePacerHidden, DrawingBeforeTheWidgetShowsDelaysNoRepaintAfterIt)
{
    PaintRecorder w;
    w.resize(200, 100);
    FramePacer pacer{w};
    // Asked for while hidden, this must not start a frame that would hold back the request after
    // showing.
    pacer.show(QRect(5, 5, 1, 1));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    w.painted.clear();

    pacer.show(QRect(40, 30, 1, 1));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.painted.size(), 1u);
    EXPECT_EQ(w.painted[0], QRect(40, 30, 1, 1));
}

}  // namespace
