// The data tool compiles this file too, so it must call nothing else of the base library.
#include "base/include/settings_defaults.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/include/fiscal_year_rules.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/company.h"
#include "base/include/records/defaults.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/statement_messages.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/trans_info.h"
#include "base/include/records/udf_settings.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kYearStarts[] = {0, kMaxPeriods};

struct BucketDefault {
  std::string_view label;
  int16_t fromDays;
  int16_t toDays;
};
constexpr BucketDefault kBuckets[TagAgingSchedule::kBucketCount] = {
    {"9999/61", 9999, 61}, {"60/30", 60, 31},     {"30/1", 30, 1},           {"0/-30", 0, -30},
    {"-31/-60", -31, -60}, {"-61/-90", -61, -90}, {"-91/-9999", -91, -9999},
};

// The sibling programs install themselves at the top of the file system.
constexpr std::pair<SiblingSlot, std::string_view> kSiblingFolders[] = {
    {SiblingSlot::kPayroll, "/ZQWAGESWIN"},
    {SiblingSlot::kPointOfSale, "/ZQTILLWIN"},
    {SiblingSlot::kOrderEntry, "/ZQORDERSWIN"},
    {SiblingSlot::kJobCosting, "/ZQJOBS"},
};

constexpr YesNo TagSystemPref::*kOptionsOn[] = {
    &TagSystemPref::trackCustomerHistory,
    &TagSystemPref::trackVendorHistory,
    &TagSystemPref::trackBackOrders,
    &TagSystemPref::trackSalesAnalysis,
    &TagSystemPref::trackSalespeople,
    &TagSystemPref::trackProductHistory,
    &TagSystemPref::updatePayablesFromPurchasing,
};

constexpr YesNo TagSystemPref::*kOptionsOff[] = {
    &TagSystemPref::acceleratedFileAccess,
    &TagSystemPref::askStationAndDate,
    &TagSystemPref::spareFlag,
    &TagSystemPref::genericCheckStub,
    &TagSystemPref::serviceInvoiceEntry,
    &TagSystemPref::printInPasses,
    &TagSystemPref::userAccessRights,
    &TagSystemPref::postLedgerOnline,
    &TagSystemPref::postCashOnline,
    &TagSystemPref::updatePriceAtTransfer,
    &TagSystemPref::allowCreditOverride,
};

PostingOptions DefaultPostingOptions() {
  PostingOptions options;
  options.detail = true;
  options.purge = false;
  options.requireJournal = true;
  options.requireForm = true;
  for (YesNo& flag : options.spareFlags) flag = true;
  options.validate = true;
  return options;
}

TagFormOptions DefaultFormOptions() {
  constexpr int16_t kSplitLine = 6;
  TagFormOptions options;
  options.fractionFormat = FractionFormat::kFraction;
  options.laserTemplate = LaserTemplate::kNone;
  options.printMode = FormPrintMode::kNormal;
  options.spareFlag = true;
  options.suppressBlankAddressLines = true;
  options.printExtendedDescription = true;
  options.assignOwnNumber = false;
  options.splitLine = kSplitLine;
  options.detailLinesPerItem = 2;
  return options;
}

void NumberLabels(std::span<Text<31>> labels, std::string_view kind) {
  int number = 0;
  for (Text<31>& label : labels) label = fmt::format("{} Label {}:", kind, ++number);
}

TagPasswords PasswordsDefaults() {
  TagPasswords passwords;
  passwords.scheme = AccessScheme::kLevels;
  return passwords;
}

// Stops at the first failure.
template <class... Record>
Outcome InsertAll(RawFile& general, Record... records) {
  for (const Bytes record : {BytesOf(records)...}) {
    if (Outcome inserted = general.Write(Operation::kInsert, record); !inserted) return inserted;
  }
  return {};
}

Date StartOfPeriod(Date yearStart, int position, int periodsPerYear) {
  constexpr int kDaysInYear = 365;
  if (position == periodsPerYear) return ZqFxDateAddYears(yearStart, 1);
  if (periodsPerYear == kMonthsInYear) return ZqFxDateAddMonths(yearStart, position);
  return ZqFxDateAddDays(yearStart, position * (kDaysInYear / periodsPerYear));
}

}  // namespace

TagCompany CompanyDefaults() {
  TagCompany company;
  company.address.name = "Quillet";
  return company;
}

TagPeriods PeriodsDefaults() {
  TagPeriods periods;
  periods.currentPeriod = TagPeriods::kNoCurrentPeriod;
  for (TagPeriodEntry& entry : periods.entries) {
    entry.status = PeriodStatus::kOpen;
    entry.invoicing = InvoicingMark::kInactive;
  }
  for (const int start : kYearStarts) {
    for (int month = 0; month < kMonthsInYear; ++month) {
      periods.entries[start + month].name = MonthAbbreviation(month + 1);
    }
  }
  return periods;
}

