#pragma once

#include "sim/body_table.h"

// Puts a body into slot k of a table, for tests that lay out a scene.
inline void place(sim::BodyTable& t, int k, sim::Mass m, double x, double y, double vx, double vy)
{
    t.m[k] = m;
    t.mx[k] = x;
    t.my[k] = y;
    t.vx[k] = vx;
    t.vy[k] = vy;
}
