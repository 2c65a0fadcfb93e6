// A general-ledger transaction of the open company, in one statement. A failure ends the test.
//
//   PostEntry({2026, 1, 5}, {Debit("1110", 500), Credit("4101", 500)});
//   EnterEntry({2026, 2, 1}, {Debit("6110", 80), Credit("1110", 80)}, {.reference = "Rent"});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/include/records/gl_transaction.h"

TagGLTranLine Debit(std::string_view account, double amount, std::string_view description = {});
TagGLTranLine Credit(std::string_view account, double amount, std::string_view description = {});

struct EntryOptions {
  std::string journal = "GJ";
  std::string reference;
  bool reverse = false;
};

// Stores it unposted under the journal's next number, and checks nothing.
TagGLTranHdr EnterEntry(Date date, const std::vector<TagGLTranLine>& lines,
                        const EntryOptions& options = {});
// Also posts it, with its reversing entry if it asks for one.
TagGLTranHdr PostEntry(Date date, const std::vector<TagGLTranLine>& lines,
                       const EntryOptions& options = {});