TagPeriods PeriodsBuildTable(int periodsPerYear, Date firstDay) {
  TagPeriods periods;
  periods.periodsPerYear = periodsPerYear;
  periods.currentPeriod = TagPeriods::kNoCurrentPeriod;
  for (const int year : {kThisYear, kNextYear}) {
    const Date start = year == kThisYear ? firstDay : ZqFxDateAddYears(firstDay, 1);
    for (int position = 0; position < periodsPerYear; ++position) {
      TagPeriodEntry& entry = periods.entries[year + position];
      entry.status = PeriodStatus::kOpen;
      entry.invoicing = InvoicingMark::kInactive;
      entry.firstDay = StartOfPeriod(start, position, periodsPerYear);
      entry.lastDay = ZqFxDateAddPeriodEnd(StartOfPeriod(start, position + 1, periodsPerYear));
      entry.name =
          periodsPerYear == kMonthsInYear ? MonthAbbreviation(ZqFxDateMonth(entry.firstDay)) : "";
    }
  }
  return periods;
}

TagPeriods MonthlyPeriods(Date firstDay) { return PeriodsBuildTable(kMonthsInYear, firstDay); }

TagAgingSchedule AgingScheduleDefaults() {
  TagAgingSchedule schedule;
  for (int i = 0; i < TagAgingSchedule::kBucketCount; ++i) {
    const auto& [label, fromDays, toDays] = kBuckets[i];
    schedule.receivables[i] = schedule.payables[i] = {Text<11>(label), fromDays, toDays};
  }
  return schedule;
}

TagSystemPref SettingsSystemDefaults() {
  TagSystemPref record;
  for (const auto& [slot, folder] : kSiblingFolders) {
    record.siblingFolders[slot].SetUnpadded(folder);
  }
  for (const auto option : kOptionsOn) record.*option = true;
  for (const auto option : kOptionsOff) record.*option = false;
  record.checkPrintOrder = CheckPrintOrder::kTransactionNumber;
  record.cashInvoiceOrder = CashInvoiceOrder::kInvoiceNumber;
  record.costingMethod = CostingMethod::kAverage;
  record.defaultCheckType = DefaultCheckType::kComputer;
  record.defaultDepositType = DefaultDepositType::kCheck;
  record.verifyAvailableCredit = CreditVerification::kNo;
  record.verifyOverdueBalances = CreditVerification::kNo;
  for (PostingOptions& options : record.posting) options = DefaultPostingOptions();
  record.posting[PostingLedger::kInventoryAdjustments] = {};
  return record;
}

TagSystemLookups SettingsLookUpsDefaults() {
  TagSystemLookups all;
  for (MasterSort* sort :
       {&all.accounts, &all.customers, &all.vendors, &all.products, &all.services,
        &all.billingCodes, &all.purchasingCodes, &all.fixedAssets, &all.salespeople, &all.taxTables,
        &all.terms, &all.messages, &all.priceBreaks}) {
    *sort = MasterSort::kCode;
  }
  std::ranges::fill(all.spareMasters, MasterSort::kCode);
  for (TransactionSort* sort :
       {&all.spareTransaction, &all.receivables, &all.payables, &all.cash, &all.purchaseOrders,
        &all.merchandiseReceived, &all.purchaseReturns, &all.invoices, &all.salesReturns,
        &all.recurringInvoices, &all.assembly}) {
    *sort = TransactionSort::kNumber;
  }
  return all;
}

TagTransInfo TransInfoDefaults() {
  TagTransInfo info;
  for (TagFormOptions& options : info.forms) options = DefaultFormOptions();
  info.forms[TransKind::kStatement].detailLinesPerItem = 1;
  info.forms[TransKind::kBillOfMaterials].detailLinesPerItem = 1;
  return info;
}

TagUDFSettings UDFSettingsDefaults(std::string_view key) {
  TagUDFSettings settings;
  settings.key = key;
  NumberLabels(settings.textLabels, "Text");
  NumberLabels(settings.amountLabels, "Amount");
  NumberLabels(settings.dateLabels, "Date");
  return settings;
}

void CVDefaultsInit(TagCustVend& record) {
  record.priceGroup = PriceGroup::kNone;
  record.accountType = CustVendAccountType::kOpenItem;
  record.spareFlag = true;
  record.contractLabor = false;
  record.activeMark = TagCustVend::kActive;
}

void ProdDefaultsInit(TagProduct& record) {
  record.hasComponents = false;
  record.taxable = true;
  record.commissionable = false;
  record.spareFlag = false;
  record.serialNumbers = false;
  record.tracking = InventoryTracking::kNormal;
  record.purchaseFraction = 1;
  record.salesFraction = 1;
}

TagDefaults BuiltInDefaults() {
  TagDefaults defaults;
  CVDefaultsInit(defaults.customer);
  CVDefaultsInit(defaults.vendor);
  ProdDefaultsInit(defaults.product);
  return defaults;
}

Outcome SettingsInsertDefaults(RawFile& general, const TagInterface& interface) {
  return InsertAll(general, CompanyDefaults(), interface, PeriodsDefaults(), PasswordsDefaults(),
                   AgingScheduleDefaults(), TagStatements(), SettingsSystemDefaults(),
                   SettingsLookUpsDefaults(), TransInfoDefaults());
}
