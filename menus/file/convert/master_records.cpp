#include "menus/file/convert/master_records.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/include/notes.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "menus/file/convert/record_walk.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// Recall by the product's own code unless it says the vendor's code, or both.
void DefaultRecallBy(TagProduct& product) {
  if (product.recallBy != RecallBy::kYourCode && product.recallBy != RecallBy::kVendorCode &&
      product.recallBy != RecallBy::kBoth) {
    product.recallBy = RecallBy::kYourCode;
  }
}

template <class Old>
void CopyCustVendCodes(TagCustVend& to, const Old& from) {
  ConvText(to.code, from.code);
  ConvText(to.taxCode, from.taxCode);
  ConvText(to.termsCode, from.termsCode);
  ConvText(to.messageCode, from.messageCode);
  ConvText(to.defaultAccount, from.defaultAccount);
  ConvTextPadded(to.department, from.department);
  ConvText(to.territory, from.territory);
  ConvText(to.type, from.type);
  ConvText(to.billingGroup, from.billingGroup);
  to.priceGroup = from.flags.priceGroup;
  to.accountType = from.flags.accountType;
  to.spareFlag = from.flags.spareFlag;
  to.contractLabor = from.flags.contractLabor;
  to.status = TagCustVend::kConverted;
}

void CopyCustVendTotals(TagCustVend& to, const CustVendTotalsV5& from) {
  to.financeChargeRate = from.financeChargeRate;
  to.lastSaleDate = from.lastSaleDate;
  to.lastPaymentDate = from.lastPaymentDate;
  to.creditLimit = from.creditLimit;
  to.beginningBalance = from.beginningBalance;
  to.periodDebits = from.periodDebits;
  to.periodCredits = from.periodCredits;
  to.currentBalance = from.currentBalance;
  to.lastSaleAmount = from.lastSaleAmount;
  to.lastPaymentAmount = from.lastPaymentAmount;
  to.invoiceCount = from.invoiceCount;
  to.returnCount = from.returnCount;
  to.sales = from.sales;
  to.costOfSales = from.costOfSales;
  to.payments = from.payments;
}

// The note's name, trimmed, with the extension of the master file. A name that the note field
// cannot hold whole is not cut: there is then no link.
std::optional<std::string> NoteLinkName(const TagNoteLinkV5& note, FileNo file, size_t room) {
  const std::string_view stored(note.name, strnlen(note.name, sizeof note.name));
  std::string name = ZqFxStrTrim(stored, Trim::kRight);
  name += NoteFileExtension(file);
  if (name.size() > room) return std::nullopt;
  return name;
}

// Reads the master record of the note by its key and stores the note's name in it.
template <class Record, size_t N>
Status LinkNote(RawFile& master, const TagNoteLinkV5& note, size_t keyLength, FileNo file,
                Text<N> Record::*noteField) {
  const std::string_view code(note.master, strnlen(note.master, keyLength));
  Record record{};
  master.UseKey(KeyNumber(0));
  if (!master.Get(Operation::kGetEqual, {TrimRight(code)}, BytesOf(record))) return Status::kOk;
  const auto name = NoteLinkName(note, file, N - 1);
  if (!name) return Status::kOk;
  (record.*noteField).SetUnpadded(*name);
  return master.Write(Operation::kUpdate, BytesOf(record)).status();
}

}  // namespace

