// The billing documents, with their lines and serial numbers, as a text file for the host
// accounting program. An export marks each document that it writes with its reference, so that
// the next one passes it over; a re-export writes again those of one reference.
#pragma once

#include <string>

#include "menus/file/exchange/billing_records.h"
#include "platform/values/date.h"

struct ExportSettings {
  bool reexport = false;
  int reference = 0;
  std::string path;
  ExportFormat format;
  Date from;
  Date to;  // no date: no end
};

// Both say how it went when it did not, and give whether documents were exported. The file is
// kept, and the marks too, only when every record of it was written.
bool ExportDocuments(const ExportSettings& run);
bool ReexportDocuments(const ExportSettings& run);

// Clears the marks of the documents dated in the range. False when a read or an update failed,
// which is shown.
bool ExportPurgeRun(Date from, Date to);

// File > Export Billing. Run embedded, it exports without its screen, by the settings of the last
// export, into the file of the pair output='path' when there is one.
void ExportBillingTransactions(std::string_view arguments = {});
