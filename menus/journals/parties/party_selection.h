// Which customers or vendors a report covers, and in what order.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/parties.h"
#include "base/include/range.h"

// A range over one field of the dictionary's customer and vendor table.
struct TagCVRange : TagRange {
  std::string_view title;
};

// A new one selects everybody, in the order of their codes.
struct TagCVReportSelection {
  explicit TagCVReportSelection(PartyKind partyKind);

  bool customers() const { return kind == PartyKind::kCustomer; }
  // Codes and names form no groups, so with these the rank comes first in the order.
  const TagCVRange& leading() const;
  const TagCVRange& following() const { return &leading() == &sort ? rank : sort; }

  PartyKind kind;
  TagCVRange sort;
  TagCVRange rank;
};

// The party's value of the range's field, as it would be typed; amounts in whole numbers.
std::string PartyFieldText(const TagRange& range, const TagCustVend& party);
// Without the '-' that the mask leaves behind a zip code that has no extension.
std::string_view BareZip(std::string_view zip);
// A zip code without an extension as the upper end of a range, which takes in the code on file
// with its '-' too.
std::string ZipWithDash(std::string_view zip);
bool HasPhone(std::string_view phone);

// Reads the selected records of an open file. Failures are shown.
class SelectedParties {
 public:
  SelectedParties(const TagCVReportSelection& selection, DataFile<TagCustVend>& file);
  SelectedParties(const SelectedParties&) = delete;
  ~SelectedParties();

  // Puts the file in order. False after a failure, or when it is empty, which has been said.
  [[nodiscard]] bool Prepare();
  // Until `visit` gives false, and then false. A failed read ends it like the end of the file.
  bool ForEach(const std::function<bool(const TagCustVend&)>& visit);

 private:
  const TagCVReportSelection& selection_;
  DataFile<TagCustVend>& file_;
  bool indexBuilt_ = false;
};
