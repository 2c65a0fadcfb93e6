#pragma once

#include <string>
#include <string_view>

// Completes a code as it is typed. For each key stroke the form calls FindOpen, DefineColumns,
// FindFirst, FindNext until it has enough rows, and FindClose.
class AutoFill {
 public:
  struct Item {
    std::string code;
    std::string description;
  };
  struct Columns {
    std::string codeHeading;
    int codeWidth = 0;
    std::string descriptionHeading;  // empty when there is no second column
    int descriptionWidth = 0;
  };

  virtual ~AutoFill() = default;
  virtual bool DefineColumns(Columns& columns) = 0;
  virtual bool FindOpen(std::string_view typed) = 0;
  virtual bool FindClose() = 0;
  virtual bool FindFirst(Item& item) = 0;
  virtual bool FindNext(Item& item) = 0;
};
