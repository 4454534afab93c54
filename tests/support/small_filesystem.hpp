// small_filesystem.hpp - a folder of its own on a small filesystem (4 MB) that can be filled
// or made read-only, as a full disk or a write-protected card is for any program (root only:
// where permissions stop no write, only the filesystem does).
#pragma once

#include <sys/mount.h>

#include <filesystem>

// Not in namespace tamborly: program_test.cpp names its runner tamborly().
namespace mounts {

class SmallFilesystem {
public:
    explicit SmallFilesystem(const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        mounted_ = ::mount("tamborly-test", folder_.c_str(), "tmpfs", 0, "size=4m,mode=0700") == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    bool mounted() const { return mounted_; }
    bool makeReadOnly() { return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace mounts
