// Decides whether a sale to a customer may go on. One object serves a document, or a whole batch.
//
//   CBaseCreditCheck check;
//   check.SetSysPref(preferences);
//   if (check.SetCustNo(code) && check.CustAvailableCreditOk(total, number, CreditMode::kWarn) &&
//       !check.GetAction()) refuse the document;
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/system_preferences.h"

// What a problem leads to. The first two ask nothing; kEnforce needs the override password.
enum class CreditMode { kRefuse, kAllow, kWarn, kEnforce };
// Nothing when the preference turns the check off.
std::optional<CreditMode> CreditModeOf(CreditVerification preference);

enum class CreditProblem { kNotChecked, kNone, kFound };

class CBaseCreditCheck {
 public:
  // The files that are not given are opened when needed. Those given keep their key and their
  // current record.
  CBaseCreditCheck();
  CBaseCreditCheck(RecordFile<TagCustVend>& customers, RecordFile<TagOpenInvoice>& lines);
  CBaseCreditCheck(const CBaseCreditCheck&) = delete;
  CBaseCreditCheck& operator=(const CBaseCreditCheck&) = delete;

  void SetSysPref(const TagSystemPref& preferences) { preferences_ = preferences; }
  // The dialogs then name the customer, and offer to give one answer for the rest of the batch.
  void SetBatchProcess(bool batch) { batch_ = batch; }
  // False, after the error box, when the customer cannot be read.
  bool SetCustNo(std::string_view code);
  std::string_view GetCustNo() const { return customer_.code; }

  // True when the check ran, whatever it found. The open items of `document` itself do not count.
  bool CustAvailableCreditOk(double amount, std::string_view document, CreditMode mode);
  bool CustPastDueInvoicesOk(std::string_view document, CreditMode mode);

  CreditProblem GetProblem() const { return problem_; }
  // Whether the last check lets the document go on.
  bool GetAction() const { return action_; }

 private:
  std::optional<double> CalcOpenInvNoPosted(std::string_view document);
  bool HasPastDueInvoice(std::string_view document);
  void Pass();
  void Decide(CreditMode mode, std::optional<bool>& batchAnswer, std::optional<double> creditUsed);

  DataFile<TagCustVend> ownCustomers_{FileNo::kCustomers};
  DataFile<TagOpenInvoice> ownLines_{FileNo::kReceivablesOpenInvoices};
  DataFile<TagOpenInvoiceHdr> ownHeaders_{FileNo::kReceivablesOpenHeaders};
  RecordFile<TagCustVend>& customers_;
  RecordFile<TagOpenInvoice>& lines_;
  RecordFile<TagOpenInvoiceHdr>& headers_;
  TagCustVend customer_;
  TagSystemPref preferences_;
  CreditProblem problem_ = CreditProblem::kNotChecked;
  bool action_ = false;
  bool batch_ = false;
  std::optional<bool> creditAnswer_;  // given for the rest of the batch
  std::optional<bool> pastDueAnswer_;
};
