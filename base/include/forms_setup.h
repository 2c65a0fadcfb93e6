// The set-up of printed forms and of label stocks.
#pragma once

#include "base/include/records/label_defaults.h"
#include "platform/framework/hook.h"

class SettingsFile;
struct TagFormatFiles;
struct TagTransInfo;

// How each kind of form is numbered and printed, and its layout file.
void EditFormSetup();
// The geometry of one stock of the caller's record, saved into the company's record over that
// stock as the caller `read` it (see LabelStockSave). True when it was saved.
bool EditLabelLayout(SettingsFile& general, LabelKind stock, TagLabelDefaults& defaults,
                     TagLabelStock& read);

// The names of the company's format files, and the tools for the files themselves. The caller's
// record is read afresh and saved by the screen. With the caller's working form options, which
// the listing of a form follows, rather than the stored ones. Nothing without the right to edit
// format files.
void EditFormatNames(TagFormatFiles& formats);
void EditFormatNames(TagFormatFiles& formats, const TagTransInfo& info);
// F9 of the screens that print forms: the stored names, after which the form goes on.
Hook FormatNamesKey();
