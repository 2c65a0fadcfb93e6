#pragma once

#include <cstdint>
#include <string>

// Remembers where the user left each window. The program registers a subclass that stores it.
class CQltWinPosition {
 public:
  struct Place {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
  };
  enum class Transfer { kLoad, kSave };

  static void SetObject(CQltWinPosition* store);  // null for none
  static CQltWinPosition* Object();

  virtual ~CQltWinPosition() = default;
  virtual bool TransferRecord(Transfer transfer, const std::string& windowName, Place& place) = 0;
};
