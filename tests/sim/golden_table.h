#pragma once

#include <ios>
#include <sstream>
#include <string>

#include "sim/body_table.h"

// The table the core's golden run ends with, every value as a hexadecimal
// float. The main window's run with hidden stretches ends with it too.
inline constexpr const char* kGoldenTable =
    R"(1: 100 0x1.f40de8f36c424p+11 0x1.1a65d845669a6p+12 -0x1.bf6b2960d8f0ep-3 -0x1.413c7c193b7b9p-1
2: 35 0x1.b52b2e30c47c7p+10 0x1.167a5141a1f5fp+11 0x1.595a6c699391fp-1 0x1.5bb133a991ec9p-1
3: 19 0x1.b3434356079cbp+12 0x1.b942943b4ac5cp+11 -0x1.42015e7697eep-5 0x1.d6dec8ebad507p-1
4: 3 0x1.0060d91da075ap+12 0x1.2d74bca4c645dp+12 0x1.b80486611c256p-3 0x1.b0994d56de34bp+2
5: 1 0x1.fbf88d130a74fp+10 0x1.c9e88b7de5e0cp+11 -0x1.a8a8653e2d192p+0 0x1.390eb3301b2b1p+0
6: 0 0x1.b12b33f622c82p+11 0x1.4e16ee0800466p+12 0x1.c4b21df481539p+2 -0x1.8d1f773244f7bp+1
7: 0 0x1.e10d5c459f46dp+12 0x1.f3f4400927ed8p+11 0x1.f424a8b9175f1p+0 -0x1.db6cf642cd25ep-7
8: 0 0x1.81a7a0d201324p+12 0x1.f5f5409b18829p+10 0x1.b9962e0350be5p+3 0x1.33126885b311dp+1
)";

// One line for each slot that is not all zeros; a slot left out is all
// zeros.
inline std::string describeTable(const sim::BodyTable& t)
{
    std::ostringstream out;
    out << std::hexfloat;
    for (int k = 0; k < sim::kSlotCount; ++k) {
        if (t.m[k] == 0 && t.mx[k] == 0 && t.my[k] == 0 && t.vx[k] == 0 && t.vy[k] == 0)
            continue;
        out << k << ": " << t.m[k] << ' ' << t.mx[k] << ' ' << t.my[k] << ' ' << t.vx[k] << ' '
            << t.vy[k] << '\n';
    }
    return out.str();
}
