// What every conversion does first: the files that the earlier version lacked are created, the
// weight units copied from the program, and the 1099 totals of the vendors rebuilt from the posted
// payments. What it created goes again unless the conversion is kept.
#pragma once

#include <string>
#include <vector>

#include "platform/recmgr/status.h"

class ConversionPreparation {
 public:
  ConversionPreparation() = default;
  ConversionPreparation(const ConversionPreparation&) = delete;
  ConversionPreparation& operator=(const ConversionPreparation&) = delete;
  ~ConversionPreparation();

  // In the catalogue's data folder. The first failure is shown and returned.
  Status Run();
  void Undo();
  void Keep() { created_.clear(); }

 private:
  Status CreateMissing();
  void Track(const std::string& path);

  std::vector<std::string> created_;
};

// Nothing to do when there are totals already. Shows its failure.
Status ConvertRebuild1099Payments();
