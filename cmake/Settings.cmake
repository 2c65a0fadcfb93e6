option(QUILLET_TESTS "Build the tests" ON)
option(QUILLET_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -fno-semantic-interposition")

# Designated initialisers leave members at their defaults on purpose. GCC 12 reports overlaps
# and overruns that are not there inside std::string, hence -Wno-restrict. Clang knows neither
# that nor -Wshadow=local, so those two are GCC's alone.
add_compile_options(-Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Werror
  -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> -ffp-contract=off)

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# A routine that is declared but nowhere defined fails the build, not the first call.
add_link_options(-Wl,--no-undefined)

if(QUILLET_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The build lays out a program folder as it is installed: the program, lib/ and shipped files.
set(QUILLET_STAGE ${PROJECT_BINARY_DIR}/stage)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${QUILLET_STAGE}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

set(QUILLET_GENERATED ${PROJECT_BINARY_DIR}/generated)
include_directories(${PROJECT_SOURCE_DIR} ${QUILLET_GENERATED})
