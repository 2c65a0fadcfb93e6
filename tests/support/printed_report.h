// Answers the Report Layout dialog, and reads what the report printed.
//
//   user.Press(Key::kF10);
//   const PrintedReport report = PreviewReport(user);
//   EXPECT_EQ(report.Line("1110"), "1110 Checking 310.40");
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/include/report.h"

class ScriptedUser;

// Texts are in the books' code page.
struct PrintedReport {
  // The first line that contains `part`, with single blanks between its words; empty for none.
  std::string Line(std::string_view part) const;
  // All such lines, likewise. Without `part`, all that are not empty.
  std::vector<std::string> Lines(std::string_view part = {}) const;
  // The first line that contains `part` as it stands on the grid, so that an index in it is a
  // column of the page; empty for none. The one after it on the same page is `Row(part, 1)`.
  std::string Row(std::string_view part, int below = 0) const;

  // Lines as they stand on the character grid, without trailing blanks.
  std::vector<std::vector<std::string>> pages;
};

// A line of the character grid with each text at its position, as it would stand in `pages`: a
// later text covers an earlier one where they meet.
//
//   EXPECT_EQ(page.at(7), GridLine({{1, "Code"}, {11, "No."}, {18, Dashes(10)}}));
std::string GridLine(std::initializer_list<std::pair<size_t, std::string_view>> texts);
// The rule of an underlined column of that width.
inline std::string Dashes(size_t width) { return std::string(width, '-'); }
// Where each time `text` begins in the first line of `page` that holds `part`.
std::vector<size_t> Places(const std::vector<std::string>& page, std::string_view part,
                           std::string_view text);
// The lines on a page of the screen that a report with these options has.
int PreviewLinesPerPage(ScriptedUser& user, ReportOptions options);
// A line with single blanks between its words, as `Lines` gives them.
std::string SingleSpaced(std::string_view line);

// In the dialog: sends the report to the screen, reads the preview and closes it.
PrintedReport PreviewReport(ScriptedUser& user);
// For a report that shows no dialog: reads the preview that is open, and closes it.
PrintedReport ReadPreview(ScriptedUser& user);
// In the dialog: `kind` is "Text file", "Delimited file", "HTML file" or "Plain HTML file". A bare
// name lies in the program folder.
void SendReportToFile(ScriptedUser& user, std::string_view kind, std::string_view path);
// The same to a new file, whose bytes it gives.
std::string ReportAsFile(ScriptedUser& user, std::string_view kind);
