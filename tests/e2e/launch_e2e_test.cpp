#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>

#include <QStringList>

#include <gtest/gtest.h>

#include "launch_keys.h"
#include "pixel_scan.h"
#include "polled_shot.h"
#include "start_orbit.h"
#include "veltrisa_app.h"
#include "veltrisa_layout.h"

namespace {

// Enough of the orbit clock for a speed ratio well clear of pixel rounding.
constexpr double kClockArc = 20;
// Rounding of a body's position to its pixel, twice over.
constexpr double kRounding = 1.5;
constexpr double kSpeedTolerance = 0.2;

// Drags along lines that stay well away from the start-up orbit, so the only
// body of mass 1 near them is the launched one. A launch from the keys makes
// the same drag with the arrows, the pointer off the window.
struct DragCase {
    const char* name;
    std::optional<MouseButton> button;  // none: the keys
    QPoint from;
    QPoint to;
};

void PrintTo(const DragCase& drag, std::ostream* out)
{
    *out << drag.name;
}

const DragCase kDrags[] = {
    {"LeftButtonRightwards", MouseButton::Left, {60, 440}, {100, 440}},
    {"MiddleButtonDownLeft", MouseButton::Middle, {470, 40}, {440, 60}},
    {"KeysRightwards", std::nullopt, {60, 440}, {100, 440}},
    {"KeysDownLeft", std::nullopt, {470, 40}, {440, 60}},
};

// The launch point starts at the window centre while the pointer is off
// the window.
const QPoint kLaunchPointAtStart = clientPixelOfTwips(kHeavyStartTwips);

// A pixel's place relative to the drag: how far along it from the start,
// and how far off its line, in pixels.
struct OnDrag {
    double along = 0;
    double across = 0;
};

OnDrag measure(QPoint pixel, const DragCase& drag)
{
    QPointF d(drag.to - drag.from);
    QPointF unit = d / std::hypot(d.x(), d.y());
    QPointF offset(pixel - drag.from);
    return {offset.x() * unit.x() + offset.y() * unit.y(),
            std::abs(offset.x() * unit.y() - offset.y() * unit.x())};
}

std::optional<OnDrag> findLaunched(const QImage& image, const DragCase& drag)
{
    std::optional<OnDrag> found;
    for (QPoint p : pixelsOfColour(image, kMassOneRed)) {
        OnDrag where = measure(p, drag);
        if (where.across > 4 || where.along < -4)
            continue;
        if (found)
            return std::nullopt;
        found = where;
    }
    return found;
}

bool whiteNear(const QImage& image, QPoint at)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (hasColour(image, at + QPoint(dx, dy), kWhite))
                return true;
        }
    }
    return false;
}

double pixelsPerTick(const DragCase& drag)
{
    QPointF d(drag.to - drag.from);
    return std::hypot(d.x(), d.y()) / kLaunchDivisor;
}

double clockPixelsPerTick()
{
    return lightBodySpeedTwips() / kTwipsPerPixel;
}

class LaunchDrag : public ::testing::TestWithParam<DragCase> {
protected:
    void press(const DragCase& drag)
    {
        if (drag.button) {
            app.pressOnMain(*drag.button, drag.from);
            return;
        }
        app.focusMainForTheKeysAlone();
        for (const QString& key : arrowKeys(drag.from - kLaunchPointAtStart))
            app.pressKey(key);
        app.pressKey("space");
    }

    void aim(const DragCase& drag, QPoint bandMiddle)
    {
        if (drag.button) {
            app.moveOnMain(bandMiddle);
            app.moveOnMain(drag.to);
            return;
        }
        for (const QString& key : arrowKeys(drag.to - drag.from))
            app.pressKey(key);
    }

    void release(const DragCase& drag)
    {
        if (drag.button)
            app.release(*drag.button);
        else
            app.pressKey("space");
    }

    VeltrisaApp app;
    const StartOrbit orbit = StartOrbit::onMainWindow();
};

// Speeds are measured against the light start-up body, whose orbital speed
// is known per tick, so the test never depends on how fast ticks come.
TEST_P(LaunchDrag, BodyStartsAtTheDragStartAndMovesByTheDragOverAHundredEachTick)
{
    const DragCase& drag = GetParam();
    const QPoint bandMiddle = drag.from + (drag.to - drag.from) / 2;

    press(drag);
    aim(drag, bandMiddle);
    PolledShot band = app.grabMainUntil([&](const QImage& shot) {
        return whiteNear(shot, bandMiddle) && orbit.find(shot, kMassOneRed);
    });
    release(drag);
    ASSERT_TRUE(band.held) << "no rubber band while dragging; " << describeLitPixels(band.image);
    const QPoint clockAtRelease = *orbit.find(band.image, kMassOneRed);

    PolledShot first = app.grabMainUntil([&](const QImage& shot) {
        return findLaunched(shot, drag) && orbit.find(shot, kMassOneRed);
    });
    ASSERT_TRUE(first.held) << "no launched body on the drag's line; "
                            << describeLitPixels(first.image);
    const OnDrag seen = *findLaunched(first.image, drag);
    const QPoint clockSeen = *orbit.find(first.image, kMassOneRed);
    const double ticksSinceRelease =
        (orbit.arc(clockAtRelease, clockSeen) + kRounding) / clockPixelsPerTick();
    EXPECT_LE(seen.across, kRounding);
    EXPECT_GE(seen.along, -1);
    EXPECT_LE(seen.along, pixelsPerTick(drag) * ticksSinceRelease + kRounding)
        << "first seen further from the drag start than it can have gone since the release";

    PolledShot later = app.grabMainUntil([&](const QImage& shot) {
        std::optional<QPoint> clock = orbit.find(shot, kMassOneRed);
        return findLaunched(shot, drag) && clock && orbit.arc(clockSeen, *clock) >= kClockArc;
    });
    ASSERT_TRUE(later.held) << "the launched body was lost; " << describeLitPixels(later.image);
    const OnDrag moved = *findLaunched(later.image, drag);
    const double ticks =
        orbit.arc(clockSeen, *orbit.find(later.image, kMassOneRed)) / clockPixelsPerTick();
    EXPECT_LE(moved.across, 2 * kRounding) << "left the line of the drag";
    EXPECT_NEAR((moved.along - seen.along) / ticks, pixelsPerTick(drag),
                kSpeedTolerance * pixelsPerTick(drag))
        << "pixels per tick along the drag";
    EXPECT_EQ(pixelsOfColour(later.image, kWhite).size(), 1u)
        << "only the heavy body is white once the band is erased; "
        << describeLitPixels(later.image);
}

INSTANTIATE_TEST_SUITE_P(Drags, LaunchDrag, ::testing::ValuesIn(kDrags),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
