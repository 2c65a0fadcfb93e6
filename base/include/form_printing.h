// Printing by a layout file of the company folder (see form_formats.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/records/merge_variable.h"
#include "base/include/records/trans_info.h"
#include "base/include/report.h"

// The lines of a layout file, named as by FormFormatFileName. A failure is shown.
std::optional<std::vector<std::string>> FormLayoutRead(std::string_view formatFile);

// Opens the report for a run of forms, with the form's width and copies, and a test print of the
// layout on the dialog's F8. False when cancelled or failed.
enum class Indicator { kShown, kNone };
[[nodiscard]] bool FormPrintBegin(TagRepInfo& report, TransKind form, const TagFormOptions& options,
                                  std::string_view formatFile,
                                  Indicator indicator = Indicator::kShown);

// How a field's value stands in the field: by the variable's justification, and a figure with
// decimals to the right when the variable leaves it to the format.
Align FormFieldAlign(const TagColumnVar& variable);

// Prints each word of a layout's own text at its column, and stays on the line. A middle dot is a
// blank that joins words; three or more '-' or '=' are a rule.
void ReportWriteLayoutLine(TagRepInfo& report, std::string_view line);
// Opens the report, which must be closed, and prints the layout with a run of 'X' for each field.
void FormPrintFormatFile(TagRepInfo& report, std::string_view formatFile);
