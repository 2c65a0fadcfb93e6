#include "menus/file/convert/general_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/form_formats.h"
#include "base/include/messages.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/dialer.h"
#include "base/include/records/format_files.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/setup_checklist.h"
#include "base/include/records/statement_messages.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "base/include/system_preferences.h"
#include "menus/file/convert/listed_files.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/settings_steps.h"
#include "platform/values/password.h"
#include "platform/values/strings.h"

namespace {

constexpr char kInDetail = 'D';
// The kind of transaction whose form options 5.0 did not have.
constexpr size_t kNewFormKind = 14;
constexpr char kNewFractionFormat = 'D';

// The lengths of the records that only move.
struct CopiedRecord {
  std::string_view key;
  size_t length;
};

template <class Record>
constexpr CopiedRecord Copied() {
  return {Record::kKey, sizeof(Record)};
}

YesNo Letter(char letter) {
  YesNo yes;
  yes.letter = letter;
  return yes;
}

Status ShownFailure(const Outcome& outcome) { return ConvReported(outcome, FileNo::kGeneral); }

Status Insert(RawFile& current, Bytes record) {
  const Outcome inserted = current.Write(Operation::kInsert, record);
  return inserted ? Status::kOk : ShownFailure(inserted);
}

// A missing record is no failure: it comes back empty but for its key.
template <class Record>
Result<Record> ReadOld(RawFile& old, bool required) {
  Result<Record> record = Record{};
  const Outcome read = old.Get(Operation::kGetEqual, Record{}.key.view(), BytesOf(*record));
  if (read || (read.status() == Status::kKeyNotFound && !required)) {
    record->key = Record{}.key;
    return record;
  }
  static_cast<void>(ShownFailure(read));
  return read.error();
}

template <class Old, class Convert>
Status ConvertRecord(RawFile& current, RawFile& old, bool required, Convert convert) {
  auto record = ReadOld<Old>(old, required);
  if (!record) return record.status();
  auto converted = convert(*record);
  return Insert(current, BytesOf(converted));
}

}  // namespace

TagCompany ConvCompanyRecord(const TagCompanyV5& old) {
  TagCompany company;
  company.address = ConvAddressBlock(old.address);
  company.federalId = old.federalId;
  company.stateId = old.stateId;
  return company;
}

PasswordField ConvPassword(const Text<15>& old) { return PasswordMake(ZqFxTextDecode(old.view())); }

TagPasswords ConvPasswordsRecord(const TagPasswords& old) {
  TagPasswords passwords = old;
  for (PasswordField& level : passwords.levelPasswords) level = ConvPassword(level);
  passwords.controllerPassword = ConvPassword(old.controllerPassword);
  return passwords;
}

TagDefaults ConvDefaultsRecord(const TagDefaultsV5& old) {
  TagDefaults defaults;
  defaults.customer = ConvCustVendRecord(old.customer);
  defaults.vendor = ConvCustVendRecord(old.vendor);
  defaults.product = ConvProductRecord(old.product);
  return defaults;
}

