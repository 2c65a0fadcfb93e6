#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/framework/files.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/text.h"

struct Note {
  Text<9> text;
};

// Gives each test an empty folder of its own.
class ScratchFolderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(mkdtemp(folder.data()), nullptr); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Path(std::string_view name) const { return JoinPath(folder, name); }
  std::string Content(std::string_view name) const { return *ReadWholeFile(Path(name)); }
  void Put(std::string_view name, std::string_view bytes) const {
    ASSERT_TRUE(WriteWholeFile(Path(name), bytes));
  }
  // Leaves a new record file with one note that is not yet committed.
  void PutRecordFile(std::string_view name) const {
    const FileSpec spec{.recordLength = sizeof(Note), .keys = {{{{0, sizeof(Note)}}}}};
    ASSERT_EQ(RecMgrCreate(Path(name), spec), Status::kOk);
    RecordFile<Note> notes;
    ASSERT_TRUE(notes.Open(Path(name)));
    ASSERT_TRUE(notes.Insert({Text<9>("rent")}));
  }

  std::string folder = testing::TempDir() + "quillet-XXXXXX";
};
