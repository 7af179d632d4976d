// The least a program like Veltrisa can cost: a window of the same client
// size whose 10 ms precise timer moves N pixels in an image that is never
// cleared (each pixel erased in black, drawn white one step further on) and
// asks for one repaint of the bounding rectangle of what changed; the paint
// copies just that rectangle. The first pixel stays at the window centre, as
// a heavy body does; the others turn about it evenly spaced on a circle of R
// pixels, so their bounding rectangle is as wide as the bodies' own. With a
// band, it also holds a drag as the program's drag scene does: a press at the
// centre, the mouse circling, and every tick a line of L pixels from the
// centre erased in black and drawn again white one step on, the rectangle
// of both in the repaint. Its image has no alpha channel, as the backing
// store has none: the least copying there is.
//
//   reference_window N [R [L]]  N pixels (default 2), R pixels (default 130),
//                               a band of L pixels (default none)

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "circling_mouse.h"
#include "tick_log.h"

namespace {

constexpr QSize kClientPixels{507, 488};
constexpr int kTickIntervalMs = 10;
constexpr double kTurnPerTick = 2 * 3.14159265358979 / 1000;

class ReferenceWindow : public QWidget {
public:
    ReferenceWindow(int pixels, double radius, double band)
        : image_(kClientPixels, QImage::Format_RGB32), band_(band)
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

    const QTimer& tickTimer() const { return timer_; }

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
            QPoint next =
                centre + QPoint(static_cast<int>(std::lround(m.radius * std::cos(m.angle))),
                                static_cast<int>(std::lround(m.radius * std::sin(m.angle))));
            if (image_.rect().contains(m.drawn)) {
                image_.setPixel(m.drawn, qRgb(0, 0, 0));
                changed |= QRect(m.drawn, QSize(1, 1));
            }
            image_.setPixel(next, qRgb(255, 255, 255));
            changed |= QRect(next, QSize(1, 1));
            m.drawn = next;
        }
        if (band_ > 0)
            changed |= moveBand(centre);
        update(changed & rect());
    }

    QRect moveBand(QPoint centre)
    {
        QPainter painter(&image_);
        painter.setPen(Qt::black);
        painter.drawLine(centre, bandEnd_);
        QRect changed = QRect(centre, bandEnd_).normalized();
        bandAngle_ += kTurnPerTick * 10;
        bandEnd_ = centre + QPoint(static_cast<int>(std::lround(band_ * std::cos(bandAngle_))),
                                   static_cast<int>(std::lround(band_ * std::sin(bandAngle_))));
        painter.setPen(Qt::white);
        painter.drawLine(centre, bandEnd_);
        return (changed | QRect(centre, bandEnd_).normalized()).adjusted(-1, -1, 1, 1);
    }

    QImage image_;
    std::vector<Mover> movers_;
    double band_;
    double bandAngle_ = 0;
    QPoint bandEnd_{kClientPixels.width() / 2, kClientPixels.height() / 2};
    QTimer timer_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int pixels = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
    double radius = argc > 2 ? std::atof(argv[2]) : 130;
    double band = argc > 3 ? std::atof(argv[3]) : 0;
    ReferenceWindow window(pixels, std::clamp(radius, 0.0, 240.0), std::clamp(band, 0.0, 240.0));
    TickLog log(window.tickTimer());
    window.setWindowTitle(QStringLiteral("reference"));
    window.show();
    std::unique_ptr<CirclingMouse> mouse;
    // As the program's scene does: once the window has shown what it moves.
    if (band > 0)
        log.afterFirstDrawn([&] {
            mouse = std::make_unique<CirclingMouse>(window, QRectF(window.rect()).center(), band);
        });
    return QApplication::exec();
}
