#include "base/include/data_file.h"
#include "base/include/records/message_line.h"
#include "base/include/screen.h"
#include "tests/support/installed_test.h"

namespace {

using KeyBarSetupTest = InstalledTest;

template <class Predicate>
std::string CaptionsOf(const KeyBar& keys, Predicate wanted) {
  std::string captions;
  for (const KeyBarEntry& entry : keys.entries()) {
    if (wanted(entry)) captions += (captions.empty() ? "" : ",") + entry.caption;
  }
  return captions;
}

bool IsOnBar(const KeyBarEntry& entry) { return !entry.underOptions; }
bool ChecksField(const KeyBarEntry& entry) { return entry.checksField; }

TEST_F(KeyBarSetupTest, OptionsAddKeysAndOnlyTheFirstCaptionCounts) {
  const std::pair<unsigned, std::string_view> cases[] = {
      {kKeyLookUp | kKeyDelete | kKeyInsert, "Help,Options,OK,Close,LookUp,Delete"},
      {0, "Help,Options,OK,Close"},
      {kCaptionContinue | kCaptionSave, "Help,Options,Continue,Close"},
      {kCaptionProcess | kCaptionCancel, "Help,Options,Process,Close"},
      {kCaptionCancel, "Help,Options,OK,Cancel"},
  };
  KeyBar keys;
  for (const auto& [options, captions] : cases) {
    KeyBarSetup(keys, options);
    EXPECT_EQ(CaptionsOf(keys, IsOnBar), captions);
  }
}

TEST_F(KeyBarSetupTest, SharedKeysWorkAtOnceAndKeysThatChangeDataCheckTheField) {
  KeyBar keys;
  KeyBarSetup(keys, kKeyLookUp | kKeyDelete | kKeyLineDelete | kKeyInsert | kKeyPrint);
  EXPECT_EQ(CaptionsOf(keys, [&](const KeyBarEntry& entry) { return keys.IsLive(entry.key); }),
            "Help,Contents and Index,Calculator,Date,Version");
  EXPECT_EQ(CaptionsOf(keys, ChecksField), "OK,Delete,Line Delete,Insert");
}

TEST_F(KeyBarSetupTest, ExtraKeysComeFromALineList) {
  DataFile<TagMessageLine> lists{FileNo::kLineLists};
  ASSERT_TRUE(lists.Open());
  TagMessageLine record{};
  record.message = INT16_MAX;
  for (const std::string_view text :
       {"3", "Alt+Q,Query,1,1,1,1,", "Shift+F3,Totals,1,0,0,0,", "F99,Nothing,1,0,0,0,"}) {
    record.text = text;
    ASSERT_TRUE(lists.Insert(record));
    record.line = static_cast<int16_t>(record.line + 1);
  }

  KeyBar keys;
  KeyBarSetup(keys, 0, LineListId{INT16_MAX});
  EXPECT_EQ(CaptionsOf(keys, IsOnBar), "Help,Options,OK,Close,Totals");
  EXPECT_EQ(CaptionsOf(keys, ChecksField), "OK,Query");
  EXPECT_TRUE(keys.Find(AltKey('Q')));
  EXPECT_TRUE(keys.Find(FunctionKey(3, true)));
}

}  // namespace
