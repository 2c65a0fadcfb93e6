#include "menus/file/utilities/verify.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>

#include "base/include/company_files.h"
#include "base/include/doc_kind.h"
#include "base/include/error_dialogs.h"
#include "base/include/open_invoices.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/terms.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "menus/file/opening/company_entry.h"
#include "menus/file/utilities/file_status.h"
#include "messages/utilities.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/values/numbers.h"
#include "tests/support/cash_entry.h"
#include "tests/support/company_test.h"
#include "tests/support/killed_runs.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FileChoiceTest, ANumberOrAGroupLetter) {
  const FileStatusTable table;
  struct Case {
    std::string_view typed;
    std::optional<UtilityFile> file;
  };
  const Case kCases[] = {
      {"B   ", UtilityFile::Group(FileGroup::kBilling)},
      {" i  ", UtilityFile::Group(FileGroup::kInventory)},
      {"12  ", UtilityFile::Catalogue(FileNo::kBillingCodes)},
      {"85  ", UtilityFile::Catalogue(FileNo::kCompanyList)},
      {"79  ", UtilityFile::Extra(ExtraFileNo::kCustomerMailMerge)},
      {"89  ", UtilityFile::Catalogue(FileNo::kColumnDictionary)},
      {"0   ", std::nullopt},
      {"90  ", std::nullopt},
      {"X   ", std::nullopt},
      {"    ", std::nullopt},
  };
  for (const Case& test : kCases)
    EXPECT_EQ(UtilityParseFileCode(table, test.typed), test.file) << test.typed;

  const auto billing = table.Members(FileGroup::kBilling);
  EXPECT_EQ(billing.size(), 51u);
  EXPECT_EQ(billing.front(), UtilityFile::Catalogue(FileNo::kAccounts));
  EXPECT_EQ(table.Members(FileGroup::kAll).size(), 89u);
}

TagGLTranHdr Entry(std::string_view entry, std::string_view reference = "Rent") {
  TagGLTranHdr header;
  header.journal = "GJ";
  header.entry = entry;
  header.reference = reference;
  header.posted = false;
  return header;
}

TagGLTranLine EntryLine(std::string_view journal, std::string_view entry, int16_t number,
                        std::string_view account = "6210") {
  TagGLTranLine line;
  line.journal = journal;
  line.entry = entry;
  line.line = number;
  line.account = account;
  return line;
}

class VerifyTest : public CompanyTest {
 protected:
  // Verify of every file, from the screen; the log that it shows, if any.
  std::vector<std::string> VerifyAll() {
    user.Pick("File", "Utilities");
    user.Enter("File selection", "A");
    user.Fill("File operation", "Verify");
    user.Press(Key::kF10);
    user.Answer(Msg::kVerifyFinished, "Continue");
    std::vector<std::string> log;
    if (!user.SeesField("File selection")) log = ReadPreview(user).Lines("removed");
    user.Press(Key::kEsc);
    user.Answer("Yes");  // leave the screen
    return log;
  }
  void AddDocument(std::string_view number, std::string_view party, bool withHeader) {
    TagDocHdr header;
    header.key = {DocClass::kInvoice, Text<11>(number), 0};
    header.party = party;
    header.deleted = false;
    header.posted = true;
    TagDocLine line;
    line.key = header.key;
    line.line = 10;
    line.kind = DocLineKind::kDescription;
    line.party = "OTHER";
    if (withHeader) books.Add(FileNo::kBillingHeaders, header);
    books.Add(FileNo::kBillingLines, line);
  }
};

