#include "menus/file/convert/version5.h"

#include "menus/file/convert/version5_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/document_totals.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/records/document.h"
#include "base/include/records/earlier_documents.h"
#include "base/include/records/earlier_transactions.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "base/include/users.h"
#include "keys/open_invoices.h"
#include "menus/file/company/create_company.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/document_records.h"
#include "menus/file/convert/general_file.h"
#include "menus/file/convert/import_layouts.h"
#include "menus/file/convert/listed_files.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/preparation.h"
#include "menus/file/convert/report_formats.h"
#include "menus/file/convert/report_numbers.h"
#include "menus/file/convert/transaction_records.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/values/strings.h"

namespace {

using enum FileNo;

constexpr std::string_view kOldFinanceCharges = "ZA43FCHG.DB";

// Files that no record of 5.0 fills: purchase orders come with the receipts, the queries and
// report layouts from templates, and the rest from the preparation and the users.
constexpr FileNo kNotConverted[] = {
    kPurchaseOrderLines,
    kPurchaseOrderHeaders,
    kQueryColumns,
    kQueryExpressions,
    kQueryHeaders,
    kReportWriterFields,
    kReportWriterHeaders,
    kReportWriterTexts,
    kProductActivity,
    kVendor1099Payments,
    kUsers,
    kItemDescriptions,
};
// Files that 5.0 had but that start empty.
constexpr FileNo kStartEmpty[] = {
    kCashTranLines,   kCustomerHistoryDetail, kCustomerHistorySummary, kSerialNumbers,
    kSerialTranLines, kVendorHistoryDetail,   kVendorHistorySummary,
};

struct NotesFile {
  std::string_view name;
  FileNo master;
};
constexpr NotesFile kNotesFiles[] = {
    {"ZA43ASSN.DB", kFixedAssets}, {"ZA43CUSN.DB", kCustomers}, {"ZA43PRON.DB", kProducts},
    {"ZA43SERN.DB", kServices},    {"ZA43VENN.DB", kVendors},
};

bool IsIn(FileNo file, std::span<const FileNo> files) {
  return std::ranges::find(files, file) != files.end();
}

// Files that came after 5.0: a predecessor of theirs is carried over by name only.
bool CameLater(FileNo file) {
  return static_cast<int>(file) >= static_cast<int>(kCustomerUserFields) &&
         static_cast<int>(file) <= static_cast<int>(kWarehouseRights);
}

Status Shown(const Outcome& outcome) {
  if (!outcome) MsgFileError(outcome.error());
  return outcome.status();
}

void ShowStatus(Status status, Operation operation, FileNo file, std::string path = {}) {
  MsgFileError({.status = status,
                .operation = operation,
                .fileNumber = static_cast<int16_t>(file),
                .path = path.empty() ? FileGetPath(file) : std::move(path)});
}

}  // namespace

// Before the run creates anything, the folder is marked with the names of this version's files
// that it holds already. A mark that is there already was left by a run that was stopped: the
// files that run created go first.
Status Version5Run::Mark() {
  const std::string marker = MarkerPath();
  if (!ZqFxFileAccess(marker)) {
    // Left by a run that was stopped once it had removed the mark: its layouts stand converted.
    if (const Status cleared = Shown(ZqFxFileDelete(LayoutsMarkerPath())); cleared != Status::kOk) {
      return cleared;
    }
    std::string names;
    for (const FileNo file : FilesAll()) {
      if (FileIsDataFile(file) && FileExistsInFolder(folder_, file)) {
        names += FileGetName(file) + "\n";
      }
    }
    if (const Status written = Shown(WriteWholeFile(marker, names)); written != Status::kOk) {
      return written;
    }
    marked_ = true;
    return Status::kOk;
  }
  const auto before = ReadWholeFile(marker);
  if (!before) return Shown(before);
  const std::vector<std::string> kept = SplitLines(*before);
  for (const FileNo file : FilesAll()) {
    if (!FileIsDataFile(file) || std::ranges::find(kept, FileGetName(file)) != kept.end()) continue;
    if (const Status deleted = Shown(ZqFxFileDelete(FileGetPathIn(folder_, file)));
        deleted != Status::kOk) {
      return deleted;
    }
  }
  marked_ = true;
  return Status::kOk;
}

// While the folder is marked, so that a run stopped here leaves the layouts to the next one. A
// layout converted twice would be wrong: once they are all converted, the next run only puts in
// place what this one left under the work name.
void Version5Run::ConvertLayouts() {
  if (!ZqFxFileAccess(LayoutsMarkerPath())) {
    LayoutConvertTexts(folder_);
    if (!WriteWholeFile(LayoutsMarkerPath(), "")) MsgShow(Msg::kCannotWriteFile);
  }
  LayoutRenameConverted(folder_);
}

