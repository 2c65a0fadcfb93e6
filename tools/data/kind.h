// A kind of shipped data: tools/data/kinds/<name>.cpp builds it from data/<name>/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"
#include "platform/recmgr/record_file.h"
#include "tools/text/source.h"

// One run of one kind. The catalogue's folders point into an empty program folder of the kind's
// own; everything left there is shipped, and nothing in the scratch folder.
struct Build {
  std::string data;    // data/
  std::string source;  // data/<name>/
  std::string program;
  std::string scratch;

  // The *.txt files of the kind.
  std::vector<std::string> Sources() const { return SourceFiles(source, ".txt"); }
  // The shape of a file, from the catalogue and data/keys/.
  FileSpec SpecOf(FileNo file) const;
};

// A constant of this type in the kind's source file makes the kind known.
struct Kind {
  using Builder = void (*)(const Build&);
  Kind(std::string_view name, Builder builder);
};

// Throws unless the operation succeeded.
void Require(const Outcome& outcome);

// Creates a record file and fills it. It is committed when the kind returns.
class RecordWriter {
 public:
  RecordWriter(const std::string& path, const FileSpec& spec);
  RecordWriter(const Build& build, FileNo file)
      : RecordWriter(FileGetPath(file), build.SpecOf(file)) {}

  // A refused record, such as a duplicate, is a fault of the line that it came from.
  void InsertBytes(const SourceLine& origin, Bytes record);
  template <class Record>
  void Insert(const SourceLine& origin, Record record) {
    InsertBytes(origin, BytesOf(record));
  }
  RawFile& file() { return file_; }
  // Commits and closes the file, so that it can be read as bytes.
  void Finish();

 private:
  RawFile file_;
};
