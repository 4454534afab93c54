// links.hpp - opening a link (the store page, a mail) with the desktop's opener program. The
// program is started with an argument list, never through a shell.
#pragma once

#include <string>
#include <string_view>

namespace platform::links {

// The program links are handed to (default "xdg-open", or $TAMBORLY_LINK_OPENER). Empty:
// links are only logged (headless runs).
void setOpener(std::string program);
const std::string& opener();

// Starts the opener with the link as its one argument; false when it could not be started or
// the link is refused (empty, or starting with '-', which a program would read as an option).
bool open(std::string_view link);

}  // namespace platform::links
