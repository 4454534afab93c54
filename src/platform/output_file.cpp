// output_file.cpp - checked writes through POSIX descriptors.
#include "platform/output_file.hpp"

#include "platform/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::output {

namespace {

bool isRegularFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

bool failed(const std::filesystem::path& file, std::string_view what, int error) {
    log::error("{} '{}' not written: {}", what, file.string(), std::strerror(error));
    return false;
}

}  // namespace

bool canWrite(const std::filesystem::path& file, std::string_view what) {
    std::error_code ignored;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return failed(file, what, errno);
    ::close(descriptor);
    if (!existed) ::unlink(file.c_str());
    return true;
}

bool write(const std::filesystem::path& file, std::string_view bytes, std::string_view what) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return failed(file, what, errno);
    const bool regular = isRegularFile(descriptor);
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written == 0) {
            error = ENOSPC;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (::close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0) return true;
    if (regular) ::unlink(file.c_str());
    return failed(file, what, error);
}

}  // namespace platform::output
