#include <list>

#include "platform/recmgr/engine/patience.h"
#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

class StationsTest : public RecMgrTest {
 protected:
  // Commits first, as the program does when it waits for the user.
  void ExpectLockedForOthers(std::string_view codes) {
    ASSERT_OK(Commit());
    OnAnotherStation([&] {
      ItemFile theirs = Open("items");
      for (const Item& item : theirs.All()) {
        const bool locked = codes.find(item.code.view()) != std::string_view::npos;
        const Status expected = locked ? Status::kRecordLocked : Status::kOk;
        EXPECT_EQ(theirs.Update(item).status(), expected) << item.code.view();
        EXPECT_EQ(theirs.Find(item.code, Lock::kSingle).status(), expected) << item.code.view();
      }
      EXPECT_OK(Commit());
    });
  }

  void ExpectOpenOfOthers(OpenMode mode, Status expected) {
    OnAnotherStation([&] { EXPECT_EQ(RawFile().Open(PathOf("items"), mode).status(), expected); });
  }
};

TEST_F(StationsTest, SingleLocksPassOnAndMultipleLocksStay) {
  ItemFile file = Create("items", "ABCD");
  ASSERT_TRUE(file.Find("A", Lock::kSingle) && file.Find("B", Lock::kSingleWait));
  ExpectLockedForOthers("B");
  ASSERT_OK(file.Update(MakeItem("B", 1)));
  ExpectLockedForOthers("");

  EXPECT_EQ(CodesOf(file.Matching("A", Lock::kMultiple)), "A");
  ASSERT_TRUE(file.Find("C", Lock::kMultiple) && file.Update(MakeItem("C", 1)));
  ExpectLockedForOthers("AC");
  file.Unlock(file.position());
  ExpectLockedForOthers("A");

  ASSERT_OK(Open("items").Find("A", Lock::kSingle)) << "a process never blocks itself";
  ExpectLockedForOthers("A");
  file.Close();
  ExpectLockedForOthers("");
}

TEST_F(StationsTest, ARefusedLockedReadGivesWayAndCanBeRepeated) {
  ItemFile file = Create("items", "ABC");
  Station other([&](Station& self) {
    ItemFile theirs = Open("items");
    EXPECT_TRUE(theirs.Find("B", Lock::kSingle) && Commit());
    self.Signal();
    self.Await();
    EXPECT_TRUE(theirs.Update(MakeItem("B", 7)) && Commit());
  });
  other.Await();
  ASSERT_OK(file.First());
  EXPECT_EQ(file.Next(Lock::kMultiple).status(), Status::kRecordLocked);
  EXPECT_EQ(file.Delete().status(), Status::kNoCurrentRecord);
  other.Join();
  EXPECT_EQ(*file.Next(Lock::kMultiple)->count, 7);
}

TEST_F(StationsTest, AChangeSinceTheReadRefusesUpdateAndDelete) {
  ItemFile file = Create("items", "A");
  ASSERT_OK(file.Find("A"));
  OnAnotherStation([&] {
    ItemFile theirs = Open("items");
    EXPECT_TRUE(theirs.Find("A") && theirs.Update(MakeItem("A", 1)) && Commit());
  });
  EXPECT_EQ(file.Update(MakeItem("A", 2)).status(), Status::kChangedByOtherStation);
  EXPECT_EQ(file.Delete().status(), Status::kChangedByOtherStation);
  EXPECT_EQ(*file.Find("A")->count, 1);
}

// A record read under the writer lock is not read again before its update, unless another handle
// wrote to the file or a scope undid writes since.
TEST_F(StationsTest, UnderTheWriterLockOnlyAWriteSinceTheReadRefusesAnUpdate) {
  ItemFile file = Create("items", "AB"), other = Open("items");
  ASSERT_OK(file.Insert(MakeItem("C")));
  ASSERT_TRUE(file.Find("A") && other.Find("A"));
  ASSERT_OK(other.Update(MakeItem("A", 1)));
  EXPECT_EQ(file.Update(MakeItem("A", 2)).status(), Status::kChangedByOtherStation);

  ASSERT_OK(file.Find("A"));
  ASSERT_TRUE(file.Update(MakeItem("A", 3)) && file.Update(MakeItem("A", 4)));
  {
    RecMgrTransaction undone;
    ASSERT_TRUE(other.Find("B") && other.Update(MakeItem("B", 5)) && file.Find("B"));
  }
  EXPECT_EQ(file.Update(MakeItem("B", 6)).status(), Status::kChangedByOtherStation);
  ASSERT_OK(Commit());
  EXPECT_EQ(*Open("items").Find("A")->count, 4);
  EXPECT_EQ(*Open("items").Find("B")->count, 0);
}

