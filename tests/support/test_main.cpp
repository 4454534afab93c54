// test_main.cpp - the main of every test program: gtest, with the error-line guard.
#include "support/error_lines.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tamborly::testing::installErrorLineGuard();
    return RUN_ALL_TESTS();
}
