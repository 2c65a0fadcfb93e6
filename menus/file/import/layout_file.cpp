#include "menus/file/import/layout_file.h"

#include <algorithm>

#include "base/include/messages.h"
#include "menus/file/import/text_tokens.h"
#include "messages/import.h"
#include "messages/record_import.h"
#include "platform/framework/files.h"
#include "platform/framework/text_file.h"
#include "platform/values/code_page.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kLongestLayout = 512;
constexpr size_t kLongestNumber = 10;

std::nullopt_t Failed(MessageId message) {
  MsgShow(message);
  return std::nullopt;
}

bool LayoutReadHeader(const ImportKind& kind, std::string_view& rest) {
  const TextToken token = TextReadToken(rest, ":", "", kLongestNumber);
  return token.separator != 0 && TextToInt(token.text) == static_cast<int>(kind.file);
}

}  // namespace

bool LayoutOffersField(const ImportKind& kind, int field) {
  return field == kAllFields || std::ranges::count(kind.fields, field) > 0;
}

std::string LayoutDefaultName(const ImportKind& kind) {
  return std::string(kind.layoutCode) + "IMPDF";
}

std::optional<std::string> LayoutPath(std::string_view typed) {
  std::string name = ZqFxStrTrim(typed);
  if (name.empty() || name.find_first_of("/\\:") != name.npos) return std::nullopt;
  if (!ToUpper(name).ends_with(kLayoutExtension)) name += kLayoutExtension;
  return JoinPath(FilesGetDataFolder(), name);
}

std::optional<std::vector<int>> ImportLoadLayout(const ImportKind& kind, std::string_view path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) {
    const bool opened = bytes.status() == Status::kIoError;
    return Failed(opened ? Msg::kCannotReadLayout : Msg::kCannotOpenLayout);
  }
  std::string_view rest = TrimView(std::string_view(*bytes).substr(0, kLongestLayout));
  if (!LayoutReadHeader(kind, rest)) return Failed(Msg::kLayoutOfOtherKind);

  std::vector<int> fields;
  for (;;) {
    const TextToken token = TextReadToken(rest, ",.", "", kLongestNumber);
    const auto field = TextToInt(token.text);
    if (!field) return Failed(Msg::kLayoutIsDamaged);
    fields.push_back(*field);
    if (token.separator == '.' || field == kAllFields) return fields;
  }
}

bool LayoutSave(const ImportKind& kind, std::string_view path, std::span<const int> fields) {
  std::string text = std::to_string(static_cast<int>(kind.file)) + ':';
  for (const int field : fields) text += std::to_string(field) + ',';
  if (!fields.empty()) text.pop_back();

  auto file = ZqFxTextFileCreate(path);
  const bool saved = file && file->Write(text + '.') && file->Close();
  if (!saved) MsgShow(file ? Msg::kCannotWriteLayout : Msg::kCannotCreateLayout);
  return saved;
}

bool LayoutCheckRequired(const ImportKind& kind, std::span<const int> fields) {
  std::vector<std::string> absent = ZqFxMsgLoadLines(kind.requiredFields);
  std::erase_if(absent, [&](const std::string& line) {
    return std::count(fields.begin(), fields.end(), LeadingInteger(line)) > 0;
  });
  if (absent.empty()) return true;

  std::vector<std::string> lines = ZqFxMsgLoadLines(Lines::kRequiredFieldsMissing);
  for (const auto& line : absent) lines.push_back(line.substr(line.find(' ')));
  MsgBoxLines(std::move(lines), kNoHelp, BoxIcon::kError);
  return false;
}

std::optional<std::vector<TagDictField>> ImportLoadDescriptions(const ImportKind& kind,
                                                                std::span<const int> fields) {
  // A layout written by hand could name a field that no import may set, such as a balance.
  const auto offered = [&](int field) { return LayoutOffersField(kind, field); };
  if (!std::ranges::all_of(fields, offered)) return Failed(Msg::kLayoutFieldUnknown);
  DictFile dictionary;
  if (DictOpen(dictionary) != Status::kOk) return std::nullopt;
  std::vector<TagDictField> descriptions;
  for (const int field : fields) {
    const auto description = DictReadField(dictionary, field, DictTwinTable(kind.file));
    if (!description) return std::nullopt;
    descriptions.push_back(*description);
  }
  return descriptions;
}
