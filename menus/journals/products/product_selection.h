// Which products the product reports cover, in what order, and where their groups break.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/include/commands.h"
#include "base/include/data_file.h"
#include "base/include/records/master_item.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "platform/values/date.h"
#include "platform/values/message_id.h"

// A from/to range over one field of the product table (its number in the dictionary).
struct TagProductRange {
  std::string_view title;
  int field = 0;
  std::string from;  // blank when that end is open
  std::string to;
  bool startOpen = true;
  bool endOpen = true;
  double fromAmount = 0;  // of amount fields
  double toAmount = 0;
  Date fromDate;  // of date fields
  Date toDate;
};

// What a product reports selects on; a new one takes every product in the order of its code.
struct TagProductSelection {
  explicit TagProductSelection(CommandId commandId);

  CommandId command;
  std::string costCode;  // the price listing's letters, blank for none
  TagProductRange sort;
  TagProductRange rank;
};

// The fields that a selection offers, with their titles. "UNDEFINED" for one that it does not know.
std::string_view ProductFieldTitle(FileNo file, int field);

// Fills one range over a field of the products, or of `file`. False when both ends are given and
// the start lies after the end.
[[nodiscard]] bool ProductRangeSet(TagProductRange& range, int field, std::string_view from = {},
                                   std::string_view to = {}, FileNo file = FileNo::kProducts);

// Ten different characters, none of them blank, or blank for none; else the message that says why.
std::optional<MessageId> ProductCostCodeProblem(std::string_view costCode);
// The cost written with the cost code's letters: 1 to 9 are its first nine, 0 its tenth.
std::string PriceCostCodeLetters(std::string_view costCode, double cost);

// Reads the selected products or services of an open file, in the selection's order. Failures are
// shown.
template <class Record>
class SelectedItems {
 public:
  SelectedItems(TagProductSelection& selection, DataFile<Record>& file);
  SelectedItems(const SelectedItems&) = delete;
  ~SelectedItems();

  // Puts the file in order and reads the first product. False after a failure, or when there is
  // nothing to print, which has been said.
  [[nodiscard]] bool Prepare();
  // Until `visit` gives false (then false), past the last product that can pass.
  bool ForEach(const std::function<bool(const Record&)>& visit);

  // Whether the order forms groups (bin, department, vendor or warehouse), and a record's group.
  bool grouped() const;
  std::string GroupOf(const Record& record) const;

 private:
  enum class Test { kFails, kPasses, kPastEnd };
  Test Passes(const Record& record) const;
  // The order of the listings, on an index of the sort and rank fields; that of the activity
  // detail, on the file's key of its sort field. False after a failure.
  bool SortOrder();
  bool ProductDetailSortOrder();
  bool BuildIndex(int first, int second);

  TagProductSelection& selection_;
  DataFile<Record>& file_;
  bool indexBuilt_ = false;
  std::optional<Record> first_;
};
using SelectedProducts = SelectedItems<TagProduct>;
using SelectedServices = SelectedItems<TagService>;
using SelectedMasterItems = SelectedItems<TagMasterItem>;
