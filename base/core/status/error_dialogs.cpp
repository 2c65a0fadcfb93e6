#include "base/include/error_dialogs.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "base/core/messages/message_file.h"
#include "base/core/status/status_value.h"
#include "base/include/messages.h"
#include "layouts/PostErrorHead.h"
#include "layouts/RSEOYGLAcct.h"
#include "layouts/RSPostAMAccount.h"
#include "layouts/RSPostAMCode.h"
#include "layouts/RSPostAMJrnl.h"
#include "layouts/RSPostAMShort.h"
#include "layouts/RSPostBIFreightAcct.h"
#include "layouts/RSPostBPErrBIAcct.h"
#include "layouts/RSPostBPErrBICode.h"
#include "layouts/RSPostBPErrCust.h"
#include "layouts/RSPostBPErrCustAR.h"
#include "layouts/RSPostBPErrCustAcct.h"
#include "layouts/RSPostBPErrPOAcct.h"
#include "layouts/RSPostBPErrPOCode.h"
#include "layouts/RSPostBPErrProd.h"
#include "layouts/RSPostBPErrProdAcct.h"
#include "layouts/RSPostBPErrServ.h"
#include "layouts/RSPostBPErrServAcct.h"
#include "layouts/RSPostBPErrTax.h"
#include "layouts/RSPostBPErrTaxAcct.h"
#include "layouts/RSPostBPErrVend.h"
#include "layouts/RSPostBPErrVendAP.h"
#include "layouts/RSPostBPForm.h"
#include "layouts/RSPostBPJrnl.h"
#include "layouts/RSPostBPPerd.h"
#include "layouts/RSPostCashAcct.h"
#include "layouts/RSPostCashBalance.h"
#include "layouts/RSPostCashCVErr.h"
#include "layouts/RSPostCashCheck.h"
#include "layouts/RSPostCashJrnl.h"
#include "layouts/RSPostGLAcct.h"
#include "layouts/RSPostGLBalance.h"
#include "layouts/RSPostGLDAcct.h"
#include "layouts/RSPostGLJrnl.h"
#include "layouts/RSPostInvAcct.h"
#include "layouts/RSPostInvProd.h"
#include "layouts/RSPostPIAccount.h"
#include "layouts/RSPostPIDepartment.h"
#include "layouts/RSPostPIJrnl.h"
#include "layouts/RSPostPINegativeUnits.h"
#include "layouts/RSPostPIProduct.h"
#include "layouts/RSPostRPAccount.h"
#include "layouts/RSPostRPBalance.h"
#include "layouts/RSPostRPJrnl.h"
#include "layouts/RSPostTranAPOPErr.h"
#include "layouts/RSPostTranAROPErr.h"
#include "layouts/RSPostTranCustErr.h"
#include "layouts/RSPostTranIntfErr.h"
#include "layouts/RSPostTranVendErr.h"
#include "layouts/RSReportAcctErr.h"
#include "messages/posting_errors.h"
#include "platform/framework/paths.h"
#include "platform/values/strings.h"

