#include "menus/file/utilities/verify.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/open_item_posting.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/settings.h"
#include "keys/cust_vend.h"
#include "menus/file/utilities/file_status.h"
#include "menus/file/utilities/open_invoice_verify.h"
#include "messages/utilities.h"

namespace {

constexpr FileNo kVerifyOrder[] = {
    FileNo::kGLTranHeaders,          FileNo::kBillingHeaders,      FileNo::kPurchasingHeaders,
    FileNo::kPurchaseOrderHeaders,   FileNo::kCashTranHeaders,     FileNo::kAssemblyTranHeaders,
    FileNo::kReceivablesTranHeaders, FileNo::kPayablesTranHeaders, FileNo::kReceivablesOpenInvoices,
    FileNo::kPayablesOpenInvoices,
};

constexpr FileNo kLineFiles[] = {
    FileNo::kPayablesTranLines,  FileNo::kReceivablesTranLines, FileNo::kAssemblyTranLines,
    FileNo::kCashTranLines,      FileNo::kGLTranLines,          FileNo::kBillingLines,
    FileNo::kPurchaseOrderLines, FileNo::kPurchasingLines,
};

Status ShowFailure(const FileError& error) {
  MsgDbErrorDialog(kButtonContinue, Logged::kYes, error);
  return error.status;
}

// A line of the ledger's texts for the log: 0 for a header, 1 for lines. A text that is missing
// leaves only the number.
template <class... Values>
std::string LogText(LineListId texts, size_t line, const Values&... values) {
  const auto lines = ZqFxMsgLoadLines(texts);
  if (line >= lines.size()) {
    std::string text;
    ((text += std::string(values) + ' '), ...);
    return text;
  }
  return fmt::format(fmt::runtime(lines[line]), values...);
}

bool IsDeletedReference(std::string_view reference) { return reference == kDeletedReference; }

// A transaction's key as one text, to look it up by.
std::string Joined(std::string_view journal, std::string_view number) {
  return std::string(journal).append(1, '\t').append(number);
}

// The two passes over one ledger. `Ledger` gives its files and what is particular to it.
template <class Ledger>
class VerifyPasses {
 public:
  VerifyPasses(Ledger& ledger, UtilityRun& run) : ledger_(ledger), run_(run) {}

  Status Run() {
    run_.status().SetLines({FileStatusDescription(ledger_.headersFile), ""});
    const Status headers = HeaderPass();
    if (headers != Status::kOk || run_.stopped()) return headers;
    run_.status().SetLines({FileStatusDescription(ledger_.linesFile), ""});
    return LinePass();
  }

 private:
  using Header = typename Ledger::Header;
  using Line = typename Ledger::Line;

  // Which transactions have lines, from one walk of the lines rather than a search for each.
  Status CollectTransactionsWithLines() {
    auto walk = ledger_.lines.All();
    for (const Line& line : walk) withLines_.insert(ledger_.TransactionOf(line));
    return walk.failed() ? ShowFailure(walk.error()) : Status::kOk;
  }

  // A removal ends the walk, which goes on from the next header.
  Status HeaderPass() {
    if (const Status collected = CollectTransactionsWithLines(); collected != Status::kOk) {
      return collected;
    }
    std::optional<Header> removed;
    do {
      auto walk =
          removed ? ledger_.headers.From(ledger_.HeaderKey(*removed)) : ledger_.headers.All();
      removed.reset();
      for (const Header& header : walk) {
        if (run_.UtilityCheckBreak()) return Status::kOk;
        run_.status().SetLine(1, ledger_.Number(header));
        const bool deleted = ledger_.Deleted(header);
        headers_[ledger_.TransactionOf(header)] = !deleted;
        if (deleted) continue;
        if (!withLines_.contains(ledger_.TransactionOf(header))) {
          const auto line = ledger_.FirstLine(header);
          if (line.failed()) return ShowFailure(line.error());
          if (!line) {
            if (const Status result = RemoveHeader(header); result != Status::kOk) return result;
            headers_.erase(ledger_.TransactionOf(header));
            removed = header;
            break;
          }
        }
        if (const TagPostError renumbered = ledger_.Renumber(header); !renumbered) {
          return ShowFailure(renumbered.error());
        }
      }
      if (walk.failed()) return ShowFailure(walk.error());
    } while (removed);
    return Status::kOk;
  }

