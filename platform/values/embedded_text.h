#pragma once

#include <string_view>

// A text file that the build compiled into a library, named without folder and extension.
struct EmbeddedText {
  std::string_view name;
  std::string_view text;
};
