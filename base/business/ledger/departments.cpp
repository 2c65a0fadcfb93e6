#include "base/include/departments.h"

#include <algorithm>

#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

struct DepartmentalBase {
  InterfaceAccount account;
  MessageId missing;
  MessageId general;
};

constexpr DepartmentalBase kBases[] = {
    {InterfaceAccount::kSales, Msg::kDepartmentSalesMissing, Msg::kDepartmentSalesIsGeneral},
    {InterfaceAccount::kCostOfGoods, Msg::kDepartmentCostMissing, Msg::kDepartmentCostIsGeneral},
    {InterfaceAccount::kSalesReturns, Msg::kDepartmentReturnsMissing,
     Msg::kDepartmentReturnsIsGeneral},
};

}  // namespace

std::string AcctMakeDeptNumber(std::string_view base, std::string_view department) {
  return decltype(TagAccount::number)(ZqFxStrTrim(base) + ZqFxStrTrim(department)).str();
}

bool AcctDeptNumberFits(std::string_view base, std::string_view department) {
  return TrimView(base).size() + TrimView(department).size() <=
         decltype(TagAccount::number)::kLength;
}

bool InterfaceCheckDeptAccount(RecordFile<TagAccount>& accounts, InterfaceAccount base,
                               std::string_view department, const TagInterface& interface) {
  const auto* texts = std::ranges::find(kBases, base, &DepartmentalBase::account);
  if (texts == std::end(kBases)) return false;

  if (!AcctDeptNumberFits(interface.accounts[base], department)) {
    MsgShow(Msg::kDepartmentAccountTooLong);
    return false;
  }
  const LookState state(accounts, AccountKey::kNumber);
  const auto account = accounts.Peek(AcctMakeDeptNumber(interface.accounts[base], department));
  if (account.failed()) return Succeeded(account);
  if (account && account->kind != AccountKind::kGeneral) return true;
  MsgShow(account ? texts->general : texts->missing);
  return false;
}

bool InterfaceCheckDepartment(RecordFile<TagAccount>& accounts, std::string_view department) {
  const auto interface = SettingsRead<TagInterface>();
  return interface && std::ranges::all_of(kBases, [&](const DepartmentalBase& base) {
           return InterfaceCheckDeptAccount(accounts, base.account, department, *interface);
         });
}