  // The header is the file's current record.
  Status RemoveHeader(const Header& header) {
    run_.Log(ledger_.HeaderLog(header));
    if (const TagPostError freed = ledger_.RemoveOpenItems(header); !freed) {
      return ShowFailure(freed.error());
    }
    if (const Outcome deleted = ledger_.headers.Delete(); !deleted) {
      return ShowFailure(deleted.error());
    }
    return Status::kOk;
  }

  // Removing a transaction's lines ends the walk, which goes on from the next transaction.
  Status LinePass() {
    std::optional<Line> removed;
    do {
      auto walk =
          removed ? ledger_.lines.From(ledger_.TransactionKey(*removed)) : ledger_.lines.All();
      removed.reset();
      for (Line line : walk) {
        if (run_.UtilityCheckBreak()) return Status::kOk;
        // The lines of one transaction follow each other, and share the header read for the first.
        if (!transaction_ || !ledger_.SameTransaction(*transaction_, line)) {
          run_.status().SetLine(1, ledger_.LineNumber(line));
          transaction_ = line;
          header_ = ReadHeaderOf(line);
        }
        if (header_.failed()) return ShowFailure(header_.error());
        if (header_ && !ledger_.Deleted(*header_)) {
          if (const Outcome mended = ledger_.Mend(line, *header_); !mended) {
            return ShowFailure(mended.error());
          }
          continue;
        }
        run_.Log(ledger_.LinesLog(line));
        transaction_.reset();
        if (const TagPostError result = ledger_.DeleteLines(line); !result) {
          return result.missing() ? Status::kOk : ShowFailure(result.error());
        }
        removed = line;
        break;
      }
      if (walk.failed()) return ShowFailure(walk.error());
    } while (removed);
    return Status::kOk;
  }

  // Only a ledger that mends its lines from their header needs it read; for the others the walk of
  // the headers told whether it is there and not deleted.
  Result<Header> ReadHeaderOf(const Line& line) {
    if constexpr (!Ledger::kMendsLines) {
      const auto known = headers_.find(ledger_.TransactionOf(line));
      if (known != headers_.end() && known->second) return Header();
    }
    return ledger_.HeaderOf(line);
  }

  Ledger& ledger_;
  UtilityRun& run_;
  std::unordered_set<std::string> withLines_;
  std::unordered_map<std::string, bool> headers_;  // whether each is in use
  std::optional<Line> transaction_;                // the line whose header was read last
  Result<Header> header_{Header()};
};

// What every ledger does unless it says otherwise.
struct LedgerDefaults {
  static constexpr bool kMendsLines = false;

  template <class Header>
  TagPostError Renumber(const Header&) {
    return {};
  }
  template <class Header>
  TagPostError RemoveOpenItems(const Header&) {
    return {};
  }
  template <class Line, class Header>
  Outcome Mend(Line&, const Header&) {
    return {};
  }
};

struct GeneralLedger : LedgerDefaults {
  using Header = TagGLTranHdr;
  using Line = TagGLTranLine;
  static constexpr FileNo headersFile = FileNo::kGLTranHeaders;
  static constexpr FileNo linesFile = FileNo::kGLTranLines;

