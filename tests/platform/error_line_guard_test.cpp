// The guard every test program runs under: a test that logs an error it did not declare fails,
// one that declared it passes. The two subject tests run in a child of this test program.
#include "platform/log.hpp"
#include "support/error_lines.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

TEST(ErrorLineGuardSubject, DISABLED_LogsAnErrorItDidNotDeclare) { platform::log::error("guard subject: a fault nobody expected"); }

TEST(ErrorLineGuardSubject, DISABLED_LogsAnErrorItDeclared) {
    tamborly::testing::expectErrorLine("a fault it expected");
    platform::log::error("guard subject: a fault it expected");
}

struct SubjectRun {
    int status;
    std::string output;
};

SubjectRun runSubject(const std::string& name) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --gtest_also_run_disabled_tests --gtest_filter=ErrorLineGuardSubject." + name + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    SubjectRun run{-1, {}};
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) run.output += buffer.data();
    run.status = ::pclose(pipe.release());
    return run;
}

TEST(ErrorLineGuardTest, AnUndeclaredErrorFailsTheTestAndADeclaredOneDoesNot) {
    const SubjectRun undeclared = runSubject("DISABLED_LogsAnErrorItDidNotDeclare");
    EXPECT_NE(undeclared.status, 0) << undeclared.output;
    EXPECT_NE(undeclared.output.find("unexpected error line: guard subject: a fault nobody expected"), std::string::npos)
        << undeclared.output;
    const SubjectRun declared = runSubject("DISABLED_LogsAnErrorItDeclared");
    EXPECT_EQ(declared.status, 0) << declared.output;
    EXPECT_NE(declared.output.find("[  PASSED  ] 1 test"), std::string::npos) << declared.output;
}

}  // namespace
