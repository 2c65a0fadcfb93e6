#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/include/fixed_assets.h"
#include "base/include/messages.h"
#include "keys/ledger.h"
#include "messages/assets.h"
#include "messages/file_errors.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "tests/support/company_test.h"
#include "tests/support/other_station.h"

namespace {

using testing::ElementsAre;

TagFixedAsset Asset(std::string_view code, double original, double salvage, int life,
                    Date service = {2026, 1, 10}) {
  TagFixedAsset asset;
  asset.code = code;
  asset.description = fmt::format("Asset {}", code);
  asset.status = AssetStatus::kOpen;
  asset.method = DepreciationMethod::kStraightLine;
  asset.serviceDate = service;
  asset.lifeMonths = life;
  asset.retireDate = FixedAssetRetireDate(asset);
  asset.generationsAvailable = FixedAssetGenerationsFor(asset);
  asset.originalValue = original;
  asset.bookValue = original;
  asset.salvageValue = salvage;
  asset.originalValueAccount = "1520";
  asset.accumulatedDepreciationAccount = "1590";
  asset.depreciationExpenseAccount = "6500";
  return asset;
}

Date Month(int index) { return ZqFxDateAddMonths(Date{2026, 1, 28}, index); }

const AskMonthAgain kNever = [](const TagFixedAsset&) { return false; };

TEST(DepreciationRules, MonthsCountOnlyWholeMonths) {
  const struct {
    Date first, second;
    int months;
  } cases[] = {{{2026, 3, 15}, {2026, 6, 14}, 2},
               {{2026, 3, 15}, {2026, 6, 15}, 3},
               {{2026, 6, 15}, {2026, 3, 15}, 3},
               {{2026, 3, 15}, {2026, 3, 1}, 0},
               // A month that ends before the first date's day is whole at its end.
               {{2025, 11, 30}, {2026, 2, 28}, 3},
               {{2025, 11, 30}, {2026, 2, 27}, 2},
               {{2026, 3, 31}, {2026, 2, 28}, 1}};
  for (const auto& [first, second, months] : cases) {
    EXPECT_EQ(FixedAssetMonthsBetween(first, second), months) << first.number();
  }
}

// Each row runs month after month from the service date and checks the months named.
TEST(DepreciationRules, EachMethodBooksItsMonthsToTheCent) {
  struct Expected {
    int month;
    double amount, book;
    int left;
  };
  struct Case {
    const char* name;
    TagFixedAsset asset;
    std::vector<Expected> months;
  };
  TagFixedAsset accelerated = Asset("ACC", 10000, 0, 24);
  accelerated.method = DepreciationMethod::kAccelerated;
  accelerated.percentage = 1.5;
  TagFixedAsset worn = Asset("SV", 1000, 150, 10);
  worn.accumulatedDepreciation = 800;
  worn.bookValue = 200;
  const Case cases[] = {
      {"straight line",
       Asset("SL", 12000, 0, 60),
       {{0, 200, 11800, 59}, {1, 200, 11600, 58}, {58, 200, 200, 1}, {59, 200, 0, 0}}},
      {"accelerated", accelerated, {{0, 150, 9850, 23}, {1, 147.75, 9702.25, 22}}},
      {"salvage cuts the month", worn, {{0, 50, 150, 9}, {1, 0, 150, 8}}},
      {"a third of a cent",
       Asset("CT", 100, 0, 3),
       {{0, 33.33, 66.67, 2}, {1, 33.33, 33.34, 1}, {2, 33.34, 0, 0}}},
  };
  for (const Case& c : cases) {
    TagFixedAsset asset = c.asset;
    size_t next = 0;
    for (int month = 0; next < c.months.size(); ++month) {
      const Depreciation done = FixedAssetDepreciateOne(asset, Month(month), kNever);
      if (c.months[next].month != month) continue;
      const Expected& expected = c.months[next++];
      EXPECT_DOUBLE_EQ(done.amount, expected.amount) << c.name << " month " << month;
      EXPECT_DOUBLE_EQ(asset.bookValue, expected.book) << c.name << " month " << month;
      EXPECT_EQ(asset.generationsAvailable, expected.left) << c.name << " month " << month;
      EXPECT_DOUBLE_EQ(asset.accumulatedDepreciation, asset.originalValue - asset.bookValue);
    }
  }
}

TEST(DepreciationRules, AtSalvageValueMonthsCountDownWithoutAmounts) {
  TagFixedAsset asset = Asset("AT", 500, 500, 12);
  const Depreciation done = FixedAssetDepreciateOne(asset, Month(0), kNever);
  EXPECT_TRUE(done.changed);
  EXPECT_EQ(done.amount, 0);
  EXPECT_EQ(asset.generationsAvailable, 11);
}

TEST(DepreciationRules, RetirementDateAndServiceDateBoundTheGeneration) {
  TagFixedAsset asset = Asset("RT", 1200, 0, 2);
  EXPECT_FALSE(FixedAssetDepreciateOne(asset, {2026, 1, 9}, kNever).changed);
  EXPECT_EQ(FixedAssetDepreciateOne(asset, {2026, 1, 31}, kNever).amount, 600);
  EXPECT_EQ(FixedAssetDepreciateOne(asset, {2026, 2, 28}, kNever).amount, 600);
  const Depreciation last = FixedAssetDepreciateOne(asset, {2026, 3, 10}, kNever);
  EXPECT_TRUE(last.retired && last.changed);
  EXPECT_EQ(last.amount, 0);
  EXPECT_EQ(asset.status, AssetStatus::kRetired);
  EXPECT_FALSE(FixedAssetDepreciateOne(asset, {2026, 4, 30}, kNever).changed);
}

// Adding the months of its life to the 31st ends on a shorter month's last day.
TEST(DepreciationRules, AnAssetInServiceOnAMonthsLastDayHasEveryMonthOfItsLife) {
  for (const int life : {1, 11}) {
    TagFixedAsset asset = Asset("END", 1100, 0, life, {2026, 3, 31});
    EXPECT_EQ(FixedAssetGenerationsFor(asset), life);
    EXPECT_EQ(FixedAssetDepreciateOne(asset, {2026, 3, 31}, kNever).amount, 1100 / life);
  }
}

// Months that were not generated, from a late start or a month passed over, are booked by the
// last month or by the retirement, so that the whole depreciable value reaches the ledger.
TEST(DepreciationRules, TheLastMonthOrTheRetirementBooksWhatIsLeft) {
  const struct {
    const char* name;
    std::vector<std::pair<Date, double>> generated;  // the retirement last
  } cases[] = {
      {"every month", {{{2026, 1, 31}, 400}, {{2026, 2, 28}, 400}, {{2026, 3, 31}, 400}}},
      {"begun a month late", {{{2026, 2, 28}, 400}, {{2026, 3, 31}, 800}}},
      {"a month passed over", {{{2026, 1, 31}, 400}, {{2026, 3, 31}, 400}, {{2026, 4, 30}, 400}}},
      {"never generated", {{{2026, 4, 30}, 1200}}},
  };
  for (const auto& [name, generated] : cases) {
    TagFixedAsset asset = Asset("LT", 1300, 100, 3);
    for (const auto& [date, amount] : generated) {
      EXPECT_EQ(FixedAssetDepreciateOne(asset, date, kNever).amount, amount) << name;
    }
    EXPECT_EQ(asset.bookValue, 100) << name;
    EXPECT_EQ(asset.accumulatedDepreciation, 1200) << name;
    const Depreciation retired = FixedAssetDepreciateOne(asset, {2026, 5, 31}, kNever);
    EXPECT_EQ(retired.amount, 0) << name;
    EXPECT_EQ(asset.status, AssetStatus::kRetired) << name;
  }
}

TEST(DepreciationRules, TheSameMonthAgainIsAskedAndAReversalPutsItBack) {
  TagFixedAsset asset = Asset("AG", 1200, 0, 12);
  ASSERT_EQ(FixedAssetDepreciateOne(asset, {2026, 1, 31}, kNever).amount, 100);
  const TagFixedAsset once = asset;
  EXPECT_FALSE(FixedAssetDepreciateOne(asset, {2026, 1, 31}, kNever).changed);

  const Depreciation again =
      FixedAssetDepreciateOne(asset, {2026, 1, 31}, [](const TagFixedAsset&) { return true; });
  EXPECT_EQ(again.amount, 100);
  FixedAssetKeepUndo(asset, once, again.amount);
  EXPECT_EQ(FixedAssetUndo(asset), 100);
  EXPECT_EQ(asset.bookValue, once.bookValue);
  EXPECT_EQ(asset.generationsAvailable, once.generationsAvailable);
  EXPECT_EQ(asset.lastGeneration, once.lastGeneration);
  EXPECT_EQ(asset.canUndo, 0);
}

class DepreciationRunTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_EQ(files.Open(), Status::kOk);
  }

  // Runs until it ends, or until it waits for the user, who is then told `message`.
  RunResult Run(DepreciationRun run, std::optional<MessageId> message = std::nullopt) {
    std::optional<RunResult> result;
    user.Start([&] {
      result = run.reverse ? FixedAssetReverse(files, run) : FixedAssetGenerate(files, run);
    });
    if (message) user.Dismiss(*message);
    EXPECT_TRUE(result.has_value());
    return result.value_or(RunResult::kFailed);
  }

  std::vector<std::string> Lines() {
    std::vector<std::string> texts;
    for (const TagGLTranLine& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
      texts.push_back(fmt::format("{} {} {} {}", *line.line, line.account.view(),
                                  static_cast<char>(line.side), *line.amount));
    }
    std::ranges::sort(texts);
    return texts;
  }

  void AddTwoAssets() {
    books.Add(FileNo::kFixedAssets, Asset("DESK", 1200, 0, 12));
    TagFixedAsset van = Asset("VAN", 24000, 0, 48);
    van.accumulatedDepreciationAccount = "1540";
    van.depreciationExpenseAccount = "6490";
    books.Add(FileNo::kFixedAssets, van);
  }

  DepreciationFiles files;
};

