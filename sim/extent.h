#pragma once

namespace sim {

// A width and a height in twips.
struct Extent {
    double width = 0;
    double height = 0;
};

}  // namespace sim
