#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pixel_scan.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"

namespace {

using Pixel = std::pair<int, int>;

// A row of the window, clear of the start-up orbit: the band along it is
// the row's pixels from the press to the pointer, both ends included.
constexpr int kRow = 440;
constexpr int kPressX = 60;
constexpr int kPointerX = 100;
// Where the pointer went first, off the row: its band must leave nothing.
constexpr QPoint kAside{80, 400};
// How far the marker's arms reach from its middle.
constexpr int kMarkerReach = 6;

// The window has the focus from the press, so the launch marker's cross is
// painted over the image at the band's end, hiding the pixels under its
// arms; those are not judged.
bool underTheMarker(QPoint p)
{
    return std::abs(p.x() - kPointerX) <= kMarkerReach && std::abs(p.y() - kRow) <= kMarkerReach;
}

std::set<Pixel> whitePixels(const QImage& shot)
{
    std::set<Pixel> white;
    for (QPoint p : pixelsOfColour(shot, kWhite)) {
        if (!underTheMarker(p))
            white.insert({p.x(), p.y()});
    }
    return white;
}

std::set<Pixel> bandPixels()
{
    std::set<Pixel> band;
    for (int x = kPressX; x <= kPointerX; ++x) {
        if (!underTheMarker({x, kRow}))
            band.insert({x, kRow});
    }
    return band;
}

// White is the band, all of it, and the heavy body, a single pixel apart
// from the row: nothing of the band's earlier places is left lit.
bool showsExactlyTheBand(const QImage& shot)
{
    std::set<Pixel> white = whitePixels(shot);
    std::set<Pixel> band = bandPixels();
    if (!std::includes(white.begin(), white.end(), band.begin(), band.end()))
        return false;
    std::vector<Pixel> rest;
    std::set_difference(white.begin(), white.end(), band.begin(), band.end(),
                        std::back_inserter(rest));
    return rest.size() == 1 && rest[0].second != kRow;
}

// The ticks come in batches, once a screen frame (Xvfb's screen reports
// 60 Hz); the band a batch draws is the one the pointer set, erased again
// by the next, as when every tick woke the program on its own.
TEST(FramePacedDrag, TheBandLeavesExactlyItsOwnPixelsAndNothingOnceReleased)
{
    VeltrisaApp app;
    app.pressOnMain(MouseButton::Left, {kPressX, kRow});
    app.moveOnMain(kAside);
    app.moveOnMain({kPointerX, kRow});

    PolledShot held = app.grabMainUntil(showsExactlyTheBand);
    ASSERT_TRUE(held.held) << "not the band alone; " << describeLitPixels(held.image);

    app.release(MouseButton::Left);
    PolledShot released = app.grabMainUntil([](const QImage& shot) {
        std::set<Pixel> white = whitePixels(shot);
        return white.size() == 1 && white.begin()->second != kRow;
    });
    EXPECT_TRUE(released.held) << "the band left pixels lit; " << describeLitPixels(released.image);
}

}  // namespace
