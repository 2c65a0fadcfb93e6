// The records of the billing analysis: one per invoice line, or one per item or customer, in a work
// file that lists them in the order of the chosen sort and rank fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/range.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/work_file.h"

enum class BillFocus { kItems = 1, kCustomer = 2 };

// The field codes that the selections, sorts and ranks speak in.
enum class BillField {
  kNone = 0,
  kStatus = 1,
  kDocument = 2,
  kCustomer = 3,
  kCustomerName = 4,
  kCity = 5,
  kState = 6,
  kZip = 7,
  kSalesperson = 8,
  kOurReference = 9,
  kYourReference = 10,
  kKind = 11,
  kItem = 12,
  kDescription = 13,
  kDepartment = 14,
  kUnitsText = 15,
  kFraction = 16,
  kDiscountable = 17,
  kCommissionable = 18,
  kDate = 19,
  kUnitsSold = 20,
  kSalesUnits = 21,
  kSales = 22,
  kCost = 23,
  kProfit = 24,
};

// One record of the work file "TEMPANAL.DB".
struct TagBillAnalWork {
  DocClass status{};  // of the header; a return counts against the sales
  Text<11> document;
  Text<11> customer;      // of the header
  Text<41> customerName;  // the first line of the header's address
  Text<16> city;
  Text<4> state;
  Text<11> zip;
  Text<6> salesperson;
  Text<11> ourReference;
  Text<11> yourReference;
  DocLineKind kind{};
  Text<15> item;
  Text<41> description;
  Text<6> department;  // the customer's by focus Customer, the line's by focus Items
  Text<14> unitsText;  // the units sold, as a quantity of the fraction
  Stored<int16_t> fraction;
  YesNo discountable;
  YesNo commissionable;
  Stored<Date> date;
  Stored<double> unitsSold;   // parts; 0 on lines without units
  Stored<double> salesUnits;  // measures
  Stored<double> sales;
  Stored<double> cost;
  Stored<double> profit;
};
static_assert(sizeof(TagBillAnalWork) == 248);
static_assert(offsetof(TagBillAnalWork, kind) == 123);
static_assert(offsetof(TagBillAnalWork, unitsText) == 186);
static_assert(offsetof(TagBillAnalWork, date) == 204);
static_assert(offsetof(TagBillAnalWork, profit) == 240);

struct BillIncludes {
  bool products = true;
  bool services = true;
  bool codes = true;
  bool descriptions = false;
};

// Where a field lies in the work record, and how it is typed and compared.
struct BillColumn {
  int offset = 0;
  int length = 0;
  ValueType kind = ValueType::kNone;
  std::string_view picture;  // of a From or To field; empty takes none
  bool foldCase = false;     // names and places sort whatever their case
};
// Nothing for a code that the work record lacks.
std::optional<BillColumn> BillColumnOf(BillField field);
bool BillFieldIsAmount(BillField field);
// A range over the field, open at both ends.
TagRange BillRangeOf(BillField field);

bool BillLineIncluded(DocLineKind kind, const BillIncludes& includes);
TagBillAnalWork BillRecordOf(const TagDocHdr& header, const TagDocLine& line, BillFocus focus);
std::string BillUnitsText(double unitsSold, int fraction);

// In Summary a range on an amount is tested against the item's or customer's sums only; every
// other range, and every range in Detail, against each line.
bool BillRangeTestsLines(BillField field, bool summary);

// The work file. Key 0 is the item or customer (whatever its case) and then the other; key 1 the
// sort field and then the rank field, amounts largest first and names whatever their case.
class BillAnalysisFile {
 public:
  enum Keys { kItemOrCustomer = 0, kSortThenRank = 1 };

  BillAnalysisFile(BillFocus focus, bool summary) : focus_(focus), summary_(summary) {}

  // In the company folder; a failure is shown.
  Status Create(BillField sort, BillField rank);
  Status CreateIn(std::string_view folder, BillField sort, BillField rank);
  // In Summary the record of the same item or customer takes the sums; otherwise a new one.
  Outcome Add(const TagBillAnalWork& record);
  uint32_t count() const { return count_; }
  WorkFile<TagBillAnalWork>& records() { return file_; }

 private:
  FileSpec Spec(BillField sort, BillField rank) const;

  BillFocus focus_;
  bool summary_;
  WorkFile<TagBillAnalWork> file_;
  uint32_t count_ = 0;
};
