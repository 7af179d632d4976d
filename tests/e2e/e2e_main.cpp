#include <exception>
#include <iostream>

#include <gtest/gtest.h>

#include "private_screen.h"

// The main of every end-to-end test binary: each test starts its own program
// on one private X server, which lives as long as this process and no longer.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    try {
        PrivateScreen screen(argc, argv);
        return RUN_ALL_TESTS();
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}