  Status Open() { return FileOpenList(headers, lines); }
  bool Deleted(const Header& header) const { return IsDeletedReference(header.reference); }
  std::string Number(const Header& header) const { return header.entry.str(); }
  std::string LineNumber(const Line& line) const { return line.entry.str(); }
  bool SameTransaction(const Line& one, const Line& other) const {
    return one.journal == other.journal && one.entry == other.entry;
  }
  std::string TransactionOf(const Header& header) const {
    return Joined(header.journal, header.entry);
  }
  std::string TransactionOf(const Line& line) const { return Joined(line.journal, line.entry); }
  KeyValue HeaderKey(const Header& header) const { return {header.journal, header.entry}; }
  KeyValue TransactionKey(const Line& line) const { return {line.journal, line.entry}; }
  Result<Line> FirstLine(const Header& header) {
    return TranGLReadFirstLine(lines, header.journal, header.entry);
  }
  Result<Header> HeaderOf(const Line& line) {
    return TranGLReadHeader(headers, line.journal, line.entry);
  }
  TagPostError DeleteLines(const Line& line) {
    Header header;
    header.journal = line.journal;
    header.entry = line.entry;
    return TranGLDeleteLines(lines, header);
  }
  std::string HeaderLog(const Header& header) const {
    return LogText(Lines::kVerifyLedgerLog, 0, header.journal.view(), header.entry.view());
  }
  std::string LinesLog(const Line& line) const {
    return LogText(Lines::kVerifyLedgerLog, 1, line.journal.view(), line.entry.view());
  }

  DataFile<Header> headers{headersFile, OpenMode::kExclusive};
  DataFile<Line> lines{linesFile, OpenMode::kExclusive};
};

struct Assemblies : LedgerDefaults {
  using Header = TagAsmTranHdr;
  using Line = TagAsmTranLine;
  static constexpr FileNo headersFile = FileNo::kAssemblyTranHeaders;
  static constexpr FileNo linesFile = FileNo::kAssemblyTranLines;

  Status Open() { return FileOpenList(headers, lines); }
  bool Deleted(const Header& header) const { return IsDeletedReference(header.reference); }
  std::string Number(const Header& header) const { return header.number.str(); }
  std::string LineNumber(const Line& line) const { return line.number.str(); }
  bool SameTransaction(const Line& one, const Line& other) const {
    return one.number == other.number;
  }
  std::string TransactionOf(const Header& header) const { return header.number.str(); }
  std::string TransactionOf(const Line& line) const { return line.number.str(); }
  KeyValue HeaderKey(const Header& header) const { return {header.number}; }
  KeyValue TransactionKey(const Line& line) const { return {line.number}; }
  Result<Line> FirstLine(const Header& header) {
    return TranAsmReadFirstLine(lines, header.number);
  }
  Result<Header> HeaderOf(const Line& line) { return TranAsmRead(headers, line.number); }
  TagPostError DeleteLines(const Line& line) {
    Header header;
    header.number = line.number;
    return TranAsmDeleteLines(lines, header);
  }
  std::string HeaderLog(const Header& header) const {
    return LogText(Lines::kVerifyAssemblyLog, 0, header.number.view());
  }
  std::string LinesLog(const Line& line) const {
    return LogText(Lines::kVerifyAssemblyLog, 1, line.number.view());
  }

  DataFile<Header> headers{headersFile, OpenMode::kExclusive};
  DataFile<Line> lines{linesFile, OpenMode::kExclusive};
};

// The open invoices of one ledger, for what a removal takes back.
struct OpenItems {
  explicit OpenItems(FileNo openInvoices) : lines(openInvoices), header(openInvoices, lines) {}
  Status Open() { return FileOpenList(lines); }
  OpenItemLedger ledger() { return {&lines, &header}; }

  DataFile<TagOpenInvoice> lines;
  ZqOIHeader header;
};

struct Cash : LedgerDefaults {
  using Header = TagCashTranHdr;
  using Line = TagCashTranLine;
  static constexpr FileNo headersFile = FileNo::kCashTranHeaders;
  static constexpr FileNo linesFile = FileNo::kCashTranLines;

