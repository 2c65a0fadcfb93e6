#include "tests/support/document_fixture.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "base/include/app_state.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/system_preferences.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "platform/framework/events.h"
#include "tests/support/parties.h"

using enum DocKind;

Clerk::Clerk(DocKind kind) : state(kind) {
  EXPECT_EQ(SettingsSystemLoad(), Status::kOk);
  EXPECT_TRUE(state.Open());
}

void Clerk::Start(std::string_view party) {
  DocStartNew(state, {});
  EXPECT_TRUE(DocHdrDefaults(state, DocHdrCustomerCheck(state, party).value()));
  EXPECT_TRUE(WriteHeader());
}

bool Clerk::Open(const TagDocKey& key) {
  return DocOpen(state, key) == DocOpening::kOpened && ZqFxCommit();
}

bool Clerk::WriteHeader() { return DocHdrWrite(state) == HeaderWrite::kWritten && ZqFxCommit(); }

std::vector<TagDocLine> Clerk::Lines() { return DocLinesRead(state, header.key).value(); }

bool Clerk::SetItem(LineEdit& edit, std::string_view item) {
  const auto found = ItemResolve(state, item, Recall::kAsProductSays);
  return found && edit.SetItem(*found) && ZqFxCommit();
}

bool Clerk::SetQuantity(LineEdit& edit, double units) {
  if (!edit.line().IsAmountLine()) return true;
  return state.Is(kMerchandiseReceived) ? edit.SetShipped(units) : edit.SetOrdered(units);
}

bool Clerk::AddLine(std::string_view item, double units) {
  const auto lines = Lines();
  LineEdit edit(state, lines.empty() ? kNoLineAbove : *lines.back().line);
  const bool filled = SetItem(edit, item) && SetQuantity(edit, units);
  return edit.Accept() && ZqFxCommit() && filled;
}

TagDocKey Clerk::Save() {
  EXPECT_EQ(DocSave(state), SaveResult::kSaved);
  EXPECT_TRUE(ZqFxCommit());
  const TagDocKey key = header.key;
  DocClose(state);
  return key;
}

void DocumentTest::SetUp() {
  CompanyTest::SetUp();
  const auto terms = [](std::string_view tax, std::string_view code) {
    return [=](TagCustVend& party) {
      party.taxCode = tax;
      party.termsCode = code;
      party.address.city = "Millhaven";
      party.address.state = "OH";
    };
  };
  AddCustomer({.code = "ACME", .name = "Acme Diner", .creditLimit = 100, .salesperson = "DM"});
  AddCustomer({.code = "BOLT", .salesperson = "LO"});
  AddVendor({.code = "MILL"});
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME", terms("STATE", "2-10"));
  books.Change<TagCustVend>(FileNo::kCustomers, "BOLT", terms("NONE", "N30"));
  books.Change<TagCustVend>(FileNo::kVendors, "MILL", terms("NONE", "N30"));
  for (const auto* code : {"DM", "LO"}) {
    books.Add(FileNo::kSalespeople, TagSalesperson{.code = Text<6>(code)});
  }
  AddProduct(
      {.code = "MUG", .description = "Stoneware mug", .price = 6.5, .units = 40, .cost = 2.25});
  AddProduct({.code = "EGG",
              .price = 3,
              .units = 120,
              .cost = 1.8,
              .purchaseFraction = 12,
              .salesFraction = 12});
  AddProduct({.code = "PIN", .price = 1.1, .tracking = InventoryTracking::kNegative});
  AddProduct({.code = "BAG", .price = 0.25, .tracking = InventoryTracking::kNonInventory});
  AddService({.code = "FIX", .price = 45, .taxable = false});
  for (const auto* code : {"MUG", "EGG", "PIN"}) {
    ChangeProduct(code, [](TagProduct& product) { product.lastPurchasePrice = 2; });
  }
  openingStock_ = books.All<TagProduct>(FileNo::kProducts);
  ASSERT_TRUE(ZqFxCommit());
}

TagDocKey DocumentTest::Enter(DocKind kind, std::initializer_list<Sold> lines,
                              std::string_view party) {
  Clerk clerk(kind);
  clerk.Start(!party.empty() ? party : IsBilling(kind) ? "ACME" : "MILL");
  for (const Sold& line : lines) EXPECT_TRUE(clerk.AddLine(line.item, line.units));
  return clerk.Save();
}

TagDocHdr DocumentTest::Header(DocKind kind, int number, int sequence) {
  const DocKindInfo& info = DocKindOf(kind);
  return books.Get<TagDocHdr>(info.headers,
                              {info.docClass, fmt::format("{:010}", number), sequence});
}

std::vector<std::string> DocumentTest::NumberedItems(DocKind kind) {
  std::vector<std::string> items;
  for (const auto& line : books.All<TagDocLine>(DocKindOf(kind).lines)) {
    items.push_back(fmt::format("{} {}", *line.line, line.item.view()));
  }
  return items;
}

std::vector<TagOpenInvoice> DocumentTest::Receivables() {
  return books.All<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices);
}

double DocumentTest::SalesOf(std::string_view salesperson) {
  double sales = 0;
  const auto person = books.Get<TagSalesperson>(FileNo::kSalespeople, salesperson);
  for (const double period : person.sales) sales += period;
  return sales;
}

