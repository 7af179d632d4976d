#include "mainwin/icon_after_frame.h"

#include <vector>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Notes when it is painted and when it is told of the application's icon.
class PaintAndIconLog : public QWidget {
public:
    std::vector<QEvent::Type> seen;

protected:
    void paintEvent(QPaintEvent*) override { seen.push_back(QEvent::Paint); }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationWindowIconChange)
            seen.push_back(event->type());
        return QWidget::event(event);
    }
};

// A frame left to an expose waits in Qt's queue as a repaint request; the
// icon, asked for first, still comes after that frame is painted.
TEST(IconAfterFrame, ComesAfterAFrameThatWaitsInTheQueue)
{
    QApplication::setWindowIcon(QIcon());
    PaintAndIconLog window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents();
    window.seen.clear();

    IconAfterFrame icon;
    icon.giveAfterThisFrame();
    window.update();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(window.seen,
              (std::vector<QEvent::Type>{QEvent::Paint, QEvent::ApplicationWindowIconChange}));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST(IconAfterFrame, IsGivenOnce)
{
    QApplication::setWindowIcon(QIcon());
    IconAfterFrame icon;
    icon.giveAfterThisFrame();
    QCoreApplication::sendPostedEvents();
    QApplication::setWindowIcon(QIcon());

    icon.giveAfterThisFrame();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

}  // namespace
