#pragma once

#include "platform/lookup/lookup.h"

// The rows of a list that are on show, and which of them is highlighted. Every move reads them
// afresh, so that changes by a handler or another station appear.
class Page {
 public:
  struct Row {
    Position position = Position::kNone;
    std::vector<std::string> cells;
  };

  Page(TagLookUp& lookup, int capacity) : lookup_(lookup), capacity_(capacity) {}

  const std::vector<Row>& rows() const { return rows_; }
  int highlight() const { return highlight_; }
  bool moreAbove() const { return moreAbove_; }
  bool moreBelow() const { return moreBelow_; }
  int capacity() const { return capacity_; }

  void GoToFirst();
  void GoToLast();
  // A text past the end goes to the last row.
  void Search(std::string_view text);
  // Moves the highlight; the rows scroll only once it is at the edge.
  void Step(int count);
  // Moves the rows under the highlight.
  void Scroll(int count);
  void Highlight(int row);
  void Resize(int capacity);
  // Keeps the highlighted row in its place, or puts its neighbour there.
  void Refresh() { Step(0); }
  // Highlights the current row of the source.
  void ShowCurrent() { Fill(highlight_); }
  // Makes the highlighted row the current one of the source. False when it is gone.
  bool ReturnToHighlighted();

 private:
  bool Found(const Outcome& read);
  bool ReturnNearHighlighted();
  Row CurrentRow() const;
  std::vector<Row> ReadOnward(Operation operation);
  void Move(int count, int place);
  void Fill(int place);
  void FillIfFound(const Outcome& read, int place);
  void Clear();

  TagLookUp& lookup_;
  int capacity_;
  std::vector<Row> rows_;
  int highlight_ = 0;
  bool moreAbove_ = false;
  bool moreBelow_ = false;
};