  Status Open() {
    if (const Status opened = FileOpenList(headers, lines, receivables.lines, payables.lines);
        opened != Status::kOk) {
      return opened;
    }
    if (!receivables.header.Init() || !payables.header.Init()) return Status::kFileNotOpen;
    return Status::kOk;
  }
  bool Deleted(const Header& header) const { return IsDeletedReference(header.reference); }
  std::string Number(const Header& header) const { return header.number.str(); }
  std::string LineNumber(const Line& line) const { return line.number.str(); }
  bool SameTransaction(const Line& one, const Line& other) const {
    return one.journal == other.journal && one.number == other.number;
  }
  std::string TransactionOf(const Header& header) const {
    return Joined(header.journal, header.number);
  }
  std::string TransactionOf(const Line& line) const { return Joined(line.journal, line.number); }
  KeyValue HeaderKey(const Header& header) const { return {header.journal, header.number}; }
  KeyValue TransactionKey(const Line& line) const { return {line.journal, line.number}; }
  Result<Line> FirstLine(const Header& header) {
    return TranCashReadFirstLine(lines, header.number);
  }
  Result<Header> HeaderOf(const Line& line) { return TranCashRead(headers, line.number); }
  TagPostError DeleteLines(const Line& line) {
    return TranCashDeleteLines(lines, receivables.ledger(), payables.ledger(), line.number);
  }
  std::string HeaderLog(const Header& header) const {
    return LogText(Lines::kVerifyCashLog, 0, header.number.view());
  }
  std::string LinesLog(const Line& line) const {
    return LogText(Lines::kVerifyCashLog, 1, line.number.view());
  }

  DataFile<Header> headers{headersFile, OpenMode::kExclusive};
  DataFile<Line> lines{linesFile, OpenMode::kExclusive};
  OpenItems receivables{FileNo::kReceivablesOpenInvoices};
  OpenItems payables{FileNo::kPayablesOpenInvoices};
};

bool IsUnposted(YesNo posted) {
  return posted.letter == 'N' || posted.letter == 'n' || posted.letter == 0;
}

// Receivables or payables, as the header file says.
struct RecPay : LedgerDefaults {
  using Header = TagARAPTranHdr;
  using Line = TagARAPTranLine;

  explicit RecPay(FileNo file)
      : headersFile(file),
        linesFile(file == FileNo::kReceivablesTranHeaders ? FileNo::kReceivablesTranLines
                                                          : FileNo::kPayablesTranLines),
        openInvoicesFile(file == FileNo::kReceivablesTranHeaders ? FileNo::kReceivablesOpenInvoices
                                                                 : FileNo::kPayablesOpenInvoices),
        journal(file == FileNo::kReceivablesTranHeaders ? "AR" : "AP"),
        headers(headersFile, OpenMode::kExclusive),
        lines(linesFile, OpenMode::kExclusive),
        openItems(openInvoicesFile) {}

