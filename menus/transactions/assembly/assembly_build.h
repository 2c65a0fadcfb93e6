// Building an assembly on the fly from a product's component list, and taking it back. Failures
// and refusals are shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/numbering.h"
#include "menus/transactions/assembly/assembly_books.h"
#include "menus/transactions/assembly/assembly_lines.h"

// A component by its code, locked when it is a product. Non-inventory products and codes that are
// neither are refused.
std::optional<AsmComponent> AsmReadComponent(AssemblyBooks& books, std::string_view code);

// The next assembly number, passing over the numbers on file. Without `books` the file is opened
// for the call. A failure is shown.
std::optional<std::string> AsmNextNumber(Numbering numbering, AssemblyBooks* books = nullptr);

// The transaction that is being built, and the stored lines in the order shown.
struct FlyAssembly {
  TagAsmTranHdr header;
  std::vector<Position> rows;
  int16_t nextLine = 0;
};

// A new transaction of `quantity` assemblies of the product, on the date, as the screen starts it.
FlyAssembly AsmFlyPrepare(const TagProduct& product, Date date);

// Takes the number, stores the header and one line for each component, each committing its units:
// all of it, or nothing.
bool AsmFlyBuild(AssemblyBooks& books, FlyAssembly& assembly, CostingMethod method);

// Stores a new line or changes a stored one, moving the commitment and the header's total with it.
// All or nothing.
bool AsmFlyWriteLine(AssemblyBooks& books, FlyAssembly& assembly, std::optional<Position> row,
                     const TagAsmTranLine& line);
// Deletes a stored line and releases what it committed.
bool AsmFlyDeleteLine(AssemblyBooks& books, FlyAssembly& assembly, size_t row);

// Marks the header deleted, without quantity or cost, and deletes the lines, releasing what they
// committed: all or nothing.
bool AsmFlyDeleteTransaction(AssemblyBooks& books, const TagAsmTranHdr& header);

// Changes what is committed of a product; a service or a missing code changes nothing.
Outcome AsmCommit(AssemblyBooks& books, std::string_view component, double units);
