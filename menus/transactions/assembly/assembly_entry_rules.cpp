#include "menus/transactions/assembly/assembly_entry_rules.h"

#include <cmath>

#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/product_services.h"
#include "base/include/records/document.h"
#include "base/include/records/physical_count.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "platform/values/numbers.h"

namespace {

bool Decline(MessageId message) {
  MsgShow(message);
  return false;
}
template <class T>
std::optional<T> Nothing(MessageId message) {
  MsgShow(message);
  return std::nullopt;
}

bool HasUnpostedDocument(FileNo file) {
  DataFile<TagDocHdr> headers{file};
  if (!Succeeded(headers.Open())) return true;
  auto walk = headers.All();
  for (const TagDocHdr& header : walk) {
    if (!header.deleted && header.key.docClass != DocClass::kOrder && !header.posted) return true;
  }
  return !Succeeded(walk.outcome());
}

// What the transaction as stored holds of a product: the units its lines take from stock, or
// for taking apart the built units.
double StoredCommitment(const AsmEntry& entry, std::string_view product) {
  if (!entry.stored) return 0;
  double units = 0;
  if (entry.stored->kind == AssemblyKind::kDisassemble) {
    if (entry.stored->product == product) {
      units += entry.stored->purchaseFraction * entry.stored->quantity;
    }
    return units;
  }
  for (const AsmEntryLine& line : entry.lines) {
    if (line.stored && line.stored->component == product) {
      units += line.stored->available - line.stored->newOnHand;
    }
  }
  return units;
}

// What the transaction commits once it is saved as it is now.
double NewCommitment(const AsmEntry& entry, std::string_view product) {
  if (entry.header.kind == AssemblyKind::kDisassemble) {
    return entry.header.product == product ? entry.header.purchaseFraction * entry.header.quantity
                                           : 0;
  }
  double units = 0;
  for (const AsmEntryLine& line : entry.lines) {
    if (!line.isService && line.line.component == product) {
      units += line.line.available - line.line.newOnHand;
    }
  }
  return units;
}

// Every product whose commitment the save or the deletion may change, once each.
std::vector<std::string> Products(const AsmEntry& entry) {
  std::vector<std::string> codes{entry.header.product.str()};
  for (const AsmEntryLine& line : entry.lines) {
    for (const auto* record : {&line.line, line.stored ? &*line.stored : nullptr}) {
      if (!record) continue;
      const std::string code = record->component.str();
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
  }
  return codes;
}

Outcome MoveCommitments(AssemblyBooks& books, const AsmEntry& entry, bool deleting) {
  for (const std::string& code : Products(entry)) {
    const double change =
        (deleting ? 0 : NewCommitment(entry, code)) - StoredCommitment(entry, code);
    if (ZqFxNumIsZero(change, kCostDecimals)) continue;
    if (Outcome moved = AsmCommit(books, code, change); !moved) return moved;
  }
  return {};
}

Outcome WriteLine(AssemblyBooks& books, const AsmEntryLine& line) {
  const TagAsmTranLine& record = line.line;
  if (!line.stored) return books.lines.Insert(record);
  const auto stored = books.lines.Find({record.number, *record.line});
  if (stored.missing()) return books.lines.Insert(record);
  if (!stored) return stored;
  return books.lines.Update(record);
}

// A new transaction's number is its own, even if another station has stored it meanwhile.
Outcome WriteHeader(AssemblyBooks& books, const AsmEntry& entry, const TagAsmTranHdr& header) {
  if (!entry.stored) return books.headers.Insert(header);
  const auto stored = books.headers.Find(header.number);
  if (!stored) return stored;
  return books.headers.Update(header);
}

bool Failed(const Outcome& outcome) {
  if (!outcome) MsgFileError(outcome.error());
  return false;
}

}  // namespace

bool AsmEntryAllowed() {
  DataFile<TagPhysicalCount> counts{FileNo::kPhysicalCounts};
  if (!Succeeded(counts.Open())) return false;
  const auto first = counts.First();
  if (first) return Decline(Msg::kCountsBlockAssembly);
  if (first.failed()) return Failed(first);
  for (const FileNo file : {FileNo::kPurchasingHeaders, FileNo::kBillingHeaders}) {
    if (HasUnpostedDocument(file)) return Decline(Msg::kDocumentsBlockAssembly);
  }
  return true;
}

AsmEntry AsmEntryStart(Date date) {
  AsmEntry entry;
  TagAsmTranHdr& header = entry.header;
  if (const auto number = AsmNextNumber(Numbering::kLook)) {
    header.number = *number;
  }
  header.date = date;
  header.periodStamp = PeriodStampOfDate(date);
  header.posted = false;
  header.deleted = false;
  header.kind = AssemblyKind::kAssemble;
  return entry;
}

std::optional<AsmEntry> AsmEntryOpen(AssemblyBooks& books, std::string_view number) {
  const auto header = books.headers.Find(number);
  if (header.missing()) return Nothing<AsmEntry>(Msg::kDocumentNotFound);
  if (!header) {
    MsgFileError(header.error());
    return std::nullopt;
  }
  if (header->reference == kDeletedReference) return Nothing<AsmEntry>(Msg::kTransactionDeleted);
  if (header->posted) return Nothing<AsmEntry>(Msg::kPostedCannotChange);
  AsmEntry entry;
  entry.header = *header;
  entry.stored = *header;
  return entry;
}

std::optional<TagProduct> AsmEntryCheckProduct(AssemblyBooks& books, std::string_view code) {
  if (code.empty()) return Nothing<TagProduct>(Msg::kProductIsBlank);
  const auto product = books.products.Find(code);
  if (product.missing()) return Nothing<TagProduct>(Msg::kProductNotFound);
  if (!product) {
    MsgFileError(product.error());
    return std::nullopt;
  }
  const bool stocked = product->tracking == InventoryTracking::kNormal ||
                       product->tracking == InventoryTracking::kNegative;
  if (!stocked) return Nothing<TagProduct>(Msg::kProductMustBeStocked);
  if (!product->hasComponents) return Nothing<TagProduct>(Msg::kNoComponentList);
  return *product;
}

std::optional<double> AsmEntryDisassemblyLimit(const AsmEntry& entry, const TagProduct& product) {
  if (product.tracking != InventoryTracking::kNormal || product.purchaseFraction <= 0) {
    return std::nullopt;
  }
  const double available = std::max(0.0, product.onHand - product.committed);
  double limit = std::floor(available / product.purchaseFraction + 1e-9);
  if (entry.stored && entry.stored->kind == AssemblyKind::kDisassemble) {
    limit += entry.stored->quantity;
  }
  return limit;
}

bool AsmEntryBuildLines(AssemblyBooks& books, AsmEntry& entry, CostingMethod method) {
  if (!entry.stored) {
    const auto number = AsmNextNumber(Numbering::kTake, &books);
    if (!number) return false;  // the error box has said why
    entry.header.number = *number;
  }
  std::vector<AsmEntryLine> previous = std::move(entry.lines);
  entry.lines.clear();
  bool any = false;
  auto walk = books.components.Matching(entry.header.product);
  for (const TagAssemblyComponent& part : walk) {
    any = true;
    auto component = AsmReadComponent(books, part.component);
    if (!component) return false;

    AsmEntryLine line;
    line.isService = std::holds_alternative<TagService>(*component);
    if (entry.stored) {
      const auto stored = books.lines.Peek({entry.header.number, *part.line});
      if (stored) line.stored = *stored;
      if (stored.failed()) return Failed(stored);
    }
    if (auto* product = std::get_if<TagProduct>(&*component)) {
      // What this transaction holds already is there for it.
      product->committed -=
          StoredCommitment(AsmEntry{.stored = entry.stored, .lines = {line}}, product->code);
      line.unitCost = ProdUnitCost(*product, method);
    } else {
      line.unitCost = std::get<TagService>(*component).price;
    }
    const double needed = part.quantity * entry.header.quantity;
    line.line = AsmLineFor(*component, entry.header.kind, needed, method);
    line.line.line = part.line;
    if (line.stored && !line.isService) AsmEntrySetOverride(line, bool(line.stored->overridden));
    entry.lines.push_back(line);
  }
  books.products.Unlock();
  if (walk.failed()) return Failed(walk.outcome());
  if (!any) return Decline(Msg::kNoComponentRecords);
  return true;
}

void AsmEntrySetOverride(AsmEntryLine& line, bool accepted) {
  if (line.line.kind == AssemblyKind::kDisassemble || line.isService) return;
  line.line.overridden = accepted;
}

bool AsmEntrySave(AssemblyBooks& books, AsmEntry& entry) {
  RecMgrTransaction transaction;
  entry.header.totalCost = 0;
  for (AsmEntryLine& line : entry.lines) {
    line.line.number = entry.header.number;
    line.line.kind = entry.header.kind;
    if (Outcome written = WriteLine(books, line); !written) return Failed(written);
    entry.header.totalCost = ZqFxNumRound(entry.header.totalCost + line.line.cost);
  }
  if (Outcome moved = MoveCommitments(books, entry, false); !moved) return Failed(moved);
  entry.header.journalDate = Date();
  entry.header.posted = false;
  entry.header.deleted = false;
  if (Outcome written = WriteHeader(books, entry, entry.header); !written) return Failed(written);
  transaction.Commit();
  entry.stored = entry.header;
  for (AsmEntryLine& line : entry.lines) line.stored = line.line;
  return true;
}

bool AsmEntryDelete(AssemblyBooks& books, AsmEntry& entry) {
  RecMgrTransaction transaction;
  for (const AsmEntryLine& line : entry.lines) {
    if (!line.stored) continue;
    const auto stored = books.lines.Find({entry.header.number, *line.stored->line});
    if (stored.missing()) continue;
    if (!stored) return Failed(stored);
    if (Outcome removed = books.lines.Delete(); !removed) return Failed(removed);
  }
  if (Outcome moved = MoveCommitments(books, entry, true); !moved) return Failed(moved);
  TagAsmTranHdr deleted = entry.header;
  deleted.reference = kDeletedReference;
  deleted.deleted = true;
  deleted.journalDate = Date();
  deleted.posted = false;
  deleted.quantity = 0;
  deleted.totalCost = 0;
  if (Outcome written = WriteHeader(books, entry, deleted); !written) return Failed(written);
  transaction.Commit();
  entry.header = deleted;
  return true;
}
