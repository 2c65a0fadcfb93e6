// Labels composed from a label template: a text file whose lines are those of one label, with
// merge fields for the values of the record labelled. One print run:
//
//   auto labels = LabelTemplateOpen(CommandId::kProductLabels, path);
//   LabelRows rows;
//   if (!labels || !LabelRowsAlloc(rows, stock)) return;
//   ...ReportOpen, then stock.currentAcross = stock.currentRow = 1 and the top lines skipped...
//   for (each product) {
//     if (!LabelPrintProduct(*labels, stock, product, rows, report)) break;
//     LabelPageBreak(report, stock);
//   }
//   LabelRowsEnd(report, rows, stock);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/commands.h"
#include "base/include/labels.h"
#include "base/include/merge_variables.h"

struct MergeBalances;
struct TagCustVend;
struct TagDocHdr;
struct TagProduct;

struct LabelTemplate {
  std::vector<std::string> lines;
  MergeVarTable variables;
  MergeTemplateSummary summary;
  bool suppressBlankAddressLines = false;  // the shipping labels' choice
};

// Nothing when the template or its variables cannot be read, or when it prints nothing, which has
// been said.
std::optional<LabelTemplate> LabelTemplateOpen(CommandId command, std::string_view path);

// One label at the stock's place, which then moves on. False when the user stopped the run.
bool LabelPrintShipping(const LabelTemplate& labels, TagLabelStock& stock, const TagDocHdr& header,
                        LabelRows& rows, TagRepInfo& report);
bool LabelPrintCustVend(const LabelTemplate& labels, TagLabelStock& stock, const TagCustVend& party,
                        const MergeBalances& balances, LabelRows& rows, TagRepInfo& report);
bool LabelPrintProduct(const LabelTemplate& labels, TagLabelStock& stock, const TagProduct& product,
                       LabelRows& rows, TagRepInfo& report);
