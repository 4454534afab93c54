// web_storage.hpp - keeping a folder of files in the browser's storage (IndexedDB), for the
// browser build only. The browser's file system lives in memory, one copy per tab: the folder
// is read in from storage once, before anything opens a file in it, and written out in turns.
//
// A turn is how tabs on one storage merge rather than overwrite: it holds the page's lock on
// the folder (one tab's turn at a time, across the browser), asks the writer to close its
// files, reads the folder's latest state in from storage, lets the writer open its files again
// and commit its changes onto that state, writes the folder out, and lets the lock go.
#pragma once

#ifdef __EMSCRIPTEN__

#include <functional>
#include <string>

namespace platform::web {

// Mounts `folder` on the browser's storage and reads its files in; calls `ready(true)` once
// they are there. When the storage cannot be read, `ready(false)` (logged), and the folder is
// never written out: what the storage holds is not replaced by what was never read from it.
void loadKeptFolder(const std::string& folder, std::function<void(bool read)> ready);

// What owns the folder's files during a turn: `close` closes them before the folder is read in
// again; `merge(pulled)` opens them again and, when the read worked (`pulled`), commits onto
// what was read; it returns whether the folder should be written out. One writer at a time.
struct FolderWriter {
    std::function<void()> close;
    std::function<bool(bool pulled)> merge;
};
void setFolderWriter(const void* owner, FolderWriter writer);
void forgetFolderWriter(const void* owner);

// Asks for a turn. Asynchronous: one turn of this tab runs at a time; calls made while one
// runs are gathered into a single turn after it.
void keepFolder();

}  // namespace platform::web

#endif
