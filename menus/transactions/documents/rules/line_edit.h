// One line of the open document while it is being entered or changed.
//
//   LineEdit edit(state, kNoLineAbove);
//   if (edit.SetItem(item) && edit.SetOrdered(3) && edit.Accept()) ...
//
// Every change goes into the header's totals at once. The product and the order line stay locked,
// and change only in memory, until Accept writes them together with the line. A false answer has
// been explained to the user, and leaves everything as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "menus/transactions/documents/rules/line_items.h"
#include "menus/transactions/documents/rules/stock_rules.h"

class LineEdit {
 public:
  LineEdit(TagDocEntryState& state, const TagDocLine& stored);
  // A new line, to go below the line with that number.
  LineEdit(TagDocEntryState& state, int above);
  LineEdit(const LineEdit&) = delete;
  LineEdit& operator=(const LineEdit&) = delete;
  ~LineEdit();

  // Runs when the quantity of an item with serial numbers changes, and may refuse the change.
  std::function<bool(TagDocLine&)> askSerialNumbers;

  const TagDocLine& line() const { return now_.line; }
  bool empty() const { return line().kind == DocLineKind::kEmpty; }
  bool isStored() const { return stored_.has_value(); }
  int above() const { return above_; }  // of a line that is not stored
  // Whether it has written to the document's lines, and how many it has put below this one.
  bool wrote() const { return wrote_; }
  int linesAdded() const { return linesAdded_; }

  // An order is received whatever warehouses its products lie in, so the user's right is checked
  // for each of its lines that he works on.
  bool CheckWarehouse();

  // Undoes the old item on file at once. On a new, empty line a message is stored straight away as
  // lines of text, the last of which is then this one.
  bool SetItem(const DocItem& item);
  void SetDescription(std::string_view text);
  bool SetOrdered(double units);
  bool SetShipped(double units);
  bool SetPrice(double price, double discountPercent);
  bool SetExtended(double amount);
  bool EditSerialNumbers();
  // The product's cost as it is on file now: building or buying more of it changes that.
  bool RefreshUnitCost();
  // The kit was built for this line by that assembly, whose components are then described under
  // it in place of the kit's list. An empty number goes back to the list.
  void DescribeAssembly(std::string_view assembly) { assembly_ = assembly; }

  // A line that the user has not left yet keeps its kit and description lines back, because its
  // quantity may still change.
  enum class Leaving { kYes, kNotYet };
  bool Accept(Leaving leaving = Leaving::kYes);
  // With the lines that it brought along.
  bool Delete();

 private:
  bool HoldItem();
  void ReleaseItem();
  bool ChangeQuantity(LineStock changed, StockAnswer answer, bool movesGoods);
  void Adopt(LineStock changed);
  bool ReverseStored();
  bool ClearItem();
  bool StoreMessage(const TagDocLine& pattern, const TagMessageCode& message);
  bool Store(TagDocLine& line);
  std::optional<int> InsertFollowingLines(const TagDocLine& line);

  TagDocEntryState& state_;
  TagDocHdr& header_;
  std::optional<TagDocLine> stored_;
  int above_ = 0;
  std::string assembly_;  // the number of the one that built the kit
  LineStock now_;
  bool holdsItem_ = false;
  bool followingLinesDue_ = false;
  bool wrote_ = false;
  int linesAdded_ = 0;
};
