// Building and posting a 20-component assembly in a company with 100,000 products against one with
// 100. The ratio must stay within 2.
#include <fmt/core.h>

#include <cstdlib>

#include "base/include/settings.h"
#include "bench/support/installation.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "menus/transactions/assembly/immediate_posting.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kMany = 100'000;
constexpr int kFew = 100;
constexpr int kRounds = 21;
constexpr int kComponents = 20;
constexpr Date kToday{2026, 3, 15};
constexpr std::string_view kKit = "KIT";

std::string ProductCode(int number) { return fmt::format("P{:06}", number); }

class Company {
 public:
  Company(std::string folder, int products) : folder_(std::move(folder)) {
    CreateBenchCompany(folder_);
    AssemblyBooks books;
    Require(books.Open() == Status::kOk, "its files");
    TagProduct product{.tracking = InventoryTracking::kNegative,
                       .purchaseFraction = 1,
                       .salesFraction = 1,
                       .averageCost = 2,
                       .valueOnHand = 2'000,
                       .onHand = 1'000};
    for (int number = 0; number < products; ++number) {
      product.code = ProductCode(number);
      Require(static_cast<bool>(books.products.Insert(product)), "a product");
    }
    product.code = kKit;
    product.hasComponents = true;
    Require(static_cast<bool>(books.products.Insert(product)), "the kit");
    for (int line = 0; line < kComponents; ++line) {
      TagAssemblyComponent part;
      part.assembly = kKit;
      part.line = static_cast<int16_t>(line);
      part.component = ProductCode(line * (products / kComponents));
      part.quantity = 1;
      Require(static_cast<bool>(books.components.Insert(part)), "a component");
    }
    Require(ZqFxCommit(), "the commit");
  }

  void BuildAndPost() {
    OpenBenchCompany(folder_);
    AssemblyBooks books;
    Require(books.Open() == Status::kOk, "its files");
    FlyAssembly assembly = AsmFlyPrepare(*books.products.Find(kKit), kToday);
    assembly.header.quantity = 1;
    Require(AsmFlyBuild(books, assembly, CostingMethod::kAverage) &&
                AssemblyPostImmediate(books, assembly.header.number) && ZqFxCommit(),
            "the assembly");
    ++built_;
    Require(books.products.Find(kKit)->onHand == 1'000 + built_, "the built kits");
  }

 private:
  std::string folder_;
  int built_ = 0;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);

  Company many(scratch.PathOf("many"), kMany);
  Company few(scratch.PathOf("few"), kFew);
  Compare(
      "assembly_build", kRounds, [&] { many.BuildAndPost(); }, [&] { few.BuildAndPost(); });
}
