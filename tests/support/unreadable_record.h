// A record that a failing disk no longer gives back: every read of its file that comes upon it
// fails with an I/O error, while the other records of the file read as before.
//
//   const UnreadableRecord lost(FileNo::kProducts, "PAN");
#pragma once

#include <string_view>

#include "base/include/catalogue.h"

class UnreadableRecord {
 public:
  // The record whose bytes hold `text`, for as long as this lives.
  UnreadableRecord(FileNo file, std::string_view text);
  UnreadableRecord(const UnreadableRecord&) = delete;
  UnreadableRecord& operator=(const UnreadableRecord&) = delete;
  ~UnreadableRecord();
};
