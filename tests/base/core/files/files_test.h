#pragma once

#include "base/include/company_files.h"
#include "platform/framework/files.h"
#include "tests/support/installed_test.h"

// An empty company folder in the installed program folder.
class FilesTest : public InstalledTest {
 protected:
  FilesTest() {
    FilesSetPaths(home, company);
    EXPECT_TRUE(ZqFxDirCreate(company));
  }

  void Create(FileNo file) { ASSERT_EQ(FileCreate(file), Status::kOk); }
  template <class Record>
  void Save(const Record& record) {
    SettingsFile general;
    ASSERT_TRUE(general.Open() && general.Save(record));
  }
  void Touch(std::string_view name) { ASSERT_TRUE(WriteWholeFile(JoinPath(company, name), "")); }
  bool Exists(std::string_view name) { return ZqFxFileAccess(JoinPath(company, name)); }

  const std::string company = home + "/BOOKS";
};
