#include "menus/file/convert/master_records.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/include/status_window.h"
#include "menus/file/convert/record_walk.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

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

namespace {

// What the two layouts of salespeople share; the spare flags they lacked say yes.
template <class Old>
TagSalesperson ConvCommonSalesperson(const Old& from) {
  TagSalesperson to{};
  ConvText(to.code, from.code);
  ConvText(to.name, from.name);
  ConvText(to.territory, from.territory);
  for (YesNo& flag : to.spareFlags) flag = true;
  return to;
}

}  // namespace

Status ConvertSalespeople(RecordFile<TagSalesperson>& current, RecordFile<TagSalespersonV5>& old) {
  return ConvWalk(
      current, old, [](const TagSalespersonV5& from) { return from.code.view(); },
      [](const TagSalespersonV5& from) {
        TagSalesperson to = ConvCommonSalesperson(from);
        to.rate = static_cast<double>(*from.rate);
        return to;
      });
}

Status ConvertSalespeople513(RecordFile<TagSalesperson>& current,
                             RecordFile<TagSalesperson513>& old) {
  return ConvWalk(
      current, old, [](const TagSalesperson513& from) { return from.code.view(); },
      [](const TagSalesperson513& from) {
        TagSalesperson to = ConvCommonSalesperson(from);
        ConvText(to.employeeNumber, from.employeeNumber);
        // The region followed the territory code in the same bytes of the current record.
        ConvText(std::span<char>(to.territory.bytes)
                     .subspan(from.territory.kLength + 1, from.region.kLength),
                 std::string_view(from.region.bytes, sizeof from.region.bytes));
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
        constexpr size_t kSalesTaxMark = decltype(from.description)::kLength + 1;
        to.description.bytes[kSalesTaxMark] = 'S';
        to.description.bytes[kSalesTaxMark + 1] = 'S';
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
