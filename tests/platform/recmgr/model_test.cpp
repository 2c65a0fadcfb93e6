// Long random runs over several handles of two files, checked against lists in memory.
#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

using enum Operation;

constexpr int kFiles = 2, kHandles = 5, kSteps = 25'000;
constexpr int kTemporaryKey = 2, kInsertionOrder = -1;

struct Values {
  std::string code;
  int count = 0;
  std::string name;

  bool operator==(const Values&) const = default;
};
using Records = std::map<Position, Values>;
using SortKey = std::pair<std::string, int>;
using Place = std::pair<SortKey, Position>;

// The temporary key is the name, then the count in descending order.
SortKey KeyOf(int key, const Values& values) {
  if (key == kInsertionOrder) return {};
  if (key == kTemporaryKey) return {values.name, -values.count};
  return key == 0 ? SortKey{values.code, 0} : SortKey{"", values.count};
}

struct ModelHandle {
  enum class At { kNowhere, kRecord, kBeforeFirst, kAfterLast };

  ItemFile real;
  int file = 0;
  int key = 0;
  bool hasIndex = false;
  At at = At::kNowhere;
  Position position = Position::kNone;
  Values seen;
  bool current = false;
  bool wrote = false;
};
using enum ModelHandle::At;

class ModelTest : public RecMgrTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    RecMgrTest::SetUp();
    for (int file = 0; file < kFiles; ++file) Create(std::to_string(file));
    for (ModelHandle& handle : handles_) Reopen(handle);
  }
  void TearDown() override {
    while (!scopes_.empty()) scopes_.pop_back();
    RecMgrTest::TearDown();
  }

  void Step() {
    static constexpr Operation kReads[] = {
        kGetEqual, kGetEqual,    kPeekEqual, kGetNext,           kGetNext,  kGetNext,
        kGetNext,  kGetPrevious, kGetLess,   kGetLessOrEqual,    kGetFirst, kGetPrevious,
        kGetLast,  kGetGreater,  kStepNext,  kGetGreaterOrEqual, kStepNext, kStepFirst};
    ModelHandle& handle = handles_[Below(kHandles)];
    const int dice = Below(1000);
    if (dice < 580) return Read(handle, kReads[Below(std::size(kReads))]);
    if (dice < 620) return ReadDirect(handle);
    if (dice < 700) return Insert(handle);
    if (dice < 820) return Update(handle);
    if (dice < 890) return Delete(handle);
    if (dice < 940) return handle.real.UseKey(KeyNumber(handle.key = Below(2 + handle.hasIndex)));
    if (dice < 950) return ToggleIndex(handle);
    if (dice < 955) return Reopen(handle);
    if (dice < 970) return BeginScope();
    if (dice < 995) return EndScope();
    ASSERT_EQ(*handle.real.Count(), files_[handle.file].size());
    ASSERT_OK(Commit());
  }

  void ExpectTheDiskToAgree() {
    while (!scopes_.empty()) EndScope();
    ASSERT_OK(RecMgrShutdown().outcome);
    for (int file = 0; file < kFiles; ++file) {
      ItemFile real = Open(std::to_string(file));
      Records stored;
      for (const Item& item : real.All()) stored[real.position()] = ValuesOf(item);
      EXPECT_EQ(stored, files_[file]);
    }
  }

 private:
  struct Scope {
    std::unique_ptr<RecMgrTransaction> real;
    std::array<Records, kFiles> before;
    size_t writes;
  };

  int Below(size_t limit) { return static_cast<int>(random_() % limit); }
  std::string Letters(int length) {
    std::string text;
    while (length-- > 0) text += "ABCa"[Below(4)];
    return text;
  }
  Values AnyValues() { return {Letters(1 + Below(3)), Below(7) * 200 - 600, Letters(Below(2))}; }
  static Item ItemOf(const Values& values) {
    return MakeItem(values.code, values.count, values.name);
  }
  static Values ValuesOf(const Item& item) {
    return {item.code.str(), item.count, item.name.str()};
  }
  Lock AnyLock() { return static_cast<Lock>(Below(8) == 0 ? 100 * Below(5) : 0); }

  void Reopen(ModelHandle& handle) {
    const int file = Below(kFiles);
    handle = {Open(std::to_string(file)), file};
  }

  void ToggleIndex(ModelHandle& handle) {
    KeySegment falling = kCountSegment;
    falling.descending = true;
    handle.hasIndex = !handle.hasIndex;
    ASSERT_OK(handle.hasIndex ? handle.real.CreateIndex({{kNameSegment, falling}})
                              : handle.real.DropLastIndex());
    if (handle.hasIndex || handle.key == kTemporaryKey)
      handle.key = handle.hasIndex ? kTemporaryKey : 0;
  }

  static bool GoesBackward(Operation operation) {
    return operation == kGetPrevious || operation == kGetLess || operation == kGetLessOrEqual ||
           operation == kGetLast;
  }

  static bool Qualifies(const ModelHandle& handle, Operation operation, int key, const Place& place,
                        const SortKey& probe) {
    const Place here{KeyOf(key, handle.seen), handle.position};
    switch (operation) {
      case kGetEqual:
      case kPeekEqual: return place.first == probe;
      case kGetGreater: return place.first > probe;
      case kGetGreaterOrEqual: return place.first >= probe;
      case kGetLess: return place.first < probe;
      case kGetLessOrEqual: return place.first <= probe;
      case kStepNext:
      case kGetNext: return handle.at == kRecord ? place > here : handle.at != kAfterLast;
      case kGetPrevious: return handle.at == kRecord ? place < here : handle.at == kAfterLast;
      default: return true;
    }
  }

  std::optional<Position> Expected(const ModelHandle& handle, Operation operation,
                                   const Values& probe) {
    const int key =
        operation == kStepFirst || operation == kStepNext ? kInsertionOrder : handle.key;
    std::optional<Place> best;
    for (const auto& [position, values] : files_[handle.file]) {
      const Place place{KeyOf(key, values), position};
      if (!Qualifies(handle, operation, key, place, KeyOf(key, probe))) continue;
      if (!best || (place > *best) == GoesBackward(operation)) best = place;
    }
    return best ? std::optional(best->second) : std::nullopt;
  }

  void MakeCurrent(ModelHandle& handle, Position position, bool wrote) {
    handle.at = kRecord;
    handle.position = position;
    handle.seen = files_[handle.file].at(position);
    handle.current = true;
    handle.wrote = wrote;
    ASSERT_EQ(handle.real.position(), position);
  }

  void Read(ModelHandle& handle, Operation operation) {
    SCOPED_TRACE(static_cast<int>(operation));
    const Values probe = AnyValues();
    const KeyValue keys[] = {probe.code, probe.count, {probe.name, probe.count}};
    Item item;
    const Status status =
        handle.real.Get(operation, keys[handle.key], BytesOf(item), AnyLock()).status();
    const std::optional<Position> expected = Expected(handle, operation, probe);
    if (operation != kPeekEqual) handle.current = handle.wrote = false;

    if (handle.at == kNowhere && (operation == kGetNext || operation == kGetPrevious)) {
      ASSERT_EQ(status, Status::kNoCurrentRecord);
    } else if (expected) {
      ASSERT_EQ(status, Status::kOk);
      ASSERT_EQ(ValuesOf(item), files_[handle.file].at(*expected));
      if (operation != kPeekEqual) MakeCurrent(handle, *expected, false);
    } else if (operation == kGetEqual || operation == kPeekEqual) {
      ASSERT_EQ(status, Status::kKeyNotFound);
      if (operation == kGetEqual) handle.at = kNowhere;
    } else {
      ASSERT_EQ(status, Status::kEndOfFile);
      ASSERT_TRUE(RecMgrEndFile(handle.real.handle()));
      handle.at = GoesBackward(operation) ? kBeforeFirst : kAfterLast;
    }
  }

  void ReadDirect(ModelHandle& handle) {
    const Position position{static_cast<uint32_t>(lastPosition_[handle.file]) - Below(100)};
    const auto item = handle.real.At(position, AnyLock());
    const bool exists = files_[handle.file].contains(position);
    ASSERT_EQ(item.status(), exists ? Status::kOk : Status::kInvalidPosition);
    handle.current = handle.wrote = false;
    if (!exists) return;
    ASSERT_EQ(ValuesOf(*item), files_[handle.file].at(position));
    MakeCurrent(handle, position, false);
  }

  Status UniquenessOf(const ModelHandle& handle, const Values& values, Position own) {
    const auto clashes = [&](const auto& record) {
      return record.first != own && record.second.code == values.code;
    };
    return std::ranges::any_of(files_[handle.file], clashes) ? Status::kDuplicateKey : Status::kOk;
  }

  Status CurrencyOf(const ModelHandle& handle) {
    if (!handle.current) return Status::kNoCurrentRecord;
    const auto stored = files_[handle.file].find(handle.position);
    const bool unchanged = stored != files_[handle.file].end() && stored->second == handle.seen;
    return unchanged ? Status::kOk : Status::kChangedByOtherStation;
  }

  void Store(ModelHandle& handle, Position position, const Values& values) {
    files_[handle.file][position] = values;
    writes_.emplace_back(handle.file, position);
    MakeCurrent(handle, position, true);
  }

  void Insert(ModelHandle& handle) {
    const Values values = AnyValues();
    const Status expected = UniquenessOf(handle, values, Position::kNone);
    ASSERT_EQ(handle.real.Insert(ItemOf(values)).status(), expected);
    if (expected != Status::kOk) return;
    ASSERT_GT(handle.real.position(), lastPosition_[handle.file]);
    Store(handle, lastPosition_[handle.file] = handle.real.position(), values);
  }

  void Update(ModelHandle& handle) {
    Values values = AnyValues();
    if (Below(2) == 0) values.code = handle.seen.code;
    Status expected = CurrencyOf(handle);
    if (expected == Status::kOk) expected = UniquenessOf(handle, values, handle.position);
    ASSERT_EQ(handle.real.Update(ItemOf(values)).status(), expected);
    if (expected == Status::kOk) Store(handle, handle.position, values);
  }

  void Delete(ModelHandle& handle) {
    const Status expected = CurrencyOf(handle);
    ASSERT_EQ(handle.real.Delete().status(), expected);
    if (expected != Status::kOk) return;
    files_[handle.file].erase(handle.position);
    writes_.emplace_back(handle.file, handle.position);
    handle.current = false;
    handle.wrote = true;
  }

  void BeginScope() {
    scopes_.push_back({std::make_unique<RecMgrTransaction>(), files_, writes_.size()});
  }

  void EndScope() {
    if (scopes_.empty()) return;
    const Scope scope = std::move(scopes_.back());
    scopes_.pop_back();
    if (Below(2) == 0) return scope.real->Commit();

    files_ = scope.before;
    for (ModelHandle& handle : handles_) {
      const std::pair own{handle.file, handle.position};
      if (!handle.wrote || std::count(writes_.begin() + scope.writes, writes_.end(), own) == 0)
        continue;
      handle.current = files_[handle.file].contains(handle.position);
      if (handle.current) handle.seen = files_[handle.file].at(handle.position);
    }
    writes_.resize(scope.writes);
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  std::array<Records, kFiles> files_;
  std::array<Position, kFiles> lastPosition_{};
  std::array<ModelHandle, kHandles> handles_;
  std::vector<std::pair<int, Position>> writes_;
  std::vector<Scope> scopes_;
};

TEST_P(ModelTest, AgreesWithListsInMemory) {
  for (int step = 0; step < kSteps; ++step) ASSERT_NO_FATAL_FAILURE(Step()) << "step " << step;
  ExpectTheDiskToAgree();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelTest, testing::Values(1, 2, 3));

}  // namespace
