#include "platform/report_engine/recorded_pages.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace {

constexpr size_t kChunkSize = size_t{64} * 1024;
constexpr size_t kMemoryBudget = size_t{1024} * 1024;

// In a chunk, each of these is followed by its text and its link's arguments.
struct MarkHeader {
  MarkPlace place;
  uint16_t textLength;
  uint16_t linkLength;
  bool repeatsLink;  // its arguments are those of the mark before it, and are not stored again
};

void Decode(std::string_view bytes, std::vector<Mark>& marks) {
  std::string_view link;
  while (!bytes.empty()) {
    MarkHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (!header.repeatsLink) link = bytes.substr(header.textLength, header.linkLength);
    marks.push_back({header.place, bytes.substr(0, header.textLength), link});
    bytes.remove_prefix(header.textLength + header.linkLength);
  }
}

// Visits the lines above `limit` and takes their marks away.
void VisitLinesAbove(int limit, std::vector<Mark>& marks, const RecordedPages::LineVisitor& visit) {
  const auto higher = [](const Mark& left, const Mark& right) { return left.line < right.line; };
  if (!std::is_sorted(marks.begin(), marks.end(), higher)) {
    std::stable_sort(marks.begin(), marks.end(), higher);
  }
  auto first = marks.begin();
  while (first != marks.end() && first->line < limit) {
    const int line = first->line;
    const auto end =
        std::find_if(first, marks.end(), [&](const Mark& mark) { return mark.line != line; });
    visit(line, {first, end});
    first = end;
  }
  marks.erase(marks.begin(), first);
}

void TypeMark(const Mark& mark, std::string& line) {
  if (mark.kind == MarkKind::kStroke) return;
  const std::string text =
      mark.kind == MarkKind::kRule ? std::string(mark.width, mark.fill) : std::string(mark.text);
  const int spare = mark.width - static_cast<int>(text.size()) - mark.padding;
  const int shift = mark.align == Align::kRight    ? spare
                    : mark.align == Align::kCentre ? spare / 2
                                                   : 0;
  const size_t start = std::max(0, mark.column + shift);
  if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
  line.replace(start, text.size(), text);
}

}  // namespace

size_t FigureUnitsEnd(std::string_view figure) {
  const size_t point = figure.find('.');
  return point != std::string_view::npos ? point : figure.find_last_of("0123456789") + 1;
}

void RecordedPages::Add(const Mark& mark) {
  std::string& bytes = openChunk_.bytes;
  const bool repeatsLink = !bytes.empty() && mark.linkArguments == lastLink_;
  if (!repeatsLink) lastLink_ = mark.linkArguments;
  const MarkHeader header{mark, static_cast<uint16_t>(mark.text.size()),
                          static_cast<uint16_t>(repeatsLink ? 0 : lastLink_.size()), repeatsLink};
  bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
  bytes.append(mark.text.substr(0, header.textLength));
  if (header.linkLength > 0) bytes.append(mark.linkArguments.substr(0, header.linkLength));

  openChunk_.firstLine = std::min(openChunk_.firstLine, mark.line);
  openChunk_.lastLine = std::max(openChunk_.lastLine, mark.line);
  openPage_.lineCount = std::max({openPage_.lineCount, mark.line + 1, mark.toLine + 1});
  columnCount_ = std::max(columnCount_, mark.column + std::max<int>(mark.width, 0));
  if (bytes.size() >= kChunkSize) CloseChunk();
}

void RecordedPages::EndPage() {
  CloseChunk();
  openPage_.endChunk = chunks_.size();
  pages_.push_back(openPage_);
  if (openPage_.lineCount > 0) pageCount_ = static_cast<int>(pages_.size());
  openPage_ = {.firstChunk = chunks_.size()};
}

void RecordedPages::CloseChunk() {
  if (openChunk_.bytes.empty()) return;
  Chunk chunk{.size = openChunk_.bytes.size(),
              .firstLine = openChunk_.firstLine,
              .lastLine = openChunk_.lastLine};
  // Memory is also the way out when there is no room for the work file.
  if (bytesInMemory_ < kMemoryBudget || !MoveToWorkFile(chunk)) {
    chunk.bytes = openChunk_.bytes;
    bytesInMemory_ += chunk.size;
  }
  chunks_.push_back(std::move(chunk));
  openChunk_.bytes.clear();
  openChunk_ = {.bytes = std::move(openChunk_.bytes)};
}

bool RecordedPages::MoveToWorkFile(Chunk& chunk) {
  if (!workFile_) workFile_.reset(std::tmpfile());
  if (!workFile_) return false;
  const ssize_t written =
      pwrite(fileno(workFile_.get()), openChunk_.bytes.data(), chunk.size, workFileSize_);
  if (written != static_cast<ssize_t>(chunk.size)) return false;
  chunk.offset = workFileSize_;
  workFileSize_ += written;
  return true;
}

bool RecordedPages::Load(const Chunk& chunk, std::string& bytes) const {
  bytes = chunk.bytes;
  if (!bytes.empty()) return true;
  bytes.resize(chunk.size);
  return pread(fileno(workFile_.get()), bytes.data(), chunk.size, chunk.offset) ==
         static_cast<ssize_t>(chunk.size);
}

// A line is complete once no later chunk reaches up to it, so a page of 99,999 lines is never in
// memory as a whole.
bool RecordedPages::ForEachLine(int page, const LineVisitor& visit) const {
  const std::span chunks(chunks_.begin() + pages_[page].firstChunk,
                         chunks_.begin() + pages_[page].endChunk);
  std::vector<int> highestToCome(chunks.size(), INT32_MAX);
  for (size_t i = chunks.size(); i > 1; --i) {
    highestToCome[i - 2] = std::min(highestToCome[i - 1], chunks[i - 1].firstLine);
  }

  std::deque<Chunk> loaded;
  std::vector<Mark> marks;
  for (size_t i = 0; i < chunks.size(); ++i) {
    loaded.push_back({.lastLine = chunks[i].lastLine});
    if (!Load(chunks[i], loaded.back().bytes)) return false;
    Decode(loaded.back().bytes, marks);
    VisitLinesAbove(highestToCome[i], marks, visit);
    while (!loaded.empty() && loaded.front().lastLine < highestToCome[i]) loaded.pop_front();
  }
  return true;
}

std::vector<std::string> RecordedPages::TextLines(int page) const {
  std::vector<std::string> lines(lineCount(page));
  const bool read = ForEachLine(page, [&](int line, std::span<const Mark> marks) {
    for (const Mark& mark : marks) TypeMark(mark, lines[line]);
  });
  return read ? lines : std::vector<std::string>();
}
