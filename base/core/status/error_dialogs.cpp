#include "base/include/error_dialogs.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/core/messages/message_file.h"
#include "base/core/status/status_value.h"
#include "base/include/messages.h"
#include "messages/posting_errors.h"
#include "platform/framework/paths.h"
#include "platform/values/strings.h"

namespace {

constexpr int kLastValueField = 8;
constexpr int kMessageField = 9;
constexpr int kLastExplainedStatus = 100;

struct ErrorLayout {
  MessageId message;
  std::string_view layout;
};

constexpr ErrorLayout kErrorLayouts[] = {
    {Msg::kPostCustomerMissing, "RSPostTranCustErr"},
    {Msg::kPostVendorMissing, "RSPostTranVendErr"},
    {Msg::kPostReceivableInvoiceMissing, "RSPostTranAROPErr"},
    {Msg::kPostLedgerJournalNotPrinted, "RSPostGLJrnl"},
    {Msg::kPostLedgerOutOfBalance, "RSPostGLBalance"},
    {Msg::kPostLedgerDifferenceAccount, "RSPostGLDAcct"},
    {Msg::kPostLedgerAccountMissing, "RSPostGLAcct"},
    {Msg::kPostCountJournalNotPrinted, "RSPostPIJrnl"},
    {Msg::kPostCountProductMissing, "RSPostPIProduct"},
    {Msg::kPostCountAccountMissing, "RSPostPIAccount"},
    {Msg::kPostCountDepartmentMissing, "RSPostPIDepartment"},
    {Msg::kPostCountNegativeUnits, "RSPostPINegativeUnits"},
    {Msg::kPostAssemblyJournalNotPrinted, "RSPostAMJrnl"},
    {Msg::kPostAssemblyItemMissing, "RSPostAMCode"},
    {Msg::kPostAssemblyAccountMissing, "RSPostAMAccount"},
    {Msg::kPostAssemblyShortage, "RSPostAMShort"},
    {Msg::kPostSubledgerJournalNotPrinted, "RSPostRPJrnl"},
    {Msg::kPostSubledgerAccountMissing, "RSPostRPAccount"},
    {Msg::kPostSubledgerOutOfBalance, "RSPostRPBalance"},
    {Msg::kPostCashJournalNotPrinted, "RSPostCashJrnl"},
    {Msg::kPostCheckNotPrinted, "RSPostCashCheck"},
    {Msg::kPostCashAccountMissing, "RSPostCashAcct"},
    {Msg::kYearEndAccountMissing, "RSEOYGLAcct"},
    {Msg::kPostDocumentPeriodProblem, "RSPostBPPerd"},
    {Msg::kPostDocumentJournalNotPrinted, "RSPostBPJrnl"},
    {Msg::kPostDocumentNotPrinted, "RSPostBPForm"},
    {Msg::kPostDocumentProductMissing, "RSPostBPErrProd"},
    {Msg::kPostDocumentServiceMissing, "RSPostBPErrServ"},
    {Msg::kPostBillingCodeMissing, "RSPostBPErrBICode"},
    {Msg::kPostPurchasingCodeMissing, "RSPostBPErrPOCode"},
    {Msg::kPostTaxCodeMissing, "RSPostBPErrTax"},
    {Msg::kPostBillingCodeAccountMissing, "RSPostBPErrBIAcct"},
    {Msg::kPostPurchasingCodeAccountMissing, "RSPostBPErrPOAcct"},
    {Msg::kPostProductAccountMissing, "RSPostBPErrProdAcct"},
    {Msg::kPostServiceAccountMissing, "RSPostBPErrServAcct"},
    {Msg::kPostDocumentCustomerMissing, "RSPostBPErrCust"},
    {Msg::kPostDocumentVendorMissing, "RSPostBPErrVend"},
    {Msg::kPostCustomerAccountMissing, "RSPostBPErrCustAcct"},
    {Msg::kPostCashOutOfBalance, "RSPostCashBalance"},
    {Msg::kPostPayableInvoiceMissing, "RSPostTranAPOPErr"},
    {Msg::kPostInterfaceAccountMissing, "RSPostTranIntfErr"},
    {Msg::kPostTaxAccountMissing, "RSPostBPErrTaxAcct"},
    {Msg::kPostCashPartyMissing, "RSPostCashCVErr"},
    {Msg::kReportAccountMissing, "RSReportAcctErr"},
    {Msg::kPostStockAccountMissing, "RSPostInvAcct"},
    {Msg::kPostStockProductMissing, "RSPostInvProd"},
    {Msg::kPostReceivablesAccountMissing, "RSPostBPErrCustAR"},
    {Msg::kPostPayablesAccountMissing, "RSPostBPErrVendAP"},
    {Msg::kPostFreightAccountMissing, "RSPostBIFreightAcct"},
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
  const std::string name =
      error.path.empty() ? FileGetName(FileNo{error.fileNumber}) : PathName(error.path);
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
  fields.SetText(kMessageField, AsParagraph(*lines));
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
