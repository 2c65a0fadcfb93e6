// The variables file as program text.
#include <fmt/core.h>

#include "base/include/merge_variables.h"
#include "base/include/messages.h"
#include "keys/dictionary.h"
#include "platform/framework/files.h"

namespace {

constexpr std::string_view kHead =
    "//\r\n//\r\n//\r\n//\r\n#include <zqamain.h>\r\n#include <zqaccol.off>\r\n\r\n\r\n"
    "struct TagColumnVar VARIABLES[] = {\r\n";
constexpr std::string_view kTail = "   {0}\r\n   };\r\n";

// Each by its stored number.
constexpr std::string_view kGroups[] = {
    "NONE",     "CTRL",     "COMP_ID",      "PROD",       "CUST",       "INV_HEAD",  "INV_DETAIL",
    "INV_ADDR", "INV_FOOT", "STATE_DETAIL", "STATE_FOOT", "BOM_HEADER", "BOM_DETAIL"};
constexpr std::string_view kTypes[] = {
    "",          "_CHAR",  "_STRING", "_DATE",     "_UNS_CHAR", "_INT",  "_UNS_INT", "_LONG",
    "_UNS_LONG", "_FLOAT", "_DOUBLE", "_FRACTION", "_EXT_DATE", "_TIME", "_MENU",    "_TEXTLABEL"};
constexpr std::string_view kDateStyles[] = {
    "0",           "_MM_DD_YY",      "_MM_DD_YYYY", "_MONTH_DD_YYYY", "_DD_MM_YY",
    "_DD_MM_YYYY", "_DD_MONTH_YYYY", "_YY_MM_DD",   "_YYYY_MM_DD",    "_YYYY_MONTH_DD"};

template <class Enum>
std::string_view NameIn(std::span<const std::string_view> names, Stored<Enum> value,
                        std::string_view otherwise = {}) {
  const auto index = static_cast<size_t>(*value);
  return index < names.size() ? names[index] : otherwise;
}

std::string ListingLine(const TagColumnVar& variable) {
  return fmt::format(
      "   {{ \"{}\", _DD_GROUP_{:<14}, {:3}, '{}', '{}', {:3}, {:3}, {:4}, {:4}, {:<12}, {:<12}, "
      "{:3}, \"{}\", \"{}\" }},\r\n",
      variable.name.padded(), NameIn(kGroups, variable.group), *variable.fieldId,
      static_cast<char>(variable.justify), static_cast<char>(variable.zeroSuppress),
      *variable.fileNumber, *variable.displayWidth, *variable.offset, *variable.alternativeOffset,
      NameIn(kDateStyles, variable.dateFormat, kDateStyles[0]), NameIn(kTypes, variable.dataType),
      static_cast<int>(*variable.extendedType), variable.format.padded(),
      variable.description.padded());
}

}  // namespace

Status MergeVarListingWrite(std::string_view path) {
  RecordFile<TagColumnVar> file;
  if (const Status opened = MergeVarFileOpen(file); opened != Status::kOk) return opened;
  if (!ZqFxFileAccess(path)) {
    MsgFileErrorPath(Status::kFileNotFound, Operation::kOpen, path);
    return Status::kFileNotFound;
  }

  file.UseKey(ColumnVarKey::kGroupField);
  std::string listing(kHead);
  auto walk = file.All();
  for (const TagColumnVar& variable : walk) listing += ListingLine(variable);
  if (walk.failed()) return Reported(walk.outcome());
  return Reported(WriteWholeFile(path, listing.append(kTail)));
}
