#include "base/include/app_state.h"
#include "base/include/records/host_defaults.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/trans_info.h"
#include "tests/base/core/files/files_test.h"

namespace {

using SettingsTest = FilesTest;

TEST_F(SettingsTest, FolderWithoutACompanyIsNoError) {
  EXPECT_EQ(SettingsRead<TagSystemPref>().status(), Status::kFileNotFound);
  EXPECT_EQ(SettingsTransInfoExtRead().status(), Status::kFileNotFound);
}

TEST_F(SettingsTest, OptionalRecordsAppearOnFirstUse) {
  Create(FileNo::kGeneral);
  EXPECT_EQ(SettingsTransInfoExtRead()->copies.items[19], 1);
  EXPECT_EQ(SettingsRead<TagTransInfoExt>()->copies[TransKind::kInvoice], 1);

  EXPECT_FALSE(SettingsHostDefaultsRead());
  EXPECT_TRUE(SettingsHostDefaultsWrite({}));
  EXPECT_TRUE(SettingsHostDefaultsWrite({.key = Text<16>("stray"), .exportReference = 7}));
  EXPECT_EQ(SettingsHostDefaultsRead()->exportReference, 7);
}

TEST_F(SettingsTest, OnlinePostingIsAskedPerLedger) {
  Create(FileNo::kGeneral);
  TagSystemPref preferences;
  preferences.postLedgerOnline = true;
  preferences.postCashOnline = false;
  Save(preferences);
  EXPECT_TRUE(*SettingsPostGLOnline());
  EXPECT_FALSE(*SettingsPostCashOnline());
}

TEST_F(SettingsTest, DirectReadGoesByTheApplicationState) {
  Create(FileNo::kGeneral);
  Save(SettingsLookUpsDefaults());
  AppGetState().dataFolder = company + "/";
  FilesSetPaths("/nowhere");

  const auto lookups = SettingsReadDirect<TagSystemLookups>();
  const std::string_view stored(reinterpret_cast<const char*>(&*lookups), sizeof *lookups);
  EXPECT_EQ(stored.substr(16), std::string(16, 'C') + std::string(4, '\0') + std::string(11, 'N') +
                                   std::string(29, '\0'));
  EXPECT_TRUE(SettingsReadDirect<TagSystemPref>().missing());
}

}  // namespace