Status Version5Run::Unmark() {
  kept_ = true;
  return Shown(ZqFxFileDelete(MarkerPath()));
}

void Version5Run::ReadOldPeriods() {
  RawFile general;
  const Outcome opened =
      general.Open(OldPath(kGeneral), OpenMode::kNormal, static_cast<int16_t>(kGeneral));
  if (!opened) return static_cast<void>(ConvReported(opened, kGeneral));
  static_cast<void>(ConvReported(
      general.Get(Operation::kGetEqual, TagPeriods::kKey, BytesOf(periods_)), kGeneral));
}

Status Version5Run::ConvertRow(FileNo row) {
  const std::string path = FileGetPath(row);
  if (!ZqFxFileAccess(path)) created_.push_back(path);
  if (const Status created = FileCreate(row); created != Status::kOk) return created;
  if (IsIn(row, kStartEmpty)) return Status::kOk;

  const std::string oldPath = OldPath(row);
  if ((row == kFixedAssets || CameLater(row)) && !ZqFxFileAccess(oldPath)) return Status::kOk;
  RawFile current, old;
  const int16_t number = static_cast<int16_t>(row);
  if (const Outcome opened = current.Open(path, OpenMode::kAccelerated, number); !opened) {
    return ConvReported(opened, row);
  }
  if (const Outcome opened = old.Open(oldPath, OpenMode::kNormal, number); !opened) {
    return ConvReported(opened, row);
  }
  Previous(oldPath);
  shown_ = false;
  const Status status = Version5RunConverter(*this, row, current, old);
  // Named by the earlier file, which holds the records: the new one was made from them.
  if (status != Status::kOk && !shown_) ShowStatus(status, Operation::kInsert, row, oldPath);
  return status;
}

Status Version5Run::ConvertFiles() {
  // The customers and vendors read the interface accounts of the converted general file.
  if (const Status status = ConvertRow(kGeneral); status != Status::kOk) return status;
  for (const FileNo row : FilesAll()) {
    if (row == kGeneral || !FileIsDataFile(row) || IsIn(row, kNotConverted)) continue;
    if (const Status status = ConvertRow(row); status != Status::kOk) return status;
  }
  return Status::kOk;
}

Status Version5Run::ConvertNotes() {
  for (const auto& [name, master] : kNotesFiles) {
    const std::string path = OldPath(name);
    if (!ZqFxFileAccess(path)) continue;
    RawFile masters;
    RecordFile<TagNoteLinkV5> notes;
    if (const Status opened = ConvReported(
            masters.Open(FileGetPath(master), OpenMode::kAccelerated, static_cast<int16_t>(master)),
            master);
        opened != Status::kOk) {
      return opened;
    }
    if (const Status opened = OpenOld(notes, path, master); opened != Status::kOk) return opened;
    if (const Status moved = ConvertNoteLinks(masters, notes, master); moved != Status::kOk) {
      ShowStatus(moved, Operation::kUpdate, master);
      return moved;
    }
  }
  return Status::kOk;
}

Status Version5Run::Run() {
  if (const Status marked = Mark(); marked != Status::kOk) return marked;
  ReadOldPeriods();
  ConversionPreparation preparation;
  if (const Status prepared = preparation.Run(); prepared != Status::kOk) return prepared;
  Status status = ConvertFiles();
  if (status == Status::kOk) status = ConvertNotes();
  if (status == Status::kOk) status = preparation.Run();
  if (status == Status::kOk && CompanyInitUDFLabels(folder_) != Status::kOk) {
    status = kConversionLabelsFailed;
  }
  // The converted lines have no headers yet.
  if (status == Status::kOk) status = OpenInvBuildHeaders(folder_);
  if (status == Status::kOk) {
    static_cast<void>(ConvertLevelUsers());
    static_cast<void>(ConvertOrderLines());
    status = FilesStampVersion(folder_);
    if (status != Status::kOk) ShowStatus(status, Operation::kInsert, kGeneral);
  }
  if (status != Status::kOk) return status;

  preparation.Keep();
  ConvertLayouts();
  // The mark goes last: a folder still marked is converted again, from the previous files.
  if (const Status unmarked = Unmark(); unmarked != Status::kOk) return unmarked;
  static_cast<void>(ZqFxFileDelete(LayoutsMarkerPath()));
  if (deletePrevious_) {
    Previous(OldPath(kOldFinanceCharges));
    for (const std::string& path : previous_) static_cast<void>(ZqFxFileDelete(path));
  }
  return Status::kOk;
}

Status ConvertVersion5(std::string_view folder, bool deletePrevious) {
  return Version5Run(folder, deletePrevious).Run();
}
