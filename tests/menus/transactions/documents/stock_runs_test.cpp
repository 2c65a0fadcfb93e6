// Whatever mix of assemblies, adjustments, transfers, invoices and back-order fills is made, each
// product's figures agree with its history and its documents, and the ledger balances.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <random>

#include "base/include/records/assembly.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/product_transaction.h"
#include "base/include/system_preferences.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "menus/transactions/assembly/immediate_posting.h"
#include "menus/transactions/inventory/adjustment_save.h"
#include "menus/transactions/inventory/backorder_fill.h"
#include "platform/framework/events.h"
#include "tests/support/document_fixture.h"

namespace {

using enum DocKind;

constexpr double kCent = 0.0051;

class StockRunsTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    books.ChangeSettings<TagSystemPref>([](auto& system) { system.trackProductHistory = true; });
    SettingsSystemSet(&TagSystemPref::trackProductHistory, true);
    AddProduct({.code = "CUP", .units = 10, .cost = 2.25});
    AddProduct({.code = "KIT", .purchaseFraction = 1});
    ChangeProduct("KIT", [](TagProduct& kit) { kit.hasComponents = true; });
    for (const auto& [line, part, units] : {std::tuple{1, "MUG", 2.0}, std::tuple{2, "FIX", 1.0}}) {
      TagAssemblyComponent component;
      component.assembly = "KIT";
      component.line = static_cast<int16_t>(line);
      component.component = part;
      component.quantity = units;
      books.Add(FileNo::kAssemblyComponents, component);
    }
    for (const auto& product : books.All<TagProduct>(FileNo::kProducts)) {
      opening_[product.code.str()] = product;
    }
    ASSERT_TRUE(ZqFxCommit());
  }

  int Below(int count) { return static_cast<int>(random_() % count); }

  static double Available(std::string_view code) {
    const TagProduct product = ProductOnFile(code);
    return product.onHand - product.committed;
  }

  void Build() {
    const int kits = 1 + Below(3);
    if (Available("MUG") < 2 * kits) return;
    AssemblyBooks files;
    ASSERT_EQ(files.Open(), Status::kOk);
    FlyAssembly assembly = AsmFlyPrepare(ProductOnFile("KIT"), kTestToday);
    assembly.header.quantity = kits;
    ASSERT_TRUE(AsmFlyBuild(files, assembly, CostingMethod::kAverage));
    ASSERT_TRUE(AssemblyPostImmediate(files, assembly.header.number));
  }

  void Adjust() {
    const char* code = Below(2) ? "MUG" : "CUP";
    const TagProduct product = ProductOnFile(code);
    Adjustment adjustment;
    TagProdTran& record = adjustment.record;
    record.product = code;
    record.date = kTestToday;
    record.purchaseFraction = product.purchaseFraction;
    record.account = "6220";
    record.quantity = 1 + Below(6);
    switch (Below(4)) {
      case 0:
        record.kind = ProdTranKind::kIncreaseQuantity;
        record.unitCost = 2 + Below(100) / 100.0;
        break;
      case 1:
        if (Available(code) < record.quantity) return;
        record.kind = ProdTranKind::kDecreaseQuantity;
        record.unitCost = product.averageCost;
        break;
      case 2:
        if (Available(code) < record.quantity) return;
        record.kind = ProdTranKind::kTransfer;
        record.unitCost = product.averageCost;
        adjustment.toItem = std::string_view(code) == "MUG" ? "CUP" : "MUG";
        break;
      default:
        record.kind = ProdTranKind::kIncreaseValue;
        record.quantity = 0;
        record.amount = 1 + Below(500) / 100.0;
    }
    if (record.kind != ProdTranKind::kIncreaseValue) {
      record.amount = InvAdjExtended(record.quantity, record.unitCost, product.purchaseFraction);
    }
    ASSERT_TRUE(InvAdjSave(files_, adjustment));
  }

  void Sell() { Enter(kInvoice, {{Below(2) ? "MUG" : "CUP", 1.0 + Below(30)}}); }

  void Fill() {
    std::vector<BackorderPick> picks;
    DataFile<TagBackOrder> file{FileNo::kBackOrders};
    ASSERT_TRUE(file.Open());
    for (const TagBackOrder& backOrder : file.All()) {
      picks.push_back({file.position(), backOrder.backOrdered});
    }
    BackorderBooks fill;
    ASSERT_TRUE(fill.Open());
    BackorderGenerate(fill, {.date = kTestToday}, picks);
  }

  void Step() {
    switch (Below(4)) {
      case 0: Build(); break;
      case 1: Adjust(); break;
      case 2: Sell(); break;
      default: Fill();
    }
    ASSERT_TRUE(ZqFxCommit());
  }

  void ExpectStockAgrees() {
    std::map<std::string, double> units;
    std::map<std::string, double> value;
    for (const auto& movement : books.All<TagProdTran>(FileNo::kProductActivity)) {
      if (movement.source == ProdTranSource::kSetup) continue;
      units[movement.product.str()] += movement.quantity;
      value[movement.product.str()] += movement.amount;
    }
    std::map<std::string, double> committed;
    std::map<std::string, double> filled;
    for (const auto& line : books.All<TagDocLine>(FileNo::kBillingLines)) {
      if (line.IsProduct()) committed[line.item.str()] += line.shipped;
    }
    for (const auto& [code, before] : opening_) {
      SCOPED_TRACE(code);
      const TagProduct product = ProductOnFile(code);
      EXPECT_NEAR(product.onHand - before.onHand, units[code], kCent);
      EXPECT_NEAR(product.valueOnHand - before.valueOnHand, value[code], kCent);
      if (product.tracking == InventoryTracking::kNormal) {
        EXPECT_NEAR(product.committed, committed[code], kCent);
      }
      if (product.onHand > 0 && code != "KIT") {
        EXPECT_NEAR(product.averageCost,
                    product.valueOnHand / (product.onHand / product.purchaseFraction), 0.01);
      }
    }
    double shippedByFills = 0;
    double stillOpen = 0;
    double leftShort = 0;
    for (const auto& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
      if (header.yourReference != "BACK ORDER") continue;
      for (const auto& line : books.All<TagDocLine>(FileNo::kBillingLines)) {
        if (line.key == header.key) shippedByFills += line.shipped;
      }
    }
    for (const auto& backOrder : books.All<TagBackOrder>(FileNo::kBackOrders)) {
      stillOpen += backOrder.backOrdered;
      leftShort += backOrder.ordered - backOrder.shipped;
    }
    EXPECT_NEAR(stillOpen, leftShort - shippedByFills, kCent);

    double debits = 0;
    double credits = 0;
    for (const auto& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
      (line.side == Side::kDebit ? debits : credits) += line.amount;
    }
    EXPECT_NEAR(debits, credits, kCent);
  }

  std::mt19937 random_;
  std::map<std::string, TagProduct> opening_;
  AdjustmentBooks files_;
};

