#include "menus/file/utilities/open_invoice_verify.h"

#include <fmt/core.h>

#include <string>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/terms.h"
#include "keys/cash.h"
#include "keys/open_invoices.h"
#include "menus/file/utilities/file_status.h"
#include "messages/utilities.h"
#include "platform/values/numbers.h"

namespace {

// The lines of the log's texts, from 0.
enum LogLine : size_t {
  kMissing,
  kSource,
  kInvoice,
  kCashPayment,
  kCashReceipt,
  kOtherCash,
  kReceivablesEntry,
  kPayablesEntry,
  kBillingDocument,
  kPurchasingDocument,
};

bool IsUnposted(YesNo posted) {
  return posted.letter == 'N' || posted.letter == 'n' || posted.letter == 0;
}

struct Ledger {
  explicit Ledger(FileNo file)
      : lines(file),
        headers(ZqOIHeader::GetHdrFileId(file)),
        receivables(file == FileNo::kReceivablesOpenInvoices) {}

  FileNo documents() const {
    return receivables ? FileNo::kBillingHeaders : FileNo::kPurchasingHeaders;
  }
  FileNo entries() const {
    return receivables ? FileNo::kReceivablesTranHeaders : FileNo::kPayablesTranHeaders;
  }

  FileNo lines;
  FileNo headers;
  bool receivables;
};

TagOpenInvoice FromEntry(const TagARAPTranHdr& header) {
  TagOpenInvoice line{.type = header.type, .status = OpenInvoiceStatus::kFromLedgerEntry};
  line.precedenceClass = header.type == OpenInvoiceType::kCreditMemo  ? PrecedenceClass::kCreditMemo
                         : header.type == OpenInvoiceType::kDebitMemo ? PrecedenceClass::kDebitMemo
                                                                      : PrecedenceClass::kInvoice;
  line.code = header.code;
  line.invoice = header.invoice;
  line.salesperson = header.salesperson;
  line.reference = header.reference;
  line.dueDate = header.dueDate;
  line.discountDate = header.discountDate;
  line.date = header.invoiceDate;
  line.discountPercent = header.discountPercent;
  line.amount = header.amount;
  line.discountAvailable = header.discountAvailable;
  line.source = OpenInvoiceSource::kLedgerEntry;
  line.sourceNumber = header.number;
  return line;
}

// Both files are built anew beside the old ones, which they replace only when all went well.
class Rebuild {
 public:
  Rebuild(FileNo file, UtilityRun& run) : ledger_(file), run_(run) {}

  Status Run() {
    // First, since it may put in the files of a rebuild that was cut short.
    if (const Outcome begun = replacement_.Begin(); !begun) {
      MsgFileError(begun.error());
      return begun.status();
    }
    if (const Status opened =
            FileOpenList(oldLines_, entries_, documents_, cashHeaders_, cashLines_, terms_);
        opened != Status::kOk) {
      return Drop(opened);
    }
    if (const Status created = CreateNewFiles(); created != Status::kOk) return Drop(created);
    MsgLogOpen();
    MsgLogPageHeading();
    Status result = Entries();
    if (result == Status::kOk) result = Documents();
    if (result == Status::kOk) result = Cash();
    if (result == Status::kOk) result = CarriedOver();
    if (result == Status::kOk) result = Headers();
    if (result != Status::kOk) return Drop(result);
    return Replace();
  }

 private:
  std::string NewPath(FileNo file) const { return FileReplacement::NewPath(FileGetPath(file)); }

  Status CreateNewFiles() {
    for (const FileNo file : {ledger_.lines, ledger_.headers}) {
      if (const Status created = FileCreate(file, {}, "NEW"); created != Status::kOk)
        return created;
    }
    for (const auto& [opened, file] :
         {std::pair{newLines_.Open(NewPath(ledger_.lines), OpenMode::kAccelerated), ledger_.lines},
          std::pair{newHeaders_.Open(NewPath(ledger_.headers), OpenMode::kAccelerated),
                    ledger_.headers}}) {
      static_cast<void>(file);
      if (!Succeeded(opened)) return opened.status();
    }
    return Status::kOk;
  }

