// output_file.cpp - checked writes through POSIX descriptors.
#include "platform/output_file.hpp"

#include "platform/log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace platform::output {

namespace {

// Replaces files whole, so that a failed write leaves the previous contents in place, and logs why
// a write failed. Regular and new files are written to a temporary neighbour that is then renamed
// over the target; devices and pipes are written directly. The helpers hand errors back as errno
// values, which end here as a log line and the false that callers return.
bool failed(const std::filesystem::path& file, std::string_view what, int error) {
    log::error("{} '{}' not written: {}", what, file.string(), std::strerror(error));
    return false;
}

}  // namespace

bool canWrite(const std::filesystem::path& file, std::string_view what) {
    std::error_code ignored;
    // The link itself is examined, so a dangling one counts as existing and is not unlinked below.
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    // Without O_TRUNC, probing an existing file leaves its contents alone.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return failed(file, what, errno);
    ::close(descriptor);
    if (!existed) ::unlink(file.c_str());
    return true;
}

namespace {

// Every byte of `bytes` to `descriptor`, then closed; 0 or the first error.
int writeAllAndClose(int descriptor, std::string_view bytes) {
    int error = 0;
    // A write may take only part of the bytes: if 4 of 10 go out, the next round starts at offset
    // 4. An interrupted call (EINTR) leaves error at 0 and is tried again.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written == 0) {
            // A zero return sets no errno, so an error is supplied here to end the loop.
            error = ENOSPC;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // Closing can report a late write error; an earlier error takes precedence.
    if (::close(descriptor) != 0 && error == 0) error = errno;
    return error;
}

bool isSomethingElse(const std::filesystem::path& file) {
    struct stat status {};
    // A missing file gives false and so takes the replacing path in write.
    return ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

bool write(const std::filesystem::path& file, std::string_view bytes, std::string_view what) {
    if (isSomethingElse(file)) {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (descriptor < 0) return failed(file, what, errno);
        const int error = writeAllAndClose(descriptor, bytes);
        return error == 0 || failed(file, what, error);
    }
    // Through a link, the file it names is replaced and the link kept.
    std::error_code unresolved;
    const std::filesystem::path target = std::filesystem::is_symlink(file, unresolved) ? std::filesystem::weakly_canonical(file, unresolved) : file;
    // Same directory as the target, because rename cannot cross file systems.
    const std::filesystem::path partial = target.string() + ".partial-" + std::to_string(::getpid());
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return failed(file, what, errno);
    int error = writeAllAndClose(descriptor, bytes);
    // errno is saved before the unlink below can change it.
    if (error == 0 && std::rename(partial.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) return true;
    ::unlink(partial.c_str());  // ours alone: made just now, under a name of our own
    return failed(file, what, error);
}

bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error)) return true;
    const auto plain = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
    };
    // equivalent fails when a file does not exist, so normalised absolute paths decide: "a/../b"
    // and "b" match.
    return plain(first) == plain(second);
}

}  // namespace platform::output
