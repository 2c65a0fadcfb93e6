// The names of the company's layout files for forms, letters and labels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/records/format_files.h"
#include "base/include/records/trans_info.h"
#include "platform/recmgr/status.h"

class SettingsFile;

TagFormatFiles FormFormatDefaults();
// Creates the record, with the default names, when the company has none. Without `general` the
// file is opened for the call. Every failure but a missing general file is shown.
Result<TagFormatFiles> FormFormatRead();
Result<TagFormatFiles> FormFormatRead(SettingsFile& general);
// A slot's name is a plain file name of the company folder, or none: no blank, point or slash.
bool FormFormatNameIsPlain(std::string_view name);
// Of a stored name that is not plain, as an earlier or a damaged record may hold, nothing: the
// message has been shown, and no layout is read or written outside the company folder.
std::optional<std::string> FormFormatFileName(FormatSlot slot, const TagFormatFiles& formats);
std::optional<std::string> FormFormatFilePath(FormatSlot slot, const TagFormatFiles& formats);
// A kind without a form of its own gives the first slot.
FormatSlot FormFormatIndex(TransKind form);
