// The two files of designed statements: the formats, and everything else of each format (its lines,
// variables, footer and page header), which share one file of records of several lengths.
#pragma once

#include <cstring>
#include <optional>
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

// Stores such a record as the screen has it: adds it when the screen read none, and otherwise
// replaces it unless another station has changed it since it was `read`: that is status 80.
template <class Record>
Outcome FinWriteFormatRecord(RawFile& lines, const Record& record,
                             const std::optional<Record>& read) {
  if (!read) return lines.Write(Operation::kInsert, BytesOf(const_cast<Record&>(record)));
  Record onFile{};
  const Outcome got =
      lines.Get(Operation::kGetEqual, {record.name.view(), Record::kLine}, BytesOf(onFile));
  if (!got) return got;
  if (std::memcmp(&onFile, &*read, sizeof onFile) != 0) {
    return lines.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate);
  }
  return lines.Write(Operation::kUpdate, BytesOf(const_cast<Record&>(record)));
}

// The statement lines of a format in line-number order, read as far as they can be: a failure,
// which has been shown, ends them early.
std::vector<TagFinFormatLine> FinFormatLines(RawFile& lines, std::string_view format);
