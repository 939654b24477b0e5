# The browser version: dotbend.js and dotbend.wasm, the packed assets (dotbend.data) and the
# page from web/, all in DOTBEND_WEB_SITE (default: site/ in the build folder).
set(DOTBEND_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the browser version's static files")
file(GLOB BROWSER_SOURCES CONFIGURE_DEPENDS src/platform/browser/*.cpp)
# Of the automation only what the page's hooks answer with: the state dump and the finders.
add_executable(dotbend src/app/browser/main.cpp src/app/StateDump.cpp src/app/BoardProbe.cpp
               src/app/ControlFinder.cpp ${BROWSER_SOURCES})
target_link_libraries(dotbend PRIVATE dotbend_sdl)
set_target_properties(dotbend PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${DOTBEND_WEB_SITE})
target_link_options(dotbend PRIVATE
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # SDL's audio resumes the browser's audio context with this once the player touches the page.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json)
set_property(TARGET dotbend APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_command(TARGET dotbend POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${DOTBEND_WEB_SITE}/index.html
  COMMENT "Copying the page")
