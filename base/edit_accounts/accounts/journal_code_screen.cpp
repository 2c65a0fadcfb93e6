#include <fmt/core.h>

#include "base/include/account_screens.h"
#include "base/include/master_screen.h"
#include "base/include/records/gl_transaction.h"
#include "layouts/RSEditJournalCodes.h"
#include "messages/ledger.h"

namespace {

using namespace layouts::RSEditJournalCodes;

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kJournalCode,
                                   .file = FileNo::kJournals,
                                   .command = CommandId::kNone,
                                   .codeIsBlank = Msg::kJournalCodeIsBlank,
                                   .askDelete = Msg::kAskDeleteJournalCode,
                                   .keys = kKeyDelete};

class JournalCodeScreen : public MasterScreen<TagJournalCode> {
 public:
  explicit JournalCodeScreen(OptionalCaller<TagJournalCode> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kJournalCode, record_.code);
    form_.Bind(
        kLastTransaction,
        [this] { form_.SetText(kLastTransaction, fmt::format("{:05}", *record_.lastEntry)); },
        [this] { record_.lastEntry = form_.Integer(kLastTransaction); });
    form_.keys().Bind(Key::kF10, [this] {
      const Hook saved = Save();
      return saved == Hook::kContinue ? Hook::kStartOver : saved;
    });
  }

 private:
};

}  // namespace

EditResult EditJournalCodes() {
  JournalCodeScreen(std::nullopt).Run();
  return EditResult::kNone;
}

EditResult EditJournalCodes(EditCaller<TagJournalCode>& caller) {
  JournalCodeScreen(caller).Run();
  // Any number of codes may have changed, so a list always reads them again.
  return EditResult::kSaved;
}
