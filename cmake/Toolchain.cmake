# Compiler flags, the compile cache and the precompiled header that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Fenceline needs clang 19 or later: g++ 12 miscompiles its coroutines. Use a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECK
    "-O1 -gline-tables-only -Werror -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all \
-fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# No contraction: one seed must give one game on every machine.
add_compile_options(-ffp-contract=off -fdebug-compilation-dir=. -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold)

set(PRECOMPILED_HEADERS
    algorithm array chrono cmath concepts coroutine cstdint deque filesystem functional limits map memory numbers
    optional ranges set span stdexcept string string_view unordered_map utility variant vector
    boost/describe.hpp boost/mp11.hpp fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)
list(TRANSFORM PRECOMPILED_HEADERS REPLACE "(.+)" "<\\1>")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(Precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(Precompiled PRIVATE ${PRECOMPILED_HEADERS})
target_compile_options(Precompiled PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
set(PCH CMakeFiles/Precompiled.dir/cmake_pch.hxx.pch)

# The precompiled header holds the path of its checkout. It is named by a relative path, and the cache is given a
# checksum of what went into it, so that all checkouts on a machine share their object files.
find_program(CCACHE ccache)
if(CCACHE)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${PCH}.sum CONTENT "${PRECOMPILED_HEADERS} ${CMAKE_BUILD_TYPE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_PCH_EXTSUM=1 CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A library or program of every source file under the given folders.
function(fenceline_target kind name)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FOLDERS;LINK")
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    if(kind STREQUAL "LIBRARY")
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_LINK})

    # The check build leaves unoptimised what only drives the game: a program's main(), whose options take CLI11 long
    # to optimise, and the tests. Changing them is quick, and the game's own code still runs at speed under them.
    # The precompiled header assumes optimisation, so they go without it.
    set(plain_sources ${sources})
    if(CMAKE_BUILD_TYPE STREQUAL "Check")
        list(FILTER plain_sources INCLUDE REGEX "/Main\\.cpp$|^${PROJECT_SOURCE_DIR}/tests/")
        set_source_files_properties(${plain_sources} PROPERTIES COMPILE_OPTIONS -O0)
    else()
        set(plain_sources)
    endif()
    list(REMOVE_ITEM sources ${plain_sources})
    set_source_files_properties(${sources} PROPERTIES
        COMPILE_OPTIONS "-include-pch;${PCH}" OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${PCH})
endfunction()