TEST_F(VerifyTest, EachKindOfDamageIsMendedOnceAndLogged) {
  books.Add(FileNo::kGLTranHeaders, Entry("00001"));
  books.Add(FileNo::kGLTranHeaders, Entry("00002", kDeletedReference));
  books.Add(FileNo::kGLTranHeaders, Entry("00004"));
  books.Add(FileNo::kGLTranLines, EntryLine("GJ", "00003", 10));
  books.Add(FileNo::kGLTranLines, EntryLine("GJ", "00003", 15));
  books.Add(FileNo::kGLTranLines, EntryLine("GJ", "00004", 10));
  for (const int16_t number : {10, 15, 20}) {
    TagAsmTranLine line;
    line.number = "00009";
    line.line = number;
    books.Add(FileNo::kAssemblyTranLines, line);
  }
  AddDocument("0000000001", "ALDER", true);
  AddDocument("0000000002", "ALDER", false);

  EXPECT_THAT(VerifyAll(),
              ElementsAre("Ledger transaction GJ 00001 had no lines. It was removed.",
                          "The lines of ledger transaction GJ 00003 had no transaction. They were "
                          "removed.",
                          "The lines of document 0000000002 had no document. They were removed.",
                          "The components of assembly 00009 had no assembly. They were removed."));
  std::vector<std::string> entries;
  for (const auto& header : books.All<TagGLTranHdr>(FileNo::kGLTranHeaders)) {
    entries.push_back(header.entry.str());
  }
  EXPECT_THAT(entries, ElementsAre("00002", "00004"));
  EXPECT_EQ(books.Count(FileNo::kGLTranLines), 1);
  EXPECT_EQ(books.Count(FileNo::kAssemblyTranLines), 0);
  const auto lines = books.All<TagDocLine>(FileNo::kBillingLines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].party, "ALDER");

  EXPECT_THAT(VerifyAll(), IsEmpty());
}

TEST_F(VerifyTest, SoundBooksStillGetTheLogThatTheUserIsToldOf) {
  user.Pick("File", "Utilities");
  user.Enter("File selection", "A");
  user.Fill("File operation", "Verify");
  user.Press(Key::kF10);
  user.Answer(Msg::kVerifyFinished, "Continue");
  EXPECT_EQ(user.Title(), "Preview: Message Log");
  const PrintedReport log = ReadPreview(user);
  EXPECT_EQ(log.Line("LOG"), "MESSAGE LOG");
  EXPECT_THAT(log.Lines("removed"), IsEmpty());
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

TEST_F(VerifyTest, ADamagedLineEndsTheVerifyAndNothingIsTakenForAnOrphan) {
  books.Add(FileNo::kGLTranHeaders, Entry("00001"));
  books.Add(FileNo::kGLTranLines, EntryLine("GJ", "00001", 10, "6999"));
  const std::string lines = FileGetPath(FileNo::kGLTranLines);
  ASSERT_TRUE(RecMgrReleaseFile(lines).outcome);
  {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(lines), Status::kOk);
    ASSERT_EQ(raw.Execute("UPDATE records SET data = CAST(replace(CAST(data AS TEXT), '6999',"
                          " '6998') AS BLOB)"),
              Status::kOk);
  }
  user.Pick("File", "Utilities");
  user.Enter("File selection", "A");
  user.Fill("File operation", "Verify");
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Sees("damaged record")) << user.Screen();
  user.Dismiss("ZQAGLTD.DB");
  while (!user.SeesField("File selection")) {
    EXPECT_FALSE(user.Sees("verified")) << user.Screen();
    user.Press(Key::kEsc);
  }
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 1);
}

TEST_F(VerifyTest, ReceivablesLinesAreNumberedAroundTheInterfaceAccount) {
  const std::string receivables =
      books.Settings<TagInterface>().accounts[InterfaceAccount::kReceivables].str();
  struct Case {
    std::string_view onInterface;  // which line's account is the receivables account
    std::vector<int16_t> numbers;
  };
  const Case kCases[] = {{"", {23, 24, 25}}, {"20", {0, 10, 15}}};
  int transaction = 1;
  for (const Case& test : kCases) {
    const std::string number = fmt::format("{:05}", transaction++);
    TagARAPTranHdr header;
    header.number = number;
    header.posted = true;
    books.Add(FileNo::kReceivablesTranHeaders, header);
    for (const int16_t line : {10, 15, 20}) {
      const bool interface = std::to_string(line) == test.onInterface;
      books.Add(FileNo::kReceivablesTranLines,
                EntryLine("AR", number, line, interface ? receivables : "4101"));
    }
  }
  user.Start([] {
    UtilityRun run(StatusTemplate::kVerifyFile);
    EXPECT_EQ(VerifyFile(FileNo::kReceivablesTranHeaders, run), Status::kOk);
  });
  EXPECT_TRUE(user.Finished());
  transaction = 1;
  for (const Case& test : kCases) {
    const std::string number = fmt::format("{:05}", transaction++);
    std::vector<int16_t> numbers;
    for (const auto& line : books.All<TagARAPTranLine>(FileNo::kReceivablesTranLines)) {
      if (line.entry == number) numbers.push_back(line.line);
    }
    EXPECT_EQ(numbers, test.numbers) << number;
  }
}

