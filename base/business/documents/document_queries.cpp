#include "base/include/document_queries.h"

#include <algorithm>

#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "keys/documents.h"
#include "messages/reports.h"

namespace {

bool IsPostable(const TagDocHdr& header) {
  return !header.deleted && header.key.docClass != DocClass::kOrder;
}

bool AwaitsPosting(const TagDocHdr& header) {
  return IsPostable(header) && header.posted.letter == 'N';
}

// The first header of the dates that passes the test. A failure is shown.
template <class Test>
Outcome FindDated(RecordFile<TagDocHdr>& headers, Date first, Date last, Test test) {
  const LookState state(headers, DocHdrKey::kDate);
  auto walk = headers.From(first);
  for (const TagDocHdr& header : walk) {
    if (!last.none() && *header.date > last) break;
    if (test(header)) return {};
  }
  if (!Succeeded(walk.outcome())) return walk.error();
  return headers.ErrorOf(Status::kEndOfFile, Operation::kGetNext);
}

std::optional<MessageId> MissingPrinting(const TagDocHdr& header, PostingLedger ledger,
                                         PrintedOn wanted) {
  if (header.printed.letter == 'N' && PostOptionRequireForm(ledger)) {
    return ledger == PostingLedger::kBilling ? Msg::kBillingFormsNotPrinted
                                             : Msg::kPurchasingFormsNotPrinted;
  }
  if (wanted == PrintedOn::kFormAndJournal && header.printedOnJournal.letter == 'N') {
    return Msg::kDocumentsNotPrinted;
  }
  return std::nullopt;
}

}  // namespace

bool DocHasUnpostedInRange(RecordFile<TagDocHdr>& headers, Date first, Date last) {
  return !FindDated(headers, first, last, AwaitsPosting).missing();
}

bool DocUnpostedThroughPeriod(FileNo file, Date date) {
  const Date lastDay = PeriodOfDate(kCheckNothing, date).period.lastDay;
  DataFile<TagDocHdr> headers{file};
  if (!Succeeded(headers.Open())) return true;
  const auto unposted = [](const TagDocHdr& header) {
    return IsPostable(header) && !header.posted;
  };
  return !FindDated(headers, kNoDate, lastDay, unposted).missing();
}

DocPrintCheck DocCheckPrintedInRange(RecordFile<TagDocHdr>& headers, PostingLedger ledger,
                                     Date first, Date last, PrintedOn wanted) {
  DocPrintCheck check;
  bool anyDocument = false;
  std::optional<MessageId> refusal;
  const Outcome search = FindDated(headers, first, last, [&](const TagDocHdr& header) {
    anyDocument = true;
    if (!AwaitsPosting(header)) return false;
    check.foundUnposted = true;
    refusal = MissingPrinting(header, ledger, wanted);
    return refusal.has_value();
  });
  if (refusal) MsgShow(*refusal);
  check.mayGoOn = anyDocument && search.missing();
  return check;
}

std::string DocNumberNoZeros(const TagDocHdr& header) {
  const std::string_view number = header.key.number;
  return std::string(number.substr(std::min(number.find_first_not_of('0'), number.size())));
}

std::optional<DocTransInfo> DocLoadTransInfo(DocKind kind) {
  const auto settings = SettingsRead<TagTransInfo>();
  if (!settings) return std::nullopt;
  return DocTransInfo{settings->forms[TransKindOf(kind)],
                      SettingsSystemYes(&TagSystemPref::printInPasses)};
}
