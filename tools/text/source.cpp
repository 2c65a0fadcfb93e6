#include "tools/text/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIndent = "  ";

std::vector<std::string> sourcesRead;

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

template <class T>
std::optional<T> Parse(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<std::string> Content(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace

std::string SourceLine::place() const { return fmt::format("{}:{}", file, number); }

void SourceLine::Fail(std::string_view reason) const {
  throw SourceError(fmt::format("{}: error: {}", place(), reason));
}

std::vector<std::string> SourceLine::Words() const { return SplitWords(text); }

std::vector<std::string> SourceLine::Cells() const {
  std::vector<std::string> cells;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('|', start), text.size());
    cells.push_back(Trimmed(std::string_view(text).substr(start, end - start)));
    start = end + 1;
  }
  return cells;
}

std::vector<std::string> SourceLine::Cells(size_t count) const {
  auto cells = Cells();
  if (cells.size() != count) Fail(fmt::format("{} cells, expected {}", cells.size(), count));
  return cells;
}

int SourceLine::Integer(std::string_view word, int lowest, int highest) const {
  const auto value = Parse<int>(word);
  if (!value) Fail(fmt::format("'{}' is not a whole number", word));
  if (*value < lowest || *value > highest) {
    Fail(fmt::format("{} is not between {} and {}", word, lowest, highest));
  }
  return *value;
}

double SourceLine::Number(std::string_view word) const {
  const auto value = Parse<double>(word);
  if (!value) Fail(fmt::format("'{}' is not a number", word));
  return *value;
}

const std::string& TableRow::operator[](std::string_view column) const {
  const auto found = std::ranges::find(columns, column);
  if (found == columns.end()) Fail(fmt::format("the table has no column '{}'", column));
  return cells[found - columns.begin()];
}

std::vector<SourceLine> ToLines(const std::string& path, const std::string& text) {
  std::vector<SourceLine> lines;
  std::istringstream content(text);
  SourceLine line{.file = path};
  while (std::getline(content, line.text)) {
    ++line.number;
    if (line.text.ends_with('\r')) line.text.pop_back();
    if (!Trimmed(line.text).empty() && !line.text.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

std::vector<SourceLine> ReadLines(const std::string& path) {
  return ToLines(path, ReadSource(path));
}

std::vector<Block> ReadBlocks(const std::string& path) { return ToBlocks(ReadLines(path)); }

std::vector<Block> ToBlocks(std::vector<SourceLine> lines) {
  std::vector<Block> blocks;
  for (SourceLine& line : lines) {
    if (!std::isspace(static_cast<unsigned char>(line.text.front()))) {
      blocks.push_back({.heading = line});
      continue;
    }
    if (!line.text.starts_with(kIndent)) line.Fail("indent by two blanks");
    if (blocks.empty()) line.Fail("an indented line needs a heading above it");
    line.text.erase(0, kIndent.size());
    blocks.back().lines.push_back(line);
  }
  return blocks;
}

std::vector<TableRow> ToTable(const std::vector<SourceLine>& lines) {
  std::vector<TableRow> rows;
  if (lines.empty()) return rows;
  const auto columns = lines.front().Cells();
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    rows.push_back({*line, columns, line->Cells(columns.size())});
  }
  return rows;
}

std::vector<TableRow> ReadTable(const std::string& path) { return ToTable(ReadLines(path)); }

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

bool IsConstantName(std::string_view word) {
  return !word.empty() && !std::islower(static_cast<unsigned char>(word.front())) &&
         std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c); });
}

std::vector<std::string> SourceFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> paths;
  if (!fs::exists(folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    if (entry.is_regular_file() && path.ends_with(extension)) paths.push_back(path);
  }
  std::ranges::sort(paths);
  return paths;
}

std::string TopicOf(const std::string& path) { return fs::path(path).stem().string(); }

std::string ReadBuilt(const std::string& path) {
  const auto content = Content(path);
  if (!content) throw SourceError(path + ": error: cannot be read");
  return *content;
}

std::string ReadSource(const std::string& path) {
  sourcesRead.push_back(path);
  return ReadBuilt(path);
}

const std::vector<std::string>& SourcesRead() { return sourcesRead; }

void WriteIfChanged(const std::string& path, std::string_view content) {
  if (Content(path) == content) return;
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  file << content;
  file.close();
  if (!file) throw SourceError(path + ": error: cannot be written");
}
