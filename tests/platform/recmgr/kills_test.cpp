// Two stations save across seven files and are killed at random moments.
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>

#include "platform/recmgr/engine/patience.h"
#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

using Names = std::vector<std::string>;

class KillsTest : public RecMgrTest, public testing::WithParamInterface<Names> {
 protected:
  void SetUp() override {
    RecMgrTest::SetUp();
    std::filesystem::create_directory(PathOf("base"));
    for (const std::string& name : names_) Create(name, "AB");
    reported_ = new (mmap(nullptr, sizeof *reported_, PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
  }

  // Save n adds record n to each file, and swaps the unique codes of A and B, which both count n.
  void SaveIn(ItemFile& file, int number) {
    ASSERT_TRUE(file.Find("A") && file.Update(MakeItem("-")));
    ASSERT_TRUE(file.Find("B") && file.Update(MakeItem("A", number)));
    ASSERT_TRUE(file.Find("-") && file.Update(MakeItem("B", number)));
    ASSERT_OK(file.Insert(MakeItem(std::to_string(number))));
  }

  void SaveForEver(Station& self) {
    std::vector<ItemFile> files;
    for (const std::string& name : names_) files.push_back(Open(name));
    self.Signal();
    while (!HasFailure()) {
      const auto last = files.front().Find("A", Lock::kSingle);
      ASSERT_OK(last);
      const int number = last->count + 1;
      for (ItemFile& file : files) SaveIn(file, number);
      ASSERT_OK(Commit());
      for (int known = 0; known < number && !reported_->compare_exchange_weak(known, number);) {
      }
    }
  }

  // The files are looked at in any order, so either folder may be the first to meet its log.
  void ExpectWholeSavesAndNoLocks() {
    Names names = names_;
    std::ranges::shuffle(names, random_);
    const int saves = Open(names.front()).Find("A")->count;
    ASSERT_GE(saves, *reported_);
    for (const std::string& name : names) {
      ItemFile file = Open(name, OpenMode::kExclusive);
      ASSERT_EQ(*file.Count(), saves + 2U) << name;
      ASSERT_EQ(*file.Find("A", Lock::kSingle)->count, saves) << name;
      ASSERT_EQ(*file.Find("B")->count, saves) << name;
    }
    ASSERT_OK(Commit());
  }

  void SleepAtRandom(int64_t longest) { recmgr::SleepMicroseconds(random_() % longest); }

  const Names names_ = GetParam();
  std::mt19937 random_{1};
  std::atomic<int>* reported_ = nullptr;  // the last save that a station was told is done
};

TEST_P(KillsTest, EverySaveIsWhollyThereOrWhollyAbsent) {
  constexpr int kRounds = 40, kLeastSaves = 10;
  // The lives grow on a slow machine, so that the kills still fall all through a save.
  for (int round = 0; round < kRounds || *reported_ < kLeastSaves; ++round) {
    const int64_t life = 20'000 + 1000 * round;
    Station first([&](Station& self) { SaveForEver(self); });
    Station second([&](Station& self) { SaveForEver(self); });
    first.Await();
    SleepAtRandom(life);
    first.Kill();
    SleepAtRandom(life);
    second.Kill();
    ExpectWholeSavesAndNoLocks();
    ASSERT_FALSE(HasFailure()) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, KillsTest,
                         testing::Values(Names{"1", "2", "3", "4", "5", "6", "7"},
                                         Names{"1", "base/2", "3", "4", "base/5", "6", "base/7"}),
                         [](const auto& run) { return run.index == 0 ? "One" : "Two"; });

}  // namespace
