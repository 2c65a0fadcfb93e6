#include "base/reporting/disk_file.h"

#include <optional>
#include <utility>

#include "base/include/messages.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/application.h"
#include "platform/framework/files.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFormFeed = '\f';

// The HTML template: so many lines come before the report's, and the rest after them.
constexpr size_t kHtmlHeadLines = 10;
constexpr std::string_view kNormalHtmlSize = "3";
constexpr std::string_view kWideHtmlSize = "1";

std::optional<WriteMode> AskWriteMode(const TagRepInfo& report) {
  enum Answer { kOverwrite = 1, kAppend = 2 };
  if (!ZqFxFileAccess(report.filePath)) return WriteMode::kReplace;
  const bool appendable =
      report.fileKind == FileKind::kText || report.fileKind == FileKind::kDelimited;
  const int answer = MsgAsk(appendable ? Msg::kAskOverwriteOrAppend : Msg::kAskOverwriteFile);
  if (answer == kOverwrite) return WriteMode::kReplace;
  if (answer == kAppend && appendable) return WriteMode::kAppend;
  return std::nullopt;
}

void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement) {
  for (size_t at = text.find(old); at != std::string::npos;
       at = text.find(old, at + replacement.size())) {
    text.replace(at, old.size(), replacement);
  }
}

void EscapeHtml(std::string& text) {
  ReplaceAll(text, "&", "&amp;");
  ReplaceAll(text, "<", "&lt;");
  ReplaceAll(text, ">", "&gt;");
}

}  // namespace

std::unique_ptr<ReportDiskFile> ReportDiskFile::Open(TagRepInfo& report) {
  const auto mode = AskWriteMode(report);
  if (!mode) return nullptr;
  if (ReportIsSheetFile(report)) {
    const bool xls =
        report.fileKind == FileKind::kSheetXls || report.fileKind == FileKind::kSheetXlsAlso;
    return std::make_unique<ReportDiskFile>(
        report, SheetFileWriter(report.filePath, xls ? SheetFormat::kXls : SheetFormat::kLotus));
  }
  auto writer = ZqFxTextFileCreate(report.filePath, *mode);
  if (!writer) {
    MsgShow(Msg::kCannotCreateFile);
    return nullptr;
  }
  auto file = std::make_unique<ReportDiskFile>(report, std::move(*writer));
  if (report.fileKind == FileKind::kHtml && !file->WriteHtmlHead()) return nullptr;
  return file;
}

ReportDiskFile::ReportDiskFile(TagRepInfo& report, TextFileWriter writer)
    : report_(report), writer_(std::move(writer)) {}

ReportDiskFile::ReportDiskFile(TagRepInfo& report, SheetFileWriter sheet)
    : report_(report), sheet_(std::move(sheet)) {}

bool ReportDiskFile::WriteHtmlHead() {
  auto lines = MsgLoadLines(Msg::kHtmlTemplate);
  if (!lines || lines->size() < kHtmlHeadLines) return false;
  htmlTail_.assign(lines->begin() + kHtmlHeadLines, lines->end());
  lines->resize(kHtmlHeadLines);
  for (std::string& line : *lines) {
    ReplaceAll(line, "%s", ZqFxAppVersionText());
    ReplaceAll(line, "%d", report_.wide ? kWideHtmlSize : kNormalHtmlSize);
    Write(line.append(kLineEnd));
  }
  return !report_.stopped;
}

void ReportDiskFile::Put(int position, std::string_view text) {
  lineHasText_ = true;
  const size_t end = position + text.size();
  if (end > kLineLimit) return;
  if (lineBuffer_.size() < end) lineBuffer_.resize(end, ' ');
  lineBuffer_.replace(position, text.size(), text);
}

void ReportDiskFile::AddField(std::string_view text, bool quoted) {
  if (lineHasText_) lineBuffer_ += report_.separatorChar;
  lineHasText_ = true;
  const char quote = report_.quoteChar;
  const char specials[] = {quote, report_.separatorChar};
  if (!quoted && text.find_first_of(specials, 0, sizeof specials) == std::string_view::npos) {
    lineBuffer_ += text;
    return;
  }
  lineBuffer_ += quote;
  for (const char character : text) lineBuffer_.append(character == quote ? 2 : 1, character);
  lineBuffer_ += quote;
}

void ReportDiskFile::AddCell(std::string_view text, bool number) {
  lineHasText_ = true;
  if (number) {
    sheet_->Number(LeadingNumber(text));
  } else if (text.empty()) {
    sheet_->Skip();
  } else {
    sheet_->Text(text);
  }
}

std::string ReportDiskFile::TakeLine() {
  std::string line = std::exchange(lineBuffer_, {});
  if (std::exchange(lineHasText_, false) && !ReportIsDataFile(report_)) {
    line.resize(report_.width, ' ');
  }
  if (report_.fileKind == FileKind::kHtml) EscapeHtml(line);
  // The form feed takes the first position when that is free.
  if (std::exchange(formFeedDue_, false)) line.replace(0, line.starts_with(' '), 1, kFormFeed);
  return line;
}

int ReportDiskFile::EndLines(int count) {
  if (lineHasText_ && ReportIsDataFile(report_)) count = 1;
  if (sheet_) {
    lineHasText_ = false;
    for (int line = 0; line < count && !report_.stopped; ++line) {
      if (!sheet_->NewRow()) FailSheet();
    }
    return count;
  }
  // However far the caller has moved the line counter on by hand, the file shows one empty line;
  // not at the top of a page of a delimited file, whose headings and titles it does not hold.
  const bool skipped = report_.currentLine > lastWrittenLine_ + 1;
  std::string text = skipped && (lastWrittenLine_ >= 0 || !ReportIsDataFile(report_)) ? "\n" : "";
  text += TakeLine();
  for (int line = 0; line < count; ++line) text += kLineEnd;
  lastWrittenLine_ = report_.currentLine + count - 1;
  if (report_.copies > 1 && !ReportIsDataFile(report_)) pageForCopies_ += text;
  Write(text);
  return count;
}

void ReportDiskFile::EndPage() {
  lastWrittenLine_ = -1;
  // Copies are the parts of one form, which follow each other without a form feed.
  formFeedDue_ = report_.fileKind == FileKind::kText && pageForCopies_.empty();
  WriteCopies();
}

void ReportDiskFile::WriteCopies() {
  for (int copy = 1; copy < report_.copies; ++copy) Write(pageForCopies_);
  pageForCopies_.clear();
}

void ReportDiskFile::Close() {
  if (sheet_) {
    if (!report_.stopped && !sheet_->Close()) FailSheet();
    return;
  }
  // A report need not end its last page, but that page has its copies too.
  WriteCopies();
  for (std::string& line : htmlTail_) Write(line.append(kLineEnd));
  if (writer_.outcome() && !writer_.Close()) Fail();
}

void ReportDiskFile::Write(std::string_view bytes) {
  if (writer_.outcome() && !writer_.Write(ToUtf8(bytes))) Fail();
}

void ReportDiskFile::FailSheet() {
  report_.stopped = true;
  MsgShow(Msg::kCannotWriteSpreadsheet);
}

void ReportDiskFile::Fail() {
  report_.stopped = true;
  MsgShow(Msg::kCannotWriteFile);
}
