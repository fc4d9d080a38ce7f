# One target for each folder. A target sees the headers of what it uses and no others, which keeps the layers apart.

# Adds every folder below this one that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The sources in and below this folder, apart from Main.cpp and from subfolders that are targets of their own.
function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(REMOVE_ITEM sources Main.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include this folder's headers by their path from the root.
function(expose_folder target)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# folder_library(name [USES targets...] [HIDES libraries...]): what it hides stays out of its users' sight.
function(folder_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;HIDES")
    folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    expose_folder(${name})
endfunction()

# folder_program(name library): this folder's Main.cpp on top of its library.
function(folder_program name library)
    add_executable(${name} Main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
endfunction()

# folder_tests(name [USES targets...] [NEEDS targets...]): each case runs in a process of its own.
function(folder_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;NEEDS")
    folder_sources(sources)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
    target_link_libraries(${name} PRIVATE ${ARG_USES} test_support GTest::gtest_main)
    # Tests are long to compile and short to run.
    target_compile_options(${name} PRIVATE -O0)
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