  // The new files go; the old ones stay as they were.
  Status Drop(Status result) {
    newLines_.Close();
    newHeaders_.Close();
    replacement_.Abandon();
    return result;
  }

  Status Failed(const Outcome& outcome) {
    MsgDbErrorDialog(kButtonContinue, Logged::kYes, outcome.error());
    return outcome.status();
  }

  std::string Text(size_t line) const {
    return line < texts_.size() ? texts_[line] : std::string();
  }

  // The open invoice that the old file holds for the source, else the one made from it.
  Status OpenInvRebuildInsert(int32_t id, TagOpenInvoice rebuilt, std::string_view kind,
                              std::string_view number) {
    run_.status().SetLine(1, number);
    run_.UtilityCheckBreak();
    const auto old = OpenInvFind(oldLines_, id);
    if (old.failed()) return Failed(old);
    TagOpenInvoice line = rebuilt;
    if (old) {
      line = *old;
    } else {
      line.lineId = id;
      run_.Log(Text(kMissing));
      run_.Log(fmt::format(fmt::runtime(Text(kSource)), kind, number));
      run_.Log(fmt::format(fmt::runtime(Text(kInvoice)), line.code.view(), line.invoice.view()));
    }
    line.precedence = ZqOIHeader::GetPrecedence(ledger_.lines, line.precedenceClass);
    if (const Outcome inserted = newLines_.Insert(line); !inserted) return Failed(inserted);
    return Status::kOk;
  }

  Status Entries() {
    run_.status().SetLines({FileStatusDescription(ledger_.entries()), ""});
    const std::string kind = Text(ledger_.receivables ? kReceivablesEntry : kPayablesEntry);
    auto walk = entries_.All();
    for (const TagARAPTranHdr& header : walk) {
      if (header.reference == kDeletedReference || !IsUnposted(header.posted)) continue;
      if (header.openInvoiceId == 0) continue;
      const Status inserted =
          OpenInvRebuildInsert(header.openInvoiceId, FromEntry(header), kind, header.number);
      if (inserted != Status::kOk) return inserted;
    }
    return walk.failed() ? Failed(walk.outcome()) : Status::kOk;
  }

  // Widened as saving widens it: the percent that was typed, not its nearest float.
  double DiscountPercent(const TagDocHdr& header) {
    if (header.termsCode.blank()) return 0;
    const auto terms = terms_.Find(header.termsCode);
    return terms ? WidenFloat(terms->discountPercent) : 0;
  }

  Status Documents() {
    run_.status().SetLines({FileStatusDescription(ledger_.documents()), ""});
    const std::string kind = Text(ledger_.receivables ? kBillingDocument : kPurchasingDocument);
    auto walk = documents_.All();
    for (const TagDocHdr& header : walk) {
      if (header.key.docClass == DocClass::kOrder || header.deleted || header.posted) continue;
      const bool isInvoice = header.key.docClass == DocClass::kInvoice;
      const DocKind docKind =
          ledger_.receivables
              ? (isInvoice ? DocKind::kInvoice : DocKind::kSalesReturn)
              : (isInvoice ? DocKind::kMerchandiseReceived : DocKind::kPurchaseReturn);
      if (header.openInvoiceId != 0) {
        // As saving the document writes it, from the same rule.
        const auto owes = DocFillOpenInvoice(docKind, header, DiscountPercent(header));
        if (const Status inserted =
                OpenInvRebuildInsert(header.openInvoiceId, owes, kind, header.key.number);
            inserted != Status::kOk) {
          return inserted;
        }
      }
      if (header.paymentOpenInvoiceId != 0) {
        if (const Status inserted =
                OpenInvRebuildInsert(header.paymentOpenInvoiceId, DocFillPayment(docKind, header),
                                     kind, header.key.number);
            inserted != Status::kOk) {
          return inserted;
        }
      }
    }
    return walk.failed() ? Failed(walk.outcome()) : Status::kOk;
  }

