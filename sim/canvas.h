#pragma once

namespace sim {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// What the simulation draws on. Coordinates are twips of the surface, origin
// top left, y downwards; the surface clips what falls outside it. Nothing is
// ever cleared: a point or line is erased by drawing it again in black.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void point(double x, double y, Rgb colour) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
};

}  // namespace sim
