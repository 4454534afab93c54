// links.cpp - posix_spawnp with an argument vector; the child is reaped without blocking.
#include "platform/links.hpp"

#include "platform/log.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A new tab that cannot reach back into the game's page. Browsers allow it shortly after a
// tap, which is when the game opens links.
EM_JS(int, tamborly_open_in_browser, (const char* link), {
    var opened = window.open(UTF8ToString(link), "_blank");
    if (!opened) return 0;
    opened.opener = null;
    return 1;
});
#endif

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
#ifdef __EMSCRIPTEN__
    // Only web and mail addresses: anything else in a new tab could run in the page's name.
    if (!link.starts_with("https://") && !link.starts_with("http://") && !link.starts_with("mailto:")) {
        log::warning("link '{}' refused", link);
        return false;
    }
    const std::string address(link);
    if (!tamborly_open_in_browser(address.c_str())) {
        log::warning("the browser did not open a link: {}", link);
        return false;
    }
    log::info("opening link in the browser: {}", link);
    return true;
#else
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
#endif
}

}  // namespace platform::links
