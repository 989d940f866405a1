# The core for the web with Debian's emscripten; its tests run under node.
# Usage: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DNUMLARK_VIEW=OFF
# Debian's emscripten runs its JavaScript optimiser with node and needs the
# acorn module from Debian's node-acorn: NODE_PATH=/usr/share/nodejs.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR node)
# Errors are thrown and caught in C++; emscripten leaves that out unless asked.
add_compile_options(-fexceptions)
# The arithmetic row's long searches run on a thread of their own: web
# workers, a few started ahead so that a thread starts without waiting for
# the event loop; the program ends, workers and all, when main returns.
# The web page is built without threads (NUMLARK_THREADS=OFF).
if(NOT DEFINED NUMLARK_THREADS OR NUMLARK_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=4)
endif()
add_link_options(-sEXIT_RUNTIME=1)
# Node 18 and later have fetch, which the generated loader then uses to read
# the .wasm file, and which fails for a file path: the tests carry it inside.
add_link_options(-fexceptions -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