TEST_F(StockRunsTest, EveryMixLeavesTheStockTheHistoryAndTheLedgerInAgreement) {
  ASSERT_EQ(files_.Open(), Status::kOk);
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    random_.seed(seed);
    for (int step = 0; step < 25; ++step) {
      Step();
      ASSERT_FALSE(HasFatalFailure());
    }
    ExpectStockAgrees();
  }
  // The runs did reach every kind of work.
  EXPECT_GT(books.Count(FileNo::kAssemblyTranHeaders), 0);
  EXPECT_GT(books.Count(FileNo::kBackOrders), 0);
  int fills = 0;
  for (const auto& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
    fills += header.yourReference == "BACK ORDER";
  }
  EXPECT_GT(fills, 0);
}

// Whenever a station is killed, what it left agrees, and the next save meets no lock.
TEST_F(StockRunsTest, AKilledStationLeavesWholeWorkAndNoLock) {
  for (unsigned round = 1; round <= 12 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const pid_t station = StartStation([this, round] {
      if (files_.Open() != Status::kOk) return;
      random_.seed(round);
      ualarm(30'000 + round * 9'973, 0);
      while (!HasFailure()) Step();
    });
    const int end = EndOf(station);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM);
    ExpectStockAgrees();
  }
  EXPECT_GT(books.Count(FileNo::kBillingHeaders), 0);  // the stations got some work done
  ASSERT_EQ(files_.Open(), Status::kOk);
  random_.seed(99);
  for (int step = 0; step < 5; ++step) Step();
  ExpectStockAgrees();
}

}  // namespace
