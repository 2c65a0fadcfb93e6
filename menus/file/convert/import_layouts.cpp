#include "menus/file/convert/import_layouts.h"

#include <charconv>

#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "base/include/status_window.h"
#include "menus/file/convert/report_numbers.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/framework/text_file.h"

namespace {

constexpr std::string_view kLayoutPattern = "*.IPT";
constexpr std::string_view kConvertedPattern = "*.I60";

// The numbers by which the layouts of the earlier form named the file they import into.
enum class OldLayoutKind : int {
  kFixedAssets = 10,
  kCustomers = 22,
  kProducts = 42,
  kServices = 47,
  kVendors = 54,
};

constexpr std::pair<OldLayoutKind, FileNo> kKinds[] = {
    {OldLayoutKind::kFixedAssets, FileNo::kFixedAssets},
    {OldLayoutKind::kCustomers, FileNo::kCustomers},
    {OldLayoutKind::kProducts, FileNo::kProducts},
    {OldLayoutKind::kServices, FileNo::kServices},
    {OldLayoutKind::kVendors, FileNo::kVendors},
};

int MapField(int kind, int field) {
  const auto line = static_cast<int16_t>(field);
  switch (static_cast<FileNo>(kind)) {
    case FileNo::kCustomers:
    case FileNo::kVendors: return ConvReportLines2(line);
    case FileNo::kProducts: return ConvReportLines6(line);
    case FileNo::kServices: return ConvReportLines7(line);
    case FileNo::kFixedAssets: return ConvReportLines13(line);
    default: return 0;
  }
}

int NumberOf(std::string_view text) {
  int number = 0;
  const size_t start = text.find_first_not_of(' ');
  if (start != std::string_view::npos) {
    std::from_chars(text.data() + start, text.data() + text.size(), number);
  }
  return number;
}

std::string WithExtension(std::string_view name, std::string_view extension) {
  const size_t dot = name.rfind('.');
  return std::string(name.substr(0, dot)) + "." + std::string(extension);
}

void ConvertOne(std::string_view folder, const FoundFile& found) {
  StatusSetLine(0, std::string_view(found.name));
  const std::string path = JoinPath(folder, found.name);
  const auto text = ReadWholeFile(path);
  if (!text) {
    MsgShow(Msg::kCannotReadFile);
    return;
  }
  const std::string converted = JoinPath(folder, WithExtension(found.name, "I60"));
  auto file = ZqFxTextFileCreate(converted);
  if (!file) {
    MsgShow(Msg::kCannotCreateFile);
    return;
  }
  if (!file->Write(LayoutWriteConverted(LayoutParseOld(*text))) || !file->Close()) {
    MsgShow(Msg::kCannotWriteFile);
    (void)ZqFxFileDelete(converted);
    return;
  }
  // A run cut short here leaves the converted text, which the next run puts in its place.
  if (!ZqFxFileDelete(path)) MsgShow(Msg::kCannotWriteFile);
}

}  // namespace

OldLayout LayoutParseOld(std::string_view text) {
  OldLayout layout;
  const size_t colon = text.find(':');
  layout.kind = NumberOf(text.substr(0, colon));
  if (colon == std::string_view::npos) return layout;

  std::string_view rest = text.substr(colon + 1);
  const size_t stop = rest.find('.');
  if (stop != std::string_view::npos) rest = rest.substr(0, stop + 1);
  while (layout.fields.size() < kLayoutMaxFields) {
    const size_t end = rest.find_first_of(",.");
    if (end == std::string_view::npos) break;
    layout.fields.push_back(NumberOf(rest.substr(0, end)));
    if (rest[end] == '.') break;
    rest.remove_prefix(end + 1);
  }
  return layout;
}

int LayoutMapKind(int oldKind) {
  for (const auto& [old, kind] : kKinds) {
    if (static_cast<int>(old) == oldKind) return static_cast<int>(kind);
  }
  return 0;
}

std::string LayoutWriteConverted(const OldLayout& layout) {
  const int kind = LayoutMapKind(layout.kind);
  std::string text = std::to_string(kind) + ":";
  for (size_t i = 0; i < layout.fields.size() && layout.fields[i] != 0; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(MapField(kind, layout.fields[i]));
  }
  return text + ".";
}

void LayoutRenameConverted(std::string_view folder) {
  for (const FoundFile& found : ZqFxFindFiles(folder, kConvertedPattern)) {
    const std::string converted = JoinPath(folder, found.name);
    const std::string layout = JoinPath(folder, WithExtension(found.name, "IPT"));
    if (!ZqFxFileRename(layout, converted)) MsgShow(Msg::kCannotWriteFile);
  }
}

void LayoutConvertTexts(std::string_view folder) {
  StatusSetLine(1, "");
  for (const FoundFile& found : ZqFxFindFiles(folder, kLayoutPattern)) ConvertOne(folder, found);
}

void ConvertImportLayouts() {
  const std::string folder = FilesGetDataFolder();
  LayoutConvertTexts(folder);
  LayoutRenameConverted(folder);
}
