#include "menus/file/convert/master_records.h"

#include "base/include/records/interface_accounts.h"
#include "base/include/settings.h"
#include "menus/file/convert/record_walk.h"

namespace {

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

}  // namespace

TagCustVend ConvCustVendRecord(const TagCustVendV5& from) {
  TagCustVend to{};
  CopyCustVendCodes(to, from);
  to.address = ConvAddressBlock(from.address);
  ConvText(to.taxId, from.taxId);
  ConvTextUpper(to.salesperson, from.salesperson);
  CopyCustVendTotals(to, from.totals);
  return to;
}

TagCustVend ConvCustVendRecord666(const TagCustVend666& from) {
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

Status ConvertCustVend666(FileNo file, RecordFile<TagCustVend>& current,
                          RecordFile<TagCustVend666>& old) {
  return ConvertCustVendWith(file, current, old, ConvCustVendRecord666);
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
