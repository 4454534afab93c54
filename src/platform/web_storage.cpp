// web_storage.cpp - the kept folder over Emscripten's IDBFS and FS.syncfs, written out in
// turns under the browser's lock (navigator.locks) so that tabs take their turns one by one.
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

struct Writer {
    const void* owner = nullptr;
    FolderWriter writer;
};

Writer& folderWriter() {
    static Writer writer;  // outlives games: set and forgotten by the store that owns the folder
    return writer;
}

}  // namespace

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void tamborly_kept_folder_loaded(int read) {
    auto ready = std::move(platform::web::readyCallback());
    if (ready) ready(read != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void tamborly_kept_folder_close() {
    const auto& writer = platform::web::folderWriter().writer;
    if (writer.close) writer.close();
}

extern "C" EMSCRIPTEN_KEEPALIVE int tamborly_kept_folder_merge(int pulled) {
    const auto& writer = platform::web::folderWriter().writer;
    return writer.merge && writer.merge(pulled != 0) ? 1 : 0;
}

// Module.keptFolder tells the page (and its test) how the turns go: busy while one runs, again
// when another is waiting, written counts the turns whose write-out finished.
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

// A turn: the files closed, the folder read in as another tab may have left it, the writer's
// changes committed onto it, the folder written out. Under the browser's lock where it has one
// (every browser the page supports); without, the same steps unguarded.
EM_JS(void, tamborly_keep_folder, (), {
    var state = Module.keptFolder;
    if (!state || state.unreadable) return;
    if (state.busy) {
        state.again = true;
        return;
    }
    state.busy = true;
    function report(what, error) {
        if (!state.failed) console.error(what + error);
        state.failed = true;
    }
    function turn(release) {
        _tamborly_kept_folder_close();
        FS.syncfs(true, function(error) {
            if (error) report("Progress cannot be read again from the browser's storage: ", error);
            if (!_tamborly_kept_folder_merge(error ? 0 : 1)) {
                release();
                return;
            }
            FS.syncfs(false, function(error) {
                if (error) {
                    report("Progress cannot be written to the browser's storage: ", error);
                } else {
                    state.failed = false;
                    state.written++;
                }
                release();
            });
        });
    }
    function finished() {
        if (!state.again) {
            state.busy = false;
            return;
        }
        state.again = false;
        run();
    }
    function run() {
        if (!navigator.locks) {
            turn(finished);
            return;
        }
        navigator.locks.request("tamborly-kept-folder", function() { return new Promise(turn); })
            .then(finished, function(error) {
                report("The browser's lock on the stored progress failed: ", error);
                finished();
            });
    }
    run();
});

namespace platform::web {

void loadKeptFolder(const std::string& folder, std::function<void(bool)> ready) {
    readyCallback() = std::move(ready);
    tamborly_load_kept_folder(folder.c_str());
}

void setFolderWriter(const void* owner, FolderWriter writer) { folderWriter() = {owner, std::move(writer)}; }

void forgetFolderWriter(const void* owner) {
    if (folderWriter().owner == owner) folderWriter() = {};
}

void keepFolder() { tamborly_keep_folder(); }

}  // namespace platform::web

#endif