  Status Cash() {
    run_.status().SetLines({FileStatusDescription(FileNo::kCashTranLines), ""});
    const CashApplication application =
        ledger_.receivables ? CashApplication::kReceivables : CashApplication::kPayables;
    auto walk = cashHeaders_.All();
    for (const TagCashTranHdr& header : walk) {
      if (header.reference == kDeletedReference || header.posted) continue;
      if (header.application != application) continue;
      const std::string kind = Text(header.type == CashType::kPayment   ? kCashPayment
                                    : header.type == CashType::kReceipt ? kCashReceipt
                                                                        : kOtherCash);
      auto lines = cashLines_.Matching({header.journal, header.number});
      for (const TagCashTranLine& line : lines) {
        if (line.openInvoiceId == 0) continue;
        const Status inserted = OpenInvRebuildInsert(
            line.openInvoiceId, OpenInvFillCash(header, line), kind, header.number);
        if (inserted != Status::kOk) return inserted;
      }
      if (lines.failed()) return Failed(lines.outcome());
    }
    return walk.failed() ? Failed(walk.outcome()) : Status::kOk;
  }

  // Those that depend on no source any more: posted, balances forward and converted orders.
  Status CarriedOver() {
    run_.status().SetLines({FileStatusDescription(ledger_.lines), ""});
    auto walk = oldLines_.All();
    for (TagOpenInvoice line : walk) {
      run_.UtilityCheckBreak();
      using enum OpenInvoiceStatus;
      if (line.status != kPosted && line.status != kBalanceForward && line.status != kOrder) {
        continue;
      }
      line.precedence = ZqOIHeader::GetPrecedence(ledger_.lines, line.precedenceClass);
      if (const Outcome inserted = newLines_.Insert(line); !inserted) return Failed(inserted);
    }
    return walk.failed() ? Failed(walk.outcome()) : Status::kOk;
  }

  Status Headers() {
    ZqOIHeader header(ledger_.lines, newHeaders_, newLines_);
    if (!header.Init() || !header.CompressFromExistingDtl()) return header.GetResultError();
    return Status::kOk;
  }

  // Both files take the place of the old ones, or neither does, even when the program stops
  // halfway.
  Status Replace() {
    FileCloseList(oldLines_, entries_, documents_, cashHeaders_, cashLines_, terms_);
    newLines_.Close();
    newHeaders_.Close();
    if (const Outcome replaced = replacement_.Commit(); !replaced) {
      MsgFileErrorPath(replaced.status(), Operation::kCreate, replaced.error().path);
      return replaced.status();
    }
    return Status::kOk;
  }

  Ledger ledger_;
  UtilityRun& run_;
  FileReplacement replacement_{{FileGetPath(ledger_.lines), FileGetPath(ledger_.headers)}};
  std::vector<std::string> texts_ = ZqFxMsgLoadLines(Lines::kRebuildOpenInvoiceLog);
  DataFile<TagOpenInvoice> oldLines_{ledger_.lines, OpenMode::kExclusive};
  DataFile<TagARAPTranHdr> entries_{ledger_.entries(), OpenMode::kExclusive};
  DataFile<TagDocHdr> documents_{ledger_.documents(), OpenMode::kExclusive};
  DataFile<TagCashTranHdr> cashHeaders_{FileNo::kCashTranHeaders, OpenMode::kExclusive};
  DataFile<TagCashTranLine> cashLines_{FileNo::kCashTranLines, OpenMode::kExclusive};
  DataFile<TagTerms> terms_{FileNo::kTerms};
  RecordFile<TagOpenInvoice> newLines_;
  RecordFile<TagOpenInvoiceHdr> newHeaders_;
};

}  // namespace

Status OpenInvRebuild(FileNo file, UtilityRun& run) {
  run.status().SetLines({FileStatusDescription(file), ""});
  return Rebuild(file, run).Run();
}
