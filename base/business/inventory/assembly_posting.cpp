#include "base/include/assembly_posting.h"

#include <algorithm>

#include "base/include/error_dialogs.h"
#include "base/include/ledger_posting.h"
#include "base/include/posting_reads.h"
#include "base/include/product_services.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/service.h"
#include "messages/posting_errors.h"
#include "platform/values/numbers.h"

namespace {

constexpr std::string_view kSummaryLineText = "Summary Assembly Post";

// Only these refuse a shortage; the entry screens write 'Y' or 'N'.
bool ShortageAllowed(const TagAsmTranLine& line) {
  const char letter = line.overridden.letter;
  return letter != 'N' && letter != 'n' && letter != 0;
}
bool RefusedShortage(const TagAsmTranLine& line) {
  return line.shortage > 0 && !ShortageAllowed(line);
}

int PartsPerMeasure(const TagProduct& product) {
  return std::max<int>(product.purchaseFraction, 1);
}

// The value of one measure of what is on hand.
double AverageCost(const TagProduct& product) {
  if (ZqFxNumIsZero(product.onHand, kCostDecimals)) return 0;
  return ZqFxNumDivide(product.valueOnHand, product.onHand / PartsPerMeasure(product));
}

// A dialog that could not be shown ends the run.
PostOutcome Problem(MessageId message, std::initializer_list<StatusValue> values) {
  const ErrorAnswer answer = MsgErrorDialog(message, kButtonContinue, Logged::kYes, values);
  return answer == ErrorAnswer::kContinue ? PostOutcome::kSkip : PostOutcome::kAbort;
}
PostOutcome Failure(const FileError& error) {
  MsgDbErrorDialog(kButtonContinue, Logged::kYes, error);
  return PostOutcome::kAbort;
}
// In the check a record that cannot be read holds back its transaction only.
PostOutcome Unreadable(const FileError& error) {
  const ErrorAnswer answer = MsgDbErrorDialog(kButtonContinue, Logged::kYes, error);
  return answer == ErrorAnswer::kContinue ? PostOutcome::kSkip : PostOutcome::kAbort;
}

PostOutcome CheckLine(const TagAsmTranLine& line, AccountFile& accounts,
                      RecordFile<TagProduct>& products, RecordFile<TagService>& services,
                      const TagInterface& interface, std::string_view number, bool& laborChecked) {
  const auto product = products.Peek(line.component);
  if (product.failed()) return Unreadable(product.error());
  if (product) {
    if (!RefusedShortage(line)) return PostOutcome::kContinue;
    return Problem(Msg::kPostAssemblyShortage, {line.component, number});
  }
  const auto service = services.Peek(line.component);
  if (service.failed()) return Unreadable(service.error());
  if (!service) return Problem(Msg::kPostAssemblyItemMissing, {line.component, number});
  if (laborChecked) return PostOutcome::kContinue;

  laborChecked = true;
  const auto& labor = interface.accounts[InterfaceAccount::kDirectLabor];
  const auto account = PostReadAccount(ParentCheck::kYes, accounts, labor);
  if (account.failed()) return Unreadable(account.error());
  if (!account) return Problem(Msg::kPostAssemblyAccountMissing, {account.text(), number});
  return PostOutcome::kContinue;
}

TagProdTran Movement(const TagAsmTranHdr& header, const TagProduct& product, double units,
                     double value) {
  TagProdTran movement;
  movement.product = product.code;
  movement.origin = ProdTranOrigin::kPosting;
  movement.periodStamp = header.periodStamp;
  movement.date = header.date;
  movement.kind = units < 0 ? ProdTranKind::kDecreaseQuantity : ProdTranKind::kIncreaseQuantity;
  movement.source = ProdTranSource::kAssembly;
  movement.status = ProdTranStatus::kAssembly;
  movement.document = header.number;
  movement.reference = header.reference;
  movement.quantity = units;
  movement.unitCost = ZqFxNumDivide(value, units) * PartsPerMeasure(product);
  movement.amount = value;
  movement.salesFraction = product.salesFraction;
  movement.purchaseFraction = product.purchaseFraction;
  movement.decimalQuantity = ProdTranDecimalQuantity(units, product.purchaseFraction);
  return movement;
}

Outcome WriteProduct(RecordFile<TagProduct>& products, const TagProduct& product,
                     TagProdTran movement) {
  if (Outcome updated = products.Update(product); !updated) return updated;
  if (ProdAddTranHistory(product, movement) != Status::kOk) {
    return products.ErrorOf(Status::kIoError, Operation::kInsert);
  }
  return {};
}

Outcome PostComponentProduct(AsmPosting posting, RecordFile<TagProduct>& products,
                             TagProduct product, const TagAsmTranLine& line,
                             const TagAsmTranHdr& header) {
  const double q = line.needed;
  const double v = line.cost;
  if (header.kind == AssemblyKind::kAssemble) {
    const double s = ShortageAllowed(line) ? *line.shortage : 0.0;
    product.onHand -= q - s;
    product.committed -= posting == AsmPosting::kImmediate ? q : q - s;
    product.valueOnHand = ZqFxNumRound(product.valueOnHand - v);
    return WriteProduct(products, product, Movement(header, product, -q, -v));
  }
  product.onHand += q;
  product.valueOnHand = ZqFxNumRound(product.valueOnHand + v);
  if (!ZqFxNumIsZero(product.onHand, kCostDecimals)) product.averageCost = AverageCost(product);
  return WriteProduct(products, product, Movement(header, product, q, v));
}

}  // namespace

