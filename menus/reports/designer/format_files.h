// The two files of designed statements: the formats, and everything else of each format (its lines,
// variables, footer and page header), which share one file of records of several lengths.
#pragma once

#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/statement_format.h"

struct FinFormatFiles {
  DataFile<TagFinFormatHeader> headers{FileNo::kStatementFormatHeaders};
  RawDataFile lines{FileNo::kStatementFormatLines};
};

// One of the records with a line number of its own (TagFinCustomHeader, TagFinVariables,
// TagFinFooter). Shows nothing.
template <class Record>
Result<Record> FinReadFormatRecord(RawFile& lines, std::string_view format) {
  Result<Record> record = Record{};
  if (auto read = lines.Get(Operation::kGetEqual, {format, Record::kLine}, BytesOf(*record)); !read)
    return read.error();
  return record;
}

// The statement lines of a format in line-number order, read as far as they can be: a failure,
// which has been shown, ends them early.
std::vector<TagFinFormatLine> FinFormatLines(RawFile& lines, std::string_view format);
