#include "menus/transactions/documents/screen/line_window.h"

#include <algorithm>

#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/stock_rules.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

std::string LineFieldText(DocKind kind, const TagDocLine& line, int field) {
  constexpr int kPercentDecimals = 3;
  if (field == LineField::kItem) return line.item.str();
  if (field == LineField::kDescription || field == LineField::kText) return line.description.str();
  const bool hasAmount = line.kind == DocLineKind::kCode && field == LineField::kExtended;
  if (!line.IsAmountLine() && !hasAmount) return {};

  const int fraction = FractionOf(kind, line);
  switch (field) {
    case LineField::kOrdered: return QuantityToText(line.ordered, fraction);
    case LineField::kShipped: return QuantityToText(line.shipped, fraction);
    case LineField::kBackOrdered: return QuantityToText(line.backOrdered, fraction);
    case LineField::kPrice: return ZqFxNumToText(line.price, kCostDecimals);
    case LineField::kDiscount:
      return ZqFxNumToText(WidenFloat(line.discount.percent), kPercentDecimals);
    default: return ZqFxNumToText(line.extendedAmount);
  }
}

void LineWindow::Load() {
  rows_.clear();
  if (state_.document.onFile) {
    const auto lines = DocLinesRead(state_, state_.document.header.key);
    if (lines) rows_.assign(lines->begin(), lines->end());
  }
  rows_.emplace_back();
  MoveTo(current_);
}

void LineWindow::Show() {
  const int rowCount = rows_.size();
  top_ = std::clamp(top_, current_ - pageSize() + 1, current_);
  top_ = std::max(0, std::min(top_, rowCount - pageSize()));

  cells_.Clear();
  for (int row = 0; row < pageSize() && top_ + row < rowCount; ++row) {
    const auto& line = rows_[top_ + row];
    if (!line) continue;
    for (const int field : LineField::kAll) {
      cells_.SetCell(row, field, LineFieldText(state_.kind, *line, field));
    }
  }
  cells_.SetCurrentRow(current_ - top_);
  cells_.SetExtent(top_, rowCount);
}

void LineWindow::MoveTo(int row) { current_ = std::clamp(row, 0, blankRow()); }

void LineWindow::MoveToNumber(int number) {
  const auto reaches = [number](const auto& line) { return !line || line->line >= number; };
  MoveTo(std::ranges::find_if(rows_, reaches) - rows_.begin());
}

int LineWindow::NumberAbove() const {
  return current_ == 0 ? kNoLineAbove : *rows_[current_ - 1]->line;
}

void LineWindow::InsertBlankRow() {
  if (line()) rows_.emplace(rows_.begin() + current_);
}

void LineWindow::KeepBlankRowAhead() {
  if (current_ == blankRow()) rows_.emplace_back();
}
