#include "menus/file/convert/version5.h"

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
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/values/strings.h"

namespace {

using enum FileNo;

constexpr size_t kCopyBuffer = 4096;
constexpr double kSmallestQuantity = 0.001;
constexpr std::string_view kOldFinanceCharges = "ZA43FCHG.DB";
constexpr std::string_view kUserPrefix = "USER_";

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

void ShowStatus(Status status, Operation operation, FileNo file) {
  MsgFileError({.status = status,
                .operation = operation,
                .fileNumber = static_cast<int16_t>(file),
                .path = FileGetPath(file)});
}

class Version5Run {
 public:
  Version5Run(std::string_view folder, bool deletePrevious)
      : folder_(folder), deletePrevious_(deletePrevious) {}
  Version5Run(const Version5Run&) = delete;
  Version5Run& operator=(const Version5Run&) = delete;
  ~Version5Run() {
    if (kept_ || !marked_) return;
    bool cleared = true;
    for (const std::string& path : created_) cleared = ZqFxFileDelete(path) && cleared;
    if (cleared) static_cast<void>(ZqFxFileDelete(MarkerPath()));
  }

  Status Run();

 private:
  std::string OldPath(FileNo file) const { return JoinPath(folder_, FileGetOldName(file)); }
  std::string OldPath(std::string_view name) const { return JoinPath(folder_, name); }
  std::string MarkerPath() const { return JoinPath(folder_, kConversionMarker); }

  Status Mark();
  Status Unmark();

  void ReadOldPeriods();
  Status ConvertFiles();
  Status ConvertRow(FileNo row);
  Status RunConverter(FileNo row, RawFile& current, RawFile& old);
  Status ConvertNotes();

  template <class Record>
  Status OpenOld(RecordFile<Record>& file, std::string_view path, FileNo number) {
    Previous(std::string(path));
    return ConvReported(file.Open(path, OpenMode::kNormal, static_cast<int16_t>(number)), number);
  }
  template <class Record>
  Status OpenCurrent(RecordFile<Record>& file, FileNo number) {
    return ConvReported(
        file.Open(FileGetPath(number), OpenMode::kAccelerated, static_cast<int16_t>(number)),
        number);
  }
  void Previous(std::string path) {
    if (std::ranges::find(previous_, path) == previous_.end()) previous_.push_back(std::move(path));
  }

  // The open-invoice file of this version, by its line ids, and its predecessor.
  struct OpenInvoicePair {
    RecordFile<TagOpenInvoice> current;
    RecordFile<TagOpenInvoiceV5> old;
    FileNo file;
    ConvOpenInvoices links() { return {current, old, file}; }
  };
  Status OpenPair(OpenInvoicePair& pair) {
    if (const Status opened = OpenCurrent(pair.current, pair.file); opened != Status::kOk) {
      return opened;
    }
    pair.current.UseKey(OpenInvoiceKey::kLineId);
    return OpenOld(pair.old, OldPath(pair.file), pair.file);
  }

  Status Headers(RawFile& current, RawFile& old, FileNo openInvoices);
  Status CashTransactions(RawFile& current, RawFile& old);
  template <class Line, class OldLine, class OldHeader>
  Status DocLines(RawFile& current, RawFile& old, FileNo oldHeaders, FileNo kind);
  Status DocHeaders(RawFile& current, RawFile& old, FileNo openInvoices, FileNo kind);

