// The names of the company's layout files for forms, letters and labels.
#pragma once

#include <string>

#include "base/include/records/format_files.h"
#include "base/include/records/trans_info.h"
#include "platform/recmgr/status.h"

class SettingsFile;

TagFormatFiles FormFormatDefaults();
// Creates the record, with the default names, when the company has none. Without `general` the
// file is opened for the call. Every failure but a missing general file is shown.
Result<TagFormatFiles> FormFormatRead();
Result<TagFormatFiles> FormFormatRead(SettingsFile& general);
std::string FormFormatFileName(FormatSlot slot, const TagFormatFiles& formats);
std::string FormFormatFilePath(FormatSlot slot, const TagFormatFiles& formats);
// A kind without a form of its own gives the first slot.
FormatSlot FormFormatIndex(TransKind form);
