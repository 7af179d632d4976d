#include "winsys/change_hand_over.h"

#include <vector>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A window that shows an image and notes every rectangle it is asked to
// paint.
class ImageWindow : public QWidget {
public:
    ImageWindow() : image(200, 100, QImage::Format_RGB32)
    {
        image.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(image.size());
    }

    QImage image;
    std::vector<QRect> painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted.push_back(event->rect());
        QPainter painter(this);
        for (const QRect& r : event->region())
            painter.drawImage(r, image, r);
    }
};

// Stands in for a window system that can unmap the window and map it again.
class HandOverWithExposure : public ChangeHandOver {
public:
    using ChangeHandOver::ChangeHandOver;
    bool exposed = true;

protected:
    bool windowExposed() const override { return exposed; }
};

class ChangeHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        w.painted.clear();
    }

    // Draws one white pixel and offers it, as a tick does.
    QRect drawPixelAndOffer(QPoint p)
    {
        w.image.setPixel(p, qRgb(255, 255, 255));
        QRect changed(p, QSize(1, 1));
        handOver.offer(changed);
        QCoreApplication::processEvents();
        return changed;
    }

    ImageWindow w;
    HandOverWithExposure handOver{w};
};

QImage onScreen(QWidget& w)
{
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ChangeHandOverTest, NothingChangedAsksForNoRepaint)
{
    handOver.offer(QRect());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.painted.empty());
    EXPECT_EQ(handOver.handOvers(), 0);
}

// While unmapped nothing goes out, however long; the changes stay marked
// and are handed over as the window is exposed again, before the window
// system shows its copy, so that copy is exact.
TEST_F(ChangeHandOverTest, WhileUnexposedNothingGoesOutAndTheFirstFrameAfterIsExact)
{
    drawPixelAndOffer({5, 5});
    int handedOver = handOver.handOvers();
    handOver.exposed = false;
    for (int tick = 1; tick <= 50; ++tick)
        drawPixelAndOffer({tick * 3, tick % 90});
    EXPECT_EQ(handOver.handOvers(), handedOver) << "handed over while unexposed";
    EXPECT_EQ(w.painted.size(), 1u);

    handOver.exposed = true;
    QExposeEvent expose(QRegion(w.rect()));
    QCoreApplication::sendEvent(w.windowHandle(), &expose);
    QCoreApplication::processEvents();
    EXPECT_EQ(handOver.handOvers(), handedOver + 1);
    EXPECT_EQ(onScreen(w), w.image) << "stale pixels in the first frame after the expose";
}

TEST(ChangeHandOverHidden, ChangesBeforeTheWidgetShowsAreDroppedAndDelayNothingAfter)
{
    ImageWindow w;
    ChangeHandOver handOver(w);
    handOver.offer(QRect(5, 5, 1, 1));
    EXPECT_EQ(handOver.handOvers(), 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    w.painted.clear();

    handOver.offer(QRect(40, 30, 1, 1));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.painted.size(), 1u);
    EXPECT_EQ(w.painted[0], QRect(40, 30, 1, 1));
}

}  // namespace
