#include "menus/file/utilities/verify.h"

#include <algorithm>

#include "base/include/messages.h"
#include "menus/file/utilities/open_invoice_verify.h"
#include "menus/file/utilities/subledger_verify.h"
#include "menus/file/utilities/verify_passes.h"
#include "messages/utilities.h"

namespace {

using namespace verify;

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