void ConvTextUpper(std::span<char> to, std::string_view from) {
  for (size_t i = 0; i < to.size() && i < from.size() && from[i] != '\0'; ++i) {
    const char c = from[i];
    to[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
}

void ConvText(std::span<char> to, std::string_view from) {
  for (size_t i = 0; i < to.size() && i < from.size() && from[i] != '\0'; ++i) to[i] = from[i];
}

void ConvTextPadded(std::span<char> to, std::string_view from) {
  std::ranges::fill(to, ' ');
  ConvText(to, from);
}

TagAddress ConvAddressBlock(const TagAddressV5Short& from) {
  TagAddress to{};
  ConvText(to.name, from.name);
  ConvText(to.contact, from.contact);
  ConvText(to.address1, from.address1);
  ConvText(to.address2, from.address2);
  ConvText(to.cityLine, from.cityLine);
  ConvText(to.city, from.city);
  ConvText(to.state, from.state);
  ConvText(to.zip, from.zip);
  ConvText(to.phone1, from.phone1);
  ConvText(to.phone2, from.phone2);
  ConvText(to.fax, from.fax);
  ConvText(to.country, from.country);
  return to;
}

TagAddress ConvAddressBlock(const TagAddressV5& from) {
  TagAddress to = ConvAddressBlock(from.block);
  ConvText(to.zone, from.zone);
  return to;
}

Status ConvertAccounts(RecordFile<TagAccount>& current, RecordFile<TagAccountV5>& old) {
  return ConvWalk(
      current, old, [](const TagAccountV5& from) { return from.number.view(); },
      [](const TagAccountV5& from) {
        TagAccount to{};
        ConvText(to.number, from.number);
        ConvText(to.parent, from.parent);
        ConvText(to.name, from.name);
        ConvText(to.groupName, from.groupName);
        ConvText(to.consolidationAccount, from.consolidationAccount);
        to.cashFlowGroup = from.cashFlowGroup;
        to.nextYear.debits = ZqFxScaledToNum(from.nextYearDebitsInCents);
        to.nextYear.credits = ZqFxScaledToNum(from.nextYearCreditsInCents);
        to.level = from.level;
        to.group = from.group;
        to.kind = from.kind;
        to.bank = from.bank;
        to.nextCheckNumber = from.nextCheckNumber;
        to.nextDepositNumber = from.nextDepositNumber;
        to.beginningBalance = from.beginningBalance;
        to.currentBalance = from.currentBalance;
        to.lastYearBeginningBalance = from.lastYearBeginningBalance;
        to.lastYearBalance = from.lastYearBalance;
        to.thisYear = from.thisYear;
        std::ranges::copy(from.periodAmounts, to.periodAmounts);
        std::ranges::copy(from.lastYearAmounts, to.lastYearAmounts);
        std::ranges::copy(from.budgetAmounts, to.budgetAmounts);
        return to;
      });
}

namespace {

template <class Old>
TagAltAddress ConvAltAddress(const Old& from) {
  TagAltAddress to{};
  ConvText(to.owner, from.owner);
  to.isDefault = from.isDefault;
  ConvText(to.shipVia, from.shipVia);
  ConvText(to.shipFob, from.shipFob);
  to.address = ConvAddressBlock(from.address);
  return to;
}

template <class Old>
std::string_view OwnerOf(const Old& from) {
  return from.owner.view();
}

}  // namespace

Status ConvertAltAddresses(RecordFile<TagAltAddress>& current, RecordFile<TagAltAddressV5>& old) {
  return ConvWalk(current, old, OwnerOf<TagAltAddressV5>, ConvAltAddress<TagAltAddressV5>);
}

Status ConvertAltAddressesShort(RecordFile<TagAltAddress>& current,
                                RecordFile<TagAltAddressV5Short>& old) {
  return ConvWalk(current, old, OwnerOf<TagAltAddressV5Short>,
                  ConvAltAddress<TagAltAddressV5Short>);
}

Status ConvertCopyRecords(RawFile& current, RawFile& old, size_t bufferSize, size_t shownOffset) {
  return ConvertCopyRecords(current, old, bufferSize, shownOffset, {});
}

Status ConvertCopyRecords(RawFile& current, RawFile& old, size_t bufferSize, size_t shownOffset,
                          const ConvRecordHook& hook) {
  std::vector<std::byte> buffer(bufferSize);
  Outcome read = old.Get(Operation::kGetFirst, {}, buffer);
  while (read) {
    const std::span<std::byte> record(buffer.data(), old.lastLength());
    if (shownOffset < record.size()) {
      const auto* text = reinterpret_cast<const char*>(record.data() + shownOffset);
      StatusSetLine(1, std::string_view(text, strnlen(text, record.size() - shownOffset)));
    }
    if (hook) hook(record);
    if (const Outcome inserted = current.Write(Operation::kInsert, record); !inserted) {
      return inserted.status();
    }
    read = old.Get(Operation::kGetNext, {}, buffer);
  }
  return read.status() == Status::kEndOfFile ? Status::kOk : read.status();
}

Status ConvertNothing(RawFile&, RawFile&) { return Status::kOk; }

Status ConvertBillingCodes(RecordFile<TagBillCode>& current, RecordFile<TagBillCodeV5>& old) {
  return ConvWalk(
      current, old, [](const TagBillCodeV5& from) { return from.code.view(); },
      [](const TagBillCodeV5& from) {
        TagBillCode to{};
        ConvText(to.code, from.code);
        ConvText(to.description, from.description);
        ConvText(to.account, from.account);
        to.taxable = from.taxable;
        to.discountable = from.discountable;
        to.commissionable = from.commissionable;
        to.amount = from.amount;
        return to;
      });
}

Status ConvertAssemblyComponents(RecordFile<TagAssemblyComponent>& current,
                                 RecordFile<TagAssemblyComponent>& old) {
  return ConvWalk(
      current, old, [](const TagAssemblyComponent& from) { return from.assembly.view(); },
      [](const TagAssemblyComponent& from) {
        TagAssemblyComponent to{};
        ConvText(to.assembly, from.assembly);
        to.line = from.line;
        ConvText(to.component, from.component);
        to.quantity = from.quantity;
        return to;
      });
}

Status ConvertPhysicalCounts(RecordFile<TagPhysicalCount>& current,
                             RecordFile<TagPhysicalCount>& old) {
  return ConvWalk(
      current, old, [](const TagPhysicalCount& from) { return from.product.view(); },
      [](const TagPhysicalCount& from) {
        TagPhysicalCount to{};
        ConvText(to.product, from.product);
        to.printed = from.printed;
        to.quantity = from.quantity;
        return to;
      });
}

Status ConvertPriceBreaks(RecordFile<TagPriceBreak>& current, RecordFile<TagPriceBreakV5>& old) {
  return ConvWalk(
      current, old, [](const TagPriceBreakV5& from) { return from.code.view(); },
      [](const TagPriceBreakV5& from) {
        TagPriceBreak to{};
        ConvText(to.code, from.code);
        ConvText(to.description, from.description);
        to.rounding = from.rounding;
        std::ranges::copy(from.steps, to.steps);
        to.kind = PriceBreakKind::kQuantity;
        return to;
      });
}

Status ConvertFixedAssets(RecordFile<TagFixedAsset>& current, RecordFile<TagFixedAssetV5>& old) {
  return ConvWalk(
      current, old, [](const TagFixedAssetV5& from) { return from.code.view(); },
      [](const TagFixedAssetV5& from) {
        TagFixedAsset to{};
        ConvText(to.code, from.code);
        ConvText(to.description, from.description);
        to.status = from.status;
        to.serviceDate = from.serviceDate;
        ConvText(to.location, from.location);
        ConvText(to.department, from.department);
        ConvText(to.assetClass, from.assetClass);
        ConvText(to.serialNumber, from.serialNumber);
        to.method = from.method;
        to.percentage = from.percentage;
        to.lifeMonths = from.lifeMonths;
        to.retireDate = from.retireDate;
        to.lastGeneration = from.lastGeneration;
        to.generationsAvailable = from.generationsAvailable;
        ConvText(to.originalValueAccount, from.originalValueAccount);
        ConvText(to.accumulatedDepreciationAccount, from.accumulatedDepreciationAccount);
        ConvText(to.depreciationExpenseAccount, from.depreciationExpenseAccount);
        to.originalValue = from.originalValue;
        to.accumulatedDepreciation = from.accumulatedDepreciation;
        to.bookValue = from.bookValue;
        to.salvageValue = from.salvageValue;
        to.canUndo = from.canUndo;
        to.previousStatus = from.previousStatus;
        to.previousGenerationsAvailable = from.previousGenerationsAvailable;
        to.previousLastGeneration = from.previousLastGeneration;
        to.lastGenerationAmount = from.lastGenerationAmount;
        return to;
      });
}

Status ConvertSalespeople(RecordFile<TagSalesperson>& current, RecordFile<TagSalespersonV5>& old) {
  return ConvWalk(
      current, old, [](const TagSalespersonV5& from) { return from.code.view(); },
      [](const TagSalespersonV5& from) {
        TagSalesperson to{};
        ConvText(to.code, from.code);
        ConvText(to.name, from.name);
        ConvText(to.territory, from.territory);
        to.rate = static_cast<double>(*from.rate);
        for (YesNo& flag : to.spareFlags) flag = true;
        return to;
      });
}

Status ConvertSalespeopleAlt(RecordFile<TagSalesperson>& current,
                             RecordFile<TagSalespersonV5Alt>& old) {
  return ConvWalk(
      current, old, [](const TagSalespersonV5Alt& from) { return from.code.view(); },
      [](const TagSalespersonV5Alt& from) {
        TagSalesperson to{};
        ConvText(to.code, from.code);
        ConvText(to.name, from.name);
        ConvText(to.employeeNumber, from.employeeNumber);
        ConvText(to.territory, from.territory);
        // The region followed the territory code in the same bytes of the current record.
        ConvText(std::span<char>(to.territory.bytes)
                     .subspan(from.territory.kLength + 1, from.region.kLength),
                 std::string_view(from.region.bytes, sizeof from.region.bytes));
        for (YesNo& flag : to.spareFlags) flag = true;
        to.rate = from.rate;
        to.amount = from.amount;
        std::ranges::copy(from.sales, to.sales);
        std::ranges::copy(from.commissionable, to.commissionable);
        return to;
      });
}

Status ConvertTaxTables(RecordFile<TagTaxTable>& current, RecordFile<TagTaxTableV5>& old) {
  return ConvWalk(
      current, old, [](const TagTaxTableV5& from) { return from.code.view(); },
      [](const TagTaxTableV5& from) {
        TagTaxTable to{};
        ConvText(to.code, from.code);
        ConvText(to.description, from.description);
        // The two bytes after the old description mark a sales tax.
        to.description.bytes[from.description.kLength + 1] = 'S';
        to.description.bytes[from.description.kLength + 2] = 'S';
        to.salesRate = from.salesRate;
        to.purchaseRate = from.purchaseRate;
        std::ranges::copy(from.salesComponents, to.salesComponents);
        to.purchaseComponent = from.purchaseComponent;
        std::ranges::copy(from.taxableSales, to.taxableSales);
        std::ranges::copy(from.taxablePurchases, to.taxablePurchases);
        std::ranges::copy(from.salesTax, to.salesTax);
        std::ranges::copy(from.purchaseTax, to.purchaseTax);
        return to;
      });
}

Status ConvertSerialNumbers(RecordFile<TagSerialNumber>& current,
                            RecordFile<TagSerialNumberV5>& old) {
  return ConvWalk(
      current, old, [](const TagSerialNumberV5& from) { return from.serial.view(); },
      [](const TagSerialNumberV5& from) {
        TagSerialNumber to{};
        ConvText(to.item, from.item);
        ConvText(to.serial, from.serial);
        return to;
      });
}

TagCustVend ConvCustVendRecord(const TagCustVendV5& from) {
  TagCustVend to{};
  CopyCustVendCodes(to, from);
  to.address = ConvAddressBlock(from.address);
  ConvText(to.taxId, from.taxId);
  ConvTextUpper(to.salesperson, from.salesperson);
  CopyCustVendTotals(to, from.totals);
  return to;
}

TagCustVend ConvCustVendRecordAlt(const TagCustVendV5Alt& from) {
  TagCustVend to{};
  CopyCustVendCodes(to, from);
  to.address = ConvAddressBlock(from.address);
  ConvText(to.address.zone, from.zone);
  ConvText(to.taxId, from.taxId);
  ConvText(to.noteFile, from.noteFile);
  ConvText(to.salesperson, from.salesperson);
  CopyCustVendTotals(to, from.totals);
  return to;
}

Status ConvCustVendDefaultAccount(FileNo file, TagCustVend& record) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return interface.status();
  const InterfaceAccount account =
      file == FileNo::kCustomers ? InterfaceAccount::kReceivables : InterfaceAccount::kPayables;
  ConvText(record.controlAccount, interface->accounts[account]);
  return Status::kOk;
}

namespace {

template <class Old>
Status ConvertCustVendWith(FileNo file, RecordFile<TagCustVend>& current, RecordFile<Old>& old,
                           TagCustVend (*convert)(const Old&)) {
  return ConvWalk(
      current, old, [](const Old& from) { return from.code.view(); },
      [file, convert](const Old& from, TagCustVend& to) {
        to = convert(from);
        return ConvCustVendDefaultAccount(file, to);
      });
}

}  // namespace

Status ConvertCustVend(FileNo file, RecordFile<TagCustVend>& current,
                       RecordFile<TagCustVendV5>& old) {
  return ConvertCustVendWith(file, current, old, ConvCustVendRecord);
}

Status ConvertCustVendAlt(FileNo file, RecordFile<TagCustVend>& current,
                          RecordFile<TagCustVendV5Alt>& old) {
  return ConvertCustVendWith(file, current, old, ConvCustVendRecordAlt);
}

ConvOutcome ConvertCustVendV10(FileNo file, RecordFile<TagCustVend>& current,
                               RecordFile<TagCustVendV10>& old) {
  return ConvWalk(
      current, old, [](const TagCustVendV10& from) { return CodeOfLeading<TagCustVend>(from); },
      [file](const TagCustVendV10& from, TagCustVend& to) {
        to = ConvLeadingBytes<TagCustVend>(from);
        to.activeMark = TagCustVend::kActive;
        return ConvCustVendDefaultAccount(file, to);
      });
}

ConvOutcome ConvertCustVendV12(RecordFile<TagCustVend>& current, RecordFile<TagCustVendV12>& old) {
  return ConvWalkQuietly(current, old, [](const TagCustVendV12& from) {
    TagCustVend to = ConvLeadingBytes<TagCustVend>(from);
    to.activeMark = TagCustVend::kActive;
    return to;
  });
}

ConvOutcome ConvertCustVendV13(RecordFile<TagCustVend>& current, RecordFile<TagCustVendV13>& old) {
  return ConvWalkQuietly(current, old, [](const TagCustVendV13& from) {
    TagCustVend to = ConvLeadingBytes<TagCustVend>(from);
    to.activeMark = TagCustVend::kActive;
    return to;
  });
}

TagProduct ConvProductRecord(const TagProductV5& from) {
  TagProduct to{};
  ConvText(to.code, from.code);
  ConvText(to.description, from.description);
  ConvText(to.bin, from.bin);
  ConvText(to.purchaseMeasure, from.purchaseMeasure);
  ConvText(to.salesMeasure, from.salesMeasure);
  ConvText(to.department, from.department);
  ConvText(to.leadTime, from.leadTime);
  ConvText(to.vendor, from.vendor);
  for (size_t i = 0; i < std::size(to.alternativeVendors); ++i) {
    ConvText(to.alternativeVendors[i], from.alternativeVendors[i]);
    ConvText(to.alternativeVendorProducts[i], from.alternativeVendorProducts[i]);
    ConvText(to.alternativeProducts[i], from.alternativeProducts[i]);
  }
  ConvText(to.vendorProduct, from.vendorProduct);
  for (size_t i = 0; i < std::size(to.priceBreaks); ++i) {
    ConvText(to.priceBreaks[i], from.priceBreaks[i]);
  }
  to.hasComponents = from.hasComponents;
  to.taxable = from.taxable;
  to.commissionable = from.commissionable;
  to.spareFlag = from.spareFlag;
  to.serialNumbers = !ConvIsNo(from.serialNumbers);
  to.assembledKit = false;
  to.tracking = from.tracking;
  to.recallBy = from.recallBy;
  to.purchaseFraction = from.purchaseFraction;
  to.salesFraction = from.salesFraction;
  to.minimumQuantity = from.minimumQuantity;
  to.reorderQuantity = from.reorderQuantity;
  to.lastSaleDate = from.lastSaleDate;
  to.lastPurchaseDate = from.lastPurchaseDate;
  to.salesPrice = from.salesPrice;
  to.lastPurchasePrice = from.lastPurchasePrice;
  to.standardCost = from.standardCost;
  to.averageCost = from.averageCost;
  to.valueOnHand = from.valueOnHand;
  to.onHand = from.onHand;
  to.committed = from.committed;
  to.onOrder = from.onOrder;
  to.purchaseUnits = from.purchaseUnits;
  to.salesUnits = from.salesUnits;
  to.purchaseDollars = from.purchaseDollars;
  to.salesDollars = from.salesDollars;
  to.costOfSales = from.costOfSales;
  to.profit = from.profit;
  return to;
}

Status ConvertProducts(RecordFile<TagProduct>& current, RecordFile<TagProductV5>& old) {
  return ConvWalk(
      current, old, [](const TagProductV5& from) { return from.code.view(); },
      [](const TagProductV5& from) {
        TagProduct to = ConvProductRecord(from);
        DefaultRecallBy(to);
        return to;
      });
}

Status ConvertProductsAlt(RecordFile<TagProduct>& current, RecordFile<TagProduct>& old) {
  return ConvWalk(
      current, old, [](const TagProduct& from) { return from.code.view(); },
      [](const TagProduct& from) {
        TagProduct to = from;
        ConvTextPadded(to.department, from.department);
        DefaultRecallBy(to);
        to.savedOnHand = from.onHand;
        to.savedValueOnHand = from.valueOnHand;
        return to;
      });
}

Status ConvertProductsAlt2(RecordFile<TagProduct>& current, RecordFile<TagProductV5Alt2>& old) {
  return ConvWalk(
      current, old, [](const TagProductV5Alt2& from) { return CodeOfLeading<TagProduct>(from); },
      [](const TagProductV5Alt2& from) {
        TagProduct to = ConvLeadingBytes<TagProduct>(from);
        to.savedOnHand = to.onHand;
        to.savedValueOnHand = to.valueOnHand;
        DefaultRecallBy(to);
        return to;
      });
}

ConvOutcome ConvertProductsV10(RecordFile<TagProduct>& current, RecordFile<TagProductV10>& old) {
  return ConvWalk(
      current, old, [](const TagProductV10& from) { return CodeOfLeading<TagProduct>(from); },
      ConvLeadingBytes<TagProduct, TagProductV10>);
}

ConvOutcome ConvertProductsV12(RecordFile<TagProduct>& current, RecordFile<TagProductV12>& old) {
  return ConvWalkQuietly(current, old, ConvLeadingBytes<TagProduct, TagProductV12>);
}

Status ConvertServices(RecordFile<TagService>& current, RecordFile<TagServiceV5>& old) {
  return ConvWalk(
      current, old, [](const TagServiceV5& from) { return from.code.view(); },
      [](const TagServiceV5& from) {
        TagService to{};
        ConvText(to.code, from.code);
        ConvText(to.description, from.description);
        ConvText(to.department, from.department);
        ConvText(to.measure, from.measure);
        to.taxable = from.taxable;
        to.commissionable = from.commissionable;
        to.spareFlag = from.spareFlag;
        to.serialNumbers = !ConvIsNo(from.serialNumbers);
        to.fraction = from.fraction;
        to.lastSaleDate = from.lastSaleDate;
        to.price = from.price;
        to.secondPrice = from.price;
        to.salesDollars = from.salesDollars;
        to.salesUnits = from.salesUnits;
        return to;
      });
}

Status ConvertServicesAlt(RecordFile<TagService>& current, RecordFile<TagService>& old) {
  return ConvWalk(
      current, old, [](const TagService& from) { return from.code.view(); },
      [](const TagService& from) {
        TagService to = from;
        ConvTextPadded(to.department, from.department);
        return to;
      });
}

Status ConvNoteLinkAsset(RawFile& master, const TagNoteLinkV5& note) {
  return LinkNote(master, note, decltype(TagFixedAsset::code)::kLength, FileNo::kFixedAssets,
                  &TagFixedAsset::noteFile);
}

Status ConvNoteLinkCustVend(RawFile& master, const TagNoteLinkV5& note, FileNo file) {
  return LinkNote(master, note, decltype(TagCustVend::code)::kLength, file, &TagCustVend::noteFile);
}

Status ConvNoteLinkProduct(RawFile& master, const TagNoteLinkV5& note) {
  return LinkNote(master, note, decltype(TagProduct::code)::kLength, FileNo::kProducts,
                  &TagProduct::noteFile);
}

Status ConvNoteLinkService(RawFile& master, const TagNoteLinkV5& note) {
  return LinkNote(master, note, decltype(TagService::code)::kLength, FileNo::kServices,
                  &TagService::noteFile);
}

Status ConvertNoteLinks(RawFile& master, RecordFile<TagNoteLinkV5>& notes, FileNo file) {
  auto walk = notes.All();
  for (const TagNoteLinkV5& note : walk) {
    StatusSetLine(1, std::string_view(note.master, strnlen(note.master, sizeof note.master)));
    Status status = Status::kOk;
    switch (file) {
      case FileNo::kFixedAssets: status = ConvNoteLinkAsset(master, note); break;
      case FileNo::kCustomers:
      case FileNo::kVendors: status = ConvNoteLinkCustVend(master, note, file); break;
      case FileNo::kProducts: status = ConvNoteLinkProduct(master, note); break;
      case FileNo::kServices: status = ConvNoteLinkService(master, note); break;
      default: break;
    }
    if (status != Status::kOk) return status;
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}
