#include "menus/transactions/printing/form_print_run.h"

#include "base/include/address_lines.h"
#include "base/include/form_formats.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

TransKind DocFormOf(DocKind kind, bool packingList) {
  if (!packingList) return TransKindOf(kind);
  return IsBilling(kind) ? TransKind::kPackingList : TransKind::kCheckList;
}

bool IsMarkConflict(Status status) {
  return status == Status::kChangedByOtherStation || status == Status::kRecordLocked;
}

bool FormPrintRun::Open() {
  SettingsFile general;
  if (FileOpenList(general, terms_, openItems_) != Status::kOk || !lines_.Open()) return false;
  const auto transInfo = SettingsRead<TagTransInfo>(general);
  if (!transInfo) return false;
  const auto company = SettingsRead<TagCompany>(general);
  if (!company) return false;
  const auto formats = FormFormatRead(general);
  if (!formats) return false;

  options_ = transInfo->forms[form_];
  company_ = *company;
  AddressPackCompany(company_.address);
  const auto formatFile = FormFormatFileName(FormFormatIndex(form_), *formats);
  if (!formatFile) return false;
  formatFile_ = *formatFile;
  auto layout = FormTemplateOpen(formatFile_, options_.detailLinesPerItem);
  if (layout) template_ = std::move(*layout);
  return layout.has_value();
}

bool FormPrintRun::Begin(Indicator indicator) {
  return FormPrintBegin(report_, form_, options_, formatFile_, indicator);
}

void FormPrintRun::End() {
  report_.discard = !anyPrinted_;
  ReportClose(report_);
}

bool FormPrintRun::MayPrint() const {
  switch (form_) {
    case TransKind::kPackingList: return UserHasAccessRight(SecurityFunction::kPrintPackingList);
    case TransKind::kCheckList: return UserHasAccessRight(SecurityFunction::kPrintCheckList);
    default: return UserMayRunCommand(DocKindOf(static_cast<DocKind>(form_)).printCommand);
  }
}

FormResult FormPrintRun::FormPrintDocument(const TagDocHdr& header, FormPass pass) {
  if (!MayPrint()) return FormResult::kNotPrinted;
  const auto lines = lines_.Read(header.key);
  if (!lines) return FormResult::kNotPrinted;

  const auto percent = StoredDiscountPercent(header);
  if (!percent) return FormResult::kNotPrinted;

  anyPrinted_ = true;
  const TagDocHdr copy = FormPrepareHeader(header, options_, template_.addresses);
  const FormValues values{.options = options_,
                          .company = company_,
                          .terms = terms_,
                          .header = copy,
                          .storedDiscountPercent = *percent};
  const bool whole = FormPrintPages(report_, template_, values, *lines, pass);
  if (report_.stopped) return FormResult::kNotPrinted;
  return whole ? FormResult::kPrinted : FormResult::kInterrupted;
}

// Terms deleted since leave the document the discount that its open item stored.
std::optional<double> FormPrintRun::StoredDiscountPercent(const TagDocHdr& header) {
  if (header.openInvoiceId == 0) return 0;
  const auto item = OpenInvFind(openItems_, header.openInvoiceId);
  if (item.missing()) return 0;
  if (!item) {
    MsgFileError(item.error());
    return std::nullopt;
  }
  return WidenFloat(item->discountPercent);
}

FormResult FormPrintRun::PrintCopies(const TagDocHdr& header, int copies) {
  FormResult result = FormPrintDocument(header);
  while (--copies > 0 && result == FormResult::kPrinted) result = FormPrintDocument(header);
  return result;
}

void FormPrintRun::PrintSelection(RecordFile<TagDocHdr>& headers, Walk<TagDocHdr> walk,
                                  const PrintChoices& choices,
                                  const std::function<RangePlace(const TagDocHdr&)>& placeOf) {
  const char passedOver = choices.reprint ? 'N' : 'Y';
  bool found = false;
  bool conflict = false;
  for (TagDocHdr& header : walk) {
    const RangePlace place = placeOf(header);
    if (place == RangePlace::kPastTheEnd) break;
    if (place == RangePlace::kOutside || header.deleted || header.printed.letter == passedOver) {
      continue;
    }
    found = true;
    const FormResult result = PrintCopies(header, choices.copies);
    if (result != FormResult::kNotPrinted && !choices.reprint) {
      header.printed = true;
      const Outcome marked = headers.Update(header);
      conflict |= IsMarkConflict(marked.status());
      if (!marked && !IsMarkConflict(marked.status())) MsgFileError(marked.error());
    }
    if (result != FormResult::kPrinted) break;
  }
  if (walk.failed()) MsgFileError(walk.error());
  End();
  if (conflict) MsgShow(Msg::kDocumentMarksIncomplete);
  if (!found && !walk.failed()) MsgShow(Msg::kNothingToReport);
}