  const std::string folder_;
  const bool deletePrevious_;
  TagPeriods periods_{};
  std::vector<std::string> created_;
  std::vector<std::string> previous_;
  bool marked_ = false;
  bool kept_ = false;
};

// Before the run creates anything, the folder is marked with the names of this version's files
// that it holds already. A mark that is there already was left by a run that was stopped: the
// files that run created go first.
Status Version5Run::Mark() {
  const std::string marker = MarkerPath();
  if (!ZqFxFileAccess(marker)) {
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

Status Version5Run::Headers(RawFile& current, RawFile& old, FileNo openInvoices) {
  OpenInvoicePair pair{.file = openInvoices};
  if (const Status opened = OpenPair(pair); opened != Status::kOk) return opened;
  return ConvWithTyped<TagARAPTranHdr, TagARAPTranHdrV5>(
      current, old, [&](auto& headers, auto& oldHeaders) {
        return ConvertARAPHeaders(headers, oldHeaders, pair.links(), periods_);
      });
}

Status Version5Run::CashTransactions(RawFile& current, RawFile& old) {
  return ConvWithTyped<TagCashTranHdr, TagCashTranHdrV5>(
      current, old, [&](auto& headers, auto& oldHeaders) {
        if (const Status status = ConvertCashHeaders(headers, oldHeaders, periods_);
            status != Status::kOk) {
          return status;
        }
        RecordFile<TagCashTranLine> lines;
        RecordFile<TagCashTranLineV5> oldLines;
        OpenInvoicePair receivables{.file = kReceivablesOpenInvoices};
        OpenInvoicePair payables{.file = kPayablesOpenInvoices};
        for (const Status opened : {OpenCurrent(lines, kCashTranLines),
                                    OpenOld(oldLines, OldPath(kCashTranLines), kCashTranLines),
                                    OpenPair(receivables), OpenPair(payables)}) {
          if (opened != Status::kOk) return opened;
        }
        return ConvertCashLines(headers, lines, oldLines, receivables.links(), payables.links());
      });
}

template <class Line, class OldLine, class OldHeader>
Status Version5Run::DocLines(RawFile& current, RawFile& old, FileNo oldHeaders, FileNo kind) {
  RecordFile<OldHeader> headers;
  if (const Status opened = OpenOld(headers, OldPath(oldHeaders), oldHeaders);
      opened != Status::kOk) {
    return opened;
  }
  return ConvWithTyped<Line, OldLine>(current, old, [&](auto& lines, auto& oldLines) {
    return ConvertDocLines(lines, oldLines, headers, periods_, kind);
  });
}

Status Version5Run::DocHeaders(RawFile& current, RawFile& old, FileNo openInvoices, FileNo kind) {
  OpenInvoicePair pair{.file = openInvoices};
  RecordFile<TagTaxTableV5> taxTables;
  for (const Status opened : {OpenPair(pair), OpenOld(taxTables, OldPath(kTaxCodes), kTaxCodes)}) {
    if (opened != Status::kOk) return opened;
  }
  return ConvWithTyped<TagDocHdr, TagDocHdrV5>(current, old, [&](auto& headers, auto& oldHeaders) {
    return ConvertDocHeaders(headers, oldHeaders, ConvDocLinks{pair.links(), taxTables}, periods_,
                             kind);
  });
}

template <class Current, class Old, class Convert>
Status Typed(RawFile& current, RawFile& old, Convert convert) {
  return ConvWithTyped<Current, Old>(current, old, convert);
}

Status Version5Run::RunConverter(FileNo row, RawFile& current, RawFile& old) {
  switch (row) {
    case kAccounts: return Typed<TagAccount, TagAccountV5>(current, old, ConvertAccounts);
    case kPayablesOpenInvoices:
    case kReceivablesOpenInvoices:
      return Typed<TagOpenInvoice, TagOpenInvoiceV5>(
          current, old,
          [row](auto& lines, auto& oldLines) { return ConvertOpenInvoices(row, lines, oldLines); });
    case kPayablesTranLines:
    case kReceivablesTranLines:
    case kJournals:
    case kRecurringGLLines:
    case kRecurringGLHeaders:
    case kGLTranLines:
    case kMessageCodes:
    case kStatementFormatLines:
    case kTerms: return ConvertCopyRecords(current, old, kCopyBuffer, 0);
    case kPayablesTranHeaders: return Headers(current, old, kPayablesOpenInvoices);
    case kReceivablesTranHeaders: return Headers(current, old, kReceivablesOpenInvoices);
    case kAssemblyComponents:
      return Typed<TagAssemblyComponent, TagAssemblyComponent>(current, old,
                                                               ConvertAssemblyComponents);
    case kFixedAssets:
      return Typed<TagFixedAsset, TagFixedAssetV5>(current, old, ConvertFixedAssets);
    case kAssemblyTranLines: {
      RecordFile<TagAsmTranHdrV5> headers;
      if (const Status opened =
              OpenOld(headers, OldPath(kAssemblyTranHeaders), kAssemblyTranHeaders);
          opened != Status::kOk) {
        return opened;
      }
      return Typed<TagAsmTranLine, TagAsmTranLineV5>(
          current, old, [&headers](auto& lines, auto& oldLines) {
            return ConvertAssemblyLines(headers, lines, oldLines);
          });
    }
    case kAssemblyTranHeaders:
      return Typed<TagAsmTranHdr, TagAsmTranHdrV5>(current, old, [this](auto& c, auto& o) {
        return ConvertAssemblyHeaders(c, o, periods_);
      });
    case kBillingCodes:
    case kPurchasingCodes:
      return Typed<TagBillCode, TagBillCodeV5>(current, old, ConvertBillingCodes);
    case kBackOrders: return Typed<TagBackOrder, TagBackOrderV5>(current, old, ConvertBackorders);
    case kCheckRegister:
      return Typed<TagCheckRegister, TagCheckRegisterV5>(current, old, ConvertCheckRegister);
    case kRecurringPaymentLines:
      return Typed<TagCashTranLine, TagRecurringPaymentLineV5>(current, old,
                                                               ConvertRecurringPaymentLines);
    case kRecurringPaymentHeaders:
      return Typed<TagCashTranHdr, TagCashTranHdrV5>(
          current, old, [this](auto& c, auto& o) { return ConvertCashHeaders(c, o, periods_); });
    case kCashTranHeaders: return CashTransactions(current, old);
    case kCustomerAddresses:
    case kCompanyAddresses:
    case kVendorAddresses:
      return Typed<TagAltAddress, TagAltAddressV5>(current, old, ConvertAltAddresses);
    case kCustomers:
    case kVendors:
      return Typed<TagCustVend, TagCustVendV5>(
          current, old, [row](auto& c, auto& o) { return ConvertCustVend(row, c, o); });
    case kGLTranHeaders: return Typed<TagGLTranHdr, TagGLTranHdrV5>(current, old, ConvertGLHeaders);
    case kGeneral: {
      if (const Status status = ConvertGeneralFile(current, old); status != Status::kOk) {
        return status;
      }
      return ConvReported(current.Get(Operation::kGetEqual, TagPeriods::kKey, BytesOf(periods_)),
                          kGeneral);
    }
    case kGraphs:
      return Typed<TagGraphReference, TagGraphReference>(current, old, ConvertReportLineRefs);
    case kBillingLines:
      return DocLines<TagDocLine, TagDocLineV5, TagDocHdrV5>(current, old, kBillingHeaders,
                                                             kBillingLines);
    case kBillingHeaders:
      return DocHeaders(current, old, kReceivablesOpenInvoices, kBillingHeaders);
    case kRecurringInvoiceLines:
      return DocLines<TagDocLine, TagDocLineV5, TagDocHdrV5>(current, old, kRecurringInvoiceHeaders,
                                                             kRecurringInvoiceLines);
    case kRecurringInvoiceHeaders:
      return Typed<TagDocHdr, TagDocHdrV5>(current, old, [this](auto& c, auto& o) {
        return ConvertDocHeaders(c, o, periods_, kRecurringInvoiceHeaders);
      });
    case kPhysicalCounts:
      return Typed<TagPhysicalCount, TagPhysicalCount>(current, old, ConvertPhysicalCounts);
    case kPurchasingLines:
      return DocLines<TagDocLine, TagDocLineV5, TagDocHdrV5>(current, old, kPurchasingHeaders,
                                                             kPurchasingHeaders);
    case kPurchasingHeaders:
      return DocHeaders(current, old, kPayablesOpenInvoices, kPurchasingHeaders);
    case kPriceBreaks:
      return Typed<TagPriceBreak, TagPriceBreakV5>(current, old, ConvertPriceBreaks);
    case kProducts: return Typed<TagProduct, TagProductV5>(current, old, ConvertProducts);
    case kStatementFormatHeaders: {
      RawFile lines;
      if (const Status opened =
              ConvReported(lines.Open(FileGetPath(kStatementFormatLines), OpenMode::kAccelerated,
                                      static_cast<int16_t>(kStatementFormatLines)),
                           kStatementFormatLines);
          opened != Status::kOk) {
        return opened;
      }
      return Typed<TagFinFormatHeader, TagFinFormatHeaderV5>(
          current, old, [&lines](auto& headers, auto& oldHeaders) {
            return ConvertReportFormats(headers, oldHeaders, lines);
          });
    }
    case kServices: return Typed<TagService, TagServiceV5>(current, old, ConvertServices);
    case kSalesAnalysis:
      return Typed<TagSalesAnalysisLine, TagSalesAnalysisLineV5>(current, old,
                                                                 ConvertSalesAnalysis);
    case kSalespeople:
      return Typed<TagSalesperson, TagSalespersonV5>(current, old, ConvertSalespeople);
    case kTaxCodes: return Typed<TagTaxTable, TagTaxTableV5>(current, old, ConvertTaxTables);
    default: return ConvertNothing(current, old);
  }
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
  const Status status = RunConverter(row, current, old);
  if (status != Status::kOk) ShowStatus(status, Operation::kInsert, row);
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
  // A folder still marked would be converted again, from files that may be gone.
  if (const Status unmarked = Unmark(); unmarked != Status::kOk) return unmarked;
  // Once the books are of this version: a layout converted twice would be wrong.
  ConvertImportLayouts();
  if (deletePrevious_) {
    Previous(OldPath(kOldFinanceCharges));
    for (const std::string& path : previous_) static_cast<void>(ZqFxFileDelete(path));
  }
  return Status::kOk;
}

TagUserRecord LevelUser(int slot, const PasswordField& password, RawFile& functions,
                        Status& status) {
  TagUserRecord user{};
  user.userId = std::string(kUserPrefix) + std::to_string(slot + 1);
  user.password = password;
  UserSetAllRights(user, false);
  TagSecurityFunction function{};
  Outcome read = functions.Get(Operation::kGetFirst, {}, BytesOf(function));
  for (; read; read = functions.Get(Operation::kGetNext, {}, BytesOf(function))) {
    UserSetRight(user, static_cast<SecurityFunction>(*function.index + 1),
                 function.levelHasRight[slot] != 0);
  }
  user.limitWarehouses = false;
  status = read.failed() ? ConvReported(read, kSecurityFunctions) : Status::kOk;
  return user;
}

}  // namespace

Status ConvertVersion5(std::string_view folder, bool deletePrevious) {
  return Version5Run(folder, deletePrevious).Run();
}

TagGraphReference ConvReportLineRef(const TagGraphReference& old) {
  TagGraphReference graph = old;
  graph.reportKind = ConvReportKind(old.reportKind);
  for (auto& entry : graph.entries) {
    if (entry.reportLine != 0)
      entry.reportLine = ConvReportLineMap(graph.reportKind, entry.reportLine);
  }
  return graph;
}

Status ConvertReportLineRefs(RecordFile<TagGraphReference>& current,
                             RecordFile<TagGraphReference>& old) {
  auto walk = old.All();
  for (const TagGraphReference& graph : walk) {
    StatusSetLine(1, graph.head.view());
    if (const Outcome inserted = current.Insert(ConvReportLineRef(graph)); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

Status ConvertLevelUsers() {
  if (const Status loaded = UserLoadPasswords(); loaded != Status::kOk) return loaded;
  {
    RawDataFile functions{kSecurityFunctions};
    DataFile<TagUserRecord> users{kUsers};
    if (const Status opened = FileOpenList(functions, users); opened != Status::kOk) return opened;
    for (int slot = 0; slot < kControllerPasswordSlot; ++slot) {
      const PasswordField& password = UserGetPasswordEntry(slot);
      if (!PasswordIsSet(password)) continue;
      Status status = Status::kOk;
      const TagUserRecord user = LevelUser(slot, password, functions, status);
      if (status != Status::kOk) return status;
      if (const Status inserted = ConvReported(users.Insert(user), kUsers);
          inserted != Status::kOk) {
        return inserted;
      }
    }
  }
  SettingsFile general;
  if (const Status opened = FileOpenList(general); opened != Status::kOk) return opened;
  auto system = general.Read<TagSystemPref>();
  if (!system) return ConvReported(system, kGeneral);
  system->userAccessRights = false;
  static_cast<void>(ConvReported(general.Update(*system), kGeneral));
  auto passwords = general.Read<TagPasswords>();
  if (!passwords) return ConvReported(passwords, kGeneral);
  passwords->scheme = AccessScheme::kUsers;
  return ConvReported(general.Update(*passwords), kGeneral);
}

Status ConvertOrderLines() {
  DataFile<TagDocHdr> headers{kPurchaseOrderHeaders};
  DataFile<TagDocLine> lines{kPurchaseOrderLines};
  if (const Status opened = FileOpenList(headers, lines); opened != Status::kOk) return opened;
  auto walk = headers.All();
  for (TagDocHdr& header : walk) {
    bool changed = false;
    auto orderLines = lines.Matching({header.key.docClass, header.key.number, header.key.sequence});
    for (TagDocLine& line : orderLines) {
      const bool partlyReceived =
          line.ordered > kSmallestQuantity && line.shipped != 0 && line.shipped < line.ordered;
      if (!partlyReceived) continue;
      const TagDocLine before = line;
      DocLineCompute(DocKind::kPurchaseOrder, line);
      DocTotalsReplaceLine(header, line, before);
      if (const Status updated = ConvReported(lines.Update(line), kPurchaseOrderLines);
          updated != Status::kOk) {
        break;
      }
      changed = true;
    }
    if (orderLines.failed())
      static_cast<void>(ConvReported(orderLines.outcome(), kPurchaseOrderLines));
    if (changed) {
      if (const Status updated = ConvReported(headers.Update(header), kPurchaseOrderHeaders);
          updated != Status::kOk) {
        return updated;
      }
    }
  }
  return walk.failed() ? ConvReported(walk.outcome(), kPurchaseOrderHeaders) : Status::kOk;
}
