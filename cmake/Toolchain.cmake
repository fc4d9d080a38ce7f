# Faster builds where the tools are installed, and the sanitizers of the presets.

find_program(CCACHE ccache)
if(CCACHE)
    # Checkouts in different folders share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(SANITIZE "" CACHE STRING "What to pass to -fsanitize")
if(SANITIZE)
    add_compile_options(-fsanitize=${SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SANITIZE} -rdynamic)
    add_library(sanitizer_setup OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSetup.cpp)
    link_libraries(sanitizer_setup)
else()
    # g++ 12 warns falsely about the standard library's own strings and vectors once it has inlined them.
    add_compile_options(-Wno-restrict)
endif()
add_compile_options(-Wno-maybe-uninitialized)
