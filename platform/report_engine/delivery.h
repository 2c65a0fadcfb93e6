// The ways out of the engine. Each tells the user of its own failure, and puts a file in place
// only once it is whole.
#pragma once

#include <string>

#include "platform/report_engine/job.h"

// Pages count from 0.
struct PrintOrder {
  std::string printerName;
  int firstPage = 0;
  int endPage = 0;
  int copies = 1;
};

void ShowPreview(const JobSetup& job, const RecordedPages& pages);
// For kPdfPrinter, asks for the file's name first.
void PrintPages(const JobSetup& job, const RecordedPages& pages, const PrintOrder& order);
void ExportHtml(const JobSetup& job, const RecordedPages& pages);

void ShowWriteFailure(std::string_view path, std::string_view reason);
inline constexpr std::string_view kWorkFileUnreadable = "Its work file could not be read";
inline constexpr std::string_view kFileCutShort = "Not all of it could be written";
