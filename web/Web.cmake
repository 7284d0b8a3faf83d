# The browser build (scripts/build-web): the same libraries and game, linked
# into a page's script and WebAssembly module with the game's data packed
# beside them. Included by the top-level CMakeLists.txt when the compiler is
# Emscripten's.

# libc++ 13 lacks some of C++20's library (see web/compat). The game throws
# and catches C++ exceptions, which Emscripten leaves out unless asked.
function(brindle_web_compile_options)
  # The coroutine names it points at std::experimental (see web/compat/coroutine).
  add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -isystem ${PROJECT_SOURCE_DIR}/web/compat
                      "SHELL:-include ${PROJECT_SOURCE_DIR}/web/compat/LibcxxCompat.h")
  add_link_options(-fexceptions)
endfunction()

function(brindle_web_link_options)
  # The sound recipes are made at build time by the tool run under node,
  # reading and writing the real file system.
  target_link_options(brindle-make-sounds PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)

  # The page reads its files from where the native build would: the content
  # folder, the made sounds and the default font, each packed at its path.
  set(fonts /usr/share/fonts/truetype/dejavu)
  set(packed
    ${PROJECT_SOURCE_DIR}/content/data
    ${BRINDLE_SOUND_DIR}
    ${fonts}/DejaVuSans.ttf
    ${fonts}/DejaVuSans-Bold.ttf)
  set(preload)
  foreach(path ${packed})
    list(APPEND preload "SHELL:--preload-file ${path}@${path}")
  endforeach()
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/data/*)
  set_property(TARGET brindle-link APPEND PROPERTY LINK_DEPENDS
               ${data_files} ${PROJECT_SOURCE_DIR}/web/pre.js ${PROJECT_SOURCE_DIR}/web/library.js ${BRINDLE_SOUND_DIR}/made)
  set_target_properties(brindle-link PROPERTIES SUFFIX .js)
  target_link_options(brindle-link PRIVATE
    -sUSE_SDL=0 -lopenal -lidbfs.js
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sWASM_BIGINT=1
    # The frame loop waits for the browser's next animation frame (see
    # engine/platform/Platform.cpp). Only the calls on the way there, from
    # main through the launcher into the loop, are rewritten for it, which
    # keeps the module small and fast; the exception wrappers between them
    # are let through.
    -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536
    "SHELL:-sASYNCIFY_IMPORTS=['invoke_*']"
    "SHELL:-sASYNCIFY_ONLY=['main','BrindleLink::App::Launcher::Run(*)','BrindleLink::App::Launcher::play(*)','engine::Run(*)','dynCall_*']"
    "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS']"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/library.js"
    ${preload})
endfunction()
