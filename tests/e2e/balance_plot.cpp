#include "balance_plot.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 630;
constexpr int kLeftMargin = 90;
constexpr int kRightMargin = 30;
constexpr QRect kBalanceArea{kLeftMargin, 62, kWidth - kLeftMargin - kRightMargin, 300};
constexpr QRect kLevelArea{kLeftMargin, 410, kWidth - kLeftMargin - kRightMargin, 170};
constexpr double kLowestDbfs = -60;
constexpr double kCeilingDbfs = -6;
constexpr int kSecondsPerGridLine = 10;

const QColor kGrid(220, 220, 220);
const QColor kSeen(150, 150, 150);
const QColor kHeard(20, 80, 200);
const QColor kPeak(200, 60, 40);

// A value's height in an area: `top` at its top edge, `bottom` at its foot.
double heightIn(const QRect& area, double value, double top, double bottom)
{
    const double share = std::clamp((value - top) / (bottom - top), 0.0, 1.0);
    return area.top() + share * area.height();
}

}  // namespace

QImage BalancePlot::draw() const
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (points_.empty())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double span = std::max(1.0, points_.back().seconds);
    auto xOf = [&](double seconds) { return kLeftMargin + seconds / span * kBalanceArea.width(); };
    auto curve = [&](const QRect& area, double top, double bottom,
                     const std::function<double(const Point&)>& value) {
        QPainterPath path;
        path.moveTo(xOf(points_.front().seconds),
                    heightIn(area, value(points_.front()), top, bottom));
        for (const Point& point : points_)
            path.lineTo(xOf(point.seconds), heightIn(area, value(point), top, bottom));
        return path;
    };

    QFont font = p.font();
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 10, kWidth, 30), Qt::AlignCenter, title_);

    for (const QRect& area : {kBalanceArea, kLevelArea}) {
        p.setPen(kGrid);
        for (int s = 0; s <= span; s += kSecondsPerGridLine)
            p.drawLine(QPointF(xOf(s), area.top()), QPointF(xOf(s), area.bottom()));
        p.drawRect(area);
    }
    p.setPen(Qt::black);
    for (int s = 0; s <= span; s += kSecondsPerGridLine)
        p.drawText(QRectF(xOf(s) - 30, kLevelArea.bottom() + 4, 60, 20), Qt::AlignCenter,
                   QString::number(s) + " s");

    // Left at the top, as the balance's words are read.
    for (double b : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        const double y = heightIn(kBalanceArea, b, -1, 1);
        p.setPen(b == 0 ? Qt::darkGray : kGrid);
        p.drawLine(QPointF(kBalanceArea.left(), y), QPointF(kBalanceArea.right(), y));
    }
    p.setPen(Qt::black);
    p.drawText(QRect(0, kBalanceArea.top() - 10, kLeftMargin - 8, 20), Qt::AlignRight, "left");
    p.drawText(QRect(0, kBalanceArea.center().y() - 10, kLeftMargin - 8, 20), Qt::AlignRight,
               "middle");
    p.drawText(QRect(0, kBalanceArea.bottom() - 10, kLeftMargin - 8, 20), Qt::AlignRight, "right");
    p.setPen(QPen(kSeen, 5));
    p.drawPath(curve(kBalanceArea, -1, 1, [](const Point& point) { return point.seen; }));
    p.setPen(QPen(kHeard, 2));
    p.drawPath(curve(kBalanceArea, -1, 1, [](const Point& point) { return point.heard; }));
    p.drawText(QRect(kBalanceArea.left(), kBalanceArea.top() - 22, 700, 20), Qt::AlignLeft,
               "heard: (right - left) / (right + left) energy of each window");
    p.setPen(kSeen);
    p.drawText(QRect(kBalanceArea.right() - 700, kBalanceArea.top() - 22, 700, 20), Qt::AlignRight,
               "seen: the planet's x, -1 the left edge, 1 the right edge");

    // The full scale is the area's top edge, too near the ceiling to be named.
    for (double db : {kCeilingDbfs, -20.0, -40.0, kLowestDbfs}) {
        const double y = heightIn(kLevelArea, db, 0, kLowestDbfs);
        p.setPen(db == kCeilingDbfs ? QPen(kPeak, 1, Qt::DashLine) : QPen(kGrid));
        p.drawLine(QPointF(kLevelArea.left(), y), QPointF(kLevelArea.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - 10, kLeftMargin - 8, 20), Qt::AlignRight,
                   QString::number(db) + " dBFS");
    }
    p.setPen(QPen(kPeak, 1.5));
    p.drawPath(
        curve(kLevelArea, 0, kLowestDbfs, [](const Point& point) { return point.peakDbfs; }));
    p.setPen(QPen(kHeard, 1.5));
    p.drawPath(curve(kLevelArea, 0, kLowestDbfs, [](const Point& point) { return point.rmsDbfs; }));
    p.setPen(Qt::black);
    p.drawText(QRect(kLevelArea.left(), kLevelArea.top() - 22, 900, 20), Qt::AlignLeft,
               "level: peak (red) and RMS (blue) of each window, full scale at the top; the "
               "dashed line is -6 dBFS");
    return image;
}
