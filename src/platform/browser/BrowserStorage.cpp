// The IndexedDB side of saved progress: the mount, the first read and the saves under a lock.
#include "platform/browser/BrowserStorage.h"

#include <emscripten.h>

// The store's state lives on the page (Module.dotbendStore) because IDBFS answers in
// callbacks of the browser's event loop. Without IndexedDB (switched off, some private
// windows) the folder stays in memory: progress lasts for the visit, and the player is told
// so once.
EM_JS(void, MountIdbfs, (const char* folder), {
    const path = UTF8ToString(folder);
    const store = Module.dotbendStore = {ready : false, busy : false, again : false, warned : false};
    const withoutStorage = function(why) {
        store.memoryOnly = true;
        store.ready = true;
        console.warn("dotbend: saved progress cannot be read from the browser's storage (" + why + "); starting without it");
        if (Module.dotbendTell) Module.dotbendTell("This browser keeps no storage for the page: progress lasts until the page closes.");
    };
    FS.mkdirTree(path);
    let available = false;
    try {
        available = typeof indexedDB === "object" && indexedDB !== null;
    } catch (error) {
        available = false;  // a browser may throw on the mere look when storage is blocked
    }
    if (!available) {
        withoutStorage("no IndexedDB");
        return;
    }
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) withoutStorage(error);
        else store.ready = true;
    });
});

EM_JS(int, IdbfsReady, (), { return Module.dotbendStore && Module.dotbendStore.ready ? 1 : 0; });

EM_JS(void, SyncIdbfs, (), {
    const store = Module.dotbendStore;
    if (!store || store.memoryOnly) return;
    FS.syncfs(false, function(error) {
        if (error) console.warn("dotbend: progress cannot be kept in the browser's storage (" + error + ")");
    });
});

// A save from one tab at a time across the browser (the Web Locks API; without it one at a
// time in this tab): IndexedDB is read in again, so the folder holds what another tab saved;
// the store merges its own changes into that and writes the file; then the folder goes back
// out. A save asked for while one runs is made after it, once.
EM_JS(void, SaveUnderLock, (void* saver), {
    const store = Module.dotbendStore;
    if (!store) return;
    if (store.busy) {
        store.again = true;
        return;
    }
    store.busy = true;
    const sync = function(populate) {
        return new Promise(function(resolve) {
            if (store.memoryOnly) return resolve();
            FS.syncfs(populate, function(error) {
                if (error && !store.warned) {
                    store.warned = true;
                    console.warn("dotbend: progress cannot be kept in the browser's storage (" + error + "); it lasts until the page closes");
                }
                resolve();
            });
        });
    };
    const once = async function() {
        await sync(true);
        Module["_dotbend_write_settings"](saver);
        await sync(false);
    };
    const locks = typeof navigator === "object" && navigator.locks;
    (async function() {
        do {
            store.again = false;
            if (locks) await locks.request("dotbend-settings", once);
            else await once();
        } while (store.again);
        store.busy = false;
    })();
});

namespace BrowserStorage {
void Mount(const std::filesystem::path& folder) { MountIdbfs(folder.c_str()); }
bool ready() { return IdbfsReady() != 0; }
void Persist() { SyncIdbfs(); }
}  // namespace BrowserStorage

BrowserSettingsStore::BrowserSettingsStore(std::filesystem::path file) : FileSettingsStore(std::move(file)) {
    // A file that could not be read was just moved aside or copied; keep that in storage too.
    if (!movedAside().empty() || !keptCopy().empty()) BrowserStorage::Persist();
}

void BrowserSettingsStore::Save() { SaveUnderLock(this); }

void BrowserSettingsStore::WriteNow() { FileSettingsStore::Save(); }

// Called back by SaveUnderLock with the lock held.
extern "C" EMSCRIPTEN_KEEPALIVE void dotbend_write_settings(void* saver) {
    static_cast<BrowserSettingsStore*>(saver)->WriteNow();
}
