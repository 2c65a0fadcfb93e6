#include "menus/transactions/recurring/recurring_invoices.h"

#include <fmt/core.h>

#include <csignal>

#include "base/include/records/document.h"
#include "base/include/records/periods.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/system_preferences.h"
#include "base/include/report.h"
#include "menus/transactions/recurring/recurring_run.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "platform/framework/events.h"
#include "platform/framework/help.h"
#include "tests/support/document_fixture.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using enum DocKind;

class RecurringInvoicesTest : public DocumentTest {
 protected:
  TagDocKey Recurring(std::string_view party, std::initializer_list<Sold> lines) {
    return Enter(kRecurringInvoice, lines, party);
  }
  // A recurring invoice for no customer in particular.
  TagDocKey Template(std::initializer_list<Sold> lines) {
    AddCustomer({.code = "ELSE"});
    const TagDocKey key = Recurring("ELSE", lines);
    books.Change<TagDocHdr>(FileNo::kRecurringInvoiceHeaders, DocKeyValue(key), [](TagDocHdr& h) {
      h.party = "";
      h.billTo = {};
    });
    for (const TagDocLine& line : books.All<TagDocLine>(FileNo::kRecurringInvoiceLines)) {
      books.Change<TagDocLine>(FileNo::kRecurringInvoiceLines,
                               {line.key.docClass, line.key.number, line.key.sequence, line.line},
                               [](TagDocLine& l) { l.party = ""; });
    }
    return key;
  }
  // Makes the customer's invoice as a run would.
  RecurResult Generate(std::string_view customer, RecurringRun run = {.date = kTestToday}) {
    RecurResult result;
    user.Start([&] {
      Clerk clerk(kInvoice);
      RecurringFiles recurring;
      if (FileOpenList(recurring.headers, recurring.lines) != Status::kOk) return;
      const auto party = books.Get<TagCustVend>(FileNo::kCustomers, customer);
      result = RecurGenInvoice(clerk.state, recurring, run, party);
      EXPECT_TRUE(ZqFxCommit());
    });
    EXPECT_TRUE(user.Finished()) << user.Screen();
    return result;
  }
};

TEST_F(RecurringInvoicesTest, AGeneratedInvoiceIsTheOneTypedByHand) {
  Recurring("ACME", {{"MUG", 2}, {"FIX", 1}, {"EGG", 18}});
  const RecurResult made = Generate("ACME");
  ASSERT_EQ(made.step, RecurStep::kMade);
  const TagDocHdr generated = Header(kInvoice, 1);

  Enter(kInvoice, {{"MUG", 2}, {"FIX", 1}, {"EGG", 18}}, "ACME");
  const TagDocHdr typed = Header(kInvoice, 2);

  EXPECT_EQ(made.invoice.key.number, generated.key.number);
  EXPECT_EQ(*generated.total, *typed.total);
  EXPECT_EQ(*generated.taxes[0].amount, *typed.taxes[0].amount);
  EXPECT_EQ(*generated.dueDate, *typed.dueDate);
  EXPECT_EQ(*generated.discountDate, *typed.discountDate);
  EXPECT_EQ(generated.billTo.name, typed.billTo.name);
  EXPECT_EQ(generated.salesperson, typed.salesperson);
  EXPECT_THAT(NumberedItems(kInvoice),
              testing::ElementsAre("5 MUG", "6 FIX", "7 EGG", "5 MUG", "10 FIX", "15 EGG"));
  const auto items = Receivables();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].amount, items[1].amount);
  EXPECT_EQ(ProductOnFile("MUG").committed, 4);
  EXPECT_EQ(SalesOf("DM"), 2 * (*typed.subtotal));
  ExpectBooksAgree();
}