PostOutcome AsmPostCheckComponents(RecordFile<TagAsmTranLine>& lines, AccountFile& accounts,
                                   RecordFile<TagProduct>& products,
                                   RecordFile<TagService>& services, const TagInterface& interface,
                                   std::string_view number) {
  bool laborChecked = false;
  bool anyLine = false;
  PostOutcome outcome = PostOutcome::kContinue;
  auto walk = lines.Matching(number);
  for (const TagAsmTranLine& line : walk) {
    anyLine = true;
    const PostOutcome ofLine =
        CheckLine(line, accounts, products, services, interface, number, laborChecked);
    if (ofLine == PostOutcome::kAbort) return ofLine;
    if (ofLine == PostOutcome::kSkip) outcome = ofLine;
  }
  if (walk.failed()) return Failure(walk.error());
  return anyLine ? outcome : PostOutcome::kSkip;
}

AsmComponentsPosted AsmPostComponents(AsmPosting posting, RecordFile<TagAsmTranLine>& lines,
                                      RecordFile<TagProduct>& products,
                                      RecordFile<TagService>& services,
                                      const TagAsmTranHdr& header) {
  AsmComponentsPosted posted{.outcome = PostOutcome::kSkip};
  const auto abort = [&](PostOutcome outcome) {
    posted.outcome = outcome == PostOutcome::kContinue ? outcome : PostOutcome::kAbort;
    return posted;
  };
  auto walk = lines.Matching(header.number);
  for (const TagAsmTranLine& line : walk) {
    posted.outcome = PostOutcome::kContinue;
    const auto product = products.Find(line.component);
    if (product.failed()) return abort(Failure(product.error()));
    if (product) {
      if (RefusedShortage(line)) {
        return abort(Problem(Msg::kPostAssemblyShortage, {line.component, header.number}));
      }
      const Outcome written = PostComponentProduct(posting, products, *product, line, header);
      if (!written) return abort(Failure(written.error()));
      continue;
    }
    const auto service = services.Peek(line.component);
    if (service.failed()) return abort(Failure(service.error()));
    if (!service) {
      return abort(Problem(Msg::kPostAssemblyItemMissing, {line.component, header.number}));
    }
    posted.labor += header.kind == AssemblyKind::kAssemble ? *line.cost : -*line.cost;
  }
  if (walk.failed()) return abort(Failure(walk.error()));
  posted.labor = ZqFxNumRound(posted.labor);
  return posted;
}

Outcome AsmPostBuiltProduct(RecordFile<TagProduct>& products, TagProduct product,
                            const TagAsmTranHdr& header) {
  const double units = PartsPerMeasure(product) * header.quantity;
  const double value = header.totalCost;
  if (header.kind == AssemblyKind::kAssemble) {
    product.onHand += units;
    product.valueOnHand = ZqFxNumRound(product.valueOnHand + value);
    product.averageCost = AverageCost(product);
    if (header.date >= product.lastPurchaseDate) {
      product.lastPurchasePrice = ZqFxNumDivide(value, header.quantity);
      product.lastPurchaseDate = header.date;
    }
    return WriteProduct(products, product, Movement(header, product, units, value));
  }
  product.onHand -= units;
  product.committed -= units;
  product.valueOnHand = ZqFxNumRound(product.valueOnHand - value);
  product.averageCost = AverageCost(product);
  return WriteProduct(products, product, Movement(header, product, -units, -value));
}

TagGLTranHdr AsmPostGLHeader(std::string_view description, Date date) {
  return PostGLHeader(kAssemblyJournal, description, date);
}

TagGLTranLine AsmPostGLLine(Side side, std::string_view account, double amount,
                            const TagGLTranHdr& header) {
  TagGLTranLine line;
  line.journal = header.journal;
  line.entry = header.entry;
  line.account = account;
  line.description = kSummaryLineText;
  line.side = side;
  line.date = header.date;
  line.amount = amount;
  return line;
}

TagPostError AsmPostSummaryLines(RecordFile<TagGLTranLine>& lines, double labor,
                                 double componentCost, const TagInterface& interface,
                                 const TagGLTranHdr& header) {
  LineCounters counters{.debit = 1, .credit = 1000};
  const auto& inventory = interface.accounts[InterfaceAccount::kInventory];
  const auto add = [&](Side side, std::string_view account, double amount) {
    return PostAddGLLine(LineMode::kDetail, lines, counters,
                         AsmPostGLLine(side, account, amount, header));
  };
  TagPostError error = add(Side::kDebit, inventory, ZqFxNumRound(labor + componentCost));
  if (error && !ZqFxNumIsZero(labor)) {
    error = add(Side::kCredit, interface.accounts[InterfaceAccount::kDirectLabor], labor);
  }
  if (error) error = add(Side::kCredit, inventory, componentCost);
  if (!error) MsgDbErrorDialog(kButtonContinue, Logged::kYes, error.error());
  return error;
}
