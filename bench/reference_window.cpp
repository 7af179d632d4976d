// The least a program like Veltrisa can cost: a window of the same client
// size whose 10 ms precise timer moves N pixels in an image that is never
// cleared (each pixel erased in black, drawn white one step further on) and
// asks for one repaint of the bounding rectangle of what changed; the paint
// copies just that rectangle. The first pixel stays at the window centre, as
// a heavy body does; the others turn about it evenly spaced on a circle of R
// pixels, so their bounding rectangle is as wide as the bodies' own.
//
//   reference_window N [R]      N pixels (default 2), R pixels (default 130)

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "tick_log.h"

namespace {

constexpr QSize kClientPixels{507, 488};
constexpr int kTickIntervalMs = 10;
constexpr double kTurnPerTick = 2 * 3.14159265358979 / 1000;

class ReferenceWindow : public QWidget {
public:
    ReferenceWindow(int pixels, double radius)
        : image_(kClientPixels, QImage::Format_ARGB32_Premultiplied)
    {
        image_.fill(Qt::black);
        movers_.push_back({0, 0, QPoint(-1, -1)});
        for (int k = 1; k < pixels; ++k)
            movers_.push_back({radius, 2 * 3.14159265358979 * k / (pixels - 1), QPoint(-1, -1)});
        setFixedSize(kClientPixels);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kTickIntervalMs);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), image_, event->rect());
    }

private:
    struct Mover {
        double radius;
        double angle;
        QPoint drawn;
    };

    void tick()
    {
        QRect changed;
        QPoint centre(kClientPixels.width() / 2, kClientPixels.height() / 2);
        for (Mover& m : movers_) {
            m.angle += kTurnPerTick;
            QPoint next = centre + QPoint(static_cast<int>(std::lround(m.radius * std::cos(m.angle))),
                                          static_cast<int>(std::lround(m.radius * std::sin(m.angle))));
            if (image_.rect().contains(m.drawn)) {
                image_.setPixel(m.drawn, qRgb(0, 0, 0));
                changed |= QRect(m.drawn, QSize(1, 1));
            }
            image_.setPixel(next, qRgb(255, 255, 255));
            changed |= QRect(next, QSize(1, 1));
            m.drawn = next;
        }
        update(changed & rect());
    }

    QImage image_;
    std::vector<Mover> movers_;
    QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int pixels = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
    double radius = argc > 2 ? std::atof(argv[2]) : 130;
    TickLog log;
    ReferenceWindow window(pixels, std::clamp(radius, 0.0, 240.0));
    window.setWindowTitle(QStringLiteral("reference"));
    window.show();
    return QApplication::exec();
}
