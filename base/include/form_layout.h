// The page-layout engine of the bill of materials: one document printed through a layout file
// ("BOM.FMT") that looks like the page and holds merge fields. The lines above the first line with
// a component's field are the header band; the lines from there for as many lines as a component
// takes are the detail band, repeated for every component until the detail area, which ends at
// the last line with a component's field, is full. Then the rest of the page is left empty, and a
// new page starts with the header band again.
//
//   auto layout = FormLayoutOpen(path);
//   TagFormLayoutState state{.bandHeight = options.detailLinesPerItem, .company = company};
//   if (layout && FormLayoutScan(state, *layout) && FormLayoutLoadBand(state, *layout))
//     FormLayoutPrintDocument(report, options, *layout, state, header, lines);
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/merge_variables.h"
#include "base/include/records/assembly.h"
#include "base/include/records/company.h"
#include "base/include/records/product.h"
#include "base/include/records/trans_info.h"

struct TagRepInfo;

// A bill of materials: an assembly with its product, and each component with its own (a service
// is shaped as a product).
struct BomHeader {
  TagAsmTranHdr assembly;
  TagProduct product;
};
struct BomLine {
  TagAsmTranLine component;
  TagProduct product;
};

// The lines of a layout file, read from the top and read again, and the variables its fields name.
class FormLayoutFile {
 public:
  FormLayoutFile(std::vector<std::string> lines, MergeVarTable variables)
      : lines_(std::move(lines)), variables_(std::move(variables)) {}

  const MergeVarTable& variables() const { return variables_; }
  std::span<const std::string> lines() const { return lines_; }
  void Rewind() { next_ = 0; }
  int position() const { return static_cast<int>(next_); }  // the lines read
  // Nothing at the end.
  std::optional<std::string_view> ReadLine();
  // Reads over lines; false when the end came first.
  bool Skip(int count);

 private:
  std::vector<std::string> lines_;
  MergeVarTable variables_;
  size_t next_ = 0;
};

// Where the header band ends.
enum class FormBandMode {
  kAtFirstDetailLine = 0,
  kAtEntryLine = 1,     // the split line of the form's options; the document ends there
  kFirstPageSkips = 2,  // as the first, but the first page starts below the split line
};

// What the printer keeps while it prints a document. Lines count from 0.
struct TagFormLayoutState {
  bool itemPrinted = false;  // a real component has had its band
  bool afterItems = false;   // the line in hand prints its values only after the last component
  bool keepLine = false;     // the line in hand prints over the next
  QuantityForm quantities = QuantityForm::kFraction;
  FormBandMode bandMode = FormBandMode::kAtFirstDetailLine;
  int bandHeight = 1;  // lines of the detail band printed for each component
  bool stopped = false;
  bool endsWithNewPage = false;
  int firstDetailLine = -1;
  int lastDetailLine = -1;
  int afterBandLine = 0;
  int lastUsedLine = -1;
  int lineCount = 0;
  std::vector<std::string> band;
  TagCompany company;

  bool hasDetail() const { return firstDetailLine >= 0; }
};

// Shows why when the file cannot be read, or its variables loaded.
std::optional<FormLayoutFile> FormLayoutOpen(std::string_view path);
// False, after the field error with its line and column, when a field is not closed or names
// no variable; nothing has printed then.
bool FormLayoutScan(TagFormLayoutState& state, FormLayoutFile& layout);
// Keeps the detail band, of the state's band height, in the state. A band taller than the detail
// area is cut to it.
bool FormLayoutLoadBand(TagFormLayoutState& state, FormLayoutFile& layout);

enum class FormLayoutResult { kDone, kNoItems, kStopped };
// Prints one copy of the document. The user may stop at every line; a stopped run ends its page.
FormLayoutResult FormLayoutPrintDocument(TagRepInfo& report, const TagFormOptions& options,
                                         FormLayoutFile& layout, TagFormLayoutState& state,
                                         const BomHeader& header, std::span<const BomLine> lines);
