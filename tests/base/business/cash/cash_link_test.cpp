// Posting > Cash with the stand-in Chronotab link: the cash payments that were allocated to
// Chronotab clients reach Chronotab as the run posts them.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/include/catalogue.h"
#include "base/include/chronotab_link.h"
#include "base/include/records/chronotab.h"
#include "platform/framework/process.h"
#include "platform/recmgr/recmgr.h"
#include "tests/base/business/cash/cash_test.h"

namespace {

constexpr int kLinkDatabase = 3;

class CashLinkTest : public CashTest {
 protected:
  void SetUp() override {
    CashTest::SetUp();
    link_ = OptionalLibrary(QUILLET_FAKE_LINK);
    database_ = OptionalLibrary(QUILLET_FAKE_CHRONOTAB);
    ASSERT_TRUE(LinkLoadLibraries(FilesGetDataFolder(), FilesGetBaseFolder()));
    // The link keeps a Chronotab folder of at most 35 characters.
    std::string place = (std::filesystem::temp_directory_path() / "ctXXXXXX").string();
    ASSERT_NE(mkdtemp(place.data()), nullptr);
    chronotab = place;
    WriteChronotab({"client|SMITH|Smith & Sons|7", "right|60", "right|63"});
    // A payment of 40.00, of which the link hears when it is first connected.
    EnterCash({.type = CashType::kPayment,
               .method = CashMethod::kManualCheck,
               .payeeKind = PayeeKind::kGeneral,
               .application = CashApplication::kGeneralLedger,
               .lines = {{.account = "6210", .amount = 40}}});
  }
  void TearDown() override {
    LinkFreeLibraries();
    std::filesystem::remove_all(chronotab);
    CashTest::TearDown();
  }

  void WriteChronotab(const std::vector<std::string>& lines) {
    std::ofstream file(std::filesystem::path(chronotab) / "CTDATA.TXT");
    for (const std::string& line : lines) file << line << "\n";
  }
  std::string Chronotab() {
    std::ifstream file(std::filesystem::path(chronotab) / "CTDATA.TXT");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The active Chronotab company, or its removal.
  void ChangeCompany(Operation change, std::string_view folder) {
    Connect();
    TagChronotabCompany company;
    company.state = ChronotabCompanyState::kActive;
    company.name = "Smith Books";
    company.folder.SetUnpadded(folder);
    ASSERT_EQ(LinkQSDbModifyCID(static_cast<int16_t>(change), &company), 0);
    Disconnect();
  }
  // The payment's share of 40.00 for client SMITH.
  void Allocate() {
    Connect();
    TagChitDetail detail;
    detail.journal = kCashJournal;
    detail.number = "00001";
    detail.line = 1;
    detail.kind = ChitKind::kWithdrawal;
    detail.client = "SMITH";
    detail.amount = 40;
    ASSERT_EQ(LinkQSDbModifySlipDetail(static_cast<int16_t>(Operation::kInsert), nullptr, &detail),
              0);
    Disconnect();
  }
  int Allocations() {
    Connect();
    TagLinkChit chit;
    chit.journal = kCashJournal;
    chit.number = "00001";
    TagChitDetail detail;
    int count = 0;
    for (int status =
             LinkQSDbReadSlipDetail(static_cast<int16_t>(Operation::kGetFirst), &chit, &detail);
         status == 0; status = LinkQSDbReadSlipDetail(static_cast<int16_t>(Operation::kGetNext),
                                                      &chit, &detail)) {
      ++count;
    }
    Disconnect();
    return count;
  }
  // What the command asked of the link to open and close it.
  std::string Calls() { return link_.Find<const char*()>("FakeLinkCalls")(); }

  void Connect() {
    const std::string data = FilesGetDataFolder();
    ASSERT_EQ(LinkQSDbConnect(kLinkDatabase, data.c_str(), "", 0), 0);
  }
  void Disconnect() {
    LinkQSDbDisconnect(kLinkDatabase, 0);
    ASSERT_TRUE(RecMgrCommit().outcome);
    (void)Calls();
  }

  std::string chronotab;  // the Chronotab company's folder

 private:
  OptionalLibrary link_;
  OptionalLibrary database_;
};

TEST_F(CashLinkTest, APostedPaymentReachesChronotab) {
  ChangeCompany(Operation::kInsert, chronotab);
  Allocate();
  user.Start(PostCashLedger);
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Transactions posted:"), "1");
  user.Press(Key::kEnter);
  ASSERT_TRUE(user.Finished()) << user.Screen();

  EXPECT_EQ(Calls(), "QSDbConnect CTDbPostInit QSDbDisconnect CTDbPostClose QltSlipsRelease");
  EXPECT_TRUE(Cash("00001").posted);
  EXPECT_NE(Chronotab().find("withdrawal|SMITH|40\n"), std::string::npos) << Chronotab();
  EXPECT_EQ(Allocations(), 0);
}

// The run is undone when its transaction cannot reach the accounts: Chronotab hears of nothing.
TEST_F(CashLinkTest, AnUndoneRunCarriesNothingToChronotab) {
  ChangeCompany(Operation::kInsert, chronotab);
  Allocate();
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", "00001"},
                               [](auto& header) { header.bankAccount = "1199"; });
  user.Start(PostCashLedger);
  user.Press(Key::kF10);
  Stop("not in the chart of accounts", "00001");
  CloseLog();

  EXPECT_FALSE(Cash("00001").posted);
  EXPECT_EQ(Chronotab().find("withdrawal"), std::string::npos) << Chronotab();
  EXPECT_EQ(Allocations(), 1);
}

// Without the interface accounts the command ends before it connects the link.
TEST_F(CashLinkTest, TheInterfaceAccountsAreCheckedFirst) {
  ChangeCompany(Operation::kInsert, chronotab);
  books.RemoveSettings<TagInterface>();
  user.Start(PostCashLedger);
  user.Dismiss("ZQAGNRL.DB");
  ASSERT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(Calls(), "");
}

// A link that cannot post is let go before the screen shows; its posting was never begun or
// never allowed, so it is not closed.
TEST_F(CashLinkTest, ALinkThatCannotPostEndsTheCommand) {
  const struct {
    const char* why;
    std::string folder;
    const char* shown;
    const char* calls;
  } cases[] = {
      {"no rights", chronotab, "lacks the right",
       "QSDbConnect CTDbPostInit QSDbDisconnect QltSlipsRelease"},
      {"no company", chronotab + "-gone", "could not be opened",
       "QSDbConnect QSDbDisconnect QltSlipsRelease"},
  };
  WriteChronotab({"client|SMITH|Smith & Sons|7"});
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.why);
    ChangeCompany(Operation::kInsert, failing.folder);
    user.Start(PostCashLedger);
    user.Dismiss(failing.shown);
    ASSERT_TRUE(user.Finished()) << user.Screen();
    EXPECT_EQ(Calls(), failing.calls);
    EXPECT_FALSE(Cash("00001").posted);
    ChangeCompany(Operation::kDelete, failing.folder);
  }
}

}  // namespace
