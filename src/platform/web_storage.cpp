// web_storage.cpp - the kept folder over Emscripten's IDBFS and FS.syncfs.
#include "platform/web_storage.hpp"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <utility>

namespace platform::web {

namespace {

std::function<void(bool)>& readyCallback() {
    static std::function<void(bool)> ready;  // outlives games: the page's one load
    return ready;
}

}  // namespace

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void tamborly_kept_folder_loaded(int read) {
    auto ready = std::move(platform::web::readyCallback());
    if (ready) ready(read != 0);
}

// Module.keptFolder tells the page (and its test) how writing out goes: busy while a write
// runs, again when another is waiting, written counts the writes that finished.
EM_JS(void, tamborly_load_kept_folder, (const char* folder), {
    var path = UTF8ToString(folder);
    Module.keptFolder = {busy: false, again: false, written: 0, failed: false, unreadable: false};
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) {
            Module.keptFolder.unreadable = true;
            console.error("The browser's storage cannot be read (" + error + "); this visit's progress is not kept, and what is stored stays as it is");
        }
        _tamborly_kept_folder_loaded(error ? 0 : 1);
    });
});

EM_JS(void, tamborly_keep_folder, (), {
    var state = Module.keptFolder;
    if (!state || state.unreadable) return;
    if (state.busy) {
        state.again = true;
        return;
    }
    state.busy = true;
    FS.syncfs(false, function written(error) {
        if (error && !state.failed) console.error("Progress cannot be written to the browser's storage: " + error);
        state.failed = !!error;
        if (!error) state.written++;
        if (state.again) {
            state.again = false;
            FS.syncfs(false, written);
            return;
        }
        state.busy = false;
    });
});

namespace platform::web {

void loadKeptFolder(const std::string& folder, std::function<void(bool)> ready) {
    readyCallback() = std::move(ready);
    tamborly_load_kept_folder(folder.c_str());
}

void keepFolder() { tamborly_keep_folder(); }

}  // namespace platform::web

#endif
