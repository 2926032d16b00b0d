# The headers that nearly every file reads are compiled once per target.
function(precompile_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <future> <map> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# add_layer(<name> [<lower layer>...]) makes the folder <name> a library.
#
# A layer is reachable only through an include folder that holds nothing but a link to it, so a file
# that includes a layer it does not stand on fails to compile.
function(add_layer name)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set(include_folder ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_folder})
  file(CREATE_LINK ${folder} ${include_folder}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_folder})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_folder})
  target_link_libraries(${name} PUBLIC ${ARGN})
  precompile_common_headers(${name})
endfunction()
