// The rules of the assembly entry screen: a transaction that assembles a product from its
// component list, or takes it apart, and that only commits stock until it is posted. Refusals and
// failures are shown.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "menus/transactions/assembly/assembly_books.h"
#include "menus/transactions/assembly/assembly_lines.h"

// Whether assemblies may be entered now: not while counts or unposted receipts, returns and
// invoices wait to be posted.
bool AsmEntryAllowed();

// A component as the screen shows it, with the stored line of the same component, if any.
struct AsmEntryLine {
  TagAsmTranLine line;  // available, needed, shortage, new on hand and cost as they stand now
  double unitCost = 0;  // of a measure
  bool isService = false;
  std::optional<TagAsmTranLine> stored;

  // Short and not accepted as such.
  bool isShort() const { return line.shortage > 0 && !line.overridden; }
};

// A stored transaction is what its stored lines say, whatever its product's component list has
// become since: they are what it commits, and what a save or a deletion replaces.
struct AsmEntry {
  TagAsmTranHdr header;
  std::optional<TagAsmTranHdr> stored;
  std::vector<TagAsmTranLine> storedLines;
  std::vector<AsmEntryLine> lines;
};

// A new transaction for the date, under the number that the counter would give.
AsmEntry AsmEntryStart(Date date);
// A stored transaction that may still change: neither deleted nor posted.
std::optional<AsmEntry> AsmEntryOpen(AssemblyBooks& books, std::string_view number);

// Whether the product can be built here: stocked, with a component list.
std::optional<TagProduct> AsmEntryCheckProduct(AssemblyBooks& books, std::string_view code);
// The units of the product that can be taken apart now, for a Normal product; none otherwise.
std::optional<double> AsmEntryDisassemblyLimit(const AsmEntry& entry, const TagProduct& product);

// The lines from the product's component list for the header's quantity, with the stock that the
// stored lines hold counted as available. A new transaction takes its number first.
bool AsmEntryBuildLines(AssemblyBooks& books, AsmEntry& entry, CostingMethod method);
// Accepting a shortage takes what is there; refusing it leaves the line short.
void AsmEntrySetOverride(AsmEntryLine& line, bool accepted);

// The lines in place of the stored ones, their commitments and the header: all of it or, after a
// failure, nothing.
bool AsmEntrySave(AssemblyBooks& books, AsmEntry& entry);
// Marks the header deleted and removes the stored lines, with what they committed.
bool AsmEntryDelete(AssemblyBooks& books, AsmEntry& entry);