TagSystemPref ConvSystemRecord(const TagSystemPrefV5& old) {
  using enum PostingLedger;
  TagSystemPref system = SettingsSystemDefaults();
  for (size_t slot = 0; slot < std::size(old.siblingFolders); ++slot) {
    system.siblingFolders[static_cast<SiblingSlot>(slot)] = old.siblingFolders[slot].view();
  }
  system.acceleratedFileAccess = Letter(old.acceleratedFileAccess);
  system.askStationAndDate = Letter(old.askStationAndDate);
  system.trackCustomerHistory = false;
  system.trackVendorHistory = false;
  system.genericCheckStub = Letter(old.genericCheckStub);
  system.checkPrintOrder = static_cast<CheckPrintOrder>(old.checkPrintOrder);
  system.cashInvoiceOrder = static_cast<CashInvoiceOrder>(old.cashInvoiceOrder);
  system.costingMethod = old.costingMethod;
  system.trackBackOrders = Letter(old.trackBackOrders);
  system.trackSalesAnalysis = Letter(old.trackSalesAnalysis);
  system.trackSalespeople = false;
  system.serviceInvoiceEntry = Letter(old.serviceInvoiceEntry);
  system.printInPasses = Letter(old.printInPasses);
  system.trackProductHistory = false;
  system.userAccessRights = false;

  const PostingLedger journalOrder[] = {kGeneral,    kReceivables, kPayables, kCash,
                                        kPurchasing, kBilling,     kAssembly, kPhysicalInventory};
  for (size_t bit = 0; bit < std::size(journalOrder); ++bit) {
    system.posting[journalOrder[bit]].requireJournal = (old.journalBits >> bit & 1) == 0;
  }
  system.posting[kPurchasing].requireForm = (old.formBits & 1) == 0;
  system.posting[kBilling].requireForm = (old.formBits >> 1 & 1) == 0;

  system.posting[kReceivables].detail = old.partyDetail == kInDetail;
  system.posting[kPayables].detail = old.partyDetail == kInDetail;
  system.posting[kCash].detail = old.cashDetail == kInDetail;
  system.posting[kGeneral].purge = Letter(old.purgeLedger);
  system.posting[kReceivables].purge = Letter(old.purgeReceivables);
  system.posting[kPayables].purge = Letter(old.purgePayables);
  system.posting[kCash].purge = Letter(old.purgeCash);
  system.posting[kBilling].purge = Letter(old.purgeBilling);
  system.posting[kPurchasing].purge = Letter(old.purgePurchasing);
  return system;
}

TagSystemLookups ConvLookUpsRecord(const TagSystemPrefV5& old) {
  TagSystemLookups lookups = SettingsLookUpsDefaults();
  lookups.accounts = old.accountsSort;
  lookups.customers = lookups.vendors = old.partiesSort;
  lookups.products = lookups.services = old.itemsSort;
  const auto codes = static_cast<MasterSort>(old.codesSort);
  lookups.taxTables = lookups.terms = lookups.messages = lookups.priceBreaks = codes;
  const auto transactions = static_cast<TransactionSort>(old.transactionsSort);
  for (TransactionSort* sort :
       {&lookups.spareTransaction, &lookups.receivables, &lookups.payables, &lookups.cash,
        &lookups.purchaseOrders, &lookups.merchandiseReceived, &lookups.purchaseReturns,
        &lookups.invoices, &lookups.salesReturns, &lookups.recurringInvoices, &lookups.assembly}) {
    *sort = transactions;
  }
  return lookups;
}

TagTransInfo ConvTransInfoWidened(const TagTransInfoV5& old) {
  TagTransInfo info{};
  for (size_t kind = 0; kind < kTransKindsV5; ++kind) {
    info.lastNumber[static_cast<TransKind>(kind)] = old.lastNumber[kind];
    info.forms[static_cast<TransKind>(kind)] = old.forms[kind];
  }
  return info;
}

void ConvTransInfoSetNewKind(TagTransInfo& info) {
  TagFormOptions& added = info.forms[static_cast<TransKind>(kNewFormKind)];
  added.fractionFormat = static_cast<FractionFormat>(kNewFractionFormat);
  added.detailLinesPerItem = 1;
}

Status ConvCopySettingsRecord(std::string_view key, RawFile& current, RawFile& old, size_t length) {
  std::vector<std::byte> record(length);
  const Outcome read = old.Get(Operation::kGetEqual, key, record);
  if (!read && read.status() != Status::kKeyNotFound) return ShownFailure(read);
  if (!read && key == TagFormatFiles::kKey) {
    const TagFormatFiles defaults = FormFormatDefaults();
    std::memcpy(record.data(), &defaults, std::min(length, sizeof defaults));
  }
  Text<16> head{key};
  std::memcpy(record.data(), head.bytes, sizeof head.bytes);
  return Insert(current, record);
}

