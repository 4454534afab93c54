// error_lines.hpp - every test fails on an error line it did not expect. The guard watches the
// log for the whole test program (test_main.cpp installs it); a test that provokes an error on
// purpose declares the line first, by a part of its text:
//     tamborly::testing::expectErrorLine("cannot be written");
// The declaration holds until the test ends. Lines of child processes are not seen.
#pragma once

#include <string>

namespace tamborly::testing {

void expectErrorLine(std::string part);

// Installs the guard as a listener of the test program (test_main.cpp calls it once).
void installErrorLineGuard();

}  // namespace tamborly::testing
