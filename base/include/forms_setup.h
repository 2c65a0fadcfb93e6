// The set-up of printed forms and of label stocks.
#pragma once

#include "base/include/records/label_defaults.h"

class SettingsFile;

// How each kind of form is numbered and printed, and its layout file.
void EditFormSetup();
// The geometry of one stock of the caller's record, saved whole into the company's record. True
// when it was saved.
bool EditLabelLayout(SettingsFile& general, LabelKind stock, TagLabelDefaults& defaults);
