#include "tests/support/printed_report.h"

#include <algorithm>

#include "base/include/catalogue.h"
#include "platform/framework/files.h"
#include "platform/report_engine/job.h"
#include "platform/values/strings.h"
#include "tests/support/scripted_user.h"

namespace {

void RequireDialog(const ScriptedUser& user) {
  if (user.Title() != "Report Layout") user.Fail("The report has not asked where to print.");
}

}  // namespace

std::string SingleSpaced(std::string_view line) {
  std::string words;
  for (const char character : TrimView(line)) {
    if (character != ' ' || !words.ends_with(' ')) words += character;
  }
  return words;
}

std::vector<size_t> Places(const std::vector<std::string>& page, std::string_view part,
                           std::string_view text) {
  std::vector<size_t> places;
  const auto line = std::ranges::find_if(
      page, [&](const std::string& row) { return row.find(part) != std::string::npos; });
  if (line == page.end()) return places;
  for (size_t at = line->find(text); at != std::string::npos; at = line->find(text, at + 1)) {
    places.push_back(at);
  }
  return places;
}

int PreviewLinesPerPage(ScriptedUser& user, ReportOptions options) {
  int lines = 0;
  user.Start([&] {
    TagRepInfo report(std::move(options));
    if (!ReportOpen(report, "Lines")) return;
    lines = report.linesPerPage;
    ReportWriteText(report, "Lines", 0);
  });
  (void)PreviewReport(user);
  return lines;
}

std::vector<std::string> PrintedReport::Lines(std::string_view part) const {
  std::vector<std::string> found;
  for (const auto& page : pages) {
    for (const std::string& line : page) {
      std::string words = SingleSpaced(line);
      if (!words.empty() && words.find(part) != std::string::npos) found.push_back(words);
    }
  }
  return found;
}

std::string PrintedReport::Line(std::string_view part) const {
  const std::vector<std::string> found = Lines(part);
  return found.empty() ? "" : found.front();
}

std::string GridLine(std::initializer_list<std::pair<size_t, std::string_view>> texts) {
  std::string line;
  for (const auto& [position, text] : texts) {
    if (line.size() < position + text.size()) line.resize(position + text.size(), ' ');
    line.replace(position, text.size(), text);
  }
  return line;
}

std::string PrintedReport::Row(std::string_view part, int below) const {
  for (const auto& page : pages) {
    for (size_t line = 0; line < page.size(); ++line) {
      if (page[line].find(part) == std::string::npos) continue;
      return line + below < page.size() ? page[line + below] : "";
    }
  }
  return {};
}

PrintedReport PreviewReport(ScriptedUser& user) {
  RequireDialog(user);
  user.Press(Key::kEnter);
  return ReadPreview(user);
}

PrintedReport ReadPreview(ScriptedUser& user) {
  const RecordedPages* pages = PreviewedPages();
  if (pages == nullptr) user.Fail("No preview is open.");
  PrintedReport report;
  for (int page = 0; page < pages->pageCount(); ++page) {
    report.pages.push_back(pages->TextLines(page));
  }
  user.Press(Key::kEsc);
  return report;
}

void SendReportToFile(ScriptedUser& user, std::string_view kind, std::string_view path) {
  RequireDialog(user);
  user.Fill("Print to:", kind);
  user.Fill("File name:", path);
  user.Press(Key::kF10);
}

std::string ReportAsFile(ScriptedUser& user, std::string_view kind) {
  const std::string path = JoinPath(FilesGetProgramFolder(), "printed.out");
  if (!ZqFxFileDelete(path)) user.Fail("An earlier report's file is in the way.");
  SendReportToFile(user, kind, path);
  const auto bytes = ReadWholeFile(path);
  if (!bytes) user.Fail("The report wrote no file.");
  return *bytes;
}
