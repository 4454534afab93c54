// web_storage.hpp - keeping a folder of files in the browser's storage (IndexedDB), for the
// browser build only. The browser's file system lives in memory: the folder is read in from
// storage once, before anything opens a file in it, and written out after each change.
#pragma once

#ifdef __EMSCRIPTEN__

#include <functional>
#include <string>

namespace platform::web {

// Mounts `folder` on the browser's storage and reads its files in; calls `ready(true)` once
// they are there. When the storage cannot be read, `ready(false)` (logged), and the folder is
// never written out: what the storage holds is not replaced by what was never read from it.
void loadKeptFolder(const std::string& folder, std::function<void(bool read)> ready);

// Writes the folder out. Asynchronous: one write runs at a time; calls made while one runs
// are gathered into a single write after it.
void keepFolder();

}  // namespace platform::web

#endif