Status ConvertGeneralFile(RawFile& current, RawFile& old) {
  constexpr bool kRequired = true;
  if (const Status status = ConvertRecord<TagCompanyV5>(current, old, kRequired, ConvCompanyRecord);
      status != Status::kOk) {
    return status;
  }
  const CopiedRecord unchanged[] = {
      Copied<TagFormatFiles>(), Copied<TagInterface>(),     Copied<TagSetupChecklist>(),
      Copied<TagStatements>(),  Copied<TagAgingSchedule>(), Copied<TagPeriods>(),
  };
  for (const CopiedRecord& record : unchanged) {
    const Status status = ConvCopySettingsRecord(record.key, current, old, record.length);
    if (status != Status::kOk) return status;
  }
  Status status = ConvertRecord<TagPasswords>(current, old, !kRequired, ConvPasswordsRecord);
  if (status == Status::kOk) {
    status = ConvertRecord<TagDefaultsV5>(
        current, old, !kRequired,
        [](const TagDefaultsV5& record) { return ConvDefaultsRecord(record); });
  }
  if (status == Status::kOk) {
    status = ConvertRecord<TagSystemPrefV5>(current, old, kRequired, ConvSystemRecord);
  }
  if (status == Status::kOk) {
    status = ConvertRecord<TagSystemPrefV5>(current, old, kRequired, ConvLookUpsRecord);
  }
  if (status == Status::kOk) {
    const CopiedRecord dialer = Copied<TagDialer>();
    status = ConvCopySettingsRecord(dialer.key, current, old, dialer.length);
  }
  if (status != Status::kOk) return status;
  status = ConvertRecord<TagTransInfoV5>(current, old, kRequired,
                                         [](const TagTransInfoV5& record) { return record; });
  if (status != Status::kOk) return status;
  // Neither of these ends the conversion: the counters stand as they were.
  if (ConvTransInfoCounters(current) == Status::kOk) {
    static_cast<void>(ConvTransInfoOptions(current));
  }
  return Status::kOk;
}

namespace {

// Reads the record of the old layout and writes what `convert` makes of it in its place. A
// missing record fails unless `missing` gives a record to insert.
template <class Old, class Convert>
Status Rewrite(RawFile& general, Convert convert, bool replace) {
  Old old{};
  const Outcome read = general.Get(Operation::kGetEqual, old.key.view(), BytesOf(old));
  if (!read) return ShownFailure(read);
  auto record = convert(old);
  if (!replace) {
    const Outcome updated = general.Write(Operation::kUpdate, BytesOf(record));
    return updated ? Status::kOk : ShownFailure(updated);
  }
  if (const Outcome deleted = general.Delete(); !deleted) return ShownFailure(deleted);
  return Insert(general, BytesOf(record));
}

// As Rewrite, but a missing record is written with its key only.
template <class Old, class Record, class Convert>
Status RewriteOrAdd(RawFile& general, Convert convert) {
  Old probe{};
  const Outcome read = general.Get(Operation::kGetEqual, probe.key.view(), BytesOf(probe));
  if (read.status() == Status::kKeyNotFound) {
    Record added{};
    return Insert(general, BytesOf(added));
  }
  return Rewrite<Old>(general, convert, true);
}

}  // namespace

TagCompany ConvCompanyRecord484(const TagCompany484& old) {
  TagCompany company;
  company.address = ConvAddressBlock(old.address);
  company.spareText1 = old.spareText1;
  company.spareText2 = old.spareText2;
  company.federalId = old.ids[0];
  company.stateId = old.ids[1];
  company.otherIds[0] = old.ids[2].view();
  company.otherIds[1] = old.ids[3].view();
  company.otherIds[2] = old.lastId.view();
  return company;
}