void DocumentTest::LimitUserToGrantedWarehouses() {
  books.Add(FileNo::kUsers, TagUserRecord{.userId = Text<15>("CLERK"), .limitWarehouses = {'Y'}});
  books.ChangeSettings<TagSystemPref>([](TagSystemPref& all) { all.userAccessRights = true; });
  AppGetState().userLevel = UserLevel::kChecked;
  AppGetState().userId = "CLERK";
}

void DocumentTest::GiveAcmeAQuantityBreakOnEggs() {
  books.Add(FileNo::kPriceBreaks, TagPriceBreak{.code = Text<6>("VOL"),
                                                .rounding = PriceRounding::kPenny,
                                                .steps = {{2, 10}},
                                                .kind = PriceBreakKind::kQuantity});
  ChangeProduct("EGG", [](TagProduct& egg) { egg.priceBreaks[1] = "VOL"; });
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME",
                            [](TagCustVend& acme) { acme.priceGroup = PriceGroup::kB; });
}

pid_t DocumentTest::StartStation(const std::function<void()>& work) {
  for (const FileNo file : FilesAll()) EXPECT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
  std::fflush(nullptr);
  const pid_t station = fork();
  if (station != 0) return station;
  try {
    work();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  std::fflush(nullptr);
  _exit(HasFailure());
}

int DocumentTest::EndOf(pid_t station) {
  int status = 0;
  waitpid(station, &status, WUNTRACED);
  return status;
}

namespace {

constexpr double kCent = 0.004;

struct Moved {
  double committed = 0;
  double onOrder = 0;
  double received = 0;
  double value = 0;
};

void Count(DocKind kind, const TagDocLine& line, Moved& moved) {
  if (kind == kInvoice) moved.committed += line.shipped;
  if (kind == kSalesReturn) moved.committed -= line.ordered;
  if (kind == kPurchaseOrder) moved.onOrder += std::max(0.0, line.ordered - line.shipped);
  const int sign = kind == kMerchandiseReceived ? 1 : kind == kPurchaseReturn ? -1 : 0;
  moved.received += sign * line.shipped;
  moved.value += sign * line.StockValue();
}

void ExpectOpenItem(std::map<int32_t, TagOpenInvoice>& items, int32_t id, const TagDocHdr& header,
                    double amount) {
  ASSERT_TRUE(items.contains(id));
  EXPECT_NEAR(items[id].amount, amount, kCent);
  EXPECT_EQ(items[id].code.view(), header.party.view());
  items.erase(id);
}

}  // namespace

void DocumentTest::ExpectBooksAgree() {
  std::map<std::string, Moved> moved;
  std::map<FileNo, std::map<int32_t, TagOpenInvoice>> items;
  for (const DocSide& side : {kBillingSide, kPurchasingSide}) {
    for (const auto& item : books.All<TagOpenInvoice>(side.openInvoices)) {
      items[side.openInvoices][item.lineId] = item;
    }
  }
  for (const DocKindInfo& info : kDocKinds) {
    const auto lines = books.All<TagDocLine>(info.lines);
    for (const TagDocHdr& header : books.All<TagDocHdr>(info.headers)) {
      if (header.key.docClass != info.docClass) continue;
      SCOPED_TRACE(fmt::format("{} {}", info.name, header.key.number.view()));
      double subtotal = 0;
      for (const TagDocLine& line : lines) {
        if (line.key != header.key) continue;
        EXPECT_FALSE(header.deleted);
        EXPECT_EQ(line.party.view(), header.party.view());
        subtotal += line.extendedAmount;
        if (line.IsAmountLine() && line.taxes[0].applies) {
          EXPECT_EQ(*line.taxes[0].rate, *header.taxes[0].rate) << "line " << *line.line;
        }
        Count(info.kind, line, moved[line.item.str()]);
      }
      EXPECT_NEAR(header.subtotal, subtotal, kCent);
      if (header.deleted) continue;
      EXPECT_NEAR(header.total, subtotal + header.taxes[0].amount + header.freight, kCent);

      auto& open = items[DocSideOf(info.kind).openInvoices];
      if (info.isPosted && header.updatePayables) {
        ExpectOpenItem(open, header.openInvoiceId, header, header.total);
      }
      if (header.payment != 0) {
        ExpectOpenItem(open, header.paymentOpenInvoiceId, header, header.payment);
      }
    }
  }
  for (const auto& [file, left] : items) EXPECT_EQ(left.size(), 0u) << "open items of no document";

  for (const TagProduct& opening : openingStock_) {
    const TagProduct product = ProductOnFile(opening.code);
    SCOPED_TRACE(product.code.str());
    const Moved wanted = KeepsStock(product) ? moved[product.code.str()] : Moved();
    EXPECT_NEAR(product.committed, wanted.committed, kCent);
    EXPECT_NEAR(product.onOrder, wanted.onOrder, kCent);
    EXPECT_NEAR(product.onHand, opening.onHand + wanted.received, kCent);
    EXPECT_NEAR(product.valueOnHand, opening.valueOnHand + wanted.value, kCent);
    if (product.onHand > -kCent) {
      EXPECT_GE(product.valueOnHand, -kCent);
    }
  }
}