// Each kind of break gives the generated line of 24 eggs the price of the typed one.
TEST_F(RecurringInvoicesTest, AGeneratedLineTakesTheCustomersBreakAsATypedOne) {
  GiveAcmeAQuantityBreakOnEggs();
  ChangeProduct("EGG", [](TagProduct& egg) { egg.onHand = 240; });
  const struct {
    std::string_view customer;
    PriceBreakKind kind;
    double amount, price;
  } kCases[] = {
      {"QTY", PriceBreakKind::kQuantity, 0, 2.7},
      {"PCT", PriceBreakKind::kPercentage, 20, 2.4},
      {"DOL", PriceBreakKind::kDollar, 0.5, 2.5},
      {"FLAT", PriceBreakKind::kFlatPrice, 2.25, 2.25},
  };
  for (const auto& step : kCases) {
    SCOPED_TRACE(step.customer);
    AddCustomer({.code = step.customer});
    books.Change<TagCustVend>(FileNo::kCustomers, step.customer,
                              [](TagCustVend& c) { c.priceGroup = PriceGroup::kB; });
    books.Change<TagPriceBreak>(FileNo::kPriceBreaks, "VOL", [&](TagPriceBreak& priceBreak) {
      priceBreak.kind = step.kind;
      priceBreak.amount = step.amount;
    });
    Recurring(step.customer, {{"EGG", 24}});
    ASSERT_EQ(Generate(step.customer).step, RecurStep::kMade);
    Enter(kInvoice, {{"EGG", 24}}, step.customer);
    const auto lines = books.All<TagDocLine>(FileNo::kBillingLines);
    EXPECT_EQ(*lines.at(lines.size() - 2).price, step.price);
    EXPECT_EQ(*lines.back().price, step.price);
  }
}

// A line keeps the kind of its item: a product coded D is billed as that product, not as text.
TEST_F(RecurringInvoicesTest, AProductCodedLikeALineLetterIsBilledAsTheProduct) {
  AddProduct({.code = "D", .price = 2, .units = 5});
  Recurring("ACME", {{"MUG", 3}});
  const TagDocLine line = books.All<TagDocLine>(FileNo::kRecurringInvoiceLines).at(0);
  books.Change<TagDocLine>(FileNo::kRecurringInvoiceLines,
                           {line.key.docClass, line.key.number, line.key.sequence, line.line},
                           [](TagDocLine& l) { l.item = "D"; });
  ASSERT_EQ(Generate("ACME").step, RecurStep::kMade);
  const TagDocLine billed = books.All<TagDocLine>(FileNo::kBillingLines).at(0);
  EXPECT_EQ(billed.item, "D");
  EXPECT_EQ(billed.kind, DocLineKind::kProduct);
  EXPECT_EQ(ProductOnFile("D").committed, 3);
}

TEST_F(RecurringInvoicesTest, ATemplateBillsEachCustomerAtItsOwnAddress) {
  const TagDocKey key = Template({{"PIN", 10}});
  for (const bool oneCustomer : {false, true}) {
    const RecurResult made = Generate(
        "BOLT",
        {.date = kTestToday, .recurringNumber = key.number.str(), .oneCustomer = oneCustomer});
    ASSERT_EQ(made.step, RecurStep::kMade);
    EXPECT_EQ(made.invoice.party, "BOLT");
    EXPECT_EQ(made.invoice.billTo.name, "BOLT");
    EXPECT_EQ(*made.invoice.subtotal, 11);
  }
}

TEST_F(RecurringInvoicesTest, ACustomerWithoutARecurringInvoiceGetsNone) {
  Recurring("ACME", {{"MUG", 1}});
  const RecurResult none = Generate("BOLT");
  EXPECT_EQ(none.step, RecurStep::kNoRecurringInvoice);
  EXPECT_EQ(none.reportText, "Customer BOLT has no recurring invoice.");
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 0);
}

TEST_F(RecurringInvoicesTest, TypedNumbersCountUpUntilOneIsTaken) {
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = true; });
  Recurring("ACME", {{"MUG", 1}});
  Recurring("BOLT", {{"PIN", 1}});
  RecurringRun run{.date = kTestToday, .nextTypedNumber = 1001};
  RecurResult made;
  user.Start([&] {
    Clerk clerk(kInvoice);
    RecurringFiles recurring;
    ASSERT_EQ(FileOpenList(recurring.headers, recurring.lines), Status::kOk);
    for (const auto* code : {"ACME", "BOLT", "ACME"}) {
      made = RecurGenInvoice(clerk.state, recurring, run,
                             books.Get<TagCustVend>(FileNo::kCustomers, code));
      EXPECT_TRUE(ZqFxCommit());
    }
  });
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(made.step, RecurStep::kMade);
  EXPECT_THAT(NumberedItems(kInvoice), testing::ElementsAre("5 MUG", "5 PIN", "5 MUG"));
  EXPECT_EQ(books.Get<TagDocHdr>(FileNo::kBillingHeaders, {DocClass::kInvoice, "1003", 0}).party,
            "ACME");

  // Numbers typed by hand may have taken the next one.
  run.nextTypedNumber = 1002;
  user.Start([&] {
    Clerk clerk(kInvoice);
    RecurringFiles recurring;
    ASSERT_EQ(FileOpenList(recurring.headers, recurring.lines), Status::kOk);
    made = RecurGenInvoice(clerk.state, recurring, run,
                           books.Get<TagCustVend>(FileNo::kCustomers, "ACME"));
  });
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(made.step, RecurStep::kStop);
  EXPECT_TRUE(run.numberTaken);
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 3);
}

