// Where a new or copied company is made: a hidden folder beside its own, which takes the place of
// that folder only once the company is whole. Work stopped at any moment leaves the folder without
// a company file of it, or with all of them; the next company made in the folder finishes or
// removes what the stopped work left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/recmgr/recmgr.h"

class CompanyStaging {
 public:
  explicit CompanyStaging(std::string_view folder);
  ~CompanyStaging();
  CompanyStaging(const CompanyStaging&) = delete;
  CompanyStaging& operator=(const CompanyStaging&) = delete;

  // Keeps other stations from making a company in the folder, and clears what stopped work left.
  // kFileLocked while another station makes one there.
  Outcome Begin();
  // The hidden folder where the company is made.
  const std::string& work() const { return work_; }
  // The company takes its place: in one step when the folder is new or empty, else file by file,
  // replacing files of the same names. A name that the folder gives to a folder of its own is
  // refused before anything is touched; a failure among the files leaves the rest to the next one.
  Outcome Place();
  // The company goes; the folder is as it was.
  void Discard();

 private:
  Outcome Clear();

  std::string folder_;
  std::string work_;
  std::string placing_;
  std::optional<RecMgrNameHold> hold_;
};
