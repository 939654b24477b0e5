# The browser version: dotbend.js and dotbend.wasm and the packed assets (dotbend.data) in
# out/ of the build folder, from which web/publish.mjs makes the site with the page.
file(GLOB BROWSER_SOURCES CONFIGURE_DEPENDS src/platform/browser/*.cpp)
# Of the automation only what the page's hooks answer with: the state dump and the finders.
add_executable(dotbend src/app/browser/main.cpp src/app/StateDump.cpp src/app/BoardProbe.cpp
               src/app/ControlFinder.cpp ${BROWSER_SOURCES})
target_link_libraries(dotbend PRIVATE dotbend_sdl)
set_target_properties(dotbend PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/out)
target_link_options(dotbend PRIVATE
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # The page makes the WebGL context itself: it keeps the canvas's pixels between frames.
  -sGL_PREINITIALIZED_CONTEXT=1)

# The bare SDL loop the browser bench (web/bench/fps.mjs) measures the game against, built
# with the same flags; only on request: cmake --build ... --target dotbend_bare_loop.
add_executable(dotbend_bare_loop EXCLUDE_FROM_ALL web/bench/bare_loop.cpp)
target_link_libraries(dotbend_bare_loop PRIVATE PkgConfig::SDL2)
set_target_properties(dotbend_bare_loop PROPERTIES SUFFIX ".js" OUTPUT_NAME bare_loop RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_link_options(dotbend_bare_loop PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web)
add_custom_command(TARGET dotbend_bare_loop POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/bench/bare.html ${CMAKE_BINARY_DIR}/bench/index.html)
