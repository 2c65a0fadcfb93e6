// The product activity report over 100,000 products with their year's history, against the same
// report over 10,000. The ratio must stay within 12.
#include <fmt/core.h>

#include <cstdlib>

#include "bench/support/installation.h"
#include "menus/journals/products/product_reports.h"
#include "platform/framework/events.h"
#include "platform/framework/qt/input.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kMany = 100'000;
constexpr int kFew = 10'000;
constexpr int kRounds = 3;
constexpr Date kToday{2026, 3, 15};

class Company {
 public:
  Company(std::string folder, int products) : folder_(std::move(folder)), products_(products) {
    CreateBenchCompany(folder_);
    DataFile<TagProduct> file{FileNo::kProducts};
    Require(static_cast<bool>(file.Open()), "the products");
    TagProduct product{.purchaseFraction = 12, .salesFraction = 12};
    for (int number = 0; number < products; ++number) {
      product.code = fmt::format("P{:06}", number);
      product.description = fmt::format("Product {}", number);
      product.warehouse = fmt::format("W{}", number % 7);
      product.onHand = number % 500;
      product.valueOnHand = number % 500 * 1.25;
      product.purchaseUnits[HistorySlot::kThisYear] = number % 300;
      product.salesUnits[HistorySlot::kThisYear] = number % 200;
      product.salesDollars[HistorySlot::kThisYear] = number % 200 * 2.5;
      Require(static_cast<bool>(file.Insert(product)), "a product");
    }
    Require(ZqFxCommit(), "the commit");
  }

  void Print() {
    OpenBenchCompany(folder_);
    const std::string html = folder_ + "/activity.htm";
    DataFile<TagProduct> file{FileNo::kProducts};
    Require(static_cast<bool>(file.Open()), "the products");
    TagProductSelection selection(CommandId::kProductActivity);
    PrintProductActivity(selection, file, html);
    Require(!LinesWith(html, "Total Products").empty() &&
                !LinesWith(html, fmt::format(">{}", products_)).empty(),
            "the report's total");
  }

 private:
  std::string folder_;
  int products_;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);

  Company many(scratch.PathOf("many"), kMany);
  Company few(scratch.PathOf("few"), kFew);
  Compare(
      "product_activity", kRounds, [&] { many.Print(); }, [&] { few.Print(); });
}
