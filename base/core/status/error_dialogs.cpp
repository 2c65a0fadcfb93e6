#include "base/include/error_dialogs.h"

#include <fmt/core.h>

#include <algorithm>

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

constexpr int kLastValueField = 8;
constexpr int kLastExplainedStatus = 100;

struct ErrorLayout {
  MessageId message;
  std::string_view layout;
};

constexpr ErrorLayout kErrorLayouts[] = {
    {Msg::kPostCustomerMissing, layouts::RSPostTranCustErr::kLayoutName},
    {Msg::kPostVendorMissing, layouts::RSPostTranVendErr::kLayoutName},
    {Msg::kPostReceivableInvoiceMissing, layouts::RSPostTranAROPErr::kLayoutName},
    {Msg::kPostLedgerJournalNotPrinted, layouts::RSPostGLJrnl::kLayoutName},
    {Msg::kPostLedgerOutOfBalance, layouts::RSPostGLBalance::kLayoutName},
    {Msg::kPostLedgerDifferenceAccount, layouts::RSPostGLDAcct::kLayoutName},
    {Msg::kPostLedgerAccountMissing, layouts::RSPostGLAcct::kLayoutName},
    {Msg::kPostCountJournalNotPrinted, layouts::RSPostPIJrnl::kLayoutName},
    {Msg::kPostCountProductMissing, layouts::RSPostPIProduct::kLayoutName},
    {Msg::kPostCountAccountMissing, layouts::RSPostPIAccount::kLayoutName},
    {Msg::kPostCountDepartmentMissing, layouts::RSPostPIDepartment::kLayoutName},
    {Msg::kPostCountNegativeUnits, layouts::RSPostPINegativeUnits::kLayoutName},
    {Msg::kPostAssemblyJournalNotPrinted, layouts::RSPostAMJrnl::kLayoutName},
    {Msg::kPostAssemblyItemMissing, layouts::RSPostAMCode::kLayoutName},
    {Msg::kPostAssemblyAccountMissing, layouts::RSPostAMAccount::kLayoutName},
    {Msg::kPostAssemblyShortage, layouts::RSPostAMShort::kLayoutName},
    {Msg::kPostSubledgerJournalNotPrinted, layouts::RSPostRPJrnl::kLayoutName},
    {Msg::kPostSubledgerAccountMissing, layouts::RSPostRPAccount::kLayoutName},
    {Msg::kPostSubledgerOutOfBalance, layouts::RSPostRPBalance::kLayoutName},
    {Msg::kPostCashJournalNotPrinted, layouts::RSPostCashJrnl::kLayoutName},
    {Msg::kPostCheckNotPrinted, layouts::RSPostCashCheck::kLayoutName},
    {Msg::kPostCashAccountMissing, layouts::RSPostCashAcct::kLayoutName},
    {Msg::kYearEndAccountMissing, layouts::RSEOYGLAcct::kLayoutName},
    {Msg::kPostDocumentPeriodProblem, layouts::RSPostBPPerd::kLayoutName},
    {Msg::kPostDocumentJournalNotPrinted, layouts::RSPostBPJrnl::kLayoutName},
    {Msg::kPostDocumentNotPrinted, layouts::RSPostBPForm::kLayoutName},
    {Msg::kPostDocumentProductMissing, layouts::RSPostBPErrProd::kLayoutName},
    {Msg::kPostDocumentServiceMissing, layouts::RSPostBPErrServ::kLayoutName},
    {Msg::kPostBillingCodeMissing, layouts::RSPostBPErrBICode::kLayoutName},
    {Msg::kPostPurchasingCodeMissing, layouts::RSPostBPErrPOCode::kLayoutName},
    {Msg::kPostTaxCodeMissing, layouts::RSPostBPErrTax::kLayoutName},
    {Msg::kPostBillingCodeAccountMissing, layouts::RSPostBPErrBIAcct::kLayoutName},
    {Msg::kPostPurchasingCodeAccountMissing, layouts::RSPostBPErrPOAcct::kLayoutName},
    {Msg::kPostProductAccountMissing, layouts::RSPostBPErrProdAcct::kLayoutName},
    {Msg::kPostServiceAccountMissing, layouts::RSPostBPErrServAcct::kLayoutName},
    {Msg::kPostDocumentCustomerMissing, layouts::RSPostBPErrCust::kLayoutName},
    {Msg::kPostDocumentVendorMissing, layouts::RSPostBPErrVend::kLayoutName},
    {Msg::kPostCustomerAccountMissing, layouts::RSPostBPErrCustAcct::kLayoutName},
    {Msg::kPostCashOutOfBalance, layouts::RSPostCashBalance::kLayoutName},
    {Msg::kPostPayableInvoiceMissing, layouts::RSPostTranAPOPErr::kLayoutName},
    {Msg::kPostInterfaceAccountMissing, layouts::RSPostTranIntfErr::kLayoutName},
    {Msg::kPostTaxAccountMissing, layouts::RSPostBPErrTaxAcct::kLayoutName},
    {Msg::kPostCashPartyMissing, layouts::RSPostCashCVErr::kLayoutName},
    {Msg::kReportAccountMissing, layouts::RSReportAcctErr::kLayoutName},
    {Msg::kPostStockAccountMissing, layouts::RSPostInvAcct::kLayoutName},
    {Msg::kPostStockProductMissing, layouts::RSPostInvProd::kLayoutName},
    {Msg::kPostReceivablesAccountMissing, layouts::RSPostBPErrCustAR::kLayoutName},
    {Msg::kPostPayablesAccountMissing, layouts::RSPostBPErrVendAP::kLayoutName},
    {Msg::kPostFreightAccountMissing, layouts::RSPostBIFreightAcct::kLayoutName},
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

void FillValues(Fields& fields, std::initializer_list<StatusValue> values) {
  const StatusValue* value = values.begin();
  for (int field = 1; field <= kLastValueField && value != values.end(); ++field) {
    if (fields.PictureOf(field).empty()) continue;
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
  FillValues(fields, values);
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