namespace {

constexpr int kLastExplainedStatus = 100;

struct ErrorLayout {
  MessageId message;
  std::string_view layout;
  std::span<const int> values;  // the fields of the values, in the order that they are given
};

constexpr ErrorLayout kErrorLayouts[] = {
    {Msg::kPostCustomerMissing, layouts::RSPostTranCustErr::kLayoutName,
     layouts::RSPostTranCustErr::kValue},
    {Msg::kPostVendorMissing, layouts::RSPostTranVendErr::kLayoutName,
     layouts::RSPostTranVendErr::kValue},
    {Msg::kPostReceivableInvoiceMissing, layouts::RSPostTranAROPErr::kLayoutName,
     layouts::RSPostTranAROPErr::kValue},
    {Msg::kPostLedgerJournalNotPrinted, layouts::RSPostGLJrnl::kLayoutName,
     layouts::RSPostGLJrnl::kValue},
    {Msg::kPostLedgerOutOfBalance, layouts::RSPostGLBalance::kLayoutName,
     layouts::RSPostGLBalance::kValue},
    {Msg::kPostLedgerDifferenceAccount, layouts::RSPostGLDAcct::kLayoutName,
     layouts::RSPostGLDAcct::kValue},
    {Msg::kPostLedgerAccountMissing, layouts::RSPostGLAcct::kLayoutName,
     layouts::RSPostGLAcct::kValue},
    {Msg::kPostCountJournalNotPrinted, layouts::RSPostPIJrnl::kLayoutName, {}},
    {Msg::kPostCountProductMissing, layouts::RSPostPIProduct::kLayoutName,
     layouts::RSPostPIProduct::kValue},
    {Msg::kPostCountAccountMissing, layouts::RSPostPIAccount::kLayoutName,
     layouts::RSPostPIAccount::kValue},
    {Msg::kPostCountDepartmentMissing, layouts::RSPostPIDepartment::kLayoutName,
     layouts::RSPostPIDepartment::kValue},
    {Msg::kPostCountNegativeUnits, layouts::RSPostPINegativeUnits::kLayoutName,
     layouts::RSPostPINegativeUnits::kValue},
    {Msg::kPostAssemblyJournalNotPrinted, layouts::RSPostAMJrnl::kLayoutName,
     layouts::RSPostAMJrnl::kValue},
    {Msg::kPostAssemblyItemMissing, layouts::RSPostAMCode::kLayoutName,
     layouts::RSPostAMCode::kValue},
    {Msg::kPostAssemblyAccountMissing, layouts::RSPostAMAccount::kLayoutName,
     layouts::RSPostAMAccount::kValue},
    {Msg::kPostAssemblyShortage, layouts::RSPostAMShort::kLayoutName,
     layouts::RSPostAMShort::kValue},
    {Msg::kPostSubledgerJournalNotPrinted, layouts::RSPostRPJrnl::kLayoutName,
     layouts::RSPostRPJrnl::kValue},
    {Msg::kPostSubledgerAccountMissing, layouts::RSPostRPAccount::kLayoutName,
     layouts::RSPostRPAccount::kValue},
    {Msg::kPostSubledgerOutOfBalance, layouts::RSPostRPBalance::kLayoutName,
     layouts::RSPostRPBalance::kValue},
    {Msg::kPostCashJournalNotPrinted, layouts::RSPostCashJrnl::kLayoutName,
     layouts::RSPostCashJrnl::kValue},
    {Msg::kPostCheckNotPrinted, layouts::RSPostCashCheck::kLayoutName,
     layouts::RSPostCashCheck::kValue},
    {Msg::kPostCashAccountMissing, layouts::RSPostCashAcct::kLayoutName,
     layouts::RSPostCashAcct::kValue},
    {Msg::kYearEndAccountMissing, layouts::RSEOYGLAcct::kLayoutName, layouts::RSEOYGLAcct::kValue},
    {Msg::kPostDocumentPeriodProblem, layouts::RSPostBPPerd::kLayoutName,
     layouts::RSPostBPPerd::kValue},
    {Msg::kPostDocumentJournalNotPrinted, layouts::RSPostBPJrnl::kLayoutName,
     layouts::RSPostBPJrnl::kValue},
    {Msg::kPostDocumentNotPrinted, layouts::RSPostBPForm::kLayoutName,
     layouts::RSPostBPForm::kValue},
    {Msg::kPostDocumentProductMissing, layouts::RSPostBPErrProd::kLayoutName,
     layouts::RSPostBPErrProd::kValue},
    {Msg::kPostDocumentServiceMissing, layouts::RSPostBPErrServ::kLayoutName,
     layouts::RSPostBPErrServ::kValue},
    {Msg::kPostBillingCodeMissing, layouts::RSPostBPErrBICode::kLayoutName,
     layouts::RSPostBPErrBICode::kValue},
    {Msg::kPostPurchasingCodeMissing, layouts::RSPostBPErrPOCode::kLayoutName,
     layouts::RSPostBPErrPOCode::kValue},
    {Msg::kPostTaxCodeMissing, layouts::RSPostBPErrTax::kLayoutName,
     layouts::RSPostBPErrTax::kValue},
    {Msg::kPostBillingCodeAccountMissing, layouts::RSPostBPErrBIAcct::kLayoutName,
     layouts::RSPostBPErrBIAcct::kValue},
    {Msg::kPostPurchasingCodeAccountMissing, layouts::RSPostBPErrPOAcct::kLayoutName,
     layouts::RSPostBPErrPOAcct::kValue},
    {Msg::kPostProductAccountMissing, layouts::RSPostBPErrProdAcct::kLayoutName,
     layouts::RSPostBPErrProdAcct::kValue},
    {Msg::kPostServiceAccountMissing, layouts::RSPostBPErrServAcct::kLayoutName,
     layouts::RSPostBPErrServAcct::kValue},
    {Msg::kPostDocumentCustomerMissing, layouts::RSPostBPErrCust::kLayoutName,
     layouts::RSPostBPErrCust::kValue},
    {Msg::kPostDocumentVendorMissing, layouts::RSPostBPErrVend::kLayoutName,
     layouts::RSPostBPErrVend::kValue},
    {Msg::kPostCustomerAccountMissing, layouts::RSPostBPErrCustAcct::kLayoutName,
     layouts::RSPostBPErrCustAcct::kValue},
    {Msg::kPostCashOutOfBalance, layouts::RSPostCashBalance::kLayoutName,
     layouts::RSPostCashBalance::kValue},
    {Msg::kPostPayableInvoiceMissing, layouts::RSPostTranAPOPErr::kLayoutName,
     layouts::RSPostTranAPOPErr::kValue},
    {Msg::kPostInterfaceAccountMissing, layouts::RSPostTranIntfErr::kLayoutName,
     layouts::RSPostTranIntfErr::kValue},
    {Msg::kPostTaxAccountMissing, layouts::RSPostBPErrTaxAcct::kLayoutName,
     layouts::RSPostBPErrTaxAcct::kValue},
    {Msg::kPostCashPartyMissing, layouts::RSPostCashCVErr::kLayoutName,
     layouts::RSPostCashCVErr::kValue},
    {Msg::kReportAccountMissing, layouts::RSReportAcctErr::kLayoutName,
     layouts::RSReportAcctErr::kValue},
    {Msg::kPostStockAccountMissing, layouts::RSPostInvAcct::kLayoutName,
     layouts::RSPostInvAcct::kValue},
    {Msg::kPostStockProductMissing, layouts::RSPostInvProd::kLayoutName,
     layouts::RSPostInvProd::kValue},
    {Msg::kPostReceivablesAccountMissing, layouts::RSPostBPErrCustAR::kLayoutName,
     layouts::RSPostBPErrCustAR::kValue},
    {Msg::kPostPayablesAccountMissing, layouts::RSPostBPErrVendAP::kLayoutName,
     layouts::RSPostBPErrVendAP::kValue},
    {Msg::kPostFreightAccountMissing, layouts::RSPostBIFreightAcct::kLayoutName,
     layouts::RSPostBIFreightAcct::kValue},
};

using TextLines = std::vector<std::string>;

TextLines MsgButtonsText(unsigned buttons) {
  TextLines captions;
  if (buttons & kButtonContinue) captions.emplace_back("Continue");
  if (buttons & kButtonCancel || captions.empty()) captions.emplace_back("Cancel");
  if (buttons & kButtonHelp) captions.emplace_back("F1 Help");
  return captions;
}

ErrorAnswer AnswerOf(unsigned buttons, int chosen) {
  return buttons & kButtonContinue && chosen == 1 ? ErrorAnswer::kContinue : ErrorAnswer::kCancel;
}

void FillValues(Fields& fields, std::span<const int> numbers,
                std::initializer_list<StatusValue> values) {
  const StatusValue* value = values.begin();
  for (const int field : numbers) {
    if (value == values.end()) return;
    fields.SetText(field, StatusValueText(fields, field, *value++));
  }
}

void WriteToLog(const TextLines& lines) {
  MsgLogOpen();
  for (const auto& line : lines) {
    if (!ZqFxStrIsBlank(line)) MsgLogWrite(line);
  }
  MsgLogNewLines();
}

std::string AsParagraph(const TextLines& lines) {
  std::string text = ZqFxJoinLines(lines);
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// An explanation that cannot be read is left out, so that the failure itself is still seen.
TextLines DescribeFailure(const FileError& error) {
  const int status = static_cast<int>(error.status);
  std::string name =
      error.path.empty() ? FileGetName(FileNo{error.fileNumber}) : PathName(error.path);
  if (error.record != 0) name += fmt::format(", damaged record {}", error.record);
  TextLines lines{fmt::format("Btrieve Error # {:3}", status), "", "File Name        " + name, ""};
  if (status > kLastExplainedStatus) return lines;
  const auto explanation =
      ReadMessageLines(FileNo::kMessages, static_cast<int>(MsgStatusMessage(error.status)));
  if (explanation) lines.insert(lines.end(), explanation->begin(), explanation->end());
  return lines;
}

}  // namespace

ErrorAnswer MsgErrorDialog(MessageId message, unsigned buttons, Logged logged,
                           std::initializer_list<StatusValue> values) {
  const auto* row = std::ranges::find(kErrorLayouts, message, &ErrorLayout::message);
  if (row == std::end(kErrorLayouts)) return ErrorAnswer::kCancel;
  auto lines = MsgLoadLines(message);
  if (!lines) return ErrorAnswer::kCancel;

  Window window(row->layout);
  window.SetHelpId(MsgHelpId(message));
  Fields fields(window);
  FillValues(fields, row->values, values);
  const TextLines valueLines = window.TextLines();
  fields.SetText(layouts::PostErrorHead::kMessage, AsParagraph(*lines));
  const int chosen = window.AskButtons(MsgButtonsText(buttons));

  lines->insert(lines->end(), valueLines.begin(), valueLines.end());
  if (logged == Logged::kYes) WriteToLog(*lines);
  return AnswerOf(buttons, chosen);
}

ErrorAnswer MsgDbErrorDialog(unsigned buttons, Logged logged, const FileError& error) {
  const MessageId explanation = MsgStatusMessage(error.status);
  const MessageBox box{.lines = DescribeFailure(error),
                       .buttons = MsgButtonsText(buttons),
                       .icon = BoxIcon::kError,
                       .title = "Database Error Message",
                       .helpId = MsgHelpId(explanation),
                       .messageNumber = static_cast<int>(explanation)};
  const int chosen = ZqFxMsgBoxLines(box);
  if (logged == Logged::kYes) WriteToLog(box.lines);
  return AnswerOf(buttons, chosen);
}
