#include "sim/start_scene.h"

#include <cmath>

namespace sim {

void buildStartScene(BodyTable& t, Extent window, double G)
{
    t.m[1] = 100;
    t.mx[1] = window.width / 2;
    t.my[1] = window.height / 2;
    t.vx[1] = 0;
    t.vy[1] = 0;

    t.m[2] = 1;
    t.mx[2] = t.mx[1];
    t.my[2] = t.my[1] / 2;
    t.vx[2] = -std::sqrt(static_cast<double>(t.m[1]) * G / (t.my[1] - t.my[2]));
    t.vy[2] = 0;
}

}  // namespace sim
