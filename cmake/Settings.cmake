set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Balance figures must repeat to the last digit on every machine, so no operations are fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 gives these for sound uses of the standard containers.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -fpch-preprocess)
endif()

set(VORSA_SANITIZERS "" CACHE STRING "The value of -fsanitize=, if any")
if(VORSA_SANITIZERS)
  set(sanitize_options -fsanitize=${VORSA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(VORSA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span> <string>
    <unordered_map> <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp>
    <glm/trigonometric.hpp> <glm/vec2.hpp> <spdlog/spdlog.h>)

# All sources below the folders, except the programs' main files.
function(vorsa_glob variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(vorsa_library name)
  vorsa_glob(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC vorsa_common)
  target_precompile_headers(${name} PRIVATE ${VORSA_COMMON_HEADERS})
endfunction()

function(vorsa_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  add_dependencies(${name} vorsa_art)
endfunction()
