// A company with the stand-in Chronotab link installed: one Chronotab company with two clients, and
// transactions waiting in the link.
#pragma once

#include <string>
#include <vector>

#include "base/include/records/chronotab.h"
#include "platform/framework/process.h"
#include "tests/support/company_test.h"

class ChronotabTest : public CompanyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the Chronotab company's records, one a line, as the stand-in reads them.
  void WriteChronotab(const std::string& folder, const std::vector<std::string>& lines);
  // Through the link, as the link library itself would write them.
  void AddChit(std::string_view journal, std::string_view number, double amount);
  void AddCompany(std::string_view name, const std::string& folder, ChronotabCompanyState state);
  std::vector<TagChitDetail> Allocations(std::string_view journal, std::string_view number);
  TagLinkChit Chit(std::string_view journal, std::string_view number);
  std::vector<TagChronotabCompany> Companies();

  std::string chronotab;  // the Chronotab company's folder

 private:
  OptionalLibrary link_;
  OptionalLibrary database_;
};
