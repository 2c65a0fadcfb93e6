// The walk that the cash and subledger journals share: each selected header is printed and, in a
// journal rather than a listing, marked as printed on the journal's date.
#pragma once

#include <utility>

#include "base/include/messages.h"
#include "base/include/report.h"
#include "menus/journals/selection/journal_context.h"
#include "messages/reports.h"

// True when every selected header was printed. False when none was selected (which has been
// said), when the user stopped the report, or when a header could not be marked; one that another
// station holds is left as it is and sets `leftUnmarked`.
template <class Header, class PrintHeader>
bool JournalPrintHeaders(TagJournalContext& context, TagRepInfo& report, bool& leftUnmarked,
                         PrintHeader&& print) {
  Header header;
  bool more = JournalNext(context, JournalStep::kFirst, BytesOf(header));
  if (!more) {
    MsgShow(Msg::kNothingToReport);
    return false;
  }
  for (; more; more = JournalNext(context, JournalStep::kNext, BytesOf(header))) {
    if (ReportCheckBreakInfo(report)) return false;
    print(std::as_const(header));
    if (report.stopped) return false;
    if (context.listing) continue;
    Header printed = header;
    printed.journalDate = context.date;
    if (!JournalMarkPrinted(context.headers, BytesOf(printed), leftUnmarked)) return false;
  }
  return true;
}
