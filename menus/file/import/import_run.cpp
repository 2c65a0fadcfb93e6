#include "menus/file/import/import_run.h"

#include <fmt/core.h>

#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "layouts/ImportOverride.h"
#include "layouts/RSEIImpProcess.h"
#include "menus/file/import/import_rules.h"
#include "messages/import.h"
#include "messages/record_import.h"
#include "platform/framework/events.h"
#include "platform/framework/text_file.h"
#include "platform/values/strings.h"

namespace {

namespace process = layouts::RSEIImpProcess;

constexpr size_t kLongestLine = 2046;

struct DataLine {
  int number;
  std::string text;
};

// The lines that are not blank. They are read once, so that what is written is what was checked.
std::optional<std::vector<DataLine>> ReadDataLines(const std::string& path) {
  const auto refuse = [](MessageId message) {
    MsgShow(message);
    return std::nullopt;
  };
  auto file = ZqFxTextFileOpen(path);
  if (!file) return refuse(Msg::kCannotOpenDataFile);

  std::vector<DataLine> lines;
  int number = 0;
  while (auto read = file->ReadLineNoting()) {
    std::string& whole = read->text;
    // Marked, for the field that holds it to be refused rather than stored as '?'.
    for (const size_t place : read->unheld) whole[place] = kUnheldMark;
    // A carriage return ends a line too, unless it only follows a line feed.
    if (whole.starts_with('\r')) whole.erase(0, 1);
    for (std::string& text : Split(whole.empty() ? " " : whole, '\r')) {
      if (text.size() > kLongestLine) return refuse(Msg::kImportLineTooLong);
      ++number;
      if (!ZqFxStrIsBlank(text)) lines.push_back({number, std::move(text)});
    }
  }
  if (!file->outcome()) return refuse(Msg::kCannotReadDataFile);
  if (lines.empty()) return refuse(Msg::kDataFileIsEmpty);
  return lines;
}

// The record's code, at its start, was given but could not be stored.
bool CodeWasRefused(const ImportedLine& line) {
  return line.badField != nullptr && line.badField->offset == 0;
}

bool ImportConfirmOverride(const ImportKind& kind, std::string_view code) {
  using namespace layouts::ImportOverride;
  Window window(kind.overrideLayout);
  Form form(window);
  form.SetText(kCode, code);
  KeyBarSetup(form.keys());
  for (const Key key : {Key::kEnter, Key::kF10})
    form.keys().Bind(key, [] { return Hook::kEndForm; });
  return !ZqFxEventIsCancel(ZqFxFormRun(form)) && form.IsYes(kOverwriteIt);
}

class Import {
 public:
  Import(const ImportSettings& settings, const TagInterface& interface, std::vector<DataLine> lines)
      : settings_(settings),
        kind_(*settings.kind),
        interface_(interface),
        lines_(std::move(lines)) {}

  bool Run() {
    if (FileOpenList(master_) != Status::kOk ||
        !DictPadRecordCodes(DictTwinTable(kind_.file), blank_)) {
      return false;
    }
    rules_->SetDefaults(blank_);
    status_.SetLine(kFileLine, kind_.name);
    return ImportCheckFile() && ImportWrite() && ZqFxCommit();
  }

 private:
  // A status window counts its lines from 0 and its fields from 1.
  enum StatusLine {
    kFileLine = process::kFileName - 1,
    kActionLine = process::kCurrentAction - 1,
    kCodeLine = process::kRecordCode - 1,
    kProgressLine = process::kProgress - 1,
  };
  // By the buttons of the question.
  enum class Decision { kNotAsked, kAskEach, kOverwriteAll, kSkipAll, kCancel };

  struct Candidate {
    ImportedLine line;
    std::string code;
    std::vector<std::byte> stored;  // empty for a new record
    std::vector<std::byte> merged;
  };

  // Parses the line and looks its code up. Nothing when the import is to stop.
  std::optional<Candidate> Prepare(const DataLine& data) {
    auto line = ImportParseLine(settings_, data.text, blank_);
    if (!line) return std::nullopt;
    Candidate candidate{
        *line, ZqFxStrTrim(LookupCodeOf(line->record), Trim::kRight), {}, line->record};
    status_.SetLine(kCodeLine, candidate.code);
    status_.SetLine(kProgressLine,
                    fmt::format("{} of {}", &data - lines_.data() + 1, lines_.size()));
    if (candidate.code.empty()) return candidate;

    std::vector<std::byte> stored(blank_.size());
    const Outcome read = master_.Get(Operation::kGetEqual, candidate.code, stored);
    if (read.missing()) return candidate;
    if (!Succeeded(read) || !ImportAskExisting()) return std::nullopt;
    candidate.stored = candidate.merged = stored;
    ImportMergeFields(settings_, candidate.merged, line->record);
    return candidate;
  }

  bool ImportAskExisting() {
    if (decision_ == Decision::kNotAsked) decision_ = Decision{MsgAsk(Msg::kAskExistingRecords)};
    return decision_ != Decision::kNotAsked && decision_ != Decision::kCancel;
  }

  bool ImportCheckFile() {
    status_.SetLine(kActionLine, ZqFxResString(Res::kImportChecking));
    ImportCheck check(settings_, interface_);
    for (const DataLine& data : lines_) {
      const auto candidate = Prepare(data);
      if (!candidate) return false;
      check.skipsExisting = decision_ == Decision::kSkipAll;
      check.report.BeginRecord(data.number, candidate->code);
      if (candidate->code.empty() && !CodeWasRefused(candidate->line)) {
        check.Problem(Res::kImportCodeIsBlank);
      }
      rules_->Check(check, candidate->line, candidate->merged, candidate->stored);
      if (check.failed || !check.report.EndRecord()) return false;
    }
    return check.report.empty();
  }

  bool ImportWrite() {
    status_.SetLine(kActionLine, ZqFxResString(Res::kImportWriting));
    for (const DataLine& data : lines_) {
      auto candidate = Prepare(data);
      if (!candidate) return false;
      const bool exists = !candidate->stored.empty();
      if (exists && !MayOverwrite(candidate->code)) continue;
      if (!rules_->Complete(candidate->merged, settings_, interface_)) return false;
      const Operation write = exists ? Operation::kUpdate : Operation::kInsert;
      if (!Succeeded(master_.Write(write, candidate->merged))) return false;
    }
    return true;
  }

  bool MayOverwrite(std::string_view code) const {
    if (decision_ == Decision::kAskEach) return ImportConfirmOverride(kind_, code);
    return decision_ == Decision::kOverwriteAll;
  }

  const ImportSettings& settings_;
  const ImportKind& kind_;
  const TagInterface& interface_;
  const std::vector<DataLine> lines_;
  const std::unique_ptr<ImportRules> rules_ = kind_.makeRules();
  RawDataFile master_{kind_.file, OpenMode::kExclusive};
  std::vector<std::byte> blank_ = std::vector<std::byte>(FileGetEntry(kind_.file).recordLength);
  StatusWindow status_{process::kLayoutName};
  Decision decision_ = Decision::kNotAsked;
};

}  // namespace

bool ImportRun(const ImportSettings& settings) {
  auto lines = ReadDataLines(settings.dataPath);
  if (!lines) return false;
  const auto interface = SettingsRead<TagInterface>();
  return interface && Import(settings, *interface, std::move(*lines)).Run();
}
