#pragma once

#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "menus/file/company/create_company.h"
#include "platform/framework/files.h"
#include "tests/support/books.h"
#include "tests/support/installed_test.h"

// An installation with an empty company list. `books` looks into `folder`, which is yet to be made.
class CreationTest : public InstalledTest {
 protected:
  void SetUp() override {
    FilesSetPaths(home, folder);
    ASSERT_EQ(CompanyListOpen(list), Status::kOk);
  }

  std::string BasePath(std::string_view name) { return JoinPath(FilesGetBaseFolder(), name); }
  static std::vector<TagCompanyListEntry> Listed() {
    std::vector<TagCompanyListEntry> entries;
    EXPECT_EQ(CompanyListLoad({}, entries), Status::kOk);
    return entries;
  }

  const std::string folder = home + "/acme";
  CompanyListFile list;
  Books books;
};
