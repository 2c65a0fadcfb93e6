#include "menus/transactions/assembly/assembly_build.h"

#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "keys/inventory.h"
#include "messages/assembly.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "platform/values/numbers.h"

namespace {

Outcome UpdateHeader(AssemblyBooks& books, const TagAsmTranHdr& header) {
  const auto stored = books.headers.Find(header.number);
  if (!stored) return stored;
  return books.headers.Update(header);
}

// The line and its commitment, with the header's total.
Outcome InsertLine(AssemblyBooks& books, FlyAssembly& assembly, TagAsmTranLine line) {
  line.number = assembly.header.number;
  line.line = assembly.nextLine;
  if (Outcome committed = AsmCommit(books, line.component, line.needed); !committed) {
    return committed;
  }
  if (Outcome inserted = books.lines.Insert(line); !inserted) return inserted;
  assembly.rows.push_back(books.lines.position());
  ++assembly.nextLine;
  assembly.header.totalCost = ZqFxNumRound(assembly.header.totalCost + line.cost);
  return UpdateHeader(books, assembly.header);
}

// Shows the failure, and gives the screen's copy back as it was.
bool Failed(const Outcome& outcome, FlyAssembly& assembly, const FlyAssembly& before) {
  if (outcome.failed()) MsgFileError(outcome.error());
  assembly = before;
  return false;
}

}  // namespace

Outcome AsmCommit(AssemblyBooks& books, std::string_view component, double units) {
  auto product = books.products.Find(component);
  if (product.missing()) return {};
  if (!product) return product;
  product->committed += units;
  return books.products.Update(*product);
}

std::optional<AsmComponent> AsmReadComponent(AssemblyBooks& books, std::string_view code) {
  const auto product = books.products.Find(code, Lock::kMultiple);
  if (product) {
    const bool stocked = product->tracking != InventoryTracking::kNonInventory;
    if (!stocked) MsgShow(Msg::kProductMustBeStocked);
    if (stocked && UserMayMoveStockOf(*product)) return *product;
    books.products.Unlock(books.products.position());
    return std::nullopt;
  }
  if (product.failed()) {
    MsgFileError(product.error());
    return std::nullopt;
  }
  const auto service = books.services.Find(code);
  if (service) return *service;
  if (service.failed()) {
    MsgFileError(service.error());
  } else {
    MsgShow(Msg::kComponentNotOnFile);
  }
  return std::nullopt;
}

std::optional<std::string> AsmNextNumber(Numbering numbering, AssemblyBooks* books) {
  const auto next = [numbering](DataFile<TagAsmTranHdr>& headers) {
    return DocNextFreeNumberText(TransKind::kAssembly, numbering,
                                 NumberHeldBy(headers, AsmTranHdrKey::kNumber));
  };
  if (books) return next(books->headers);
  DataFile<TagAsmTranHdr> headers{FileNo::kAssemblyTranHeaders};
  if (!Succeeded(headers.Open())) return std::nullopt;
  return next(headers);
}

FlyAssembly AsmFlyPrepare(const TagProduct& product, Date date) {
  FlyAssembly assembly;
  TagAsmTranHdr& header = assembly.header;
  if (const auto number = AsmNextNumber(Numbering::kLook)) {
    header.number = *number;
  }
  header.product = product.code;
  header.date = date;
  header.periodStamp = PeriodStampOfDate(date);
  header.posted = false;
  header.deleted = false;
  header.purchaseFraction = product.purchaseFraction;
  header.kind = AssemblyKind::kAssemble;
  return assembly;
}

bool AsmFlyBuild(AssemblyBooks& books, FlyAssembly& assembly, CostingMethod method) {
  const FlyAssembly before = assembly;
  RecMgrTransaction transaction;
  const auto number = AsmNextNumber(Numbering::kTake, &books);
  if (!number) return Failed({}, assembly, before);  // the error box has said why
  TagAsmTranHdr& header = assembly.header;
  header.number = *number;
  header.totalCost = 0;
  if (Outcome inserted = books.headers.Insert(header); !inserted) {
    return Failed(inserted, assembly, before);
  }

  bool any = false;
  auto walk = books.components.Matching(header.product);
  for (const TagAssemblyComponent& part : walk) {
    any = true;
    const auto component = AsmReadComponent(books, part.component);
    if (!component) return Failed({}, assembly, before);
    const double needed = part.quantity * header.quantity;
    const TagAsmTranLine line = AsmLineFor(*component, header.kind, needed, method);
    if (Outcome written = InsertLine(books, assembly, line); !written) {
      return Failed(written, assembly, before);
    }
  }
  if (walk.failed()) return Failed(walk.outcome(), assembly, before);
  if (!any) {
    MsgShow(Msg::kNoComponentRecords);
    return Failed({}, assembly, before);
  }
  transaction.Commit();
  return true;
}

bool AsmFlyWriteLine(AssemblyBooks& books, FlyAssembly& assembly, std::optional<Position> row,
                     const TagAsmTranLine& line) {
  const FlyAssembly before = assembly;
  RecMgrTransaction transaction;
  if (!row) {
    if (Outcome written = InsertLine(books, assembly, line); !written) {
      return Failed(written, assembly, before);
    }
    transaction.Commit();
    return true;
  }
  const auto old = books.lines.At(*row);
  if (!old) return Failed(old, assembly, before);
  TagAsmTranLine changed = line;
  changed.number = old->number;
  changed.line = old->line;
  Outcome written = AsmCommit(books, old->component, -old->needed);
  if (written) written = AsmCommit(books, changed.component, changed.needed);
  if (written) written = books.lines.Update(changed);
  if (written) {
    assembly.header.totalCost = ZqFxNumRound(assembly.header.totalCost + changed.cost - old->cost);
    written = UpdateHeader(books, assembly.header);
  }
  if (!written) return Failed(written, assembly, before);
  transaction.Commit();
  return true;
}

bool AsmFlyDeleteLine(AssemblyBooks& books, FlyAssembly& assembly, size_t row) {
  const FlyAssembly before = assembly;
  RecMgrTransaction transaction;
  const auto old = books.lines.At(assembly.rows.at(row));
  if (!old) return Failed(old, assembly, before);
  Outcome written = AsmCommit(books, old->component, -old->needed);
  if (written) written = books.lines.At(assembly.rows[row]);
  if (written) written = books.lines.Delete();
  if (written) {
    assembly.header.totalCost = ZqFxNumRound(assembly.header.totalCost - old->cost);
    written = UpdateHeader(books, assembly.header);
  }
  if (!written) return Failed(written, assembly, before);
  assembly.rows.erase(assembly.rows.begin() + static_cast<std::ptrdiff_t>(row));
  transaction.Commit();
  return true;
}

bool AsmFlyDeleteTransaction(AssemblyBooks& books, const TagAsmTranHdr& header) {
  RecMgrTransaction transaction;
  TagAsmTranHdr deleted = header;
  deleted.reference = kDeletedReference;
  deleted.deleted = true;
  deleted.quantity = 0;
  deleted.totalCost = 0;
  if (Outcome updated = UpdateHeader(books, deleted); !updated) return Succeeded(updated);

  auto walk = books.lines.Matching(header.number);
  for (const TagAsmTranLine& line : walk) {
    if (Outcome released = AsmCommit(books, line.component, -line.needed); !released) {
      return Succeeded(released);
    }
    if (Outcome removed = books.lines.Delete(); !removed) return Succeeded(removed);
  }
  if (!Succeeded(walk.outcome())) return false;
  transaction.Commit();
  return true;
}