TagDefaults ConvDefaultsRecord1958(const TagDefaults1958& old) {
  TagDefaults defaults;
  TagCustVend666 party{};
  ConvMoveBytes(party, 0, old.customer);
  defaults.customer = ConvCustVendRecord666(party);
  ConvMoveBytes(party, 0, old.vendor);
  defaults.vendor = ConvCustVendRecord666(party);
  ConvMoveBytes(defaults, offsetof(TagDefaults, product), old.product);
  if (defaults.product.purchaseFraction == 0) defaults.product.purchaseFraction = 1;
  if (defaults.product.salesFraction == 0) defaults.product.salesFraction = 1;
  return defaults;
}

TagDefaults ConvDefaultsRecord2166(const TagDefaults2166& old) {
  TagDefaults defaults;
  ConvMoveBytes(defaults, offsetof(TagDefaults, customer), old.customer);
  ConvMoveBytes(defaults, offsetof(TagDefaults, vendor), old.vendor);
  ConvMoveBytes(defaults, offsetof(TagDefaults, product), old.product);
  return defaults;
}

TagSystemPref ConvSystemRecord390(const TagSystemPref390& old) {
  TagSystemPref system{};
  ConvMoveBytes(system, offsetof(TagSystemPref390, folders), old.folders);
  ConvMoveBytes(system, offsetof(TagSystemPref, acceleratedFileAccess), old.options);
  system.trackProductHistory = false;
  system.userAccessRights = false;
  ConvMoveBytes(system, offsetof(TagSystemPref, posting), old.posting);
  return system;
}

Status ConvCompany484(RawFile& general) {
  return Rewrite<TagCompany484>(general, ConvCompanyRecord484, true);
}

Status ConvDefaults1958(RawFile& general) {
  return RewriteOrAdd<TagDefaults1958, TagDefaults>(general, ConvDefaultsRecord1958);
}

Status ConvDefaults2166(RawFile& general) {
  return RewriteOrAdd<TagDefaults2166, TagDefaults>(general, ConvDefaultsRecord2166);
}

Status ConvFormatAddBOM(RawFile& general) {
  return Rewrite<TagFormatFiles>(
      general,
      [](TagFormatFiles formats) {
        formats.names[FormatSlot::kBillOfMaterials] = "BOM";
        return formats;
      },
      false);
}

Status ConvSystem390(RawFile& general) {
  return Rewrite<TagSystemPref390>(
      general,
      [](const TagSystemPref390& old) {
        TagSystemPref system = ConvSystemRecord390(old);
        system.spareLetter = 0;
        return system;
      },
      false);
}

Status ConvTransInfoCounters(RawFile& general) {
  return Rewrite<TagTransInfoV5>(general, ConvTransInfoWidened, false);
}

Status ConvTransInfoOptions(RawFile& general) {
  return Rewrite<TagTransInfo>(
      general,
      [](TagTransInfo info) {
        ConvTransInfoSetNewKind(info);
        return info;
      },
      false);
}

Status ConvGeneralFile390(TagPeriods& periods) {
  SettingsFile general;
  if (const Status opened = FileOpenList(general); opened != Status::kOk) return opened;
  const auto read = SettingsRead<TagPeriods>(general);
  if (read) periods = *read;
  StatusSetLine(0, FileGetName(FileNo::kGeneral));
  if (const Outcome stamped = FilesVersionWrite(general); !stamped) return ShownFailure(stamped);
  static_cast<void>(ConvTransInfoCounters(general));
  if (const Status system = Rewrite<TagSystemPref390>(general, ConvSystemRecord390, false);
      system != Status::kOk) {
    return system;
  }
  if (const Status defaults = ConvDefaults2166(general); defaults != Status::kOk) return defaults;
  return Rewrite<TagSystemLookupsV8>(
      general,
      [](const TagSystemLookupsV8& old) {
        TagSystemLookups lookups = SettingsLookUpsDefaults();
        ConvMoveBytes(lookups, 0, old);
        return lookups;
      },
      false);
}
