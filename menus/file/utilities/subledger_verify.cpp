#include "menus/file/utilities/subledger_verify.h"

#include <vector>

#include "base/include/records/interface_accounts.h"
#include "base/include/settings.h"
#include "menus/file/utilities/verify_passes.h"
#include "messages/utilities.h"

namespace {

using namespace verify;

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

}  // namespace

Status VerifyRecPay(FileNo headers, UtilityRun& run) {
  RecPay ledger(headers);
  return Verify(ledger, run);
}

Status VerifyDocuments(FileNo headers, UtilityRun& run) {
  Documents ledger(headers);
  return Verify(ledger, run);
}
