#include "tests/platform/recmgr/recmgr_fixture.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/recmgr/engine/patience.h"

FileSpec ItemSpec() {
  return {.recordLength = sizeof(Item),
          .keys = {{.segments = {kCodeSegment}, .duplicates = false}, {{kCountSegment}}}};
}

Item MakeItem(std::string_view code, int count, std::string_view name) {
  return {Text<6>(code), count, Text<8>(name)};
}

std::string CodesOf(Walk<Item> walk) {
  std::string codes;
  for (const Item& item : walk) codes += (codes.empty() ? "" : " ") + item.code.str();
  EXPECT_OK(walk.outcome());
  return codes;
}

void PrintTo(Status status, std::ostream* out) { *out << "status " << static_cast<int>(status); }

void RecMgrTest::SetUp() {
  folder = testing::TempDir() + "recmgr-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  // A busy test machine must not look like a station that hangs.
  recmgr::SetWaitLimit(60'000);
}

void RecMgrTest::TearDown() {
  EXPECT_OK(RecMgrShutdown().outcome);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(folder);
}

ItemFile RecMgrTest::Create(std::string_view name, std::string_view codes,
                            const FileSpec& spec) const {
  EXPECT_EQ(RecMgrCreate(PathOf(name), spec), Status::kOk);
  ItemFile file = Open(name);
  for (const char& code : codes) EXPECT_OK(file.Insert(MakeItem({&code, 1})));
  EXPECT_OK(Commit());
  return file;
}

ItemFile RecMgrTest::Open(std::string_view name, OpenMode mode) const {
  ItemFile file;
  EXPECT_OK(file.Open(PathOf(name), mode)) << name;
  return file;
}

std::string RecMgrTest::CodesIn(std::string_view name) const {
  ItemFile file = Open(name);
  return CodesOf(file.All());
}

Station::Station(const std::function<void(Station&)>& work) {
  int ends[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  std::fflush(nullptr);
  process_ = fork();
  const bool child = process_ == 0;
  socket_ = ends[child];
  close(ends[!child]);
  if (!child) return;
  work(*this);
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure());
}

void Station::Signal() { send(socket_, "!", 1, MSG_NOSIGNAL); }

bool Station::Await() {
  char signal;
  return read(socket_, &signal, 1) == 1;
}

void Station::Join() {
  if (process_ <= 0) return;
  shutdown(socket_, SHUT_WR);
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  close(socket_);
  EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
      << "the other station failed";
}

void Station::Kill() {
  if (process_ > 0) kill(process_, SIGKILL);
  Join();
}

void OnAnotherStation(const std::function<void()>& work) {
  Station([&](Station&) { work(); }).Join();
}