TEST_F(VerifyTest, ReceivablesCannotBeVerifiedWithoutTheirInterfaceAccounts) {
  {
    SettingsFile general;
    ASSERT_TRUE(general.Open());
    ASSERT_TRUE(general.Read<TagInterface>());
    ASSERT_TRUE(general.Delete());
  }
  user.Pick("File", "Utilities");
  user.Enter("File selection", "7");
  user.Fill("File operation", "Verify");
  user.Press(Key::kF10);
  user.Dismiss("ZQAGNRL");                        // the general file lacks them
  EXPECT_TRUE(user.SeesField("File selection"));  // and no word of success
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

TEST_F(VerifyTest, OnlyHeaderFilesAreVerified) {
  user.Pick("File", "Utilities");
  user.Enter("File selection", "26");
  EXPECT_EQ(user.Read("Description"), "Ledger transaction lines");
  user.Fill("File operation", "Verify");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kVerifyHeaderFile);
  user.Enter("File selection", "43");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kUtilityFileNotAllowed);
  user.Fill("File selection", "90");
  user.Press(Key::kTab);
  EXPECT_EQ(user.Read("File selection"), "");
  user.Press(Key::kShiftTab);
  user.Press(Key::kF5);
  user.Choose("27  Ledger transactions");
  EXPECT_EQ(user.Read("File selection"), "27");
  EXPECT_EQ(user.Read("Description"), "Ledger transactions");
  user.Press(Key::kEsc);
  user.Answer("Yes");  // leave the screen
}

// A blank choice does not leave its field either. The list counts a missing file as -1, which adds
// nothing to the totals of its groups.
TEST_F(VerifyTest, TheFileChoiceAndTheListOfFiles) {
  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kAssemblyComponents)));
  user.Pick("File", "Utilities");
  user.Press(Key::kTab);
  EXPECT_EQ(user.CursorField(), "File selection");
  EXPECT_EQ(user.Beeps(), 1);
  user.Press(Key::kF5);
  std::map<std::string, std::string> shown;  // the count, by the row's description
  for (const auto& row : user.Rows()) shown[row.at(0)] = row.at(1);
  EXPECT_EQ(shown["8   Assembly components"], "-1");
  user.Press(Key::kEsc);  // the list
  EXPECT_TRUE(user.SeesField("File selection"));
  user.Press(Key::kEsc);  // nothing was typed, so nothing is asked

  FileStatusTable table;
  table.Collect();
  for (const FileGroup group : {FileGroup::kAll, FileGroup::kInventory}) {
    int32_t total = 0;
    for (const UtilityFile& file : table.Members(group))
      total += std::max(table.Find(file)->count, 0);
    EXPECT_EQ(table.Find(UtilityFile::Group(group))->count, total) << char(group);
  }
}

class OpenInvoiceVerifyTest : public VerifyTest {
 protected:
  static TagOpenInvoice OpenInvoice(int32_t id, OpenInvoiceStatus status,
                                    std::string_view invoice) {
    TagOpenInvoice line{.type = OpenInvoiceType::kInvoice,
                        .status = status,
                        .precedenceClass = PrecedenceClass::kInvoice};
    line.code = "ALDER";
    line.invoice = invoice;
    line.lineId = id;
    line.amount = 50;
    return line;
  }
  void Verify(FileNo file) {
    user.Start([file] {
      UtilityRun run(StatusTemplate::kVerifyFile);
      EXPECT_EQ(VerifyFile(file, run), Status::kOk);
      MsgLogClose();
    });
  }
  // An unposted invoice 0000000007 of ALDER, under terms of `percent`, that owes line 41.
  TagDocHdr AddInvoice(float percent, double total, double discountable) {
    TagTerms terms;
    terms.code = "VRFY";
    terms.discountPercent = percent;
    books.Add(FileNo::kTerms, terms);
    TagDocHdr invoice;
    invoice.key = {DocClass::kInvoice, Text<11>("0000000007"), 0};
    invoice.party = "ALDER";
    invoice.termsCode = "VRFY";
    invoice.deleted = false;
    invoice.posted = false;
    invoice.openInvoiceId = 41;
    invoice.total = total;
    invoice.discountableTotal = discountable;
    books.Add(FileNo::kBillingHeaders, invoice);
    return invoice;
  }
};

