# The compiler, its flags, and the helpers that every target is declared with.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Reel Orbit needs clang 19 or later (g++ 12 frees the temporaries of a co_await twice). "
                      "Run tools/setup, then use a preset: cmake --preset release")
endif()

option(ORBIT_CHECK "Build with sanitizers and with warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp"
                    -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=lld-19)
# The standard library here calls a deprecated function of its own inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
if(ORBIT_CHECK)
  add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # CMake would also name the header by its full path, which no other checkout shares.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Sets `variable` to every .cpp file under the given folders.
function(orbit_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the standard library, JSON, fmt and glm for `target`, with any further third-party headers named.
function(orbit_precompile target)
  set(headers <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
              <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
              <glm/glm.hpp> <nlohmann/json.hpp> ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  # A precompiled header embeds its own path. ccache goes by this note instead, so checkouts share their objects.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${headers} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${nlohmann_json_VERSION} ${GTest_VERSION}")
endfunction()
