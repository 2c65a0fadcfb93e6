#include "menus/transactions/assembly/assembly_entry_rules.h"

#include <algorithm>
#include <cmath>

#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/product_services.h"
#include "base/include/records/document.h"
#include "base/include/records/physical_count.h"
#include "base/include/users.h"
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

// What the transaction as stored holds of a product: the units its stored lines take from stock,
// or for taking apart the built units.
double StoredCommitment(const AsmEntry& entry, std::string_view product) {
  if (!entry.stored) return 0;
  double units = 0;
  if (entry.stored->kind == AssemblyKind::kDisassemble) {
    if (entry.stored->product == product) {
      units += entry.stored->purchaseFraction * entry.stored->quantity;
    }
    return units;
  }
  for (const TagAsmTranLine& line : entry.storedLines) {
    if (line.component == product) units += line.available - line.newOnHand;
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
  const auto add = [&codes](const TagAsmTranLine& line) {
    const std::string code = line.component.str();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  };
  for (const AsmEntryLine& line : entry.lines) add(line.line);
  for (const TagAsmTranLine& line : entry.storedLines) add(line);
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

// The stored lines go, whichever place their components now have in the list, or none.
Outcome DeleteStoredLines(AssemblyBooks& books, const AsmEntry& entry) {
  for (const TagAsmTranLine& line : entry.storedLines) {
    const auto stored = books.lines.Find({line.number, *line.line});
    if (stored.missing()) continue;
    if (!stored) return stored;
    if (Outcome removed = books.lines.Delete(); !removed) return removed;
  }
  return {};
}

Result<std::vector<TagAsmTranLine>> ReadStoredLines(AssemblyBooks& books, std::string_view number) {
  std::vector<TagAsmTranLine> lines;
  auto walk = books.lines.Matching(number);
  for (const TagAsmTranLine& line : walk) lines.push_back(line);
  if (walk.failed()) return walk.error();
  return lines;
}

// The stored line of the component, each stored line going to one line of the list at most.
std::optional<TagAsmTranLine> TakeStoredLine(std::vector<TagAsmTranLine>& unmatched,
                                             std::string_view component) {
  const auto found = std::ranges::find(
      unmatched, component, [](const TagAsmTranLine& line) { return line.component.view(); });
  if (found == unmatched.end()) return std::nullopt;
  const TagAsmTranLine line = *found;
  unmatched.erase(found);
  return line;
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

// A stored transaction as it stands on file now: another station may have saved it again since it
// was opened here, and a save or a deletion replaces what that station left, or refuses. The
// refusal waits for the user, so the other stations are let go first.
bool TakeStoredAsItStands(AssemblyBooks& books, AsmEntry& entry, RecMgrTransaction& transaction) {
  if (!entry.stored) return true;
  const auto refuse = [&transaction](MessageId why) {
    transaction.Rollback();
    return Decline(why);
  };
  const auto header = books.headers.Find(entry.header.number);
  if (!header) return Failed(header);
  if (header->reference == kDeletedReference) return refuse(Msg::kTransactionDeleted);
  if (header->posted) return refuse(Msg::kPostedCannotChange);
  auto lines = ReadStoredLines(books, entry.header.number);
  if (!lines) {
    MsgFileError(lines.error());
    return false;
  }
  entry.stored = *header;
  entry.storedLines = std::move(*lines);
  return true;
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
  const auto lines = ReadStoredLines(books, number);
  if (!lines) {
    MsgFileError(lines.error());
    return std::nullopt;
  }
  AsmEntry entry;
  entry.header = *header;
  entry.stored = *header;
  entry.storedLines = *lines;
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
  const bool stocked = product->Tracking() == InventoryTracking::kNormal ||
                       product->Tracking() == InventoryTracking::kNegative;
  if (!stocked) return Nothing<TagProduct>(Msg::kProductMustBeStocked);
  if (!product->hasComponents) return Nothing<TagProduct>(Msg::kNoComponentList);
  if (!UserMayMoveStockOf(*product)) return std::nullopt;
  return *product;
}

std::optional<double> AsmEntryDisassemblyLimit(const AsmEntry& entry, const TagProduct& product) {
  if (product.Tracking() != InventoryTracking::kNormal || product.purchaseFraction <= 0) {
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
  entry.lines.clear();
  std::vector<TagAsmTranLine> unmatched = entry.storedLines;
  bool any = false;
  auto walk = books.components.Matching(entry.header.product);
  for (const TagAssemblyComponent& part : walk) {
    any = true;
    auto component = AsmReadComponent(books, part.component);
    if (!component) {
      // The components read so far are held no longer than the lines that they were read for.
      books.products.Unlock();
      return false;
    }

    AsmEntryLine line;
    line.isService = std::holds_alternative<TagService>(*component);
    line.stored = TakeStoredLine(unmatched, part.component.view());
    if (auto* product = std::get_if<TagProduct>(&*component)) {
      // What this transaction holds already is there for it.
      product->committed -= StoredCommitment(entry, product->code);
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
  if (!TakeStoredAsItStands(books, entry, transaction)) return false;
  if (Outcome removed = DeleteStoredLines(books, entry); !removed) return Failed(removed);
  entry.header.totalCost = 0;
  for (AsmEntryLine& line : entry.lines) {
    line.line.number = entry.header.number;
    line.line.kind = entry.header.kind;
    if (Outcome written = books.lines.Insert(line.line); !written) return Failed(written);
    entry.header.totalCost = ZqFxNumRound(entry.header.totalCost + line.line.cost);
  }
  if (Outcome moved = MoveCommitments(books, entry, false); !moved) return Failed(moved);
  entry.header.journalDate = Date();
  entry.header.posted = false;
  entry.header.deleted = false;
  if (Outcome written = WriteHeader(books, entry, entry.header); !written) return Failed(written);
  transaction.Commit();
  entry.stored = entry.header;
  entry.storedLines.clear();
  for (AsmEntryLine& line : entry.lines) {
    line.stored = line.line;
    entry.storedLines.push_back(line.line);
  }
  return true;
}

bool AsmEntryDelete(AssemblyBooks& books, AsmEntry& entry) {
  RecMgrTransaction transaction;
  if (!TakeStoredAsItStands(books, entry, transaction)) return false;
  if (Outcome removed = DeleteStoredLines(books, entry); !removed) return Failed(removed);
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
  entry.storedLines.clear();
  return true;
}
