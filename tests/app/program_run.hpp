// program_run.hpp - the tamborly program run as a script runs it, for the program's tests.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// Not in namespace tamborly: program_test.cpp names its runner tamborly().
namespace programs {

struct ProgramRun {
    int status;
    std::string output;  // stdout and stderr
};

// Test-only: the arguments are fixed text written by the tests themselves. `shell` runs
// first, in the shell that starts the program (limits, signals).
inline ProgramRun run(const std::string& arguments, const std::string& shell = {}) {
    const std::string command = shell + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 100 '" + std::string(TAMBORLY_TAMBORLY_EXE) + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

}  // namespace programs
