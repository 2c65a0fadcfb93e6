// The parts of the sample company. Each is one source file here with its text in data/sample/,
// and goes through the program's own services, so that the books agree.
#pragma once

#include <string_view>
#include <vector>

#include "platform/recmgr/status.h"
#include "platform/values/date.h"
#include "tools/text/source.h"

struct Sample {
  static constexpr int kCurrentPeriod = 6;

  // A day of the fiscal year's period, counted from 1. It is never later than today, so that the
  // books hold nothing that is still to come.
  Date DayOf(int period, int day) const;

  Date today;
  Date yearStart;
};

// The lines of data/sample/<topic>.txt, which is compiled in: for ToTable or ToBlocks.
std::vector<SourceLine> SampleLines(std::string_view topic);

// While a share is added the sample is the open company, its preferences are loaded, the program
// date is `today`, and no period is current, so that entries can be made in all of them.
Status AddCompanyDetails(const Sample& sample);
Status AddLedger(const Sample& sample);
Status AddCodes(const Sample& sample);
Status AddParties(const Sample& sample);
Status AddItems(const Sample& sample);
Status AddItemFamilies(const Sample& sample);
Status AddDocuments(const Sample& sample);
Status AddStockWork(const Sample& sample);
Status AddCash(const Sample& sample);
