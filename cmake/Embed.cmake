# Script behind quillet_embed.
file(GLOB_RECURSE files ${PATTERN})
set(rows "")
list(LENGTH files count)
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} text)
  string(APPEND rows "    EmbeddedText{\"${name}\", R\"embedded(${text})embedded\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include <array>
#include <span>

#include \"platform/values/embedded_text.h\"

static constexpr std::array<EmbeddedText, ${count}> kRows{
${rows}};
extern const std::span<const EmbeddedText> ${VARIABLE}{kRows};
")
