// The open document's lines in the grid, one to a row, and the line that the cursor is on. A blank
// row for a new line follows the last one.
#pragma once

#include <optional>
#include <vector>

#include "layouts/DocItemColumns.h"
#include "layouts/DocPriceColumns.h"
#include "layouts/RSBIEntry.h"
#include "layouts/RSBIRecurring.h"
#include "layouts/RSMREntry.h"
#include "layouts/RSPOEntry.h"
#include "layouts/RSPREntry.h"
#include "layouts/RSSREntry.h"
#include "layouts/RSServBIEntry.h"
#include "menus/transactions/documents/rules/entry_state.h"
#include "platform/framework/cell_list.h"

class Fields;

// The fields of a row, by the names of the invoice's layout. Every kind has its columns in the
// same places, and leaves out those that it has no use for.
struct LineField {
  static constexpr int kItem = layouts::DocItemColumns::kItemNumber;
  static constexpr int kDescription = layouts::DocItemColumns::kDescription;  // of an item
  static constexpr int kText = layouts::DocItemColumns::kLongDescription;     // on all other lines
  static constexpr int kOrdered = layouts::RSBIEntry::kOrdered;
  static constexpr int kShipped = layouts::RSBIEntry::kShipped;
  static constexpr int kBackOrdered = layouts::RSBIEntry::kBackorder;
  static constexpr int kPrice = layouts::DocPriceColumns::kPrice;
  static constexpr int kDiscount = layouts::DocPriceColumns::kDiscount;
  static constexpr int kExtended = layouts::DocPriceColumns::kExtended;
  static constexpr int kAll[] = {kItem,        kDescription, kText,     kOrdered, kShipped,
                                 kBackOrdered, kPrice,       kDiscount, kExtended};
};
static_assert(layouts::RSPOEntry::kOrdered == LineField::kOrdered &&
              layouts::RSPOEntry::kReceived == LineField::kShipped &&
              layouts::RSPOEntry::kBackorder == LineField::kBackOrdered);
static_assert(layouts::RSMREntry::kOrdered == LineField::kOrdered &&
              layouts::RSMREntry::kReceived == LineField::kShipped &&
              layouts::RSMREntry::kBackorder == LineField::kBackOrdered);
static_assert(layouts::RSPREntry::kReturned == LineField::kOrdered &&
              layouts::RSSREntry::kReturned == LineField::kOrdered &&
              layouts::RSBIRecurring::kOrdered == LineField::kOrdered &&
              layouts::RSServBIEntry::kBillable == LineField::kShipped);

// What a field shows of the line; nothing where its kind of line has no such value.
std::string LineFieldText(DocKind kind, const TagDocLine& line, int field);

class LineWindow {
 public:
  LineWindow(TagDocEntryState& state, Window& window) : state_(state), cells_(window) {}

  // Reads the lines of a document on file anew. The cursor keeps its place among the rows.
  void Load();
  // Pages so that the current row is on show.
  void Show();

  int current() const { return current_; }
  int blankRow() const { return static_cast<int>(rows_.size()) - 1; }
  int pageSize() const { return cells_.rowCount(); }
  std::optional<int> ClickedRow() const { return cells_.ClickedLine(); }
  void MoveTo(int row);
  // To the first line whose number is at least this, or else the blank row.
  void MoveToNumber(int number);

  // Nothing on a blank row.
  const std::optional<TagDocLine>& line() const { return rows_[current_]; }
  int NumberAbove() const;
  // A blank row in place of the current one, which moves down. It lasts until the next Load.
  void InsertBlankRow();
  // The current row has been given an item, so there must be a blank row after it to go to.
  void KeepBlankRowAhead();

 private:
  TagDocEntryState& state_;
  CellList cells_;
  std::vector<std::optional<TagDocLine>> rows_{1};
  int top_ = 0;
  int current_ = 0;
};
