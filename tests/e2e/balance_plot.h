#pragma once

#include <vector>

#include <QImage>
#include <QString>

// A picture of a recording's left-right balance over time beside where the
// body it follows was, and of its level: for docs/, drawn with QPainter so
// that no plotting tool is needed. Needs a QGuiApplication for its fonts.
class BalancePlot {
public:
    struct Point {
        double seconds = 0;
        double heard = 0;     // the energy balance, -1 all left to 1 all right
        double seen = 0;      // the body's side, -1 the left edge to 1 the right
        double rmsDbfs = 0;   // the window's level
        double peakDbfs = 0;  // its highest sample
    };

    BalancePlot(QString title, std::vector<Point> points)
        : title_(std::move(title)), points_(std::move(points))
    {
    }

    QImage draw() const;

private:
    QString title_;
    std::vector<Point> points_;
};