TEST_F(StationsTest, OpensExcludeOnlyWhatTheirModeSays) {
  ItemFile shared = Create("items", "A");
  ExpectOpenOfOthers(OpenMode::kShared, Status::kOk);
  ExpectOpenOfOthers(OpenMode::kExclusive, Status::kIncompatibleMode);
  OnAnotherStation(
      [&] { EXPECT_EQ(RecMgrCreate(PathOf("items"), ItemSpec()), Status::kFileLocked); });

  ItemFile exclusive = Open("items", OpenMode::kExclusive);
  ExpectOpenOfOthers(OpenMode::kReadOnly, Status::kFileLocked);
  exclusive.Close();
  ExpectOpenOfOthers(OpenMode::kAccelerated, Status::kOk);
  EXPECT_EQ(CodesOf(shared.All()), "A");
  shared.Close();
  ExpectOpenOfOthers(OpenMode::kExclusive, Status::kOk);
}

TEST_F(StationsTest, WaitsRunOutAndUncommittedWritesStayUnseen) {
  ItemFile file = Create("items", "A");
  Station writer([&](Station& self) {
    EXPECT_OK(Open("items").Insert(MakeItem("B")));
    self.Signal();
    self.Await();
  });
  writer.Await();
  recmgr::SetWaitLimit(50);
  EXPECT_EQ(CodesOf(file.All()), "A");
  EXPECT_EQ(file.Insert(MakeItem("C")).status(), Status::kFileLocked);
  writer.Kill();

  ASSERT_OK(Commit());
  Station stuckReader([&](Station& self) {
    EXPECT_EQ(CodesIn("items"), "A");
    self.Signal();
    self.Await();
  });
  stuckReader.Await();
  ASSERT_OK(file.Insert(MakeItem("C")));
  EXPECT_EQ(Commit().status(), Status::kFileLocked);
  EXPECT_EQ(CodesOf(file.All()), "A");
}

TEST_F(StationsTest, LongRunsLetOtherStationsSave) {
  ItemFile file = Create("items", "A");
  for (const bool marking : {false, true}) {
    const std::string_view stop = marking ? "Y" : "Z";
    Station report([&](Station& self) {
      ItemFile theirs = Open("items");
      for (int pass = 0; theirs.Find(stop).missing() && !HasFailure(); ++pass) {
        EXPECT_TRUE(!marking || (theirs.First() && theirs.Update(MakeItem("A", pass)) &&
                                 RecMgrCommitIfDue().outcome));
        if (pass == 0) self.Signal();
      }
    });
    report.Await();
    if (!file.Insert(MakeItem(stop)) || !Commit()) {
      report.Kill();
      FAIL() << "the save did not get through";
    }
  }
}

TEST_F(StationsTest, EightStationsShareACounterAndLoseNoUpdate) {
  constexpr int kStations = 8, kSaves = 20;
  Create("counter", "N");
  Create("totals", "T");
  Create("numbers");

  const auto work = [&](Station&) {
    ItemFile counter = Open("counter"), totals = Open("totals"), numbers = Open("numbers");
    for (int save = 0; save < kSaves; ++save) {
      auto total = totals.Find("T");  // without a lock, so it can be stale
      auto last = counter.Find("N", Lock::kMultiple);
      ASSERT_OK(last);
      last->count += 1;
      ASSERT_OK(counter.Update(*last));
      counter.Unlock();
      ASSERT_OK(numbers.Insert(MakeItem(std::to_string(last->count))));

      Outcome added = totals.Update(MakeItem("T", total->count + 1));
      if (added.status() == Status::kChangedByOtherStation) {
        added = totals.Update(MakeItem("T", totals.Find("T")->count + 1));
      }
      ASSERT_OK(added);
      ASSERT_OK(Commit());
    }
  };
  std::list<Station> stations;
  for (int i = 0; i < kStations; ++i) stations.emplace_back(work);
  stations.clear();

  EXPECT_EQ(*Open("counter").Find("N")->count, kStations * kSaves);
  EXPECT_EQ(*Open("totals").Find("T")->count, kStations * kSaves);
  EXPECT_EQ(*Open("numbers").Count(), unsigned{kStations * kSaves});
}

}  // namespace
