// What completes a code field as it is typed.
//
//   AutoLookupTerms termsCodes_{&terms_};
//   form_.SetAutoFill(kTerms, &termsCodes_);
//
// A lookup borrows the screen's file and gives it back on the same key and record. Without one, or
// while that is closed, it opens the file for each search. A failed read only ends the list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/look_state.h"
#include "platform/framework/auto_fill.h"
#include "platform/lookup/rows.h"

inline constexpr int kNoField = -1;

class AutoLookup : public AutoFill {
 public:
  // The fields are those of the column dictionary; there need be no description.
  AutoLookup(RawFile* file, FileNo fileNumber, int codeField, int descriptionField,
             KeyNumber key = KeyNumber(0));

  bool DefineColumns(Columns& columns) override;
  bool FindOpen(std::string_view typed) override;
  bool FindClose() override;
  bool FindFirst(Item& item) override;
  bool FindNext(Item& item) override;

 protected:
  virtual void Limit(TagLookUpFile& /*rows*/) const {}

 private:
  bool ReadColumns();
  bool DataToItem(Item& item) const;

  RawFile* borrowed_;
  RawDataFile own_;
  int codeField_;
  int descriptionField_;
  KeyNumber key_;
  std::optional<LookUpColumns> columns_;
  std::string typed_;
  std::optional<LookState> state_;
  std::optional<TagLookUpFile> rows_;
};

// Only the records whose key begins with the letter.
class AutoFilterLookup : public AutoLookup {
 public:
  AutoFilterLookup(RawFile* file, FileNo fileNumber, int codeField, int descriptionField,
                   KeyNumber key, char letter)
      : AutoLookup(file, fileNumber, codeField, descriptionField, key), letter_(letter) {}

 private:
  void Limit(TagLookUpFile& rows) const override { rows.LimitTo(letter_); }

  char letter_;
};

struct AutoLookupAccount : AutoLookup {
  explicit AutoLookupAccount(RawFile* file = nullptr);
};
struct AutoLookupCustomer : AutoLookup {
  explicit AutoLookupCustomer(RawFile* file = nullptr);
};
struct AutoLookupVendor : AutoLookup {
  explicit AutoLookupVendor(RawFile* file = nullptr);
};
struct AutoLookupSalesperson : AutoLookup {
  explicit AutoLookupSalesperson(RawFile* file = nullptr);
};
struct AutoLookupProduct : AutoLookup {
  explicit AutoLookupProduct(RawFile* file = nullptr);
};
struct AutoLookupService : AutoLookup {
  explicit AutoLookupService(RawFile* file = nullptr);
};
struct AutoLookupPurchasingCode : AutoLookup {
  explicit AutoLookupPurchasingCode(RawFile* file = nullptr);
};
struct AutoLookupBillingCode : AutoLookup {
  explicit AutoLookupBillingCode(RawFile* file = nullptr);
};
struct AutoLookupJournalCode : AutoLookup {
  explicit AutoLookupJournalCode(RawFile* file = nullptr);
};
struct AutoLookupMessage : AutoLookup {
  explicit AutoLookupMessage(RawFile* file = nullptr);
};
struct AutoLookupPriceBreak : AutoLookup {
  explicit AutoLookupPriceBreak(RawFile* file = nullptr);
};
struct AutoLookupShipping : AutoLookup {
  explicit AutoLookupShipping(RawFile* file = nullptr);
};
struct AutoLookupTax : AutoLookup {
  explicit AutoLookupTax(RawFile* file = nullptr);
};
struct AutoLookupTerms : AutoLookup {
  explicit AutoLookupTerms(RawFile* file = nullptr);
};
struct AutoLookupWeightUnit : AutoLookup {
  explicit AutoLookupWeightUnit(RawFile* file = nullptr);
};
struct AutoLookupBankAcct : AutoFilterLookup {
  explicit AutoLookupBankAcct(RawFile* file = nullptr);
};
// Document numbers of one class letter.
struct AutoLookupPurchase : AutoFilterLookup {
  explicit AutoLookupPurchase(char kind, RawFile* file = nullptr);
};
struct AutoLookupInvoice : AutoFilterLookup {
  explicit AutoLookupInvoice(char kind, RawFile* file = nullptr);
};

// The item of a document line: "C " begins a billing or purchasing code, "M " a message code.
class AutoLookupItem : public AutoFill {
 public:
  bool DefineColumns(Columns& columns) override;
  bool FindOpen(std::string_view typed) override;
  bool FindClose() override;
  bool FindFirst(Item& item) override;
  bool FindNext(Item& item) override;

 protected:
  AutoLookupItem(std::unique_ptr<AutoLookup> items, std::unique_ptr<AutoLookup> codes);

 private:
  bool AddPrefix(Item& item) const;

  std::unique_ptr<AutoLookup> items_;
  std::unique_ptr<AutoLookup> codes_;
  AutoLookupMessage messages_;
  AutoLookup* searching_ = nullptr;
  std::string_view prefix_;
};

struct AutoLookupPurchaseItem : AutoLookupItem {
  AutoLookupPurchaseItem();
};
struct AutoLookupBillingItem : AutoLookupItem {
  explicit AutoLookupBillingItem(bool services);
};
