#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/include/company_files.h"
#include "platform/framework/files.h"

// An empty company folder beside a private copy of the key definitions.
class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    program = testing::TempDir() + "quillet-files-XXXXXX";
    ASSERT_TRUE(mkdtemp(program.data()));
    FilesSetPaths(program);
    company = FilesGetDataFolder();
    std::filesystem::create_directory(company);
    std::filesystem::create_directory(FilesGetBaseFolder());
    std::filesystem::copy(FileGetPathIn(QUILLET_STAGE "/ZQA4BASE", FileNo::kKeyDefinitions),
                          FilesGetBaseFolder());
  }
  void TearDown() override {
    EXPECT_TRUE(RecMgrShutdown().outcome);
    std::filesystem::remove_all(program);
  }

  void Create(FileNo file) { ASSERT_EQ(FileCreate(file), Status::kOk); }
  template <class Record>
  void Save(const Record& record) {
    SettingsFile general;
    ASSERT_TRUE(general.Open() && general.Save(record));
  }
  void Touch(std::string_view name) { ASSERT_TRUE(WriteWholeFile(JoinPath(company, name), "")); }
  bool Exists(std::string_view name) { return ZqFxFileAccess(JoinPath(company, name)); }

  std::string program;
  std::string company;
};
