// Whether the platform runs worker threads. A browser build without them does the work meant
// for a worker a piece at a time on the main loop; this is the one place that tells them apart.
#pragma once

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif
