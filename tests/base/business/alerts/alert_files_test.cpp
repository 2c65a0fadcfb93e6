#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/base/business/alerts/alerts_test.h"

namespace {

class AlertFilesTest : public CompanyTest {};

TEST_F(AlertFilesTest, AMissingFileIsCreatedOnlyWhenAsked) {
  AlertHitTable findings;
  EXPECT_EQ(findings.Open(folder, false), Status::kFileNotFound);
  ASSERT_EQ(findings.Open(folder, true), Status::kOk);
  EXPECT_EQ(*findings.Count(), 0u);
  RecordFile<TagAlertHit> file;
  ASSERT_TRUE(file.Open(folder + "/ZQBCALRT.DB"));
  EXPECT_EQ(file.Stat()->spec.keys.size(), 9u);
}

TEST_F(AlertFilesTest, ARuleKeepsItsFindingUntilAStricterOneComes) {
  AlertHitTable findings;
  ASSERT_EQ(findings.Open(folder, true), Status::kOk);
  const AlertItemKey acme = AlertKeyOf("ACME");
  const TagAlertCustomerDetail detail{.code = Text<11>("ACME")};
  struct Case {
    uint32_t code;
    std::string_view first, second, kept;
  };
  // Above a balance the higher value is stricter; below one, and within days, the lower.
  for (const Case& c : {Case{0xD0201, "100", "200", "200"}, Case{0xD0201, "200", "100", "200"},
                        Case{0x10102, "200", "100", "100"}, Case{0xD0405, "10", "30", "10"}}) {
    SCOPED_TRACE(c.second);
    const TagAlertRule first = AlertRule(c.code, c.first);
    const TagAlertRule second = AlertRule(c.code, c.second);
    ASSERT_EQ(findings.WriteHit(first, acme, BytesOf(detail)), Status::kOk);
    ASSERT_EQ(findings.WriteHit(second, acme, BytesOf(detail)), Status::kOk);
    TagAlertHit item;
    item.ruleCode = static_cast<int32_t>(c.code);
    std::ranges::copy(acme, item.itemKey);
    const auto stored = findings.Find(item);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ruleValue, c.kept);
    EXPECT_EQ(*findings.Count(), 1u);
    RecordFile<TagAlertHit> file;
    ASSERT_TRUE(file.Open(folder + "/ZQBCALRT.DB"));
    for (auto hit = file.First(); hit; hit = file.First()) ASSERT_TRUE(file.Delete());
  }
  TagAlertCustomerDetail read;
  EXPECT_EQ(findings.ReadCustomerHitDetail("ACME", read), Status::kKeyNotFound);
  ASSERT_EQ(findings.WriteHit(AlertRule(0xD0202), acme, BytesOf(detail)), Status::kOk);
  ASSERT_EQ(findings.ReadCustomerHitDetail("ACME", read), Status::kOk);
  EXPECT_EQ(read.code, "ACME");
}

TEST_F(AlertFilesTest, MailsAreReplacedByNameAndDeletedQuietly) {
  AlertMailTable mails;
  ASSERT_EQ(mails.Open(folder, true), Status::kOk);
  TagAlertMessage message;
  message.name = "Overdue";
  message.text1 = "Dear customer";
  message.text5 = "Regards";
  message.optionB = 'Y';
  ASSERT_EQ(mails.WriteMail(message), Status::kOk);
  message.text1 = "Dear client";
  ASSERT_EQ(mails.WriteMail(message), Status::kOk);
  EXPECT_EQ(*mails.Count(), 1u);

  TagAlertMessage read;
  ASSERT_EQ(mails.ReadMail("overdue", read), Status::kOk);
  EXPECT_EQ(read.text1, "Dear client");
  EXPECT_EQ(read.text5, "Regards");
  EXPECT_EQ(read.text0, "");
  EXPECT_EQ(read.optionB, 'Y');

  EXPECT_EQ(mails.DeleteMail("Overdue"), Status::kOk);
  EXPECT_EQ(mails.DeleteMail("Overdue"), Status::kOk);
  EXPECT_EQ(*mails.Count(), 0u);
}

TEST_F(AlertFilesTest, AMailIsStoredWholeOrNotAtAll) {
  AlertMailTable mails;
  ASSERT_EQ(mails.Open(folder, true), Status::kOk);
  TagAlertMessage fits;
  fits.name = "Fits";
  for (auto* text : {&fits.text1, &fits.text2, &fits.text3}) *text = std::string(1023, 'x');
  fits.text5 = std::string(1021, 'y');  // with the six zeros, all that a record holds
  ASSERT_EQ(mails.WriteMail(fits), Status::kOk);

  TagAlertMessage longest = fits;
  longest.name = "Longest";
  longest.text0 = std::string(127, 'a');
  longest.text4 = std::string(255, 'b');
  longest.text5 = std::string(1535, 'c');
  TagAlertMessage oneMore = fits;
  oneMore.text0 = "z";
  for (const TagAlertMessage& refused : {longest, oneMore}) {
    EXPECT_EQ(mails.WriteMail(refused), Status::kInvalidRecordLength) << refused.name.view();
  }
  EXPECT_EQ(*mails.Count(), 1u);
  TagAlertMessage read;
  ASSERT_EQ(mails.ReadMail("Fits", read), Status::kOk);
  EXPECT_EQ(read.text0, "");
  EXPECT_EQ(read.text3, fits.text3);
  EXPECT_EQ(read.text5, fits.text5);
}

TEST_F(AlertFilesTest, HistoriesAreReadPerFinding) {
  AlertHistoryTable histories;
  ASSERT_EQ(histories.Open(folder, true), Status::kOk);
  for (const int32_t hit : {7, 3, 7})
    ASSERT_EQ(histories.InsertHistory({.hitId = hit}), Status::kOk);
  TagAlertHistory history;
  ASSERT_EQ(histories.FirstHistoryOf(7, history), Status::kOk);
  EXPECT_EQ(*history.id, 1);
  ASSERT_EQ(histories.NextHistoryOf(7, history), Status::kOk);
  EXPECT_EQ(*history.id, 3);
  EXPECT_EQ(histories.NextHistoryOf(7, history), Status::kEndOfFile);
  EXPECT_EQ(histories.FirstHistoryOf(5, history), Status::kEndOfFile);
}

TEST_F(AlertFilesTest, AWorkFileTakesTheFirstFreeName) {
  std::filesystem::create_directories(folder + "/alerts.001/taken");
  {
    AlertRuleTable rules;
    ASSERT_EQ(rules.CreateWorkFile(folder), Status::kOk);
    EXPECT_EQ(rules.workFile(), folder + "/alerts.002");
    ASSERT_EQ(rules.InsertRule(AlertRule(0x10101, "5")), Status::kOk);
    EXPECT_EQ(*rules.Count(), 1u);
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/alerts.002"));
}

TEST_F(AlertFilesTest, PreferencesSayWhenTheyCannotBeKept) {
  const AlertPrefsFile prefs(folder);
  AlertPrefsFile::Bytes bytes;
  bytes.fill(7);
  ASSERT_TRUE(prefs.Read(bytes));  // missing: zeros
  EXPECT_EQ(bytes, AlertPrefsFile::Bytes{});

  bytes.fill(0);
  bytes[18] = 'x';
  ASSERT_TRUE(prefs.Write(bytes));
  AlertPrefsFile::Bytes read;
  ASSERT_TRUE(prefs.Read(read));
  EXPECT_EQ(read, bytes);

  const AlertPrefsFile nowhere(folder + "/no such folder");
  EXPECT_FALSE(nowhere.Write(bytes));
  std::filesystem::create_directory(folder + "/ZQBCAPRF.DB.d");
  const AlertPrefsFile unreadable(folder + "/ZQBCAPRF.DB.d");
  std::filesystem::create_directory(folder + "/ZQBCAPRF.DB.d/ZQBCAPRF.DB");
  EXPECT_FALSE(unreadable.Read(read));
  EXPECT_FALSE(unreadable.Write(bytes));
}

}  // namespace
