// zqsample: makes the sample company in a program folder. It needs no display.
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "base/include/catalogue.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/calendar.h"
#include "tools/sample/sample_company.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;

// A folder beside the sample's, which goes with the object unless it has taken that one's place.
class Workplace {
 public:
  explicit Workplace(const fs::path& target) : path_(target.string() + ".building") {
    fs::remove_all(path_);
  }
  ~Workplace() {
    static_cast<void>(RecMgrShutdown());
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void MakeSample(const fs::path& program) {
  const fs::path target = program / kSampleFolderName;
  if (fs::exists(target)) throw std::runtime_error(target.string() + " exists already");

  FilesSetPaths(program.string());
  const Workplace workplace(target);
  Status status = BuildSampleCompany(workplace.path().string(), ZqFxDateToday());
  if (status == Status::kOk) status = RecMgrShutdown().outcome.status();
  if (status != Status::kOk) {
    throw std::runtime_error(fmt::format("stopped with status {}", static_cast<int>(status)));
  }
  fs::rename(workplace.path(), target);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) {
    fmt::print(stderr, "usage: zqsample PROGRAM_FOLDER\n");
    return kBadUsage;
  }
  MakeSample(fs::canonical(argv[1]));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "zqsample: {}\n", error.what());
  return EXIT_FAILURE;
}
