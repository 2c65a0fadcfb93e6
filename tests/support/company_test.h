#pragma once

#include "tests/support/books.h"
#include "tests/support/installed_test.h"

// A new wholesale company with the shipped chart and codes and nothing else, open at the desktop.
// Its fiscal year is 2026; all periods are open, and entry is not restricted to one of them.
class CompanyTest : public InstalledTest {
 protected:
  void SetUp() override;
  void Open(const std::string& companyFolder);
  // Brings up the main window and runs the main loop, as the user's first Pick does by itself.
  void StartDesktop() { user.Start(user.desktop); }

  std::string folder;
  Books books;
};

// The sample company, as installed on kTestToday.
class SampleCompanyTest : public CompanyTest {
 protected:
  void SetUp() override;
};