TEST_F(DepreciationRunTest, SummaryLinesAreNumberedBySideAndTheEntryStaysUnposted) {
  AddTwoAssets();
  ASSERT_EQ(Run({.date = {2026, 1, 31}, .reference = "JAN", .summary = true}), RunResult::kDone);

  EXPECT_THAT(Lines(),
              ElementsAre("1 6500 D 100", "16001 1590 C 100", "16003 1540 C 500", "3 6490 D 500"));
  const auto header = books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"FA", "00001"});
  EXPECT_EQ(header.total, 600);
  EXPECT_EQ(header.reference, "JAN");
  EXPECT_EQ(header.journalDate, Date(2026, 1, 31));
  EXPECT_FALSE(header.posted || header.reverse);
  EXPECT_EQ(books.Balance("1590") + books.Balance("6500"), 0);
  EXPECT_EQ(books.Get<TagFixedAsset>(FileNo::kFixedAssets, "VAN").bookValue, 23500);
}

TEST_F(DepreciationRunTest, DetailLinesAreNumberedInOneRunAndAReversalSwapsThem) {
  AddTwoAssets();
  ASSERT_EQ(Run({.date = {2026, 1, 31}}), RunResult::kDone);
  EXPECT_THAT(Lines(), ElementsAre("0 1590 C 100", "1 6500 D 100", "2 1540 C 500", "3 6490 D 500"));
  const auto line = books.All<TagGLTranLine>(FileNo::kGLTranLines).front();
  EXPECT_EQ(line.description, "Asset DESK");

  ASSERT_EQ(Run({.date = {2026, 1, 31}, .to = "DESK", .reverse = true}), RunResult::kDone);
  const auto reversal = books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {"FA", "00002"});
  EXPECT_EQ(reversal.total, 100);
  const auto desk = books.Get<TagFixedAsset>(FileNo::kFixedAssets, "DESK");
  EXPECT_EQ(desk.bookValue, 1200);
  EXPECT_EQ(desk.generationsAvailable, 12);
  EXPECT_TRUE(Date(desk.lastGeneration).none());
  EXPECT_EQ(books.Get<TagFixedAsset>(FileNo::kFixedAssets, "VAN").bookValue, 23500);

  EXPECT_EQ(Run({.date = {2026, 1, 31}, .to = "DESK", .reverse = true}, Msg::kNothingToReport),
            RunResult::kNothingToDo);
}

