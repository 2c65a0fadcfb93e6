#include <algorithm>
#include <set>
#include <string>

#include "base/include/company_files.h"
#include "platform/framework/files.h"
#include "platform/framework/text_file.h"

namespace {

constexpr std::string_view kOldExtension = "OLD";

}  // namespace

std::string FileOldCopyPath(std::string_view path) {
  return FilePathWithExtension(path, kOldExtension);
}

bool FilePutBackOldCopy(std::string_view path) {
  if (ZqFxFileAccess(path)) return true;
  const std::string old = FileOldCopyPath(path);
  return ZqFxFileAccess(old) && ZqFxFileRename(path, old);
}

void FilesPutBackOldCopies(std::string_view folder) {
  for (const FileNo file : FilesAll()) {
    if (FileIsDataFile(file)) static_cast<void>(FilePutBackOldCopy(FileGetPathIn(folder, file)));
  }
  const std::string company = PathFolder(FileGetPathIn(folder, FileNo::kAccounts));
  for (int extra = 1; extra <= kExtraFileCount; ++extra) {
    const std::string name = FileGetExtraName(static_cast<ExtraFileNo>(-extra));
    static_cast<void>(FilePutBackOldCopy(JoinPath(company, name)));
  }
}

namespace {

constexpr std::string_view kNewExtension = "NEW";
constexpr std::string_view kNoteExtension = "RPL";
constexpr std::string_view kNotePattern = "*.RPL";
// Where the note is written before it takes its name. Only the holder of the note writes there, so
// the next holder may remove what a stop left.
constexpr std::string_view kNoteDraftExtension = "RPN";
constexpr std::string_view kNoteDraftPattern = "*.RPN";
// The note's first line. Building: the new files may be unfinished, and go. Replacing: they are
// whole, and each one that is still there takes its live file's place.
constexpr std::string_view kBuildingWord = "building";
constexpr std::string_view kReplacingWord = "replacing";

struct ReplacementNote {
  bool replacing = false;
  std::vector<std::string> paths;
};

// Empty when the note cannot be read or is not one of ours; it is then left as it is.
std::optional<ReplacementNote> ReadNote(std::string_view notePath) {
  const auto text = ReadWholeFile(notePath);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string_view rest = *text; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    if (end > 0) lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (lines.size() < 2 || (lines[0] != kBuildingWord && lines[0] != kReplacingWord)) {
    return std::nullopt;
  }
  ReplacementNote note{.replacing = lines[0] == kReplacingWord};
  for (size_t line = 1; line < lines.size(); ++line) {
    note.paths.push_back(JoinPath(PathFolder(notePath), lines[line]));
  }
  return note;
}

// The old copy goes only where the live file is there: otherwise it is the only one.
void DropWorkCopies(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    static_cast<void>(ZqFxFileDelete(FileReplacement::NewPath(path)));
    if (ZqFxFileAccess(path)) static_cast<void>(ZqFxFileDelete(FileOldCopyPath(path)));
  }
}

std::string NoteDraftPath(std::string_view notePath) {
  return FilePathWithExtension(notePath, kNoteDraftExtension);
}

// Whole or not at all, even when the program stops halfway.
Outcome WriteNote(std::string_view notePath, std::string_view text) {
  const std::string draft = NoteDraftPath(notePath);
  Outcome written = ZqFxFileDelete(draft);
  if (written) {
    auto writer = ZqFxTextFileCreate(draft, WriteMode::kAppend);
    if (writer) writer->Write(text);
    written = writer ? writer->Close() : Outcome(writer.error());
  }
  if (written) written = ZqFxFileReplace(notePath, draft);
  if (!written) static_cast<void>(ZqFxFileDelete(draft));
  return written;
}

