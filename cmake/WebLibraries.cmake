# The libraries of the browser build, from DOTBEND_WEB_LIBS (scripts/web-libraries.sh makes it):
# SDL2, SDL2_ttf and FreeType built for the browser, and a copy of the JSON headers. They go
# under the names the desktop build finds them by, so the rest of the build is the same.
if(NOT DOTBEND_WEB_LIBS)
  message(FATAL_ERROR "DOTBEND_WEB_LIBS names no folder: build the browser version with scripts/build-web.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${DOTBEND_WEB_LIBS})
find_package(SDL2 REQUIRED CONFIG PATHS ${DOTBEND_WEB_LIBS} NO_DEFAULT_PATH)
find_package(SDL2_ttf REQUIRED CONFIG PATHS ${DOTBEND_WEB_LIBS} NO_DEFAULT_PATH)
find_package(Threads REQUIRED)

# No SDL2_image: web/compat/SDL_image.h stands in for it.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${DOTBEND_WEB_LIBS}/include)

# The game catches parse errors of its content: with WebAssembly's own exceptions (in every
# current browser), smaller and quicker than Emscripten's emulated ones.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Standard headers the browser toolchain lacks (web/compat says why for each).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
