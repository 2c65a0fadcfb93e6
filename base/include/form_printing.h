// Printing by a layout file of the company folder (see form_formats.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/merge_variables.h"
#include "base/include/records/trans_info.h"
#include "base/include/report.h"
#include "platform/recmgr/status.h"
#include "platform/values/message_id.h"

// The lines of a layout file, named as by FormFormatFileName. A failure is shown.
std::optional<std::vector<std::string>> FormLayoutRead(std::string_view formatFile);
// The same, saying `missing` for a file that is not there.
std::optional<std::vector<std::string>> FormLayoutRead(std::string_view formatFile,
                                                       MessageId missing);
// The same, quietly.
Result<std::vector<std::string>> FormLayoutLoad(std::string_view formatFile);

// Opens the report for a run of forms, with the form's width and copies, and a test print of the
// layout on the dialog's F8. On the screen or the printer, a custom laser template compiles its
// laser form first, and a default laser template prints nothing here, which is said. False when
// cancelled or failed, and the report is then closed.
enum class Indicator { kShown, kNone };
[[nodiscard]] bool FormPrintBegin(TagRepInfo& report, TransKind form, const TagFormOptions& options,
                                  std::string_view formatFile,
                                  Indicator indicator = Indicator::kShown);

// Prints each word of a layout's own text at its column, and stays on the line. A middle dot is a
// blank that joins words; three or more '-' or '=' are a rule.
void ReportWriteLayoutLine(TagRepInfo& report, std::string_view line);
// The same, with the values of the line's fields, each aligned as its variable says, where
// MergePlaceLine puts them: nothing covers or runs into its neighbour.
void ReportWriteMergeLine(TagRepInfo& report, std::string_view text,
                          std::span<const MergeValue> values);
// Opens the report, which must be closed, and prints the layout with a run of 'X' for each field.
// A laser listing starts the laser print program first, and prints nothing when it cannot.
enum class FormListing { kPlain, kLaser };
void FormPrintFormatFile(TagRepInfo& report, std::string_view formatFile,
                         FormListing listing = FormListing::kPlain);
