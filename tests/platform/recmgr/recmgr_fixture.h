// A scratch folder, a small record type, and other stations as forked processes.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/recmgr/record_file.h"
#include "platform/values/text.h"

struct Item {
  Text<6> code;
  Stored<int32_t> count;
  Text<8> name;
  Reserved<46> filler;
};
enum class ItemKey { kCode, kCount };
using ItemFile = RecordFile<Item>;

constexpr KeySegment kCodeSegment{offsetof(Item, code), sizeof(Item::code)};
constexpr KeySegment kCountSegment{offsetof(Item, count), sizeof(Item::count),
                                   SegmentType::kInteger};
constexpr KeySegment kNameSegment{offsetof(Item, name), sizeof(Item::name)};

FileSpec ItemSpec();
Item MakeItem(std::string_view code, int count = 0, std::string_view name = "");
// "A B C"
std::string CodesOf(Walk<Item> walk);

void PrintTo(Status status, std::ostream* out);
#define EXPECT_OK(outcome) EXPECT_EQ((outcome).status(), Status::kOk)
#define ASSERT_OK(outcome) ASSERT_EQ((outcome).status(), Status::kOk)

class RecMgrTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string PathOf(std::string_view name) const { return folder + "/" + std::string(name); }
  // Committed, with one item for each letter of `codes`.
  ItemFile Create(std::string_view name, std::string_view codes = "",
                  const FileSpec& spec = ItemSpec()) const;
  ItemFile Open(std::string_view name, OpenMode mode = OpenMode::kNormal) const;
  std::string CodesIn(std::string_view name) const;
  static Outcome Commit() { return RecMgrCommit().outcome; }

  std::string folder;
};

// Another process. Its failed expectations fail the test when it is joined.
class Station {
 public:
  explicit Station(const std::function<void(Station&)>& work);
  ~Station() { Join(); }
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // Either side lets the other's Await return; false once the other side is gone.
  void Signal();
  bool Await();
  void Join();
  void Kill();

 private:
  pid_t process_ = 0;
  int socket_ = -1;
};

void OnAnotherStation(const std::function<void()>& work);