TEST_F(OpenInvoiceVerifyTest, TheFileIsBuiltAgainFromTheDocumentsAndWhatWasPosted) {
  AddInvoice(2, 108, 100.25);
  books.Add(FileNo::kReceivablesOpenInvoices,
            OpenInvoice(12, OpenInvoiceStatus::kPosted, "0000000003"));
  books.Add(FileNo::kReceivablesOpenInvoices, OpenInvoice(13, OpenInvoiceStatus::kFromDocument,
                                                          "0000000009"));  // its document is gone

  Verify(FileNo::kReceivablesOpenInvoices);
  EXPECT_THAT(ReadPreview(user).Lines("0000000007"),
              ElementsAre("Source: Billing document 0000000007",
                          "Customer or vendor ALDER, invoice 0000000007."));
  EXPECT_TRUE(user.Finished());
  std::vector<int32_t> ids;
  for (const auto& line : books.All<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices)) {
    ids.push_back(line.lineId);
    if (line.lineId == 41) {
      EXPECT_EQ(line.amount, 108);
      EXPECT_EQ(line.discountAvailable, 2.01);  // by the terms of the document
      EXPECT_FLOAT_EQ(line.discountPercent, 2);
    }
  }
  EXPECT_THAT(ids, testing::UnorderedElementsAre(12, 41));
  EXPECT_EQ(books.Count(FileNo::kReceivablesOpenHeaders), 2);
  EXPECT_FALSE(
      ZqFxFileAccess(FilePathWithExtension(FileGetPath(FileNo::kReceivablesOpenInvoices), "NEW")));
  EXPECT_FALSE(
      ZqFxFileAccess(FilePathWithExtension(FileGetPath(FileNo::kReceivablesOpenHeaders), "OLD")));

  Verify(FileNo::kReceivablesOpenInvoices);
  EXPECT_THAT(ReadPreview(user).Lines("0000000"), IsEmpty());  // nothing was missing
  EXPECT_TRUE(user.Finished());
}

// A percent that a float holds a little short of its typed value still gives the discount that
// saving gave: 1.3% of 5.00 is 0.065, which rounds to 0.07.
TEST_F(OpenInvoiceVerifyTest, TheRebuiltDiscountIsTheOneThatSavingWrote) {
  const TagDocHdr invoice = AddInvoice(1.3F, 5, 5);

  Verify(FileNo::kReceivablesOpenInvoices);
  ReadPreview(user);
  EXPECT_TRUE(user.Finished());
  const auto lines = books.All<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].discountAvailable,
            DocFillOpenInvoice(DocKind::kInvoice, invoice, WidenFloat(1.3F)).discountAvailable);
  EXPECT_EQ(lines[0].discountAvailable, 0.07);
}

// A payment's line carries no sequence, as saving writes it; the document's own line does.
TEST_F(OpenInvoiceVerifyTest, ARebuiltPaymentOfAReceiptCarriesNoSequence) {
  TagDocHdr receipt;
  receipt.key = {DocClass::kInvoice, Text<11>("0000000011"), 3};
  receipt.party = "BIRCH";
  receipt.deleted = false;
  receipt.posted = false;
  receipt.openInvoiceId = 51;
  receipt.total = 80;
  receipt.paymentOpenInvoiceId = 52;
  receipt.payment = 20;
  books.Add(FileNo::kPurchasingHeaders, receipt);

  Verify(FileNo::kPayablesOpenInvoices);
  ReadPreview(user);
  EXPECT_TRUE(user.Finished());
  std::map<int32_t, std::pair<double, int32_t>> lines;  // amount and sequence, by line
  for (const auto& line : books.All<TagOpenInvoice>(FileNo::kPayablesOpenInvoices)) {
    lines[line.lineId] = {line.amount, line.sourceSequence};
  }
  EXPECT_THAT(lines, ElementsAre(testing::Pair(51, testing::Pair(80, 3)),
                                 testing::Pair(52, testing::Pair(20, 0))));
}

