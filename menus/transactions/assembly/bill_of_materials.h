// The bill of materials of an assembly: what each component gives to the build, printed on the
// company's bill-of-materials form. Failures are shown.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/include/form_layout.h"

struct AsmBuild {
  BomHeader header;
  std::vector<BomLine> lines;
};

// A build of `units` assemblies of the product from its component list, with stock as it stands.
std::optional<AsmBuild> AsmBuildFromProduct(std::string_view product, std::string_view reference,
                                            Date date, double units);
// The build of a transaction's lines.
std::optional<AsmBuild> AsmBuildFromLines(const TagAsmTranHdr& header,
                                          std::span<const TagAsmTranLine> lines);
// The build that a stored transaction holds. A header without product is read by its number.
std::optional<AsmBuild> AsmBuildFromTransaction(TagAsmTranHdr header);

// What became of a print.
enum class BomPrint {
  kNoLayout,    // the form's settings or layout file could not be had: nothing was begun
  kNotPrinted,  // refused a destination, stopped, or the layout failed
  kPrinted,
};
// The layout is had and the destination chosen before the build is made, as a build that fails
// has said why; nothing is printed then. A stop ends the copies.
BomPrint AsmBuildPrint(const std::function<std::optional<AsmBuild>()>& build, int copies);

// Shift+F7 of the assembly screens: one copy of the transaction as the screen shows it.
bool AsmPrintBOM(const TagAsmTranHdr& header, std::span<const TagAsmTranLine> lines);
// Shift+F7 of the product screen: asks for the units and copies, and ends with the print, unless
// the layout file could not be had.
void ProdPrintBOM(std::string_view product);
