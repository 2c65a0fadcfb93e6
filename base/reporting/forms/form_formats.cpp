#include "base/include/form_formats.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/settings.h"
#include "messages/common.h"
#include "platform/framework/paths.h"
#include "platform/values/strings.h"

namespace {

// In the order of FormatSlot.
constexpr std::string_view kDefaultNames[] = {
    "PACKLIST", "PO",       "MERCHREC", "PURCHRET", "INVOICE",  "SALESRET", "STATE",   "STATEBAL",
    "BIPOPROD", "BIPOSHIP", "INVPROD",  "CUSTLETT", "VENDLETT", "CVLABEL",  "CHKLIST", "BOM"};

}  // namespace

TagFormatFiles FormFormatDefaults() {
  TagFormatFiles formats;
  std::ranges::copy(kDefaultNames, formats.names.begin());
  return formats;
}

Result<TagFormatFiles> FormFormatRead() {
  SettingsFile general;
  const Outcome opened = general.Open();
  if (opened.status() == Status::kFileNotFound || !Succeeded(opened)) return opened.error();
  return FormFormatRead(general);
}

Result<TagFormatFiles> FormFormatRead(SettingsFile& general) {
  const auto stored = general.Read<TagFormatFiles>();
  if (stored) return stored;
  const Outcome outcome = stored.missing() ? general.Save(FormFormatDefaults()) : Outcome(stored);
  if (!Succeeded(outcome)) return outcome.error();
  return FormFormatDefaults();
}

bool FormFormatNameIsPlain(std::string_view name) {
  return name.empty() ||
         (name.find_first_of(" .") == std::string_view::npos && IsBareFileName(name));
}

std::optional<std::string> FormFormatFileName(FormatSlot slot, const TagFormatFiles& formats) {
  const std::string name = ZqFxStrTrim(formats.names[slot]);
  if (!FormFormatNameIsPlain(name)) {
    MsgShow(Msg::kFileNameIsInvalid);
    return std::nullopt;
  }
  return name + ".FMT";
}

std::optional<std::string> FormFormatFilePath(FormatSlot slot, const TagFormatFiles& formats) {
  const auto name = FormFormatFileName(slot, formats);
  if (!name) return std::nullopt;
  return JoinPath(FilesGetDataFolder(), *name);
}

FormatSlot FormFormatIndex(TransKind form) {
  if (form <= TransKind::kStatement) return static_cast<FormatSlot>(form);
  if (form == TransKind::kCheckList) return FormatSlot::kCheckList;
  if (form == TransKind::kBillOfMaterials) return FormatSlot::kBillOfMaterials;
  return FormatSlot::kPackingList;
}