  Status Open() {
    if (const Status opened = FileOpenList(headers, lines, openItems.lines);
        opened != Status::kOk) {
      return opened;
    }
    // The interface account is what the renumbering goes by.
    const auto accounts = SettingsRead<TagInterface>();
    if (!accounts || !openItems.header.Init()) return Status::kFileNotOpen;
    interfaceAccount = accounts
                           ->accounts[headersFile == FileNo::kReceivablesTranHeaders
                                          ? InterfaceAccount::kReceivables
                                          : InterfaceAccount::kPayables]
                           .str();
    return Status::kOk;
  }
  bool Deleted(const Header& header) const { return IsDeletedReference(header.reference); }
  std::string Number(const Header& header) const { return header.number.str(); }
  std::string LineNumber(const Line& line) const { return line.entry.str(); }
  bool SameTransaction(const Line& one, const Line& other) const {
    return one.entry == other.entry;
  }
  std::string TransactionOf(const Header& header) const { return header.number.str(); }
  std::string TransactionOf(const Line& line) const { return line.entry.str(); }
  KeyValue HeaderKey(const Header& header) const { return {header.number}; }
  KeyValue TransactionKey(const Line& line) const { return {line.journal, line.entry}; }
  Result<Line> FirstLine(const Header& header) {
    return TranRecPayReadFirstLine(lines, linesFile, header.number);
  }
  Result<Header> HeaderOf(const Line& line) { return TranRecPayRead(headers, line.entry); }
  TagPostError DeleteLines(const Line& line) {
    Header header;
    header.number = line.entry;
    return TranRecPayDeleteLines(lines, linesFile, header);
  }
  TagPostError RemoveOpenItems(const Header& header) {
    if (!IsUnposted(header.posted)) return {};
    return TranRecPayRemoveOpenInvoice(openItems.ledger(), openInvoicesFile, header);
  }
  // From the last line back: the line on the interface account becomes line 0, the others are
  // numbered on from just above the last, and the walk ends at line 0, which sorts first.
  TagPostError Renumber(const Header& header) {
    std::vector<Position> places;
    auto walk = lines.Matching({journal, header.number});
    for (const Line& line : walk) {
      static_cast<void>(line);
      places.push_back(lines.position());
    }
    if (walk.failed()) return walk.outcome();
    int counter = 0;
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
      auto line = lines.At(*place);
      if (!line) return Outcome(line.error());
      if (counter == 0) counter = line->line + 5;
      const bool onInterface = line->account == interfaceAccount;
      line->line = static_cast<int16_t>(onInterface ? 0 : counter--);
      if (const Outcome updated = lines.Update(*line); !updated) return updated;
      if (onInterface) break;
    }
    return {};
  }
  std::string HeaderLog(const Header& header) const {
    return LogText(Lines::kVerifyReceivablesLog, 0, header.number.view());
  }
  std::string LinesLog(const Line& line) const {
    return LogText(Lines::kVerifyReceivablesLog, 1, line.entry.view());
  }

  FileNo headersFile, linesFile, openInvoicesFile;
  std::string_view journal;
  DataFile<Header> headers;
  DataFile<Line> lines;
  OpenItems openItems;
  std::string interfaceAccount;
};

// Invoices and returns, purchase orders, or merchandise received and returns.
struct Documents : LedgerDefaults {
  using Header = TagDocHdr;
  using Line = TagDocLine;

  static FileNo LinesOf(FileNo file) {
    if (file == FileNo::kBillingHeaders) return FileNo::kBillingLines;
    if (file == FileNo::kPurchaseOrderHeaders) return FileNo::kPurchaseOrderLines;
    return FileNo::kPurchasingLines;
  }
  explicit Documents(FileNo file)
      : headersFile(file),
        linesFile(LinesOf(file)),
        openInvoicesFile(file == FileNo::kBillingHeaders ? FileNo::kReceivablesOpenInvoices
                                                         : FileNo::kPayablesOpenInvoices),
        headers(headersFile, OpenMode::kExclusive),
        lines(linesFile, OpenMode::kExclusive),
        openItems(openInvoicesFile) {}

  Status Open() {
    if (const Status opened = FileOpenList(headers, lines, openItems.lines, products);
        opened != Status::kOk) {
      return opened;
    }
    return openItems.header.Init() ? Status::kOk : Status::kFileNotOpen;
  }
  bool Deleted(const Header& header) const { return bool(header.deleted); }
  std::string Number(const Header& header) const { return header.key.number.str(); }
  std::string LineNumber(const Line& line) const { return line.key.number.str(); }
  static constexpr bool kMendsLines = true;
  bool SameTransaction(const Line& one, const Line& other) const { return one.key == other.key; }
  std::string TransactionOf(const Header& header) const { return KeyText(header.key); }
  std::string TransactionOf(const Line& line) const { return KeyText(line.key); }
  static std::string KeyText(const TagDocKey& key) {
    return fmt::format("{}{}\t{}", static_cast<char>(key.docClass), key.number.view(),
                       *key.sequence);
  }
  KeyValue HeaderKey(const Header& header) const {
    return {header.key.docClass, header.key.number, header.key.sequence};
  }
  KeyValue TransactionKey(const Line& line) const {
    return {line.key.docClass, line.key.number, line.key.sequence};
  }
  Result<Line> FirstLine(const Header& header) { return TranBiPoReadFirstLine(lines, header.key); }
  Result<Header> HeaderOf(const Line& line) { return TranBiPoRead(headers, headersFile, line.key); }
  TagPostError DeleteLines(const Line& line) {
    // Without a callback the date is not used.
    return TranBiPoDeleteLines(lines, products, linesFile, line.key, Date());
  }
  TagPostError RemoveOpenItems(const Header& header) {
    if (!IsUnposted(header.posted)) return {};
    return TranBiPoRemoveOpenInvoices(openItems.ledger(), openInvoicesFile, header);
  }
  // A line takes the customer or vendor of its document.
  Outcome Mend(Line& line, const Header& header) {
    if (line.party == header.party) return {};
    line.party = header.party;
    return lines.Update(line);
  }
  std::string HeaderLog(const Header& header) const {
    return LogText(Lines::kVerifyDocumentLog, 0, header.key.number.view());
  }
  std::string LinesLog(const Line& line) const {
    return LogText(Lines::kVerifyDocumentLog, 1, line.key.number.view());
  }

