#include <algorithm>

#include "base/include/records/cust_vend.h"
#include "dictionary/cust_vend.h"
#include "menus/file/import/import_rules.h"
#include "messages/record_import.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kPhoneMask = "(nnn) nnn-nnnn";

bool PhoneIsValid(std::string_view phone) {
  return std::equal(phone.begin(), phone.end(), kPhoneMask.begin(), kPhoneMask.end(),
                    [](char typed, char slot) {
                      return IsMaskSlot(slot) ? typed >= '0' && typed <= '9' : typed == slot;
                    });
}

struct Ledger {
  InterfaceAccount control;
  std::string_view name;
  std::string_view notFound;
  std::string_view notOnInterface;
};
constexpr Ledger kReceivables{
    InterfaceAccount::kReceivables, "AR Account", "AR Account not found in file.",
    "An Accounts Receivable account does not exist on the Account Interface."};
constexpr Ledger kPayables{InterfaceAccount::kPayables, "AP Account",
                           "AP Account not found in file.",
                           "An Accounts Payable account does not exist on the Account Interface."};

class PartyRules : public RulesFor<TagCustVend> {
 public:
  explicit PartyRules(const Ledger& ledger) : ledger_(ledger) {}

 private:
  bool areCustomers() const { return &ledger_ == &kReceivables; }

  void SetDefaults(TagCustVend& party) const override {
    party.accountType = CustVendAccountType::kOpenItem;
    party.priceGroup = PriceGroup::kNone;
  }

  void Check(ImportCheck& check, const Candidate& candidate) const override {
    const TagCustVend& party = candidate.merged;
    check.ImportReportBadField(candidate.line);
    if (areCustomers() && !CharInSet(party.priceGroup, "ABCDEFN")) {
      check.Problem(Res::kImportBadPriceGroup, static_cast<char>(party.priceGroup));
    }
    if (!CharInSet(party.accountType, "BCON")) {
      check.Problem(Res::kImportBadAccountType, static_cast<char>(party.accountType));
    }
    CheckPhone(check, CustVendField::kPhone1, party.address.phone1, Res::kImportBadPhone1);
    CheckPhone(check, CustVendField::kPhone2, party.address.phone2, Res::kImportBadPhone2);
    CheckPhone(check, CustVendField::kFax, party.address.fax, Res::kImportBadFax);

    if (party.taxCode.blank()) check.Problem(Res::kImportTaxCodeIsBlank);
    check.CheckCode(FileNo::kTaxCodes, party.taxCode, Res::kImportTaxCodeNotFound);
    if (party.termsCode.blank()) check.Problem(Res::kImportTermsAreBlank);
    check.CheckCode(FileNo::kTerms, party.termsCode, Res::kImportTermsNotFound);
    check.CheckAccount(party.defaultAccount);
    check.CheckCode(FileNo::kMessageCodes, party.messageCode, Res::kImportMessageNotFound);
    if (areCustomers()) check.CheckDepartment(Departmentalization::kByCustomer, party.department);

    check.CheckAccount(party.controlAccount, ledger_.notFound, ledger_.name);
    if (party.controlAccount.blank() && check.interface.accounts[ledger_.control].blank()) {
      check.report.ImportReportProblem(ledger_.notOnInterface);
    }
  }

  static void CheckPhone(ImportCheck& check, int field, std::string_view phone,
                         ResourceId problem) {
    const bool given = check.settings.FieldInLayout(field) && !ZqFxStrIsBlank(phone);
    if (given && !PhoneIsValid(phone)) check.Problem(problem, phone);
  }

  bool Complete(TagCustVend& party, const ImportSettings&,
                const TagInterface& interface) const override {
    if (party.controlAccount.blank()) party.controlAccount = interface.accounts[ledger_.control];
    if (!areCustomers()) {
      party.contractLabor = party.contractLabor.letter == 'Y';
      if (party.purchasingAccount.blank()) {
        party.purchasingAccount = interface.accounts[InterfaceAccount::kPurchasingSuspense];
      }
    }
    return !party.controlAccount.blank();
  }

  const Ledger& ledger_;
};

}  // namespace

std::unique_ptr<ImportRules> MakeCustomerRules() {
  return std::make_unique<PartyRules>(kReceivables);
}
std::unique_ptr<ImportRules> MakeVendorRules() { return std::make_unique<PartyRules>(kPayables); }
