#include "platform/framework/text_file.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/framework/files.h"
#include "platform/framework/system/host_file.h"
#include "platform/values/code_page.h"

namespace {

constexpr int kEndOfText = 0x1A;

// The draft lies beside its target, because only there is the final rename atomic. Other stations
// may be drafting in the same folder.
Stream CreateDraft(const std::string& target, std::string& draftPath) {
  for (int attempt = 0;; ++attempt) {
    draftPath = JoinPath(PathFolder(target), fmt::format(".draft-{}-{}", getpid(), attempt));
    Stream stream(std::fopen(draftPath.c_str(), "wbxe"));
    if (stream || errno != EEXIST) return stream;
  }
}

// Colleagues who could write the old file must be able to write the new one.
void InheritAccess(std::FILE* draft, const struct stat& old) {
  [[maybe_unused]] const int refused = fchown(fileno(draft), static_cast<uid_t>(-1), old.st_gid);
  fchmod(fileno(draft), old.st_mode & ACCESSPERMS);
}

bool Sync(std::FILE* stream) {
  // Devices and pipes have nothing to sync, and say so.
  return std::fflush(stream) == 0 && (fsync(fileno(stream)) == 0 || errno == EINVAL);
}

}  // namespace

Result<TextFileReader> ZqFxTextFileOpen(std::string_view path) {
  auto stream = OpenForReading(path);
  if (!stream) return stream.error();
  TextFileReader reader;
  reader.stream_ = std::move(*stream);
  reader.path_ = path;
  return reader;
}

std::optional<std::string> TextFileReader::ReadLine() {
  auto line = ReadLineNoting();
  if (!line) return std::nullopt;
  return std::move(line->text);
}

std::optional<DecodedText> TextFileReader::ReadLineNoting() {
  if (!stream_ || ended_) return std::nullopt;
  std::string line;
  for (int byte; (byte = getc_unlocked(stream_.get())) != '\n'; line += static_cast<char>(byte)) {
    ended_ = byte == EOF || byte == kEndOfText;
    if (ended_) break;
  }
  if (std::ferror(stream_.get())) outcome_ = HostError(Operation::kGetNext, path_);
  if (!outcome_ || (ended_ && line.empty())) return std::nullopt;

  ++lineNumber_;
  bytesRead_ += line.size() + (ended_ ? 0 : 1);
  if (line.ends_with('\r')) line.pop_back();
  return DecodeTextNoting(line);
}

void TextFileReader::Rewind() {
  if (!stream_) return;
  if (std::fseek(stream_.get(), 0, SEEK_SET) != 0)
    outcome_ = HostError(Operation::kGetFirst, path_);
  lineNumber_ = 0;
  bytesRead_ = 0;
  ended_ = false;
}

Result<TextFileWriter> ZqFxTextFileCreate(std::string_view path, WriteMode mode) {
  if (path.empty()) return FileError{.status = Status::kInvalidPath};
  if (const Outcome ready = PrepareToTouch(path); !ready) return ready.error();

  TextFileWriter writer;
  writer.path_ = AbsolutePath(path);
  struct stat old {};
  const bool exists = stat(writer.path_.c_str(), &old) == 0;
  if (mode == WriteMode::kAppend || (exists && !S_ISREG(old.st_mode))) {
    writer.stream_.reset(std::fopen(writer.path_.c_str(), "abe"));
  } else if (!exists || access(writer.path_.c_str(), W_OK) == 0) {
    writer.stream_ = CreateDraft(writer.path_, writer.draftPath_);
    if (writer.stream_ && exists) InheritAccess(writer.stream_.get(), old);
  }
  if (!writer.stream_) return HostError(Operation::kCreate, path);
  return writer;
}

TextFileWriter& TextFileWriter::operator=(TextFileWriter&& other) noexcept {
  Drop();
  stream_ = std::move(other.stream_);
  path_ = std::move(other.path_);
  draftPath_ = std::move(other.draftPath_);
  outcome_ = std::move(other.outcome_);
  return *this;
}

TextFileWriter::~TextFileWriter() { Drop(); }

void TextFileWriter::Drop() {
  if (stream_ && !draftPath_.empty()) unlink(draftPath_.c_str());
  stream_.reset();
}

bool TextFileWriter::Check(bool succeeded) {
  if (!succeeded && outcome_) outcome_ = HostError(Operation::kUpdate, path_);
  return succeeded;
}

bool TextFileWriter::Write(std::string_view bytes) {
  if (!stream_ && outcome_) outcome_ = FileError{.status = Status::kFileNotOpen, .path = path_};
  if (!outcome_) return false;
  return bytes.empty() || Check(std::fwrite(bytes.data(), bytes.size(), 1, stream_.get()) == 1);
}

bool TextFileWriter::WriteLine(std::string_view line) { return Write(line) && Write("\r\n"); }

Outcome TextFileWriter::Close() {
  if (!stream_) return outcome_;
  if (outcome_) Check(Sync(stream_.get()));
  Check(std::fclose(stream_.release()) == 0);
  if (draftPath_.empty()) return outcome_;

  if (outcome_ && Check(std::rename(draftPath_.c_str(), path_.c_str()) == 0)) {
    SyncFolderOf(path_);
  } else {
    unlink(draftPath_.c_str());
  }
  return outcome_;
}
