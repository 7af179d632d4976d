/*
 * Stands in for a real canvas by storing the arguments of each drawing call, so tests can compare
 * them exactly, coordinates and colour included.
 */
#pragma once

#include <vector>

#include "sim/canvas.h"

// Keeps every drawing call in order, for tests to compare.
class RecordingCanvas : public sim::Canvas {
public:
    struct Point {
        double x, y;
        sim::Rgb colour;
        friend bool operator==(const Point&, const Point&) = default;
    };
    struct Line {
        double x1, y1, x2, y2;
        sim::Rgb colour;
        friend bool operator==(const Line&, const Line&) = default;
    };

    void point(double x, double y, sim::Rgb colour) override { points.push_back({x, y, colour}); }
    void line(double x1, double y1, double x2, double y2, sim::Rgb colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour});
    }

    // Points and lines are kept apart, so their order relative to each other is not recorded.
    // Tests clear a list to look at later calls alone.
    std::vector<Point> points;
    std::vector<Line> lines;
};