TEST_F(RecurringInvoicesTest, AGroupRunBillsEachCustomerOfTheGroupOnce) {
  AddCustomer({.code = "CASH", .accountType = CustVendAccountType::kCash});
  for (const auto* code : {"ACME", "BOLT", "CASH"}) {
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [](TagCustVend& c) { c.billingGroup = "G1"; });
  }
  const TagDocKey key = Template({{"PIN", 10}, {"FIX", 1}});
  RecurringRunResult result;
  user.Start([&] {
    result = RecurGenRun(
        {.date = kTestToday, .billingGroup = "G1", .recurringNumber = key.number.str()});
  });
  const PrintedReport report = PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result.made, 2);
  EXPECT_FALSE(result.stopped);
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 2);
  EXPECT_EQ(Header(kInvoice, 1).party, "ACME");
  EXPECT_EQ(Header(kInvoice, 2).party, "BOLT");
  EXPECT_NE(report.Line("BOLT"), "");
  EXPECT_EQ(report.Line("CASH"), "");
  ExpectBooksAgree();
}

// The report's headings have their own formats and their rule their widths; the headings are set
// in the heading font, so a delimited file holds the invoices alone.
TEST_F(RecurringInvoicesTest, TheReportSetsOutItsHeadingsRuleAndLines) {
  const TagDocKey key = Recurring("ACME", {{"PIN", 10}});
  const auto run = [&] {
    user.Start([&] { (void)RecurGenRun({.date = kTestToday, .customer = "ACME"}); });
  };
  run();
  const PrintedReport report = PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  const std::vector<std::string>& rows = report.pages.at(0);
  const auto headings = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("Credit Check") != row.npos; });
  ASSERT_NE(headings, rows.end());
  for (const auto& [text, column] : {std::pair<std::string_view, size_t>{"Transaction Number", 10},
                                     {"Invoice Number", 31},
                                     {"Customer Number", 52},
                                     {"Invoice Amount", 73},
                                     {"Credit Check", 92}}) {
    EXPECT_EQ(headings->find(text), column) << text;
  }
  std::string rule(114, ' ');
  for (const auto& [column, width] :
       {std::pair<size_t, size_t>{10, 15}, {31, 15}, {52, 15}, {73, 12}, {92, 22}}) {
    rule.replace(column, width, width, '-');
  }
  EXPECT_EQ(*(headings + 1), rule);
  const std::string& line = *(headings + 2);
  const std::string amount = fmt::format("{:.2f}", *Header(kInvoice, 1).netToPay);
  EXPECT_EQ(line.find(key.number.str()), 10U);
  EXPECT_EQ(line.rfind(Header(kInvoice, 1).key.number.str()), 31U);
  EXPECT_EQ(line.find("ACME"), 52U);
  EXPECT_EQ(line.find(amount) + amount.size(), 85U);

  run();
  const std::string file = ReportAsFile(user, "Delimited file");
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_THAT(file, testing::Not(testing::HasSubstr("Credit Check")));
  EXPECT_THAT(file, testing::HasSubstr("\"ACME\""));
}

