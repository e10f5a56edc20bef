if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Vantrel needs Clang 16 or later: g++ 12 frees the owning captures of a co_await expression "
                      "twice. Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -fno-math-errno)
add_link_options(-fuse-ld=lld-16 -Wl,--as-needed)

set(VANTREL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(VANTREL_SANITIZE)
  add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      -fsanitize=${VANTREL_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VANTREL_SANITIZE})
endif()

# Paths are cached relative to the checkout, so that several checkouts share their objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
