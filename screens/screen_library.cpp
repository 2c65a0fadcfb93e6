#include "screens/screen_library.h"

#include "platform/values/code_page.h"

extern const std::span<const EmbeddedText> kLayouts;

std::span<const EmbeddedText> GetScreensInstanceHandle() { return kLayouts; }

std::string_view ScrnLoadDialogResource(std::string_view name) {
  for (const auto& layout : kLayouts) {
    if (EqualNoCase(layout.name, name)) return layout.text;
  }
  return {};
}
