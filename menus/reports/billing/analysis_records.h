// The records of the billing analysis: one per invoice line, or one per item or customer.
#pragma once

#include <string>
#include <vector>

#include "base/include/records/document.h"
#include "base/include/records/document_line.h"

enum class BillFocus { kItems = 1, kCustomer = 2 };

// The field codes that the selections, sorts and ranks speak in.
enum class BillField {
  kStatus = 1,
  kDocument = 2,
  kCustomer = 3,
  kCustomerName = 4,
  kCity = 5,
  kState = 6,
  kZip = 7,
  kSalesperson = 8,
  kItem = 12,
  kDescription = 13,
  kDepartment = 14,
  kCommissionable = 18,
  kDate = 19,
  kUnitsSold = 20,
  kSalesUnits = 21,
  kSales = 22,
  kCost = 23,
  kProfit = 24,
};

struct BillIncludes {
  bool products = true;
  bool services = true;
  bool codes = true;
  bool descriptions = false;
};

struct BillAnalysisRecord {
  DocClass status{};
  std::string document;
  std::string customer;
  std::string customerName;
  std::string city;
  std::string state;
  std::string zip;
  std::string salesperson;
  DocLineKind kind{};
  std::string item;
  std::string description;
  std::string department;  // the customer's or the line's, by the focus
  int16_t fraction = 1;
  bool commissionable = false;
  Date date{};
  double unitsSold = 0;
  double salesUnits = 0;
  double sales = 0;
  double cost = 0;
  double profit = 0;
};

bool BillLineIncluded(DocLineKind kind, const BillIncludes& includes);
BillAnalysisRecord BillRecordOf(const TagDocHdr& header, const TagDocLine& line, BillFocus focus);

// In Summary a range on an amount is tested against the item's or customer's sums only; every
// other range, and every range in Detail, against each line.
bool BillRangeTestsLines(BillField field, bool summary);

// Gathers the records; in Summary those of one item or customer (whatever the letter case) go
// into the first one's.
class BillAnalysisRecords {
 public:
  BillAnalysisRecords(BillFocus focus, bool summary) : focus_(focus), summary_(summary) {}

  void Add(const BillAnalysisRecord& record);
  const std::vector<BillAnalysisRecord>& records() const { return records_; }
  // In the order of the sort field, then of the rank field: amounts largest first, names and
  // places whatever their case, records of equal keys as they came.
  std::vector<BillAnalysisRecord> Ordered(BillField sort, BillField rank) const;

 private:
  const std::string& KeyOf(const BillAnalysisRecord& record) const;

  BillFocus focus_;
  bool summary_;
  std::vector<BillAnalysisRecord> records_;
};
