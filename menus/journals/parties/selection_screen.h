// The "Sort by" and "Rank by" fields with their ranges, in any layout that includes PartySelection.
#pragma once

#include "base/include/dictionary.h"
#include "base/include/range_choice.h"
#include "base/include/records/salesperson.h"
#include "menus/journals/parties/party_selection.h"
#include "platform/framework/form.h"

struct PartyReportFiles {
  explicit PartyReportFiles(PartyKind kind) : parties(LedgerOf(kind).parties) {}

  DataFile<TagCustVend> parties;
  DataFile<TagSalesperson> salespeople{FileNo::kSalespeople};
};

class PartySelectionScreen {
 public:
  PartySelectionScreen(std::string_view layout, std::string_view title,
                       TagCVReportSelection& selection, PartyReportFiles& files);

  // For a report with fields of its own.
  Form& form() { return form_; }
  // Whether the user accepted. F10 goes on to the ranges when `takeOwnFields` gives kContinue.
  [[nodiscard]] bool Run(const HookFn& takeOwnFields = {});

 private:
  struct RangeSide {
    RangeChoice choice;
    TagCVRange& range;
  };

  bool TakeColumn(const RangeSide& side);
  Hook TakeRange(const RangeSide& side);
  Hook LookUp();

  PartyReportFiles& files_;
  DictFile dictionary_;
  Window window_;
  Form form_{window_};
  const RangeSide sort_;
  const RangeSide rank_;
};
