#include "platform/report_engine/job.h"

#include <algorithm>

#include "platform/framework/message_box.h"
#include "platform/report_engine/delivery.h"
#include "platform/report_engine/page_geometry.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace {

constexpr size_t kLongestText = 511;
constexpr int kLastColumn = 4095;
constexpr size_t kShortestRule = 3;
// Two blanks may be a typist's end of sentence; three are a move to another column.
constexpr std::string_view kColumnGap = "   ";

// Such as "-12", "$ 1,250.00", "(7.50)", "15.5%" or "40.00 CR".
bool IsFigure(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && !IsDigit(text[at]) && text[at] != '.') {
    if (std::string_view("($+-* ").find(text[at++]) == std::string_view::npos) return false;
  }
  int digits = 0;
  int points = 0;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      ++digits;
    } else if (text[at] == '.') {
      ++points;
    } else if (text[at] != ',') {
      break;
    }
  }
  return digits > 0 && points <= 1 &&
         text.find_first_not_of(")-% CDR", at) == std::string_view::npos;
}

bool IsRule(std::string_view text) {
  return text.size() >= kShortestRule && (text[0] == '-' || text[0] == '=') &&
         text.find_first_not_of(text[0]) == std::string_view::npos;
}

int16_t OnGrid(int columns) { return static_cast<int16_t>(std::clamp(columns, 0, kLastColumn)); }

}  // namespace

int QltReportEngine::LinesPerPage() const { return PageGeometry(job_, 0).linesPerPage(); }

Mark QltReportEngine::MarkAt(MarkKind kind, int column, int line, int width) const {
  return {{.line = std::max(line, 0),
           .column = OnGrid(column),
           .width = OnGrid(width),
           .kind = kind,
           .font = font_}};
}

void QltReportEngine::Text(int column, int line, std::string_view text, int width, Align align,
                           const TagHotLink& link) {
  text = text.substr(0, kLongestText);
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return;

  Mark mark = MarkAt(MarkKind::kText, column, line, width);
  if (link.kind != LinkKind::kNone) {
    mark.linkKind = link.kind;
    mark.command = link.command;
    mark.linkArguments = link.arguments;
  }
  const std::string_view trimmed = TrimRight(text.substr(start));
  const size_t padding = text.size() - start - trimmed.size();
  const bool paddedFigure = start > 0 && IsFigure(trimmed);
  if (align == Align::kLeft && !paddedFigure) return AddPieces(mark, TrimRight(text));

  // A figure that was set out with blanks keeps to them, whatever its column's alignment.
  const int length = static_cast<int>(text.size());
  if (paddedFigure && align != Align::kRight) {
    if (align == Align::kCentre) mark.column += OnGrid((width - length) / 2);
    mark.width = OnGrid(length);
    align = Align::kRight;
  }
  if (mark.width == 0) mark.width = OnGrid(length);
  mark.align = align;
  AddPiece(mark, trimmed, padding);
}

void QltReportEngine::AddPieces(Mark mark, std::string_view text) {
  const int column = mark.column;
  for (size_t start = text.find_first_not_of(' '); start < text.size();) {
    const size_t end = std::min(text.find(kColumnGap, start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    mark.column = OnGrid(column + static_cast<int>(start));
    mark.width = OnGrid(static_cast<int>(piece.size()));
    mark.align = start > 0 && IsFigure(piece) ? Align::kRight : Align::kLeft;
    AddPiece(mark, piece, 0);
    start = text.find_first_not_of(' ', end);
  }
}

void QltReportEngine::AddPiece(Mark mark, std::string_view piece, size_t padding) {
  if (IsRule(piece)) {
    const int spare = mark.width - static_cast<int>(piece.size());
    const int shift = mark.align == Align::kCentre ? spare / 2 : spare;
    return Rule(mark.column + shift, mark.line, static_cast<int>(piece.size()), piece[0]);
  }
  if (mark.align == Align::kRight && IsFigure(piece)) {
    mark.kind = MarkKind::kFigure;
    mark.padding = static_cast<uint8_t>(std::min<size_t>(padding, UINT8_MAX));
  }
  mark.text = piece;
  pages_.Add(mark);
}

void QltReportEngine::Rule(int column, int line, int width, char fill) {
  if (width <= 0) return;
  Mark mark = MarkAt(MarkKind::kRule, column, line, width);
  mark.fill = fill;
  pages_.Add(mark);
}

void QltReportEngine::Stroke(int fromColumn, int fromLine, int toColumn, int toLine, int weight) {
  if (toColumn < fromColumn) return Stroke(toColumn, toLine, fromColumn, fromLine, weight);
  Mark mark = MarkAt(MarkKind::kStroke, fromColumn, fromLine, toColumn - fromColumn);
  mark.toLine = std::max(toLine, 0);
  mark.weight = static_cast<uint8_t>(std::clamp(weight, 1, UINT8_MAX));
  pages_.Add(mark);
}

void QltReportEngine::Run() {
  pages_.EndPage();
  if (pages_.pageCount() == 0) return;
  switch (job_.kind) {
    case JobKind::kPreview: return ShowPreview(job_, pages_);
    case JobKind::kPrinter:
      return PrintPages(job_, pages_,
                        {.printerName = job_.setup.printerName,
                         .endPage = pages_.pageCount(),
                         .copies = job_.setup.copies});
    case JobKind::kHtml:
    case JobKind::kLinkedHtml: return ExportHtml(job_, pages_);
  }
}

void ShowWriteFailure(std::string_view path, std::string_view reason) {
  ZqFxMsgBoxLines(
      {.lines = {"The report could not be written to this file:", "", " " + DecodeText(path), "",
                 std::string(reason) + ". Check that the folder exists, that you may "
                                       "write there and that the disk has room."},
       .icon = BoxIcon::kError});
}
