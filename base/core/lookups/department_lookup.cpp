// A department is picked by way of its sales account.
#include "base/include/departments.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "messages/ledger.h"

namespace {

constexpr size_t kPlainDepartmentLength = 5;
constexpr size_t kLongestSuffix = 6;

}  // namespace

std::optional<std::string> LookupDeptAccount(std::string_view department,
                                             DataFile<TagAccount>& accounts,
                                             EditScreen<TagAccount> addEdit) {
  const auto interface = SettingsRead<TagInterface>();
  const bool departmental =
      interface && interface->departmentalization != Departmentalization::kNone;
  const std::string_view base = interface->accounts[InterfaceAccount::kSales];

  const auto account = LookupAccount(AcctMakeDeptNumber(base, departmental ? department : ""),
                                     accounts, {.addEdit = addEdit, .keepPosition = true});
  if (!account) return std::nullopt;
  if (account->kind == AccountKind::kGeneral) {
    MsgShow(Msg::kAccountIsGeneral);
    return std::nullopt;
  }

  const std::string number = account->number.str();
  if (!departmental) return number.substr(0, kPlainDepartmentLength);
  std::string suffix = number.substr(std::min(base.size(), number.size()), kLongestSuffix);
  if (!InterfaceCheckDepartment(accounts, suffix)) return std::nullopt;
  return suffix;
}

Hook LookupDeptIntoField(Form& form, DataFile<TagAccount>& accounts,
                         EditScreen<TagAccount> addEdit) {
  const auto department = LookupDeptAccount(CursorFieldText(form), accounts, addEdit);
  return department ? SetCursorField(form, *department) : Hook::kRefuse;
}
