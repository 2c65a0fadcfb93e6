#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/report.h"
#include "platform/framework/sheet_file.h"
#include "platform/framework/text_file.h"

// A report on its way into a text, delimited or plain HTML file, a line at a time, or into a
// worksheet, a row for each line. A write that fails is shown, and stops the report.
class ReportDiskFile {
 public:
  static constexpr int kLinesPerPage = 64;
  // Nothing is put at or beyond this position of a line.
  static constexpr int kLineLimit = 318;

  // Asks before it touches a file that exists. Null when the user cancels, or after a failure that
  // has been shown.
  static std::unique_ptr<ReportDiskFile> Open(TagRepInfo& report);
  ReportDiskFile(TagRepInfo& report, TextFileWriter writer);
  ReportDiskFile(TagRepInfo& report, SheetFileWriter sheet);

  void Put(int position, std::string_view text);
  void AddField(std::string_view text, bool quoted);
  void AddCell(std::string_view text, bool number);
  // Gives the number of lines that it ended: a row of a delimited file is always one.
  int EndLines(int count);
  void EndPage();
  // Without this, a file that was to be replaced stays as it was.
  void Close();

 private:
  bool WriteHtmlHead();
  std::string TakeLine();
  void WriteCopies();
  void Write(std::string_view bytes);
  void Fail();
  void FailSheet();

  TagRepInfo& report_;
  TextFileWriter writer_;
  std::optional<SheetFileWriter> sheet_;
  std::string lineBuffer_;
  bool lineHasText_ = false;
  bool formFeedDue_ = false;
  int lastWrittenLine_ = -1;
  std::string pageForCopies_;
  std::vector<std::string> htmlTail_;
};