// A customer's line goes on the page as long as it starts above the foot.
TEST_F(RecurringInvoicesTest, TheReportFillsEachPageToItsFoot) {
  int lines = 0;
  user.Start([&] {
    TagRepInfo report({.wide = true});
    if (!ReportOpen(report, "Lines")) return;
    lines = report.linesPerPage;
    ReportWriteText(report, "Lines", 0, 1);
  });
  (void)PreviewReport(user);
  ASSERT_GT(lines, 0);
  for (int number = 1; number <= lines / 2 + 2; ++number) {
    const std::string code = fmt::format("C{:03}", number);
    AddCustomer({.code = code});
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [](TagCustVend& c) { c.billingGroup = "G1"; });
  }
  const TagDocKey key = Template({{"PIN", 1}});
  user.Start([&] {
    (void)RecurGenRun(
        {.date = kTestToday, .billingGroup = "G1", .recurringNumber = key.number.str()});
  });
  const PrintedReport report = PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  ASSERT_GE(report.pages.size(), 2U);
  EXPECT_GE(std::ssize(report.pages[0]), lines - 1);
  EXPECT_LE(std::ssize(report.pages[0]), lines);
}

// Nothing but the selection decides who is billed: a second run in the period bills again.
TEST_F(RecurringInvoicesTest, EachRunInAPeriodBillsTheGroupAgain) {
  for (const auto* code : {"ACME", "BOLT"}) {
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [](TagCustVend& c) { c.billingGroup = "G1"; });
  }
  const TagDocKey key = Template({{"PIN", 10}});
  const RecurringRequest request{
      .date = kTestToday, .billingGroup = "G1", .recurringNumber = key.number.str()};
  for (const int run : {1, 2}) {
    RecurringRunResult result;
    user.Start([&] { result = RecurGenRun(request); });
    PreviewReport(user);
    user.Dismiss(Msg::kRecurringInvoicesMade);
    EXPECT_TRUE(user.Finished()) << user.Screen();
    EXPECT_EQ(result.made, 2) << "run " << run;
  }
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 4);
  EXPECT_EQ(Header(kInvoice, 4).party, "BOLT");
  ExpectBooksAgree();
}

TEST_F(RecurringInvoicesTest, EscKeepsTheInvoicesMadeAndTheirPeriodMarked) {
  books.ChangeSettings<TagSystemPref>([](TagSystemPref& preferences) {
    preferences.verifyAvailableCredit = CreditVerification::kWarn;
  });
  for (const auto* code : {"ACME", "BOLT"}) {
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [](TagCustVend& c) { c.billingGroup = "G1"; });
  }
  const TagDocKey key = Template({{"FIX", 3}});  // over ACME's limit of 100
  RecurringRunResult result;
  user.Start([&] {
    result = RecurGenRun(
        {.date = kTestToday, .billingGroup = "G1", .recurringNumber = key.number.str()});
  });
  user.Press(Key::kEnter);  // to the screen
  ZqFxKeyPost(Key::kEsc);   // typed while ACME's credit is in question
  user.Click("Continue");
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  const PrintedReport report = ReadPreview(user);
  EXPECT_TRUE(user.Finished()) << user.Screen();

  EXPECT_EQ(result.made, 1);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(Header(kInvoice, 1).party, "ACME");
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 1);
  EXPECT_EQ(report.Line("Overriden"),
            "0000000001 0000000001 ACME 135.00 Overriden: Over credit limit");
  const auto periods = books.Settings<TagPeriods>();
  EXPECT_EQ(periods.entries[2].invoicing, InvoicingMark::kActive);
}

TEST_F(RecurringInvoicesTest, AServiceInvoiceDropsTheBackOrderAndSaysSo) {
  const TagDocKey key = Recurring("ACME", {{"MUG", 2}});
  books.Change<TagDocLine>(FileNo::kRecurringInvoiceLines,
                           {key.docClass, key.number, key.sequence, 5}, [](TagDocLine& line) {
                             line.shipped = 1;
                             line.backOrdered = 1;
                           });
  books.ChangeSettings<TagSystemPref>(
      [](TagSystemPref& preferences) { preferences.serviceInvoiceEntry = true; });
  const RecurResult made = Generate("ACME");
  ASSERT_EQ(made.step, RecurStep::kMade);
  EXPECT_THAT(made.notes,
              testing::ElementsAre("The back order of MUG on invoice 0000000001 was dropped."));
  const TagDocLine line = books.All<TagDocLine>(FileNo::kBillingLines).front();
  EXPECT_EQ(*line.ordered, 0);
  EXPECT_EQ(*line.shipped, 1);
  EXPECT_EQ(*line.backOrdered, 0);

  // On the report the dropped back order comes before the invoice's line, at column 1.
  user.Start([&] { (void)RecurGenRun({.date = kTestToday, .customer = "ACME"}); });
  const std::vector<std::string> rows = PreviewReport(user).pages.at(0);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  const auto note = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("back order of MUG") != row.npos; });
  ASSERT_NE(note, rows.end());
  EXPECT_EQ(note->find("The back order"), 1U);
  const auto invoice = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("ACME") != row.npos; });
  EXPECT_LT(note, invoice);
}

