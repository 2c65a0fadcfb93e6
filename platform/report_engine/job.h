// One job of the report engine. It records pages and then shows, prints or exports them. It never
// paginates, wraps or formats: every line is one step of the grid, whatever its font.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/report_engine/recorded_pages.h"

enum class JobKind { kPreview = 0, kPrinter = 1, kHtml = 4, kLinkedHtml = 5 };

inline constexpr int kNormalCharactersPerInch = 10;
inline constexpr int kWideCharactersPerInch = 17;

struct JobSetup {
  JobKind kind = JobKind::kPreview;
  std::string title;
  std::string folder;  // where a PDF file is proposed; empty for the user's documents folder
  std::function<void(std::string_view path)> pdfSaved;
  // Whether a PDF file may be written there; says why not.
  std::function<bool(std::string_view path)> mayWrite;
  std::string exportPath;
  bool openAfter = false;  // hand the exported file to the desktop
  TagRepSetup setup;
  int columns = 0;
  int charactersPerInch = kNormalCharactersPerInch;
  int formLinesPerInch = 0;  // not 0 for a form, whose positions are exact
  TagRepFont bodyFont = TagRepFont::kBody;
};

class QltReportEngine {
 public:
  explicit QltReportEngine(JobSetup job) : job_(std::move(job)), font_(job_.bodyFont) {}

  int LinesPerPage() const;
  void SetFont(TagRepFont font) { font_ = font; }

  // `align` is kLeft, kCentre or kRight within `width`. The blanks in a text say where its pieces
  // stand: figures keep their decimal points in line, and a run of dashes becomes a rule.
  void Text(int column, int line, std::string_view text, int width, Align align,
            const TagHotLink& link = kNoLink);
  void Rule(int column, int line, int width, char fill);
  void Stroke(int fromColumn, int fromLine, int toColumn, int toLine, int weight);
  void NewPage() { pages_.EndPage(); }

  // Ends the last page and delivers the job, telling the user of any failure. Empty pages at the
  // end are dropped, and a job with nothing else does nothing.
  void Run();

 private:
  Mark MarkAt(MarkKind kind, int column, int line, int width) const;
  void AddPiece(Mark mark, std::string_view piece, size_t padding);
  void AddPieces(Mark mark, std::string_view text);

  JobSetup job_;
  TagRepFont font_;
  RecordedPages pages_;
};

// The pages in the topmost preview window; null when none is open.
const RecordedPages* PreviewedPages();
