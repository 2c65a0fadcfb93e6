#include "platform/lookup/page.h"

#include <algorithm>
#include <cstdlib>

bool Page::Found(const Outcome& read) {
  if (read.failed() && lookup_.onError) lookup_.onError(read.error());
  return static_cast<bool>(read);
}

Page::Row Page::CurrentRow() const {
  Row row{lookup_.rows.position(), {}};
  for (const TagLookUpField& column : lookup_.columns) {
    row.cells.push_back(column.TextOf(lookup_.rows.record()));
  }
  return row;
}

// One row more than can be shown beside the highlighted one, to know whether the list goes on.
std::vector<Page::Row> Page::ReadOnward(Operation operation) {
  std::vector<Row> rows;
  while (std::ssize(rows) < capacity_ && Found(lookup_.rows.Read(operation))) {
    rows.push_back(CurrentRow());
  }
  return rows;
}

// Shows the current row at `place`, or as near to it as leaves the page full.
void Page::Fill(int place) {
  const Row current = CurrentRow();
  const std::vector<Row> above = ReadOnward(Operation::kGetPrevious);
  std::vector<Row> below;
  if (lookup_.rows.ReturnTo(current.position)) below = ReadOnward(Operation::kGetNext);

  const int available = static_cast<int>(above.size());
  const int following = static_cast<int>(below.size());
  const int last = capacity_ - 1;
  highlight_ = std::min(available, std::clamp(std::max(place, last - following), 0, last));
  const int shownBelow = std::min(following, last - highlight_);

  rows_.assign(above.rend() - highlight_, above.rend());
  rows_.push_back(current);
  rows_.insert(rows_.end(), below.begin(), below.begin() + shownBelow);
  moreAbove_ = available > highlight_;
  moreBelow_ = following > shownBelow;
  lookup_.empty = false;
}

void Page::Clear() {
  rows_.clear();
  highlight_ = 0;
  moreAbove_ = moreBelow_ = false;
  lookup_.empty = true;
}

void Page::FillIfFound(const Outcome& read, int place) {
  if (Found(read)) return Fill(place);
  Clear();
}

void Page::GoToFirst() { FillIfFound(lookup_.rows.Read(Operation::kGetFirst), 0); }

void Page::GoToLast() { FillIfFound(lookup_.rows.Read(Operation::kGetLast), capacity_); }

void Page::Search(std::string_view text) {
  const Outcome found = lookup_.rows.Search(text);
  if (found.missing()) return GoToLast();
  FillIfFound(found, 0);
}

bool Page::ReturnToHighlighted() {
  return !rows_.empty() && lookup_.rows.ReturnTo(rows_[highlight_].position);
}

bool Page::ReturnNearHighlighted() {
  for (size_t row = highlight_; row < rows_.size(); ++row) {
    if (lookup_.rows.ReturnTo(rows_[row].position)) return true;
  }
  for (int row = highlight_ - 1; row >= 0; --row) {
    if (lookup_.rows.ReturnTo(rows_[row].position)) return true;
  }
  return false;
}

void Page::Move(int count, int place) {
  if (!ReturnNearHighlighted()) return GoToFirst();
  const Operation onward = count < 0 ? Operation::kGetPrevious : Operation::kGetNext;
  Position reached = lookup_.rows.position();
  for (int left = std::abs(count); left > 0 && Found(lookup_.rows.Read(onward)); --left) {
    reached = lookup_.rows.position();
  }
  FillIfFound(lookup_.rows.ReturnTo(reached), place);
}

void Page::Step(int count) { Move(count, highlight_ + count); }

void Page::Scroll(int count) { Move(count, highlight_); }

void Page::Highlight(int row) {
  if (row >= 0 && row < std::ssize(rows_)) highlight_ = row;
}

void Page::Resize(int capacity) {
  if (capacity == capacity_) return;
  capacity_ = capacity;
  Refresh();
}