// The other station has added 5 PIN to ACME's recurring invoice and still has it open.
TEST_F(RecurringInvoicesTest, ARecurringInvoiceOpenAtAnotherStationIsLeftOutAndNamed) {
  for (const auto* code : {"ACME", "BOLT"}) {
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [](TagCustVend& c) { c.billingGroup = "G1"; });
  }
  const TagDocKey acme = Recurring("ACME", {{"MUG", 1}});
  Recurring("BOLT", {{"PIN", 2}});
  const pid_t other = StartStation([&] {
    Clerk clerk(kRecurringInvoice);
    if (clerk.Open(acme) && clerk.AddLine("PIN", 5)) raise(SIGSTOP);
  });
  ASSERT_TRUE(WIFSTOPPED(EndOf(other)));
  const std::shared_ptr<void> killer(nullptr, [other](void*) { kill(other, SIGKILL); });

  RecurringRunResult result;
  user.Start([&] { result = RecurGenRun({.date = kTestToday, .billingGroup = "G1"}); });
  const PrintedReport report = PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result.made, 1);
  EXPECT_EQ(Header(kInvoice, 1).party, "BOLT");
  EXPECT_EQ(report.Line("ACME"), fmt::format("Recurring invoice {} is open at another station; "
                                             "customer ACME was not billed.",
                                             acme.number.view()));
}

TEST_F(RecurringInvoicesTest, ASecondRunFromTheSameTypedNumberMakesNoneAndSaysSo) {
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = true; });
  Recurring("ACME", {{"MUG", 1}});
  const RecurringRequest request{.date = kTestToday, .customer = "ACME", .firstTypedNumber = 1001};
  RecurringRunResult result;
  user.Start([&] { result = RecurGenRun(request); });
  PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result.made, 1);

  user.Start([&] { result = RecurGenRun(request); });
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss(Msg::kRecurringNumberTaken);
  ReadPreview(user);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result.made, 0);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 1);
}

TEST_F(RecurringInvoicesTest, AMissingTypedRecurringInvoiceStopsTheRun) {
  for (const auto* code : {"ACME", "BOLT"}) {
    books.Change<TagCustVend>(FileNo::kCustomers, code,
                              [](TagCustVend& c) { c.billingGroup = "G1"; });
  }
  RecurringRunResult result;
  user.Start([&] {
    result = RecurGenRun({.date = kTestToday, .billingGroup = "G1", .recurringNumber = "777"});
  });
  user.Press(Key::kEnter);             // to the screen
  user.Dismiss("is not in the file");  // once, and not again for the next customer
  user.Dismiss(Msg::kNoRecurringInvoicesMade);
  const PrintedReport report = ReadPreview(user);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(report.Lines("was not found").size(), 1u);
}

TEST_F(RecurringInvoicesTest, ARunThatMakesNothingSaysSo) {
  RecurringRunResult result;
  user.Start([&] { result = RecurGenRun({.date = kTestToday, .customer = "BOLT"}); });
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss(Msg::kNoRecurringInvoicesMade);
  const PrintedReport report = ReadPreview(user);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_EQ(result.made, 0);
  EXPECT_EQ(report.Line("BOLT"), "Customer BOLT has no recurring invoice.");
}

TEST_F(RecurringInvoicesTest, TheScreenGeneratesForOneCustomer) {
  Recurring("ACME", {{"MUG", 2}});
  user.Pick("Transactions", "Recurring Generation", "Invoices");
  EXPECT_EQ(user.Read("Date:"), "03/15/26");
  user.Fill("Generate invoices by:", "Customer");
  user.Enter("Customer code:", "BOLT");
  user.Enter("Transaction number:", "1");  // ACME's
  user.Dismiss(Msg::kRecurringInvoiceIsAnothers);
  user.Enter("Transaction number:", "");
  user.Enter("Customer code:", "ACME");
  user.Enter("Transaction number:", "1");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_EQ(report.Line("ACME"), "0000000001 0000000001 ACME 13.78");
  EXPECT_EQ(Header(kInvoice, 1).party, "ACME");
  EXPECT_EQ(user.Read("Customer code:"), "");  // ready for the next customer
}

