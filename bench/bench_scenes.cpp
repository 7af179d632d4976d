#include "bench_scenes.h"

#include <cmath>
#include <numbers>

#include "mainwin/form1.h"
#include "sim/body_table.h"
#include "sim/launch_gesture.h"

namespace {

constexpr int kRingBodies = 48;
constexpr double kRingRadius = 3300;  // twips; the window edge is 3800 away

// Circular speed on a ring of n equal masses m about a central mass M: the
// central pull G M / R plus the ring's own, G m / (4 R) times the sum of
// 1 / sin(pi k / n) over the other members.
double ringSpeed(double G, double central, int n, double radius)
{
    double sum = 0;
    for (int k = 1; k < n; ++k)
        sum += 1 / std::sin(std::numbers::pi * k / n);
    return std::sqrt(G * central / radius + G * 1 / (4 * radius) * sum);
}

}  // namespace

void launchBody(Form1& f, double x, double y, double vx, double vy)
{
    f.Form_MouseDown(Qt::LeftButton, Qt::NoModifier, x, y);
    f.Form_MouseUp(Qt::LeftButton, Qt::NoModifier, x + sim::LaunchGesture::kLaunchScale * vx,
                   y + sim::LaunchGesture::kLaunchScale * vy);
}

void launchRing(Form1& f)
{
    double cx = f.getmx(1);
    double cy = f.getmy(1);
    double v = ringSpeed(f.G, static_cast<double>(f.getm(1)), kRingBodies, kRingRadius);
    for (int k = 0; k < kRingBodies; ++k) {
        double a = 2 * std::numbers::pi * k / kRingBodies;
        launchBody(f, cx + kRingRadius * std::cos(a), cy + kRingRadius * std::sin(a),
                   v * std::sin(a), -v * std::cos(a));
    }
}

int countBodies(const Form1& f)
{
    int n = 0;
    for (int k = sim::kFirstSlot; k <= sim::kLastSlot; ++k)
        n += f.getm(k) != 0 ? 1 : 0;
    return n;
}
