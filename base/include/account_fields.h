// The fields of a form that take a general-ledger account, each with its name shown beside it.
//
//   AccountFields accountFields_{form_, accounts_};
//
//   accountFields_.Add(kAccount, kAccountName);
//   form_.keys().Bind(Key::kF5, [this] { return accountFields_.LookUp(); });
//   form_.keys().Bind(Key::kF8, [this] { return accountFields_.Edit(); });
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "platform/framework/form.h"

class AccountFields {
 public:
  // Whether an account that is on file will do; when not, it has said why.
  using Rule = std::function<bool(const TagAccount&)>;
  static constexpr int kNoNameField = 0;

  AccountFields(Form& form, DataFile<TagAccount>& accounts) : form_(form), accounts_(accounts) {}

  // Makes Check the field's exit hook.
  void Add(int field, int nameField = kNoNameField, Rule rule = {});
  bool HasCursor() const;

  // A blank field passes. Any other must name an account that its rule accepts.
  Hook Check(int field);
  // After the fields have been filled.
  enum class IfMissing { kLeaveBlank, kReport };
  void ShowNames(IfMissing ifMissing = IfMissing::kLeaveBlank);
  // The account of that number, or nothing after a message.
  std::optional<TagAccount> Require(std::string_view number);

  // F5 and F8: the list of accounts, and the account screen on the number typed. Both refuse
  // while the cursor is on any other field.
  Hook LookUp();
  Hook Edit();

 private:
  struct Entry {
    int field;
    int nameField;
    Rule rule;
  };

  const Entry* EntryOf(int field) const;
  Hook Take(const Entry& entry, const TagAccount& account);
  void ShowName(const Entry& entry, std::string_view name);

  Form& form_;
  DataFile<TagAccount>& accounts_;
  std::vector<Entry> entries_;
};

// The usual rule: a detail account that is neither a control account nor the difference account,
// for which `ifDifference` is shown.
bool AcctTakesEntries(const TagAccount& account, MessageId ifDifference);
