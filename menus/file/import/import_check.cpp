#include <algorithm>

#include "base/include/departments.h"
#include "base/include/messages.h"
#include "menus/file/import/import_rules.h"
#include "messages/record_import.h"
#include "platform/values/strings.h"

namespace {

constexpr std::pair<FileNo, std::string_view> kRelatedNames[] = {
    {FileNo::kAccounts, "Accounts"},
    {FileNo::kTaxCodes, "Tax"},
    {FileNo::kTerms, "Terms"},
    {FileNo::kMessageCodes, "Messages"},
    {FileNo::kPriceBreaks, "Price Breaks"},
    {FileNo::kWeightUnits, "Weight Units"},
    {FileNo::kProducts, "Products"},
};

std::string_view RelatedName(FileNo file) {
  for (const auto& [number, name] : kRelatedNames) {
    if (number == file) return name;
  }
  return {};
}

}  // namespace

void ImportCheck::Problem(ResourceId problem, std::string_view value) {
  report.ImportReportProblem(ZqFxResString(problem), {}, value);
}

void ImportCheck::Problem(ResourceId problem, char letter) {
  Problem(problem, std::string(letter != 0, letter));
}

void ImportCheck::ImportReportBadField(const ImportedLine& line) {
  if (!line.badField) return;
  const ValueType kind = line.badField->kind;
  const bool isDate = kind == ValueType::kDate || kind == ValueType::kLongDate;
  const std::string problem =
      ZqFxResString(line.bad == BadValue::kZeroCharacter     ? Res::kImportZeroCharacter
                    : line.bad == BadValue::kUnheldCharacter ? Res::kImportUnheldCharacter
                    : line.bad == BadValue::kTooLong         ? Res::kImportCodeTooLong
                    : isDate                                 ? Res::kImportNoDate
                                                             : Res::kImportNoNumber);
  report.ImportReportProblem(problem + ' ' + line.badField->title, {}, line.badText);
}

bool ImportCheck::Read(FileNo number, std::string_view code, Bytes record) {
  if (failed) return false;
  auto file = std::find_if(files_.begin(), files_.end(),
                           [=](const RawDataFile& open) { return open.id().number == number; });
  if (file == files_.end()) {
    file = files_.emplace(files_.end(), number);
    failed = !Succeeded(file->Open());
    if (failed) return false;
  }
  const Outcome read = file->Get(Operation::kGetEqual, code, record);
  failed = read.failed() && !Succeeded(read);
  return static_cast<bool>(read);
}

bool ImportCheck::OnFile(FileNo file, std::string_view code) {
  std::vector<std::byte> record(FileGetEntry(file).recordLength);
  return Read(file, code, record);
}

std::optional<TagAccount> ImportCheck::Account(std::string_view number) {
  TagAccount account;
  return Read(FileNo::kAccounts, number, BytesOf(account)) ? std::optional(account) : std::nullopt;
}

void ImportCheck::CheckCode(FileNo file, std::string_view code, ResourceId notFound) {
  if (ZqFxStrIsBlank(code) || OnFile(file, code) || failed) return;
  report.ImportReportProblem(ZqFxResString(notFound), RelatedName(file), code);
}

void ImportCheck::CheckAccount(std::string_view number, std::string_view notFound,
                               std::string_view related) {
  if (ZqFxStrIsBlank(number)) return;
  const auto account = Account(number);
  if (failed || (account && account->kind == AccountKind::kDetail)) return;
  const std::string problem = account            ? ZqFxResString(Res::kImportAccountIsGeneral)
                              : notFound.empty() ? ZqFxResString(Res::kImportAccountNotFound)
                                                 : std::string(notFound);
  report.ImportReportProblem(problem, related, number);
}

void ImportCheck::CheckAccount(std::string_view number) {
  CheckAccount(number, {}, RelatedName(FileNo::kAccounts));
}

void ImportCheck::RequireAccount(std::string_view number) {
  if (!ZqFxStrIsBlank(number)) return CheckAccount(number);
  report.ImportReportProblem(ZqFxResString(Res::kImportAccountNotFound),
                             RelatedName(FileNo::kAccounts));
}

bool ImportCheck::DeptAccountsValid(std::string_view department) {
  using enum InterfaceAccount;
  const auto sales = Account(AcctMakeDeptNumber(interface.accounts[kSales], department));
  if (!sales || sales->kind != AccountKind::kDetail) return false;
  failed = !accounts_.isOpen() && !Succeeded(accounts_.Open());
  return !failed && InterfaceCheckDeptAccount(accounts_, kCostOfGoods, department, interface) &&
         InterfaceCheckDeptAccount(accounts_, kSalesReturns, department, interface);
}

void ImportCheck::CheckDepartment(Departmentalization method, std::string_view department) {
  using enum InterfaceAccount;
  if (interface.departmentalization != method) return;
  if (ZqFxStrIsBlank(department)) return Problem(Res::kImportDepartmentIsBlank);
  // Cut to ten characters, its accounts would be another department's.
  for (const InterfaceAccount base : {kSales, kCostOfGoods, kSalesReturns}) {
    if (!AcctDeptNumberFits(interface.accounts[base], department)) {
      return Problem(Res::kImportDepartmentAccountTooLong);
    }
  }
  if (DeptAccountsValid(department) || failed) return;
  report.ImportReportProblem(ZqFxResString(Res::kImportDepartmentHasNoAccounts),
                             RelatedName(FileNo::kAccounts), department);
}