// Under the note's hold. The note stays when a new file cannot be put in, for the next time.
Outcome CompleteNoted(std::string_view notePath) {
  static_cast<void>(ZqFxFileDelete(NoteDraftPath(notePath)));
  if (!ZqFxFileAccess(notePath)) return {};
  const auto note = ReadNote(notePath);
  if (!note) return {};
  if (note->replacing) {
    for (const std::string& path : note->paths) {
      const std::string newPath = FileReplacement::NewPath(path);
      if (!ZqFxFileAccess(newPath)) continue;  // already in
      if (Outcome placed = ZqFxFileReplace(path, newPath); !placed) return placed;
    }
  }
  DropWorkCopies(note->paths);
  return ZqFxFileDelete(notePath);
}

}  // namespace

FileReplacement::FileReplacement(std::vector<std::string> paths)
    : paths_(std::move(paths)), notePath_(FilePathWithExtension(paths_.at(0), kNoteExtension)) {}

FileReplacement::~FileReplacement() { Abandon(); }

std::string FileReplacement::NewPath(std::string_view path) {
  return FilePathWithExtension(path, kNewExtension);
}

Outcome FileReplacement::Begin() {
  hold_ = RecMgrHoldName(notePath_);
  if (!hold_) return FileError{.status = Status::kFileLocked, .path = paths_.front()};
  if (Outcome completed = CompleteNoted(notePath_); !completed) {
    hold_.reset();
    return completed;
  }
  return Note(Stage::kBuilding);
}

Outcome FileReplacement::Note(Stage stage) {
  std::string text(stage == Stage::kReplacing ? kReplacingWord : kBuildingWord);
  for (const std::string& path : paths_) text += "\n" + PathName(path);
  Outcome written = WriteNote(notePath_, text + "\n");
  if (written) stage_ = stage;
  return written;
}

// Each file keeps its old bytes under a second name until all are in, so that a failure can put
// them back. Before an old file returns, its new one gets its own name back: as long as the note
// says replacing, every file that is not in yet must have its new file beside it.
Outcome FileReplacement::Commit() {
  if (Outcome noted = Note(Stage::kReplacing); !noted) {
    Abandon();
    return noted;
  }
  Outcome swap;
  size_t moved = 0;
  for (; moved < paths_.size(); ++moved) {
    const std::string& path = paths_[moved];
    swap = ZqFxFileDelete(FileOldCopyPath(path));
    if (swap) swap = ZqFxFileLink(FileOldCopyPath(path), path);
    if (swap) swap = ZqFxFileReplace(path, NewPath(path));
    if (!swap) break;
  }
  if (swap) {
    Finish();
    return {};
  }
  while (moved-- > 0) {
    const std::string& path = paths_[moved];
    if (!ZqFxFileLink(NewPath(path), path) || !ZqFxFileReplace(path, FileOldCopyPath(path))) {
      hold_.reset();  // the next open puts every new file in
      stage_ = Stage::kIdle;
      return swap;
    }
  }
  Abandon();
  return swap;
}

// Once the note no longer says replacing, the new files may go.
void FileReplacement::Abandon() {
  if (stage_ == Stage::kIdle) return;
  if (stage_ == Stage::kReplacing && !Note(Stage::kBuilding)) {
    hold_.reset();  // the next open puts every new file in
    stage_ = Stage::kIdle;
    return;
  }
  Finish();
}

void FileReplacement::Finish() {
  DropWorkCopies(paths_);
  static_cast<void>(ZqFxFileDelete(notePath_));
  hold_.reset();
  stage_ = Stage::kIdle;
}

void FilesCompleteReplacements(std::string_view folder) {
  const std::string company = PathFolder(FileGetPathIn(folder, FileNo::kAccounts));
  // A draft may be all that a stop before the first note left.
  std::set<std::string> notes;
  for (const std::string_view pattern : {kNotePattern, kNoteDraftPattern}) {
    for (const FoundFile& found : ZqFxFindFiles(company, pattern)) {
      notes.insert(FilePathWithExtension(JoinPath(company, found.name), kNoteExtension));
    }
  }
  for (const std::string& notePath : notes) {
    const auto hold = RecMgrHoldName(notePath);
    if (hold) static_cast<void>(CompleteNoted(notePath));
  }
}