  FileNo headersFile, linesFile, openInvoicesFile;
  DataFile<Header> headers;
  DataFile<Line> lines;
  OpenItems openItems;
  DataFile<TagProduct> products{FileNo::kProducts};
};

template <class Ledger>
Status Verify(Ledger& ledger, UtilityRun& run) {
  if (const Status opened = ledger.Open(); opened != Status::kOk) return opened;
  // The user is told that the log lists what was mended, so it is shown even when nothing was.
  MsgLogOpen();
  MsgLogPageHeading();
  return VerifyPasses<Ledger>(ledger, run).Run();
}

Status VerifyLedger(UtilityRun& run) {
  GeneralLedger ledger;
  return Verify(ledger, run);
}

Status VerifyAssembly(UtilityRun& run) {
  Assemblies ledger;
  return Verify(ledger, run);
}

Status VerifyCash(UtilityRun& run) {
  Cash ledger;
  return Verify(ledger, run);
}

Status VerifyRecPay(FileNo headers, UtilityRun& run) {
  RecPay ledger(headers);
  return Verify(ledger, run);
}

Status VerifyDocuments(FileNo headers, UtilityRun& run) {
  Documents ledger(headers);
  return Verify(ledger, run);
}

}  // namespace

std::span<const FileNo> VerifyFiles() { return kVerifyOrder; }

bool VerifyFileAllowed(FileNo file, Explain explain) {
  if (std::ranges::count(kVerifyOrder, file) > 0) return true;
  if (explain == Explain::kYes) {
    MsgShow(std::ranges::count(kLineFiles, file) > 0 ? Msg::kVerifyHeaderFile
                                                     : Msg::kUtilityFileNotAllowed);
  }
  return false;
}

Status VerifyFile(FileNo file, UtilityRun& run) {
  switch (file) {
    case FileNo::kGLTranHeaders: return VerifyLedger(run);
    case FileNo::kAssemblyTranHeaders: return VerifyAssembly(run);
    case FileNo::kCashTranHeaders: return VerifyCash(run);
    case FileNo::kReceivablesTranHeaders:
    case FileNo::kPayablesTranHeaders: return VerifyRecPay(file, run);
    case FileNo::kBillingHeaders:
    case FileNo::kPurchaseOrderHeaders:
    case FileNo::kPurchasingHeaders: return VerifyDocuments(file, run);
    case FileNo::kReceivablesOpenInvoices:
    case FileNo::kPayablesOpenInvoices: return OpenInvRebuild(file, run);
    default: VerifyFileAllowed(file); return Status::kInvalidOperation;
  }
}

Status VerifyAllFiles(UtilityRun& run) {
  for (const FileNo file : kVerifyOrder) {
    const Status result = VerifyFile(file, run);
    if (result != Status::kOk && !IsMissing(result)) return result;
    if (run.stopped()) return result;
  }
  return Status::kOk;
}
