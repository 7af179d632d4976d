#include <exception>
#include <iostream>

#include <gtest/gtest.h>

#include "private_screen.h"

// Every test starts its own program on one private X server, which lives as
// long as this process and no longer.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    try {
        PrivateScreen screen(argc, argv);
        return RUN_ALL_TESTS();
    } catch (const std::exception& error) {
        std::cerr << "e2e_tests: " << error.what() << '\n';
        return 1;
    }
}
