#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "base/include/records/company.h"
#include "base/include/report.h"
#include "base/include/settings.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

inline constexpr TagRepColumn kLedgerColumns[] = {
    {.heading = "Name", .column = 0, .format = "%-20s"},
    {.heading = "Entry\nDate", .column = 21, .format = "%-8s"},
    {.heading = "Debit", .column = 30, .format = "%12.2f", .groupDigits = true},
    {.heading = "Credit", .column = 43, .format = "%12.2f"},
};

class ReportTest : public CompanyTest {
 protected:
  using Body = std::function<void(TagRepInfo&)>;

  void SetUp() override {
    CompanyTest::SetUp();
    FixClock({2026, 3, 9}, {.hour = 14, .minute = 5});
    ZqFxDateSetCurrent({2026, 3, 9});
    TagCompany company;
    company.address.name = "Harbour Supply";
    company.address.address2 = "12 Mill Road";
    company.address.phone1 = "(   )    -";
    company.address.fax = "(207) 555-0143";
    SettingsFile general;
    ASSERT_TRUE(general.Open());
    ASSERT_TRUE(general.Save(company));
  }

  // Runs up to the Report Layout dialog, or whatever a quiet report waits in first.
  void Print(const Body& body, const ReportOptions& options = {}) {
    user.Start([=] {
      TagRepInfo report(options);
      if (ReportOpen(report, "Ledger")) body(report);
    });
  }

  static std::string PathOf(std::string_view name) {
    return JoinPath(FilesGetProgramFolder(), name);
  }
  static std::string Contents(std::string_view name) { return *ReadWholeFile(PathOf(name)); }

  // Two pages of headed lines.
  static void Ledger(TagRepInfo& report) {
    for (int page = 0; page < 2; ++page) {
      ReportPageHeading(report);
      ReportSetFont(report, report.headingFont());
      ReportWriteHeadings(report, kLedgerColumns);
      ReportUnderlineColumns(report, kLedgerColumns);
      ReportSetFont(report, report.bodyFont());
      ReportWriteColumns(report, kLedgerColumns,
                         {"Pipe, 3\" <A&B>", Date(2026, 1, 31), 1234.5 + page, kBlank});
      ReportWriteColumns(report, kLedgerColumns, {"Caf\xE9", kNoDate, kBlank, -1.005});
      ReportNewPage(report);
    }
  }
};
