// The contents of the company templates, each from its text under data/templates/.
#pragma once

#include <string>
#include <vector>

#include "tools/data/kind.h"
#include "tools/data/member.h"

// Accounts in the order of their numbers. A later table's row replaces that of an earlier one.
using ChartRows = std::vector<TableRow>;
ChartRows ReadChart(const std::vector<std::string>& paths);
// `context` holds the parents that `rows` themselves lack.
void WriteAccounts(RecordWriter& writer, const ChartRows& rows, const ChartRows& context = {});

void WriteBillCodes(RecordWriter& writer, const std::string& path);
void WriteTerms(RecordWriter& writer, const std::string& path);
void WriteTaxCodes(RecordWriter& writer, const std::string& path);
void WriteMessageCodes(RecordWriter& writer, const std::string& path);
void WriteWeightUnits(RecordWriter& writer, const std::string& path);
// The statement formats of the files under data/templates/statements/.
void WriteFormatHeaders(RecordWriter& writer, const std::vector<std::string>& paths);
void WriteFormatLines(RecordWriter& writer, const std::vector<std::string>& paths);
// The default settings, with the interface accounts of `path`.
void WriteGeneralFile(RecordWriter& writer, const std::string& path);

template <class Text>
void SetText(Text& member, const SourceLine& line, std::string_view cell) {
  member = StoredText(line, cell, Text::kLength);
}

// The place of a word among those that a cell may hold.
template <size_t N>
size_t IndexOf(const SourceLine& line, std::string_view word, const std::string_view (&words)[N]) {
  for (size_t index = 0; index < N; ++index) {
    if (words[index] == word) return index;
  }
  line.Fail("'" + std::string(word) + "' means nothing here");
}