// Cash whose open-invoice lines are lost is given them again as cash writes them: an adjustment
// that moves 100.00 from one invoice to another, a refund to a customer of its credit, and a
// vendor's adjustment. What each invoice owes comes back to what it was.
TEST_F(OpenInvoiceVerifyTest, LostCashLinesComeBackWithTheirOwnEffect) {
  const struct {
    FileNo lines;
    FileNo headers;
  } ledgers[] = {{FileNo::kReceivablesOpenInvoices, FileNo::kReceivablesOpenHeaders},
                 {FileNo::kPayablesOpenInvoices, FileNo::kPayablesOpenHeaders}};
  AddCustomer({.code = "MARLOW"});
  AddReceivable({.code = "MARLOW", .invoice = "8612", .amount = 1388.20});
  AddReceivable({.code = "MARLOW", .invoice = "8675", .amount = 964.55});
  AddReceivable(
      {.code = "MARLOW", .invoice = "CR1", .amount = 25, .type = OpenInvoiceType::kCreditMemo});
  AddVendor({.code = "PAPER"});
  AddPayable({.code = "PAPER", .invoice = "A1", .amount = 300});
  EnterCash({.type = CashType::kAdjustment,
             .code = "MARLOW",
             .lines = {{.invoice = "8612", .amount = 100}, {.invoice = "8675", .amount = -100}}});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .code = "MARLOW",
             .lines = {{.invoice = "CR1", .amount = 25}}});
  EnterCash({.type = CashType::kAdjustment,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .lines = {{.invoice = "A1", .amount = 50}}});
  const std::map<std::string, double> owed = {
      {"8612", 1288.20}, {"8675", 1064.55}, {"CR1", 0}, {"A1", 250}};
  const auto balances = [&] {
    std::map<std::string, double> found;
    for (const auto& [lines, headers] : ledgers) {
      for (const auto& header : books.All<TagOpenInvoiceHdr>(headers)) {
        found[header.invoice.str()] = ZqFxNumRound(header.netBalance);
      }
    }
    return found;
  };
  ASSERT_EQ(balances(), owed);

  for (const auto& [file, headers] : ledgers) {
    DataFile<TagOpenInvoice> lines{file};
    Books::Require(lines.Open());
    for (const auto& line : books.All<TagOpenInvoice>(file)) {
      if (line.status == OpenInvoiceStatus::kFromCash) {
        Books::Require(OpenInvDelete(lines, file, line.lineId));
      }
    }
    lines.Close();
    Verify(file);
    EXPECT_THAT(ReadPreview(user).Lines("An open invoice was missing"), testing::Not(IsEmpty()));
    EXPECT_TRUE(user.Finished());
  }
  EXPECT_EQ(balances(), owed);
}

// A rebuild that brings back the line of invoice 0000000007 and drops that of 0000000009, whose
// document is gone. The headers are made from the lines, so that the books start in step.
class CutShortRebuildTest : public OpenInvoiceVerifyTest {
 protected:
  void SetUp() override {
    OpenInvoiceVerifyTest::SetUp();
    AddInvoice(2, 108, 100.25);
    books.Add(kLines, OpenInvoice(12, OpenInvoiceStatus::kPosted, "0000000003"));
    books.Add(kLines, OpenInvoice(13, OpenInvoiceStatus::kFromDocument, "0000000009"));
    ASSERT_EQ(OpenInvBuildHeaders(), Status::kOk);
    StatusSetCallback([](int, std::string_view) {});
  }
  void TearDown() override {
    StatusSetCallback({});
    OpenInvoiceVerifyTest::TearDown();
  }
  static bool Rebuild() {
    UtilityRun run(StatusTemplate::kVerifyFile);
    return VerifyFile(kLines, run) == Status::kOk;
  }
  // The company is opened again, as after the stop: each header is the total of its lines, which
  // are all old or all rebuilt, and no work copy is left, nor a draft of the rebuild's note.
  void ExpectOpenedInStep(bool finished) {
    EXPECT_EQ(CompanyFolderState(folder), FolderState::kCurrent);
    std::map<std::string, double> owed, balances;
    std::set<int32_t> ids;
    for (const auto& line : books.All<TagOpenInvoice>(kLines)) {
      owed[line.invoice.str()] += line.amount;
      ids.insert(line.lineId);
    }
    for (const auto& header : books.All<TagOpenInvoiceHdr>(FileNo::kReceivablesOpenHeaders)) {
      balances[header.invoice.str()] = header.balance;
    }
    EXPECT_EQ(balances, owed);
    const std::set<int32_t> old{12, 13}, rebuilt{12, 41};
    EXPECT_TRUE(ids == (finished ? rebuilt : ids) && (ids == old || ids == rebuilt));
    std::vector<std::string> files;
    for (const FoundFile& file : ZqFxFindFiles(folder, "ZQAARO*")) files.push_back(file.name);
    EXPECT_THAT(files, ElementsAre("ZQAAROH.DB", "ZQAAROP.DB")) << "after stop " << checked;
    EXPECT_THAT(ZqFxFindFiles(folder, ".draft-*"), IsEmpty()) << "after stop " << checked;
    ++checked;
  }

