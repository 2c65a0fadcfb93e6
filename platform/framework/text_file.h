// Buffered reading and writing of plain files. What files.h says of commits holds for the writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/recmgr/status.h"
#include "platform/values/code_page.h"

struct StreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

class TextFileReader {
 public:
  // The next line, in the code page (see DecodeText) and without its LF or CR LF. Empty at the end
  // of the file, which a Ctrl+Z also marks, and after a failure: outcome() tells which.
  std::optional<std::string> ReadLine();
  // The same, with the places where the code page lacked a character.
  std::optional<DecodedText> ReadLineNoting();
  void Rewind();

  const Outcome& outcome() const { return outcome_; }
  int lineNumber() const { return lineNumber_; }  // of the line read last, from 1
  uint64_t bytesRead() const { return bytesRead_; }

 private:
  friend Result<TextFileReader> ZqFxTextFileOpen(std::string_view path);

  Stream stream_;
  std::string path_;
  Outcome outcome_;
  int lineNumber_ = 0;
  uint64_t bytesRead_ = 0;
  bool ended_ = false;
};
Result<TextFileReader> ZqFxTextFileOpen(std::string_view path);

enum class WriteMode {
  kReplace,  // the file appears, or replaces the old one, only when Close succeeds
  kAppend,
};

// Bytes are written as they are given. The first failure is kept and ends all writing, so it is
// enough to check Close.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(TextFileWriter&&) = default;
  TextFileWriter& operator=(TextFileWriter&& other) noexcept;
  ~TextFileWriter();  // without Close, a replacement is dropped

  bool Write(std::string_view bytes);
  bool WriteLine(std::string_view line);  // ends it with CR LF
  // Success means that everything is on the disk.
  Outcome Close();

  bool isOpen() const { return stream_ != nullptr; }
  const Outcome& outcome() const { return outcome_; }

 private:
  friend Result<TextFileWriter> ZqFxTextFileCreate(std::string_view path, WriteMode mode);

  bool Check(bool succeeded);
  void Drop();

  Stream stream_;
  std::string path_;
  std::string draftPath_;  // where a replacement grows; empty when writing in place
  Outcome outcome_;
};
Result<TextFileWriter> ZqFxTextFileCreate(std::string_view path,
                                          WriteMode mode = WriteMode::kReplace);
