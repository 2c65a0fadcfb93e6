#pragma once

#include "base/include/catalogue.h"

// The query and report-writer files: a new company gets copies of them, and can do without.
constexpr bool FileComesFromTemplate(FileNo file) {
  return (file >= FileNo::kQueryColumns && file <= FileNo::kQueryHeaders) ||
         (file >= FileNo::kReportWriterFields && file <= FileNo::kReportWriterTexts);
}
