// Numbered work files, so that several stations can sort in the same folder at once.
#pragma once

#include <string_view>

#include "platform/recmgr/record_file.h"

// Creates and opens the first free one of NAME.001 to NAME.025, where NAME is the base name up to
// its point. A failure is shown. FileCreateTemp works in the company folder.
Status FileCreateTempIn(RawFile& file, std::string_view baseName, std::string_view folder,
                        const FileSpec& spec, OpenMode mode = OpenMode::kNormal);
Status FileCreateTemp(RawFile& file, std::string_view baseName, const FileSpec& spec,
                      OpenMode mode = OpenMode::kNormal);
// Closes and deletes an open work file.
void FileDeleteTemp(RawFile& file);

// For FileCreateTemp: a work file that goes with its owner.
template <class Record>
class WorkFile : public RecordFile<Record> {
 public:
  WorkFile() = default;
  WorkFile(WorkFile&&) noexcept = default;
  ~WorkFile() { FileDeleteTemp(*this); }
};
