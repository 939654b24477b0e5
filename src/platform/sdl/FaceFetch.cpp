/*
 * Fetches a face in the browser without blocking the game: Start begins a JavaScript fetch and
 * returns at once, and Poll is asked later how it went. The two share a table on Module, keyed by
 * the destination path, so Poll needs the same path as Start. Outside the browser Start refuses
 * and Poll reports failure.
 */
#include "platform/sdl/FaceFetch.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// Module.dotbendFaces maps the build's file names to the site's: only those are fetched.
EM_JS(int, StartFetch, (const char* name, const char* path), {
    const file = UTF8ToString(name), to = UTF8ToString(path);
    const url = Module.dotbendFaces && Object.prototype.hasOwnProperty.call(Module.dotbendFaces, file) ? Module.dotbendFaces[file] : null;
    if (!url) return 0;
    const states = Module.dotbendFaceStates = Module.dotbendFaceStates || {};
    states[to] = 0;
    fetch(url).then((response) => {
        if (!response.ok) throw new Error(response.status + " " + response.statusText);
        return response.arrayBuffer();
    }).then((bytes) => {
        FS.writeFile(to, new Uint8Array(bytes));
        states[to] = 1;
    }).catch((error) => {
        console.warn("dotbend: the face " + file + " could not be fetched: " + error);
        states[to] = 2;
    });
    return 1;
});

// The numbers follow the order of State, which Poll casts them to: 0 waiting, 1 arrived, 2 failed.
// A path never started counts as failed.
EM_JS(int, PollFetch, (const char* path), {
    const state = (Module.dotbendFaceStates || {})[UTF8ToString(path)];
    return state === undefined ? 2 : state;
});
}  // namespace

bool FaceFetch::Start(const std::string& name, const std::string& path) { return StartFetch(name.c_str(), path.c_str()) != 0; }

FaceFetch::State FaceFetch::Poll(const std::string& path) { return State(PollFetch(path.c_str())); }
#else
bool FaceFetch::Start(const std::string&, const std::string&) { return false; }

FaceFetch::State FaceFetch::Poll(const std::string&) { return State::Failed; }
#endif