  static constexpr FileNo kLines = FileNo::kReceivablesOpenInvoices;
  int checked = 0;
};

TEST_F(CutShortRebuildTest, AStopBeforeAnyChangeOfNameLeavesTheFilesInStep) {
  const KilledRuns runs =
      KillBeforeEachNameChange(Rebuild, [&](bool finished) { ExpectOpenedInStep(finished); });
  EXPECT_GT(runs.killed, 4);
  EXPECT_TRUE(runs.finished);
  EXPECT_EQ(checked, runs.killed + 1);
}

TEST_F(CutShortRebuildTest, AKillAtAnyMomentLeavesTheFilesInStep) {
  const KilledRuns runs =
      KillAtEverLaterMoments(Rebuild, [&](bool finished) { ExpectOpenedInStep(finished); },
                             {.firstMicroseconds = 500, .growthPercent = 10});
  EXPECT_GT(runs.killed, 20);
  EXPECT_TRUE(runs.finished);
}

// What the stops left is cleared by the next rebuild too, with no opening between them.
TEST_F(CutShortRebuildTest, TheNextRebuildClearsWhatAStopLeft) {
  std::vector<std::string> files;
  const KilledRuns runs = KillBeforeEachNameChange(Rebuild, [&](bool finished) {
    if (!finished) return;
    for (const char* pattern : {"ZQAARO*", ".draft-*"}) {
      for (const FoundFile& file : ZqFxFindFiles(folder, pattern)) files.push_back(file.name);
    }
  });
  EXPECT_TRUE(runs.finished);
  EXPECT_THAT(files, ElementsAre("ZQAAROH.DB", "ZQAAROP.DB"));
}

// A rebuild under way at another station is its own: opening the company leaves its work alone,
// and clears it away only once that station is gone.
TEST_F(CutShortRebuildTest, TheRebuildOfAnotherStationIsLeftToIt) {
  const std::vector<std::string> files{FileGetPath(kLines),
                                       FileGetPath(FileNo::kReceivablesOpenHeaders)};
  const std::string newLines = FileReplacement::NewPath(files[0]);
  ASSERT_TRUE(RecMgrShutdown().outcome);
  const pid_t station = fork();
  ASSERT_GE(station, 0);
  if (station == 0) {
    FileReplacement replacement(files);
    if (replacement.Begin() && FileCreate(kLines, {}, "NEW") == Status::kOk) raise(SIGSTOP);
    _exit(EXIT_FAILURE);
  }
  int end = 0;
  waitpid(station, &end, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(end));
  EXPECT_EQ(CompanyFolderState(folder), FolderState::kCurrent);
  EXPECT_TRUE(ZqFxFileAccess(newLines));

  kill(station, SIGKILL);
  waitpid(station, nullptr, 0);
  ExpectOpenedInStep(false);
}

TEST_F(OpenInvoiceVerifyTest, WhenOneFileCannotBeReplacedNeitherIs) {
  books.Add(FileNo::kReceivablesOpenInvoices,
            OpenInvoice(13, OpenInvoiceStatus::kFromDocument, "0000000009"));
  // What stands in the way of the header file's old copy cannot be removed.
  const std::string blocked =
      FilePathWithExtension(FileGetPath(FileNo::kReceivablesOpenHeaders), "OLD");
  std::filesystem::create_directories(blocked + "/kept");
  user.Start([] {
    UtilityRun run(StatusTemplate::kVerifyFile);
    EXPECT_NE(VerifyFile(FileNo::kReceivablesOpenInvoices, run), Status::kOk);
  });
  user.Dismiss("ZQAAROH");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(books.All<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices).at(0).lineId, 13);
  for (const FileNo file : {FileNo::kReceivablesOpenInvoices, FileNo::kReceivablesOpenHeaders}) {
    EXPECT_FALSE(ZqFxFileAccess(FilePathWithExtension(FileGetPath(file), "NEW")));
  }
  EXPECT_FALSE(
      ZqFxFileAccess(FilePathWithExtension(FileGetPath(FileNo::kReceivablesOpenInvoices), "OLD")));
}

}  // namespace
