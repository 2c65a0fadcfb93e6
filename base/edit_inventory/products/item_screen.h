// What the product screen and the service screen share: the code that the other kind must not
// have, the department, the note, the description lines and the user-defined fields.
#pragma once

#include <functional>

#include "base/include/account_screens.h"
#include "base/include/app_state.h"
#include "base/include/change_code.h"
#include "base/include/interface_accounts.h"
#include "base/include/item_fields.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/notes.h"
#include "base/include/product_screens.h"
#include "base/include/product_services.h"
#include "base/include/program_date.h"
#include "base/include/records/assembly.h"
#include "base/include/records/history.h"
#include "base/include/user_fields.h"
#include "layouts/RSEditProduct.h"
#include "layouts/RSEditService.h"
#include "platform/values/numbers.h"

struct ItemScreenSetup {
  MasterScreenSetup master;
  FileNo otherItems;
  UDFEntity entity;
  UserFieldNumbers userFieldNumbers;
};

// Whether there is a figure for this year or an earlier one.
inline bool HasPastFigures(const History<double>& history) {
  using enum HistorySlot;
  return !ZqFxNumIsZero(history[kYearBeforeLast]) || !ZqFxNumIsZero(history[kLastYear]) ||
         !ZqFxNumIsZero(history[kThisYear]);
}

template <class Item>
class ItemScreen : public MasterScreen<Item> {
 protected:
  using Base = MasterScreen<Item>;
  using Base::file_, Base::form_, Base::codeField, Base::record_;
  // Both layouts begin with these, under the same numbers.
  static constexpr int kDescription = layouts::RSEditProduct::kDescription;
  static constexpr int kDepartment = layouts::RSEditProduct::kGLDepartment;
  static_assert(kDescription == layouts::RSEditService::kDescription &&
                kDepartment == layouts::RSEditService::kGLDepartment);

  ItemScreen(const ItemScreenSetup& setup, OptionalCaller<Item> caller)
      : Base(setup.master, caller), setup_(setup) {
    form_.Bind(codeField(), record_.code);
    form_.Bind(kDescription, record_.description);
    form_.Bind(kDepartment, record_.department);
    userFields_.Bind(form_, setup.userFieldNumbers);
    for (const int date : setup.userFieldNumbers.last<2>()) {
      form_.OnExit(date, [this] { return DateFieldExit(form_); });
    }

    BindAfterSave(Key::kF3, [this] { return EditNote(); });
    BindAfterSave(Key::kShiftF4, [this] { return RenameNote(); });
    BindAfterSave(AltKey('A'), [this] {
      EditItemDescr(record_.code, fileNumber());
      return Hook::kRefuse;
    });
    if (caller) Withdraw({Key::kF6, Key::kF8});
    if (caller || AppGetState().inTransactionCommand || AppGetState().viewOnly) {
      Withdraw({Key::kShiftF6});
    } else {
      BindAfterSave(Key::kShiftF6, [this] {
        SearchReplaceCode(fileNumber(), record_.code);
        return Hook::kStartOver;
      });
    }
  }

  bool Prepare() override {
    using enum InterfaceAccount;
    return InterfaceCheckKinds({kSales, kSalesReturns, kCostOfGoods}) &&
           FileOpenList(otherItems_, accounts_, components_) == Status::kOk && userFields_.Open() &&
           UDFLabelFields(setup_.entity, form_, setup_.userFieldNumbers);
  }
  void OnRecordLoaded() override { userFields_.Load(record_.code); }
  Outcome WriteCompanions() override { return userFields_.Save(record_.code); }
  Outcome DeleteCompanions() override {
    const Outcome deleted = ItemDeleteMessages(record_.code);
    return deleted ? userFields_.Delete(record_.code) : deleted;
  }
  void OnDeleted() override {
    NoteDeleteAsk(NoteFileName(record_.noteFile, record_.code, fileNumber()));
  }

  Hook LeaveCode() override { return CheckItemCode(); }
  Hook CheckItemCode() {
    const Hook free = ItemCheckCodeIsFree(form_, codeField(), file_, otherItems_);
    return free == Hook::kContinue ? Base::CheckCode() : free;
  }

  // Runs `action` once the item is saved.
  Hook AfterSave(const HookFn& action) {
    const Hook saved = Base::Save();
    return saved == Hook::kContinue ? action() : saved;
  }
  void BindAfterSave(Key key, HookFn action) {
    form_.keys().Bind(key, [this, action] { return AfterSave(action); });
  }
  // For the end of a key handler whose window may have changed the stored item.
  Hook ReloadAndStay() {
    Base::Reload();
    return Hook::kRefuse;
  }
  void Withdraw(std::initializer_list<Key> keys) {
    for (const Key key : keys) form_.keys().Remove(key);
  }

  Hook AddDepartmentAccount() {
    EditCaller<TagAccount> account{EditAction::kEdit, AcctRecordInit()};
    account.record.number = form_.Text(kDepartment);
    if (EditAccount(account) != EditResult::kSaved) return Hook::kRefuse;
    const auto department = InterfaceCheckDepartment(account.record);
    if (!department) return Hook::kRefuse;
    form_.SetText(kDepartment, *department);
    return Hook::kValueSet;
  }

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  DataFile<TagAssemblyComponent> components_{FileNo::kAssemblyComponents};

 private:
  FileNo fileNumber() const { return setup_.master.file; }

  Hook EditNote() {
    const Hook named =
        Base::StoreNoteName(NoteFileName(record_.noteFile, record_.code, fileNumber()));
    if (named != Hook::kContinue) return named;
    NoteEdit(record_.noteFile, record_.code, fileNumber());
    return Hook::kRefuse;
  }

  Hook RenameNote() {
    const auto name = EditNoteName(record_.noteFile, record_.code, fileNumber());
    const Hook named = name ? Base::StoreNoteName(*name) : Hook::kContinue;
    return named == Hook::kContinue ? Hook::kRefuse : named;
  }

  const ItemScreenSetup setup_;
  RawDataFile otherItems_{setup_.otherItems};
  CZqUDFDPS userFields_{fileNumber()};
};
