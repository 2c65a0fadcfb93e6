#include "menus/file/company/templates.h"

#include <fmt/core.h>

#include <vector>

#include "base/include/form_formats.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "base/include/settings.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"
#include "platform/implode/implode.h"
#include "platform/values/code_page.h"

namespace {

constexpr std::string_view kEquityWorkFile = "EQUITY.DB";

constexpr std::string_view kPlainForms[] = {
    "PLAINPL.FMT", "PLAINPO.FMT", "PLAINMR.FMT", "PLAINPR.FMT", "PLAININ.FMT",
    "PLAINSR.FMT", "PLAINST.FMT", "PLAINSB.FMT", "PLAINCL.FMT",
};
constexpr std::string_view kLabelLayouts[] = {"AV*.*", "43*.*"};

std::string TemplatePath(std::string_view name) { return JoinPath(FilesGetBaseFolder(), name); }

Status ShowPathFailure(std::string_view problem, std::string_view path, Status status) {
  ZqFxMessageBox(fmt::format("{}: {}", problem, DecodeText(path)), BoxIcon::kError);
  return status;
}

Status Install(std::string_view name, const std::string& destination) {
  const std::string source = TemplatePath(name);
  Status status = IsCompressedTemplate(name) ? TemplateDecompress(source, destination)
                                             : ZqFxFileCopy(destination, source).status();
  // A damaged template must come to light now, not in the middle of someone's work.
  if (status == Status::kOk) status = RawFile().Open(destination).status();
  if (status != Status::kOk) {
    MsgShow(Msg::kCannotCopyTemplate);
    static_cast<void>(ZqFxFileDelete(destination));
  }
  return status;
}

Outcome AddAccounts(const std::string& source, std::string_view folder) {
  DataFile<TagAccount> accounts(FileNo::kAccounts, OpenMode::kAccelerated);
  RecordFile<TagAccount> additions;
  if (Outcome opened = accounts.OpenIn(folder); !opened) return opened;
  if (Outcome opened = additions.Open(source); !opened) return opened;

  auto walk = additions.All();
  for (const TagAccount& account : walk) {
    if (Outcome inserted = accounts.Insert(account); !inserted) return inserted;
  }
  return walk.outcome();
}

Status CopyBetween(std::string_view source, std::string_view name, std::string_view destination) {
  const Outcome copied = ZqFxFileCopy(JoinPath(destination, name), JoinPath(source, name));
  if (!copied) MsgShow(Msg::kCannotCopyFile);
  return copied.status();
}

Result<std::vector<std::string>> FormFileNames(std::string_view folder) {
  SettingsFile general;
  if (const Outcome opened = general.OpenIn(folder); !Succeeded(opened)) return opened.error();
  const auto formats = FormFormatRead(general);
  if (!formats) return formats.error();

  std::vector<std::string> names(std::begin(kPlainForms), std::end(kPlainForms));
  for (size_t slot = 0; slot < formats->names.size(); ++slot) {
    // A name that would lead out of the folders is not copied.
    if (auto name = FormFormatFileName(static_cast<FormatSlot>(slot), *formats)) {
      names.push_back(std::move(*name));
    }
  }
  return names;
}

}  // namespace

Status TemplateDecompress(std::string_view source, std::string_view destination) {
  const auto stream = ReadWholeFile(source);
  if (!stream) return ShowPathFailure("Unable to open file", source, stream.status());
  const auto bytes = ExplodeRecordFile(*stream);
  if (!bytes) return Status::kNotRecordFile;

  Outcome written = RecMgrReleaseFile(destination).outcome;
  if (written) written = WriteWholeFile(destination, *bytes);
  return written ? Status::kOk
                 : ShowPathFailure("Unable to create file", destination, written.status());
}

Status CompanyChartFromTemplate(ChartType type, EquityType equity, std::string_view folder) {
  Status status = Install(ChartTemplate(type), FileGetPathIn(folder, FileNo::kAccounts));
  if (status != Status::kOk || equity == EquityType::kNone) return status;

  const std::string workFile = JoinPath(folder, kEquityWorkFile);
  status = Install(EquityTemplate(equity), workFile);
  if (status != Status::kOk) return status;

  Outcome outcome = AddAccounts(workFile, folder);
  // Deleting commits the accounts, so its failure is theirs too.
  if (const Outcome deleted = ZqFxFileDelete(workFile); outcome) outcome = deleted;
  return Reported(outcome);
}

Status CompanyCopyTemplates(ChartType type, std::string_view folder, ProgressWindow& progress) {
  const std::string lines = FormatLinesTemplate(type);
  const std::string headers = FormatHeadersTemplate(type);
  std::vector<CompanyTemplate> templates = {{lines, FileNo::kStatementFormatLines},
                                            {headers, FileNo::kStatementFormatHeaders}};
  templates.insert(templates.end(), std::begin(kCommonTemplates), std::end(kCommonTemplates));

  for (const auto& [name, file] : templates) {
    progress.Step();
    const Status status = Install(name, FileGetPathIn(folder, file));
    if (status != Status::kOk) return status;
  }
  return Status::kOk;
}

Status CompanyCopyWeightUnits(std::string_view folder) {
  return Install(FileGetName(FileNo::kWeightUnits), FileGetPathIn(folder, FileNo::kWeightUnits));
}

Status CompanyCopyFormatFiles(std::string_view folder) {
  const auto names = FormFileNames(folder);
  if (!names) return names.status();

  const std::string base = FilesGetBaseFolder();
  ProgressWindow progress("RSMsgCopyFmtFiles", std::ssize(*names));
  for (const std::string& name : *names) {
    progress.Step();
    if (const Status status = CopyBetween(base, name, folder); status != Status::kOk) return status;
  }
  for (const std::string_view pattern : kLabelLayouts) {
    const Status status = FolderCopyMatching(base, pattern, folder);
    if (status != Status::kOk) return status;
  }
  return Status::kOk;
}

Status FolderCopyMatching(std::string_view source, std::string_view pattern,
                          std::string_view destination) {
  for (const FoundFile& file : ZqFxFindFiles(source, pattern)) {
    const Status status = CopyBetween(source, file.name, destination);
    if (status != Status::kOk) return status;
  }
  return Status::kOk;
}
