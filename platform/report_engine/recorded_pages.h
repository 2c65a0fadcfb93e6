// The pages of a job, as marks on a character grid. Marks may arrive in any order within a page.
// All but the first megabyte goes to a private work file, so a job's length costs no memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report_engine/marks.h"
#include "platform/report_engine/setup.h"

enum class MarkKind : uint8_t {
  kText,
  kFigure,  // stands to the right, placed by its decimal point
  kRule,    // `fill` over the width
  kStroke,  // a straight line to (column + width, toLine)
};

struct MarkPlace {
  int32_t line = 0;
  int32_t toLine = 0;
  int16_t column = 0;
  int16_t width = 0;
  int16_t command = 0;  // of a link
  MarkKind kind = MarkKind::kText;
  TagRepFont font = TagRepFont::kBody;
  Align align = Align::kLeft;  // within the width
  LinkKind linkKind = LinkKind::kNone;
  char fill = 0;
  uint8_t padding = 0;  // blanks that followed a figure
  uint8_t weight = 0;   // of a stroke, in quarters of a point
};

struct Mark : MarkPlace {
  std::string_view text;  // trimmed
  std::string_view linkArguments;
};

// Where the whole part of a figure ends.
size_t FigureUnitsEnd(std::string_view figure);

class RecordedPages {
 public:
  void Add(const Mark& mark);
  void EndPage();

  // Ended pages, up to the last one that has a mark.
  int pageCount() const { return pageCount_; }
  // How far right the marks of all pages reach, and how far down those of one.
  int columnCount() const { return columnCount_; }
  int lineCount(int page) const { return pages_[page].lineCount; }

  // Visits the lines that have marks from the top down, their marks in the order of arrival. False
  // when the work file could not be read.
  using LineVisitor = std::function<void(int line, std::span<const Mark> marks)>;
  [[nodiscard]] bool ForEachLine(int page, const LineVisitor& visit) const;

  // The page as a typewriter would have it, without trailing blanks.
  std::vector<std::string> TextLines(int page) const;

 private:
  struct Chunk {
    std::string bytes;  // empty once they are in the work file
    int64_t offset = 0;
    size_t size = 0;
    int firstLine = INT32_MAX;
    int lastLine = 0;
  };
  struct Page {
    size_t firstChunk = 0;
    size_t endChunk = 0;
    int lineCount = 0;
  };
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void CloseChunk();
  bool MoveToWorkFile(Chunk& chunk);
  bool Load(const Chunk& chunk, std::string& bytes) const;

  std::vector<Page> pages_;
  std::vector<Chunk> chunks_;
  Page openPage_;
  Chunk openChunk_;
  std::string lastLink_;  // the arguments of the mark added last
  int pageCount_ = 0;
  int columnCount_ = 0;
  size_t bytesInMemory_ = 0;
  std::unique_ptr<std::FILE, FileCloser> workFile_;
  int64_t workFileSize_ = 0;
};
