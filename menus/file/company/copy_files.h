// The files of a copied company: what is copied for each choice, and what is cleared in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/recmgr/status.h"

enum class ZeroBalances { kAll = 1, kAccounts, kNone };

// The files that one copy wrote, so that a failure takes away those and no others.
class CopiedFiles {
 public:
  explicit CopiedFiles(std::string_view folder) : folder_(folder) {}
  const std::string& folder() const { return folder_; }

  Outcome Copy(std::string_view source, std::string_view name);
  // A file that the copy made some other way.
  void Note(std::string_view name);
  void DeleteAll();

 private:
  std::string folder_;
  std::vector<std::string> written_;
};

// Every failure is shown. After one the caller deletes what `copy` holds.
Outcome CompanyCopyZeroAll(std::string_view source, CopiedFiles& copy);
Outcome CompanyCopyAccountsOnly(std::string_view source, CopiedFiles& copy);
Outcome CompanyCopyAllFiles(std::string_view source, CopiedFiles& copy);
// The form formats, notes, layouts and exported texts of the folder; for `kAccounts` only the
// form formats.
Outcome CompanyCopyExtraFiles(ZeroBalances choice, std::string_view source, CopiedFiles& copy);
// The bytes that a copy of the folder's company files needs, with some to spare.
uint64_t CompanyCopySpaceNeeded(std::string_view source);
