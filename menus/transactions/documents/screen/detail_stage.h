// The form that lies on one row of the grid after another. A row is accepted, and so written,
// whenever the cursor leaves it.
#pragma once

#include <optional>

#include "base/include/auto_lookup.h"
#include "menus/transactions/documents/rules/line_edit.h"
#include "menus/transactions/documents/screen/stages.h"
#include "platform/framework/form.h"

struct ChosenItem;
struct TagPurchaseHistoryLine;

class DetailStage : private LineField {
 public:
  explicit DetailStage(EntryWindow& entry);
  StageEnd Run();

 private:
  // From row to row (detail_stage.cpp).
  void SetHooks();
  void SetKeys();
  int FirstRow() const;
  void EnterRow();
  void FollowEdit();
  std::optional<StageEnd> Obey(Key key);
  Hook GridLineAccept();
  Hook GridDeleteLine();
  Hook GridInsertLine();
  Hook GridDeleteDocument();

  // The fields (line_fields.cpp).
  void GridLineShow();
  void SetColumnStates();
  Hook FieldExit();
  Hook GridItemExit(ItemFrom from = ItemFrom::kTyped);
  Hook LeaveBlankItem();
  bool TakeItem(std::string_view text, Recall recall, ItemFrom from);
  Hook GridQuantityExit();
  Hook GridPriceExit();
  Hook GridExtendedExit();
  Hook Shown(bool changed);
  bool IsAsShown(int field) const;

  // Items from elsewhere (item_keys.cpp).
  bool SettleRow();
  Hook PlaceItem(const std::optional<ChosenItem>& chosen);
  Hook GridItemLookup();
  Hook GridItemAdd();
  Hook GridSubstitutes();
  Hook GridPurchaseHistory();
  Hook GridAssemblyOnTheFly();
  void TakeHistoryLine(const TagPurchaseHistoryLine& bought);

  const TagDocLine& line() const { return edit_->line(); }

  EntryWindow& entry_;
  TagDocEntryState& state_ = entry_.state;
  LineWindow& lines_ = entry_.lines;
  const bool posted_ = state_.document.posted();
  Form form_{entry_.window, Section::kDetail};
  AutoLookupBillingItem billingItems_{state_.serviceInvoice};
  AutoLookupPurchaseItem purchaseItems_;
  std::optional<LineEdit> edit_;  // of the current row
};
