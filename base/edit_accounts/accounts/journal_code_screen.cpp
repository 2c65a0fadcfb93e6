#include <fmt/core.h>

#include "base/include/account_screens.h"
#include "base/include/master_screen.h"
#include "base/include/records/gl_transaction.h"
#include "messages/ledger.h"

namespace {

constexpr MasterScreenSetup kSetup{.layout = "RSEditJournalCodes",
                                   .file = FileNo::kJournals,
                                   .command = CommandId::kNone,
                                   .codeIsBlank = Msg::kJournalCodeIsBlank,
                                   .askDelete = Msg::kAskDeleteJournalCode,
                                   .keys = kKeyDelete};

class JournalCodeScreen : public MasterScreen<TagJournalCode> {
 public:
  explicit JournalCodeScreen(OptionalCaller<TagJournalCode> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    form_.Bind(
        kLastEntry, [this] { form_.SetText(kLastEntry, fmt::format("{:05}", *record_.lastEntry)); },
        [this] { record_.lastEntry = form_.Integer(kLastEntry); });
    form_.keys().Bind(Key::kF10, [this] {
      const Hook saved = Save();
      return saved == Hook::kContinue ? Hook::kStartOver : saved;
    });
  }

 private:
  enum Field { kLastEntry = 2 };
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