TEST_F(DepreciationRunTest, WithoutAnEntryOrAmountsNoTransactionIsWritten) {
  AddTwoAssets();
  ASSERT_EQ(Run({.date = {2026, 1, 31}, .createEntry = false}), RunResult::kDone);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders) + books.Count(FileNo::kGLTranLines), 0);
  EXPECT_EQ(books.Get<TagFixedAsset>(FileNo::kFixedAssets, "DESK").bookValue, 1100);

  EXPECT_EQ(Run({.date = {2025, 12, 31}}, Msg::kNothingToReport), RunResult::kNothingToDo);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
}

TEST_F(DepreciationRunTest, AGenerationThatCannotBeStoredChangesNothing) {
  AddTwoAssets();
  files.assets.Close();
  for (RawFile* file :
       std::initializer_list<RawFile*>{&files.ledger.headers, &files.ledger.lines,
                                       &files.ledger.journals, &files.ledger.accounts}) {
    file->Close();
  }
  // The last asset cannot be stored, when the entry and the first asset already are.
  const HeldByOtherStation<TagFixedAsset> held(FileNo::kFixedAssets, "VAN");
  ASSERT_EQ(files.Open(), Status::kOk);

  EXPECT_EQ(Run({.date = {2026, 1, 31}}, MsgStatusMessage(Status::kRecordLocked)),
            RunResult::kFailed);
  EXPECT_EQ(books.Count(FileNo::kGLTranLines), 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
  for (const TagFixedAsset& asset : books.All<TagFixedAsset>(FileNo::kFixedAssets)) {
    EXPECT_EQ(asset.bookValue, asset.originalValue);
    EXPECT_EQ(asset.canUndo, 0);
  }
}

TEST_F(DepreciationRunTest, TheScreenAsksAboutAMonthAlreadyGenerated) {
  AddTwoAssets();
  ASSERT_EQ(Run({.date = {2026, 3, 31}, .to = "DESK"}), RunResult::kDone);

  user.Pick("Transactions", "Recurring Generation", "Fixed Assets");
  user.Enter("Generation date:", "03/31/26");
  user.Enter("To:", "DESK");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Title(),
            "Quillet Accounting - DESK Asset DESK");  // the box hides the current record
  user.Answer(Msg::kAskGenerateMonthAgain, "Yes");
  user.Dismiss(Msg::kDepreciationGenerated);
  EXPECT_EQ(books.Get<TagFixedAsset>(FileNo::kFixedAssets, "DESK").bookValue, 1000);
  EXPECT_EQ(books.Get<TagFixedAsset>(FileNo::kFixedAssets, "VAN").bookValue, 24000);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 2);
}

}  // namespace

namespace {

using SampleAssetsTest = SampleCompanyTest;

// The ledger's monthly entry and the assets tell the same story.
TEST_F(SampleAssetsTest, TheAssetsHoldTheDepreciationThatTheLedgerBooked) {
  double accumulated = 0;
  for (const TagFixedAsset& asset : books.All<TagFixedAsset>(FileNo::kFixedAssets)) {
    accumulated += asset.accumulatedDepreciation;
    EXPECT_DOUBLE_EQ(asset.bookValue,
                     ZqFxNumRound(asset.originalValue - asset.accumulatedDepreciation));
    EXPECT_GT(asset.generationsAvailable, 0) << asset.code.view();
  }
  EXPECT_DOUBLE_EQ(ZqFxNumRound(accumulated), 50069.65);
  EXPECT_DOUBLE_EQ(std::abs(books.Balance("1590")), 50069.65);
}

}  // namespace
