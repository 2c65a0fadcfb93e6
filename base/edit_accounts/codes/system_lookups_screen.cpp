#include "base/include/code_screens.h"
#include "base/include/master_screen.h"
#include "base/include/records/system_lookups.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "layouts/RSEditSystemLook.h"

namespace {

using namespace layouts::RSEditSystemLook;
using Lookups = TagSystemLookups;

struct MasterList {
  MasterSort Lookups::*sort;
  MasterSort byText;
};

// Each in the order of its array of fields, kMaster and kTransaction.
constexpr MasterList kMasterLists[] = {
    {&Lookups::accounts, MasterSort::kName},
    {&Lookups::customers, MasterSort::kName},
    {&Lookups::vendors, MasterSort::kName},
    {&Lookups::products, MasterSort::kDescription},
    {&Lookups::services, MasterSort::kDescription},
    {&Lookups::billingCodes, MasterSort::kDescription},
    {&Lookups::purchasingCodes, MasterSort::kDescription},
    {&Lookups::fixedAssets, MasterSort::kDescription},
    {&Lookups::salespeople, MasterSort::kName},
    {&Lookups::taxTables, MasterSort::kDescription},
    {&Lookups::terms, MasterSort::kDescription},
    {&Lookups::messages, MasterSort::kDescription},
    {&Lookups::priceBreaks, MasterSort::kDescription},
};
constexpr TransactionSort Lookups::*kTransactionLists[] = {
    &Lookups::receivables,
    &Lookups::payables,
    &Lookups::cash,
    &Lookups::purchaseOrders,
    &Lookups::merchandiseReceived,
    &Lookups::purchaseReturns,
    &Lookups::invoices,
    &Lookups::salesReturns,
    &Lookups::recurringInvoices,
    &Lookups::assembly,
};

static_assert(std::size(kMasterLists) == std::size(kMaster));
static_assert(std::size(kTransactionLists) == std::size(kTransaction));

class SystemLookupsScreen {
 public:
  SystemLookupsScreen() {
    for (size_t at = 0; at < std::size(kMaster); ++at) {
      const MasterList& list = kMasterLists[at];
      BindSort(kMaster[at], lookups_.*list.sort, MasterSort::kCode, list.byText);
    }
    form_.BindChoice(kShipMethods, lookups_.shipMethods,
                     {MasterSort::kCode, MasterSort::kDescription});
    for (size_t at = 0; at < std::size(kTransaction); ++at) {
      BindSort(kTransaction[at], lookups_.*kTransactionLists[at], TransactionSort::kNumber,
               TransactionSort::kCode);
    }
    form_.onStart = [this] { return Start(); };
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(general_) == Status::kOk) ZqFxFormRun(form_);
  }

 private:
  enum Choice { kFirst = 1, kSecond };

  // Any stored value but the first counts as the second.
  template <class Sort>
  void BindSort(int field, Sort& sort, Sort first, Sort second) {
    form_.Bind(
        field, [=, this, &sort] { form_.SetChoice(field, sort == first ? kFirst : kSecond); },
        [=, this, &sort] { sort = form_.Choice(field) == kFirst ? first : second; });
  }

  Hook Start() {
    const auto read = general_.Read<Lookups>();
    if (!Succeeded(read)) return Hook::kEndForm;
    lookups_ = read_ = *read;
    form_.Show();
    return Hook::kContinue;
  }

  Hook Save() {
    form_.Collect();
    return SettingsReplace(general_, SettingsEdit{read_, lookups_}).value_or(Hook::kEndForm);
  }

  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  Lookups lookups_;
  Lookups read_;
};

}  // namespace

void EditSystemLookups() { SystemLookupsScreen().Run(); }