TEST_F(RecurringInvoicesTest, TheNextRunOnTheScreenStartsAfterTheInvoicesMade) {
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = true; });
  Recurring("ACME", {{"MUG", 1}});
  Recurring("BOLT", {{"PIN", 1}});
  user.Pick("Transactions", "Recurring Generation", "Invoices");
  user.Fill("Generate invoices by:", "Customer");
  user.Enter("Customer code:", "ACME");
  user.Enter("Transaction number:", "");
  user.Enter("Invoice number:", "500");
  user.Press(Key::kF10);
  PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_EQ(user.Read("Invoice number:"), "501");

  user.Enter("Date:", "03/15/26");
  user.Fill("Generate invoices by:", "Customer");
  user.Enter("Customer code:", "BOLT");
  user.Press(Key::kF10);
  PreviewReport(user);
  user.Dismiss(Msg::kRecurringInvoicesMade);
  EXPECT_EQ(books.Get<TagDocHdr>(FileNo::kBillingHeaders, {DocClass::kInvoice, "501", 0}).party,
            "BOLT");
}

TEST_F(RecurringInvoicesTest, TheInvoicesOnFileCanBeLookedAtFromTheDate) {
  Enter(kInvoice, {{"MUG", 1}}, "ACME");
  user.Pick("Transactions", "Recurring Generation", "Invoices");
  user.Press(Key::kF5);
  EXPECT_THAT(user.Screen(), testing::HasSubstr("0000000001"));
  user.Press(Key::kEsc);
  EXPECT_EQ(user.Title(), "Generate Recurring Invoices");
  EXPECT_EQ(user.Read("Date:"), "03/15/26");
}

TEST_F(RecurringInvoicesTest, ACancelledReportLeavesTheScreen) {
  Recurring("ACME", {{"MUG", 2}});
  user.Pick("Transactions", "Recurring Generation", "Invoices");
  user.Fill("Generate invoices by:", "Customer");
  user.Enter("Customer code:", "ACME");
  user.Press(Key::kF10);
  ASSERT_EQ(user.Title(), "Report Layout");
  user.Press(Key::kEsc);
  EXPECT_NE(user.Title(), "Generate Recurring Invoices") << user.Screen();
  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 0);
}

TEST_F(RecurringInvoicesTest, EachFieldHasHelpOfItsOwn) {
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].assignOwnNumber = true; });
  const EmbeddedText file{"area",
                          "= Date | 289\n= By | 478\n= Group | 291\n= Group's | 288\n"
                          "= Customer | 290\n= Customer's | 861\n= First | 292\n"};
  ZqFxHelpSwitchFile({&file, 1});
  user.Pick("Transactions", "Recurring Generation", "Invoices");
  // Each field's topic, then the keys that lead to the next field.
  const auto walk = [&](std::initializer_list<std::string_view> typed) {
    std::vector<std::string> topics;
    for (const std::string_view text : typed) {
      user.Press(Key::kF1);
      topics.push_back(user.Title());
      user.Press(Key::kEsc);
      user.Type(text);
      user.Press(Key::kTab);
    }
    return topics;
  };
  EXPECT_THAT(walk({"", "", "G1", "", ""}),
              testing::ElementsAre("Help: Date", "Help: By", "Help: Group", "Help: Group's",
                                   "Help: First"));
  user.Fill("Generate invoices by:", "Customer");
  user.Press(Key::kTab);
  EXPECT_THAT(walk({"ACME", ""}), testing::ElementsAre("Help: Customer", "Help: Customer's"));
}

TEST_F(RecurringInvoicesTest, NothingIsGeneratedDuringACount) {
  books.Add(FileNo::kPhysicalCounts, TagPhysicalCount{.product = Text<15>("MUG")});
  user.Pick("Transactions", "Recurring Generation", "Invoices");
  user.Dismiss(Msg::kPhysicalCountPending);
  EXPECT_NE(user.Title(), "Generate Recurring Invoices") << user.Screen();
}

}  // namespace
