#include <exception>
#include <iostream>

#include <gtest/gtest.h>

#include "private_screen.h"

// The main of every end-to-end test binary: the tests it runs start their
// programs on one private X server, which lives as long as this process and
// no longer. CTest runs each test in a process of its own, so each has a
// server of its own. Listing the tests, as CTest's discovery does, needs no
// server and starts none.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    try {
        PrivateScreen screen(argc, argv);
        return RUN_ALL_TESTS();
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
}
