// What completes a code field as it is typed.
//
//   AutoLookupTerms termsCodes_{terms_};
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
  AutoLookupAccount();
  explicit AutoLookupAccount(RawFile& file);

 private:
  explicit AutoLookupAccount(RawFile* file);
};
struct AutoLookupCustomer : AutoLookup {
  AutoLookupCustomer();
  explicit AutoLookupCustomer(RawFile& file);

 private:
  explicit AutoLookupCustomer(RawFile* file);
};
struct AutoLookupVendor : AutoLookup {
  AutoLookupVendor();
  explicit AutoLookupVendor(RawFile& file);

 private:
  explicit AutoLookupVendor(RawFile* file);
};
struct AutoLookupSalesperson : AutoLookup {
  AutoLookupSalesperson();
  explicit AutoLookupSalesperson(RawFile& file);

 private:
  explicit AutoLookupSalesperson(RawFile* file);
};
struct AutoLookupProduct : AutoLookup {
  AutoLookupProduct();
  explicit AutoLookupProduct(RawFile& file);

 private:
  explicit AutoLookupProduct(RawFile* file);
};
struct AutoLookupService : AutoLookup {
  AutoLookupService();
  explicit AutoLookupService(RawFile& file);

 private:
  explicit AutoLookupService(RawFile* file);
};
struct AutoLookupPurchasingCode : AutoLookup {
  AutoLookupPurchasingCode();
  explicit AutoLookupPurchasingCode(RawFile& file);

 private:
  explicit AutoLookupPurchasingCode(RawFile* file);
};
struct AutoLookupBillingCode : AutoLookup {
  AutoLookupBillingCode();
  explicit AutoLookupBillingCode(RawFile& file);

 private:
  explicit AutoLookupBillingCode(RawFile* file);
};
struct AutoLookupJournalCode : AutoLookup {
  AutoLookupJournalCode();
  explicit AutoLookupJournalCode(RawFile& file);

 private:
  explicit AutoLookupJournalCode(RawFile* file);
};
struct AutoLookupMessage : AutoLookup {
  AutoLookupMessage();
  explicit AutoLookupMessage(RawFile& file);

 private:
  explicit AutoLookupMessage(RawFile* file);
};
struct AutoLookupPriceBreak : AutoLookup {
  AutoLookupPriceBreak();
  explicit AutoLookupPriceBreak(RawFile& file);

 private:
  explicit AutoLookupPriceBreak(RawFile* file);
};
struct AutoLookupShipping : AutoLookup {
  AutoLookupShipping();
  explicit AutoLookupShipping(RawFile& file);

 private:
  explicit AutoLookupShipping(RawFile* file);
};
struct AutoLookupTax : AutoLookup {
  AutoLookupTax();
  explicit AutoLookupTax(RawFile& file);

 private:
  explicit AutoLookupTax(RawFile* file);
};
struct AutoLookupTerms : AutoLookup {
  AutoLookupTerms();
  explicit AutoLookupTerms(RawFile& file);

 private:
  explicit AutoLookupTerms(RawFile* file);
};
struct AutoLookupWeightUnit : AutoLookup {
  AutoLookupWeightUnit();
  explicit AutoLookupWeightUnit(RawFile& file);

 private:
  explicit AutoLookupWeightUnit(RawFile* file);
};
struct AutoLookupBankAcct : AutoFilterLookup {
  AutoLookupBankAcct();
  explicit AutoLookupBankAcct(RawFile& file);

 private:
  explicit AutoLookupBankAcct(RawFile* file);
};
// Document numbers of one class letter.
struct AutoLookupPurchase : AutoFilterLookup {
  explicit AutoLookupPurchase(char kind);
  AutoLookupPurchase(char kind, RawFile& file);

 private:
  explicit AutoLookupPurchase(char kind, RawFile* file);
};
struct AutoLookupInvoice : AutoFilterLookup {
  explicit AutoLookupInvoice(char kind);
  AutoLookupInvoice(char kind, RawFile& file);

 private:
  explicit AutoLookupInvoice(char kind, RawFile* file);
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
