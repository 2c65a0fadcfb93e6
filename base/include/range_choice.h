// The ranges that a report's selection screen takes: which column, and from where to where.
//
// A side of the screen ("Sort by", "Rank by") is a choice of the column and, for each column, a
// pair of fields, "from" and "to", of which only the chosen column's is shown.
//
//   constexpr RangePair kSortPairs[] = {{ProductField::kCode, kSortCode, kSortCodeTo}, ...};
//   RangeChoice sort{form, {kSortBy, kSorts, kSortPairs}};
//   const auto [from, to] = sort.TypedBounds();
//   return sort.RefuseReversed(ProductRangeSet(range, sort.ChosenColumn(), from, to));
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/include/choice_list.h"
#include "base/include/range.h"
#include "platform/framework/form.h"

// The fields that bound one column. Columns of one kind may share them.
struct RangePair {
  int column;
  int fromField;
  int toField;
};

class RangeChoice {
 public:
  struct Side {
    int choiceField;
    ChoiceTable choices;
    // A pair for each column of the choices; every pair listed is hidden but the chosen one.
    std::span<const RangePair> pairs;
  };
  struct Bounds {
    std::string from;
    std::string to;
  };

  // Fills the choice, and shows the chosen column's pair whenever the choice changes.
  RangeChoice(Form& form, const Side& side);
  RangeChoice(const RangeChoice&) = delete;
  RangeChoice& operator=(const RangeChoice&) = delete;

  int choiceField() const { return side_.choiceField; }
  // The first of the choices while none is chosen.
  int ChosenColumn() const;
  std::string_view ChosenTitle() const;
  const RangePair& ChosenPair() const;
  void ShowChosenPair() const;
  bool InChosenPair(int field) const;
  // What the chosen pair holds; a blank field gives "".
  Bounds TypedBounds() const;
  // Goes on when the range is in order; otherwise says that it is reversed, at its "from".
  Hook RefuseReversed(bool inOrder) const;

 private:
  Form& form_;
  const Side side_;
};

// Whether the start does not lie after the end, as the screen that takes a range checks it:
// texts compare by their bytes, so that "x" lies after "Y"; other kinds as RangeIsValid.
bool RangeInByteOrder(const TagRange& range);
