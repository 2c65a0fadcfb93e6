#include "menus/transactions/assembly/immediate_posting.h"

#include "base/include/assembly_posting.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/posting_reads.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

namespace {

struct Posting {
  AssemblyBooks& books;
  TagAsmTranHdr header;
  TagInterface interface;
  Period period;
};

bool Abort(const FileError& error) {
  MsgDbErrorDialog(kButtonContinue, Logged::kYes, error);
  return false;
}

// The entry in the assembly journal, stored with its number and still without lines.
std::optional<TagGLTranHdr> StoreEntryHeader(Posting& posting) {
  LedgerFiles& ledger = posting.books.ledger;
  TagGLTranHdr entry = AsmPostGLHeader(posting.header.reference, posting.header.date);
  const auto number = PostNextJournalNumber(ledger.journals, ledger.headers, entry.journal);
  if (!number) {
    Abort(number.error());
    return std::nullopt;
  }
  entry.entry = *number;
  if (const TagPostError inserted = PostInsertGLHeader(ledger.headers, entry); !inserted) {
    Abort(inserted.error());
    return std::nullopt;
  }
  return entry;
}

bool PostBuiltProduct(Posting& posting) {
  AssemblyBooks& books = posting.books;
  const auto built = PostReadMaster(books.products, posting.header.product);
  if (built.missing()) {
    MsgErrorDialog(Msg::kPostAssemblyItemMissing, kButtonContinue, Logged::kYes,
                   {posting.header.product, posting.header.number});
    return false;
  }
  if (!built) return Abort(built.error());
  const Outcome posted = AsmPostBuiltProduct(books.products, *built, posting.header);
  return posted || Abort(posted.error());
}

bool MarkPosted(Posting& posting) {
  auto& headers = posting.books.headers;
  const auto stored = headers.Find(posting.header.number);
  if (!stored) return Abort(stored.error());
  posting.header.posted = true;
  const Outcome updated = headers.Update(posting.header);
  return updated || Abort(updated.error());
}

// Steps that write; the caller undoes them all when one fails.
bool PostSteps(Posting& posting) {
  AssemblyBooks& books = posting.books;
  auto entry = StoreEntryHeader(posting);
  if (!entry) return false;

  const AsmComponentsPosted components = AsmPostComponents(
      AsmPosting::kImmediate, books.lines, books.products, books.services, posting.header);
  if (components.outcome == PostOutcome::kAbort) return false;
  if (!PostBuiltProduct(posting) || !MarkPosted(posting)) return false;

  const double built = posting.header.totalCost;
  const double componentCost = ZqFxNumRound(built - components.labor);
  if (!AsmPostSummaryLines(books.ledger.lines, components.labor, componentCost, posting.interface,
                           *entry)) {
    return false;
  }
  if (const auto stored = books.ledger.headers.Find({entry->journal, entry->entry}); !stored) {
    return Abort(stored.error());
  }
  const auto posted = PostGLTranToAccounts(books.ledger, posting.period, *entry);
  if (!posted) {
    (void)PostReportGLTranError(*posted, *entry, posted);
    return false;
  }
  return true;
}

// Only error dialogs wait inside; the log is shown after.
bool PostWhole(Posting& posting) {
  RecMgrTransaction transaction;
  if (!PostSteps(posting)) return false;
  transaction.Commit();
  return true;
}

}  // namespace

bool AssemblyPostImmediate(AssemblyBooks& books, std::string_view number) {
  const auto header = books.headers.Find(number);
  if (header.failed()) return Abort(header.error());
  if (!header || header->posted || header->deleted) {
    MsgShow(Msg::kNothingToReport);
    return false;
  }
  const TagPeriodBlock when = PeriodOfDate(kCheckNothing, header->date);
  const auto interface = SettingsRead<TagInterface>();
  if (!when || !interface) return false;
  Posting posting{books, *header, *interface, when.period};

  MsgLogOpen();
  const auto done = [](bool posted) {
    MsgLogClose();
    return posted;
  };
  const Status accounts = PostCheckInterfaceAccounts(
      ParentCheck::kYes, books.ledger.accounts, posting.interface, {InterfaceAccount::kInventory});
  if (accounts != Status::kOk) return done(false);
  StatusWindow status(StatusTemplate::kPostAssemblies);
  status.SetLine(0, number);
  if (AsmPostCheckComponents(books.lines, books.ledger.accounts, books.products, books.services,
                             posting.interface, number) != PostOutcome::kContinue) {
    return done(false);
  }

  return done(PostWhole(posting));
}
