# Every target takes all the sources of its folder, so adding a file needs no edit here.

function(quillet_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quillet_library(<name> <folder> <arguments of target_link_libraries>...)
function(quillet_library name folder)
  quillet_sources(sources ${folder})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/module_version.cpp.in
    ${QUILLET_GENERATED}/versions/${name}.cpp)
  add_library(${name} SHARED ${sources} ${QUILLET_GENERATED}/versions/${name}.cpp)
  target_link_libraries(${name} ${ARGN})
endfunction()

# quillet_embed(<target> <glob> <variable>): compiles text files into the target as
# `extern const std::span<const EmbeddedText> <variable>`.
function(quillet_embed target pattern variable)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
  set(output ${QUILLET_GENERATED}/embedded/${variable}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DPATTERN=${PROJECT_SOURCE_DIR}/${pattern} -DVARIABLE=${variable}
            -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
    COMMENT "Embedding ${pattern}" VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
