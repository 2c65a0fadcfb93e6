// An office library that writes down each spreadsheet command it is given, one line each, beside
// the workbook that it is asked to open, and answers as a library with worksheets would.
#include <fmt/core.h>

#include <cstdio>
#include <string>

#include "base/include/office.h"

namespace {

int worksheets = 0;

std::string TextOf(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

std::string FontOf(const OfficeSheetFont& font) {
  return fmt::format("{} {}pt style {}", TextOf(font.face.data(), font.face.size()),
                     *font.pointSize, *font.style);
}

std::string Describe(const OfficeSpreadsheetBlock& block) {
  const std::string cell = fmt::format("row {} column {}", *block.row, *block.column);
  const std::string text = TextOf(block.text.data(), block.text.size());
  switch (*block.command) {
    case 2: return fmt::format("open, body font {}", FontOf(block.bodyFont));
    case 3: return "close";
    case 4: return "add worksheet";
    case 5: return "count worksheets";
    case 6: return fmt::format("select worksheet {}", *block.worksheet);
    case 7:
      return fmt::format("{}: \"{}\" aligned {} in {}", cell, text, *block.alignment,
                         FontOf(block.cellFont));
    case 8: return fmt::format("{}: \"{}\" aligned {}", cell, text, *block.alignment);
    case 10: return fmt::format("heading ends at row {}", *block.row);
    case 11: return "end";
    case 12: {
      std::string layout = fmt::format("layout {}:", *block.layoutKind);
      for (int at = 0; at < OfficeSpreadsheetBlock::kLayoutColumns && block.used[at] != 0; ++at)
        layout += fmt::format(" {}-{}", *block.starts[at], *block.ends[at]);
      return layout +
             fmt::format(" edges {} {} {}", *block.leftEdge, *block.middle, *block.rightEdge);
    }
    case 13:
      return fmt::format("{}: border {} {} {}", cell, *block.border.style, *block.border.weight,
                         *block.border.kind);
    default: return fmt::format("command {}", *block.command);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t ZqExcelAutomation(void* data) {
  const auto& block = *static_cast<const OfficeSpreadsheetBlock*>(data);
  if (*block.command == kOfficeChannelWorks) return 1;
  const std::string workbook = TextOf(block.fileName.data(), block.fileName.size());
  if (FILE* log = std::fopen((workbook + ".log").c_str(), "a")) {
    std::fputs((Describe(block) + "\n").c_str(), log);
    std::fclose(log);
  }
  switch (*block.command) {
    case 2: worksheets = 1; return 0;
    case 3: return 0;
    case 4: ++worksheets; return 1;
    case 5: return worksheets;
    default: return 1;
  }
}

extern "C" __attribute__((visibility("default"))) int32_t ZqMailMergeAutomation(void*) { return 1; }
