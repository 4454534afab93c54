// links.cpp - posix_spawnp with an argument vector; the child is reaped without blocking.
#include "platform/links.hpp"

#include "platform/log.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace platform::links {

namespace {

std::string defaultOpener() {
    const char* fromEnvironment = std::getenv("TAMBORLY_LINK_OPENER");
    return fromEnvironment ? fromEnvironment : "xdg-open";
}

std::string& openerProgram() {
    static std::string program = defaultOpener();
    return program;
}

void reapFinishedChildren() {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

}  // namespace

void setOpener(std::string program) { openerProgram() = std::move(program); }

const std::string& opener() { return openerProgram(); }

bool open(std::string_view link) {
    reapFinishedChildren();
    if (link.empty() || link.front() == '-') {
        log::warning("link '{}' refused", link);
        return false;
    }
    const std::string& program = openerProgram();
    if (program.empty()) {
        log::info("link not opened (no opener): {}", link);
        return true;
    }
    std::string argument(link);
    std::string name = program;
    std::vector<char*> argv{name.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        log::warning("could not start '{}' to open a link: {}", program, std::strerror(failed));
        return false;
    }
    log::info("opening link with {}: {}", program, link);
    return true;
}

}  // namespace platform::links
