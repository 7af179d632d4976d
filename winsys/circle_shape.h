#pragma once

// A filled circle placed inside a picture box, in twips of that box. It is
// part of the box, not of its drawing, so clearing the box leaves it.
struct CircleShape {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
