// Where a copied company is made: a hidden folder beside its own, which takes the place of that
// folder only once the copy is whole. A copy stopped at any moment leaves the folder without a
// company file of it, or with all of them; the next copy into the folder finishes or removes what
// the stopped one left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/recmgr/recmgr.h"

class CopyStaging {
 public:
  explicit CopyStaging(std::string_view folder);
  ~CopyStaging();
  CopyStaging(const CopyStaging&) = delete;
  CopyStaging& operator=(const CopyStaging&) = delete;

  // Keeps other stations from copying into the folder, and clears what a stopped copy left.
  // kFileLocked while another station copies there.
  Outcome Begin();
  // The hidden folder where the copy is made.
  const std::string& work() const { return work_; }
  // The copy takes its place: in one step when the folder is new or empty, else file by file,
  // replacing files of the same names. A name that the folder gives to a folder of its own is
  // refused before anything is touched; a failure among the files leaves the rest to the next copy.
  Outcome Place();
  // The copy goes; the folder is as it was.
  void Discard();

 private:
  Outcome Clear();

  std::string folder_;
  std::string work_;
  std::string placing_;
  std::optional<RecMgrNameHold> hold_;
};
