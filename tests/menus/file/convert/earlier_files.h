// Files of earlier versions for the conversion's tests, built from the old record layouts.
#pragma once

#include <string>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/company_files.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/company_test.h"

// A company to convert into: its general file is read, and the current files lie beside it.
class ConverterTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_TRUE(ZqFxDirCreate(converted));
  }

  // A file of old records whose key 0 is their first `keyLength` bytes, unique. It holds
  // `records`, in key order.
  template <class Old>
  RecordFile<Old> OldFile(const std::string& name, const std::vector<Old>& records, int keyLength) {
    return OldFile(name, records, {{{.length = keyLength}}, false});
  }
  template <class Old>
  RecordFile<Old> OldFile(const std::string& name, const std::vector<Old>& records,
                          const KeySpec& key) {
    const std::string path = home + "/" + name;
    EXPECT_EQ(RecMgrCreate(path, {.recordLength = sizeof(Old), .keys = {key}}), Status::kOk);
    RecordFile<Old> file;
    EXPECT_TRUE(file.Open(path));
    for (const Old& record : records) EXPECT_EQ(file.Insert(record).status(), Status::kOk);
    return file;
  }

  // The current file, empty, in a folder of its own.
  template <class Record>
  RecordFile<Record> Current(FileNo file) {
    EXPECT_EQ(FileCreate(file, converted), Status::kOk);
    RecordFile<Record> current;
    EXPECT_TRUE(current.Open(FileGetPathIn(converted, file)));
    return current;
  }

  template <class Record>
  static std::vector<Record> All(RecordFile<Record>& file) {
    std::vector<Record> records;
    auto walk = file.All();
    for (const Record& record : walk) records.push_back(record);
    EXPECT_FALSE(walk.failed());
    return records;
  }

  const std::string converted = home + "/converted";
};
