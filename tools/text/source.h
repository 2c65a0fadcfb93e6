// Reads the text files under data/. They are UTF-8; empty lines and lines that begin with '#' are
// skipped. Every fault is thrown as a SourceError that names the file and the line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  std::string file;
  int number = 0;
  std::string text;

  std::string place() const;  // file:line
  [[noreturn]] void Fail(std::string_view reason) const;

  std::vector<std::string> Words() const;
  // The parts between '|', without the blanks around them. There must be `count`.
  std::vector<std::string> Cells(size_t count) const;
  std::vector<std::string> Cells() const;
  // Of a word or cell of this line.
  int Integer(std::string_view word, int lowest = INT32_MIN, int highest = INT32_MAX) const;
  double Number(std::string_view word) const;
};

// A heading at the margin and the lines under it, which are indented by two blanks.
struct Block {
  SourceLine heading;
  std::vector<SourceLine> lines;  // without the indentation
};

// A row of a table whose first line names the columns.
struct TableRow : SourceLine {
  const std::string& operator[](std::string_view column) const;

  std::vector<std::string> columns;
  std::vector<std::string> cells;
};

std::vector<SourceLine> ReadLines(const std::string& path);
std::vector<Block> ReadBlocks(const std::string& path);
std::vector<TableRow> ReadTable(const std::string& path);
// For a text that is already in memory; `path` only goes into the faults.
std::vector<SourceLine> ToLines(const std::string& path, const std::string& text);
std::vector<Block> ToBlocks(std::vector<SourceLine> lines);
// For a table that stands under a heading: ToTable(block.lines).
std::vector<TableRow> ToTable(const std::vector<SourceLine>& lines);

std::vector<std::string> SplitWords(std::string_view text);
// Whether the word can follow the 'k' of a constant: a capital or digit, then letters and digits.
bool IsConstantName(std::string_view word);

// The files in and below a folder, sorted; none when it does not exist.
std::vector<std::string> SourceFiles(const std::string& folder, std::string_view extension = "");
// The file's name without folder and extension.
std::string TopicOf(const std::string& path);
std::string ReadSource(const std::string& path);
// For a file that the step has made itself, and so does not depend on.
std::string ReadBuilt(const std::string& path);
// Every file that ReadSource has read, so that the build knows when to run a step again.
const std::vector<std::string>& SourcesRead();
// Leaves a file that already has this content untouched, so that nothing is rebuilt for it.
void WriteIfChanged(const std::string& path, std::string_view content);
