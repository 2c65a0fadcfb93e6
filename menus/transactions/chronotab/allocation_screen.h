// The screen "Chronotab Allocation", whose parts are the header (allocation_screen.cpp), the
// lines (allocation_lines.cpp) and the keys (allocation_keys.cpp). The transactions and their
// allocations are the link's; this program's own files are only read.
#pragma once

#include <cstdint>
#include <string>

#include "base/include/data_file.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/chronotab.h"
#include "base/include/records/cust_vend.h"
#include "base/include/screen.h"
#include "layouts/RSCTAllocate.h"
#include "platform/framework/line_list.h"

class AllocationScreen {
 public:
  AllocationScreen();
  void Run();

 private:
  static constexpr int kPayables = 1;  // the choices of the journal, from 1
  static constexpr int kExpense = 1;   // and of a line's type
  static constexpr int kWithdrawal = 2;
  static constexpr int16_t kFirstLine = 10;
  static constexpr int16_t kLineStep = 5;

  TagLinkChit& chit();
  std::string JournalCode() const;
  bool isExpense() const;

  void EnableEditing(bool enabled);
  Hook Start();
  Hook Escape();

  // The header.
  Hook CheckNumber();
  void ShowChit();
  std::string PartyName(const TagLinkChit& shown);
  Hook LockChit();
  bool LoadLines();
  void Totals();

  // The lines.
  void ShowRow(const TagChitDetail& line);
  Hook EnterRow();
  void TypeChanged();
  bool PassingBlankLine() const;
  bool MovingBack() const;
  Hook RefuseAtColumn(int column, MessageId message);
  Hook CheckClient();
  Hook CheckAccount();
  Hook CheckUser();
  Hook CheckDate();
  Hook CheckAmount();
  Hook CheckWholeLine();
  Hook LeaveRow();

  // The keys.
  Hook LookUp();
  Hook LookUpAmount();
  Hook ApplyRest();
  Hook Reload();
  Hook DeleteLine();
  Hook EditDescription();
  Hook AddId();
  Hook RemoveAll();
  Hook ChangeCompany();
  Hook Update();
  static Hook FailedWrite(int status, Operation operation);

  DataFile<TagCustVend> customers_{FileNo::kCustomers, OpenMode::kReadOnly};
  DataFile<TagCustVend> vendors_{FileNo::kVendors, OpenMode::kReadOnly};
  DataFile<TagARAPTranLine> payablesLines_{FileNo::kPayablesTranLines, OpenMode::kReadOnly};
  DataFile<TagCashTranLine> cashLines_{FileNo::kCashTranLines, OpenMode::kReadOnly};
  Window window_{layouts::RSCTAllocate::kLayoutName};
  Form form_{window_};
  LineList<TagChitDetail> rows_{form_};
  TagChitDetail work_;  // the line being edited
  int16_t nextLine_ = kFirstLine;
  bool rowChanged_ = false;  // by a key, beyond what the fields show
  bool refuseUpdate_ = false;
  bool leaving_ = false;  // while the whole line is checked
  bool chronotabOpen_ = false;
};
