#include "base/edit_inventory/codes/period_history.h"
#include "base/include/app_state.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/salesperson.h"
#include "base/include/settings.h"
#include "layouts/RSEditSPHistory.h"
#include "layouts/RSEditSalesPerson.h"
#include "messages/code_screens.h"
#include "messages/common.h"

namespace {

using namespace layouts::RSEditSalesPerson;

constexpr MasterScreenSetup kSetup{.layout = layouts::RSEditSalesPerson::kLayoutName,
                                   .code = layouts::RSEditSalesPerson::kCode,
                                   .file = FileNo::kSalespeople,
                                   .command = CommandId::kSalespeople,
                                   .codeIsBlank = Msg::kFieldIsBlank,
                                   .askDelete = Msg::kAskDeleteRecord,
                                   .extraKeys = Lines::kSalespersonKeys};

// The salesperson is the file's current record.
bool EditSPHistory(DataFile<TagSalesperson>& file, TagSalesperson person,
                   const TagPeriods& periods) {
  return EditPeriodHistory({.layout = layouts::RSEditSPHistory::kLayoutName,
                            .code = person.code,
                            .name = person.name,
                            .left = person.sales,
                            .right = person.commissionable,
                            .save = [&] { return file.Update(person); }},
                           periods);
}

class SalespersonScreen : public MasterScreen<TagSalesperson> {
 public:
  explicit SalespersonScreen(OptionalCaller<TagSalesperson> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    form_.Bind(kName, record_.name);
    form_.Bind(kEMail, record_.email);
    form_.Bind(kEmployee, record_.employeeNumber);
    form_.Bind(kTerritory, record_.territory);
    form_.Bind(kRate, record_.rate);
    form_.Bind(kAmount, record_.amount);
    form_.keys().Bind(Key::kF5,
                      [this] { return ShowChosen(LookupSalesperson(form_.Text(kCode), file_)); });
    if (AppGetState().inTransactionCommand) return;
    form_.keys().Bind(Key::kShiftF3, [this] {
      return SaveAndOpen([this] { return EditSPHistory(file_, record_, periods_); });
    });
  }

 private:
  bool Prepare() override {
    const auto periods = SettingsRead<TagPeriods>();
    if (!periods) return false;
    periods_ = *periods;
    return true;
  }

  TagSalesperson NewRecord() override {
    TagSalesperson person;
    for (YesNo& flag : person.spareFlags) flag = true;
    return person;
  }

  Hook RefuseDelete(const FileError& error) override {
    MsgFileError(error);
    return Hook::kStartOver;
  }

  TagPeriods periods_;
};

}  // namespace

EditResult EditSalesPerson() { return SalespersonScreen(std::nullopt).Run(); }
EditResult EditSalesPerson(EditCaller<TagSalesperson>& caller) {
  return SalespersonScreen(caller).Run();
}
