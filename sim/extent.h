#pragma once

// A width and a height in twips.
struct Extent {
    double width = 0;
    double height = 0;
};
