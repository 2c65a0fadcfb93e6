// Customer and vendor statements, printed through the statement form of the company folder.
//
// The form has three zones: the heading, the detail zone (from the first to the last line whose
// first field is a statement-line field), whose lines the open items take in turn, and the
// closing zone with the totals, the aging and the reminder message. After an invoice that took
// more than one detail block, the balance due form prints its balance.
#include <algorithm>

#include "base/include/address_lines.h"
#include "base/include/form_formats.h"
#include "base/include/form_printing.h"
#include "base/include/merge_values.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/records/company.h"
#include "base/include/records/trans_info.h"
#include "menus/journals/parties/cv_selection.h"
#include "menus/journals/parties/party_reports.h"
#include "menus/journals/parties/statement_items.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr MergeGroup kStatementGroups[] = {MergeGroup::kControl, MergeGroup::kCompany,
                                           MergeGroup::kCustVend, MergeGroup::kStatementLine,
                                           MergeGroup::kStatementFooting};

// The statement-line and customer fields that the run treats apart.
constexpr int16_t kInvoiceNumber = 1;
constexpr int16_t kDaysPastDue = 10;
constexpr int16_t kFirstPartyTotal = 22;  // balance, ..., over 60 days: kinds 22 to 27
constexpr int16_t kLastPartyTotal = 27;

struct StatementLine {
  std::string text;  // with blanks in place of the fields
  std::vector<MergeField> fields;
  bool hasFields() const { return !fields.empty(); }
  MergeGroup group() const {
    return fields.empty() ? MergeGroup{} : *fields.front().variable.group;
  }
};

struct StatementForm {
  std::vector<StatementLine> lines;
  size_t firstDetail = 0;
  size_t detailEnd = 0;   // past the last detail line
  size_t closingEnd = 0;  // past the last line that holds a field
  bool endsWithNewPage = false;
  MergeTemplateSummary summary;

  size_t detailLines() const { return detailEnd - firstDetail; }
};

std::optional<StatementForm> ScanForm(const std::vector<std::string>& texts,
                                      const MergeVarTable& table) {
  StatementForm form;
  form.summary = MergeScanTemplate(texts);
  // A form whose last line starts a new page starts its own pages.
  const auto last = std::ranges::find_if_not(texts.rbegin(), texts.rend(), ZqFxStrIsBlank);
  form.endsWithNewPage = last != texts.rend() && MergeFindTag("{NEW_PG}", *last).has_value();
  std::optional<size_t> first;
  for (const std::string& text : texts) {
    StatementLine line{.text = text};
    for (auto field = MergeFindNextField(table, text); field;
         field = MergeFindNextField(table, text, field->end())) {
      if (field->fault != MergeFault::kNone) {
        MergeFieldError(*field, static_cast<int>(form.lines.size()) + 1);
        return form;  // the zones found so far
      }
      MergeBlankField(line.text, field->start);
      line.fields.push_back(*field);
    }
    const size_t number = form.lines.size();
    if (line.group() == MergeGroup::kStatementLine) {
      if (!first) first = number;
      form.detailEnd = number + 1;
    }
    if (line.hasFields()) form.closingEnd = number + 1;
    form.lines.push_back(std::move(line));
  }
  form.firstDetail = first.value_or(form.lines.size());
  if (!first) form.detailEnd = form.firstDetail;
  form.closingEnd = std::max(form.closingEnd, form.detailEnd);
  return form;
}

// The reminder for the oldest amount past due.
StatementMessage ReminderOf(const TagStatements& messages, const TagAging& aging) {
  if (ZqFxNumIsPositive(aging.buckets[2].amount)) return messages.dueOver60;
  if (ZqFxNumIsPositive(aging.buckets[1].amount)) return messages.due31To60;
  if (ZqFxNumIsPositive(aging.buckets[0].amount)) return messages.due1To30;
  return messages.current;
}

enum class Zone { kHeading, kDetail, kBalanceDue, kClosing };

// A form line as it is being printed.
struct PrintedLine {
  std::string text;  // what is left of it once its values are printed
  bool totalsLine = false;
  bool lastPageOnly = false;
  int newLines = 1;  // none for a line that the next prints over
};

bool IsSystemText(const MergeField& field) {
  return MergeIsControl(field.variable, MergeControl::kDate) ||
         MergeIsControl(field.variable, MergeControl::kTime) ||
         MergeIsControl(field.variable, MergeControl::kPageNumber);
}

// A closing line led by a system field that prints no date, time or page number, such as a font
// switch or a new page, takes no room at all.
bool TakesNoRoom(const StatementLine& line, const PrintedLine& printed) {
  return !printed.lastPageOnly && !printed.totalsLine && line.group() == MergeGroup::kControl &&
         std::ranges::none_of(line.fields, IsSystemText);
}

class StatementRun {
 public:
  StatementRun(TagCVSelection& selection, const TagCompany& company, const TagFormOptions& options,
               const MergeVarTable& table, StatementForm form, StatementForm balanceForm,
               std::string_view output)
      : selection_(selection),
        company_(company),
        options_(options),
        table_(table),
        form_(std::move(form)),
        balanceForm_(std::move(balanceForm)),
        perItem_(std::clamp<size_t>(*options.detailLinesPerItem, 1,
                                    std::max<size_t>(form_.detailLines(), 1))),
        report_({.output = std::string(output)}) {}

  TagRepInfo& report() { return report_; }
  bool anyPrinted() const { return anyPrinted_; }
  // False when the user stopped the run.
  bool PrintRecord();

 private:
  bool PrintStatement(const TagCustVend& party, const std::vector<StatementItem>& items);
  void PrintPageTop();
  bool PrintItem(const StatementItem& item);
  void PrintBalanceDue(const StatementItem& last);
  void MakeRoom(size_t lines);
  void PrintClosing(bool lastPage);
  void PrintLine(const StatementLine& line, Zone zone);
  void PrintRemainder(const StatementLine& line, const PrintedLine& printed, Zone zone);
  void PrintPlain(const PrintedLine& printed);
  std::optional<std::string> ValueOf(const MergeField& field, Zone zone, bool& totalsLine);
  // With 'N' in its place of the options, the total lines print on the last page only.
  bool TotalsOnLastPageOnly() const { return options_.spareFlag.letter == 'N'; }
  void EndPage();

  TagCVSelection& selection_;
  const TagCompany& company_;
  const TagFormOptions& options_;
  const MergeVarTable& table_;
  const StatementForm form_;
  const StatementForm balanceForm_;
  const size_t perItem_;
  TagRepInfo report_;
  bool anyPrinted_ = false;

  // Of the statement being printed.
  TagCustVend party_;
  TagAging kept_;     // as of the closing date, for the heading
  TagAging running_;  // of the items printed so far
  TagStatements messages_;
  const StatementItem* item_ = nullptr;
  bool showInvoice_ = false;
  bool balanceLine_ = false;
  bool itemsLeft_ = true;
  size_t detailUsed_ = 0;  // lines of the detail zone on this page
  int blockInField_ = 0;   // the number of the "{INV_NO" field being filled on the line
};

bool StatementRun::PrintRecord() {
  const TagCustVend party = CustVendPrintedParty(selection_, form_.summary);
  const auto items = StatementItems(selection_);
  if (!items) return false;
  if (items->empty()) return true;
  for (int copy = 0; copy < selection_.copies; ++copy) {
    if (!PrintStatement(party, *items)) return false;
  }
  return true;
}

bool StatementRun::PrintStatement(const TagCustVend& party,
                                  const std::vector<StatementItem>& items) {
  party_ = party;
  kept_ = selection_.aging;
  running_ = selection_.aging;
  AgingStartCV(running_, selection_.party());
  messages_ = selection_.statementMessages;
  itemsLeft_ = true;
  anyPrinted_ = true;
  report_.pageNumber = 1;
  PrintPageTop();

  const FileNo ledger = LedgerOf(selection_.files.kind).openInvoices;
  int blocks = 0;  // of the invoice in hand
  for (size_t i = 0; i < items.size(); ++i) {
    if (ReportCheckBreakInfo(report_)) {
      EndPage();
      return false;
    }
    const StatementItem& item = items[i];
    AgingAddLine(running_, item.line, ledger);
    MakeRoom(perItem_);
    const bool topOfPage = detailUsed_ == 0;
    showInvoice_ = item.beginsInvoice || topOfPage;
    balanceLine_ = item.endsInvoice && item.beginsInvoice;
    if (item.beginsInvoice) blocks = 0;
    if (PrintItem(item)) ++blocks;
    if (!item.endsInvoice) continue;
    if (blocks > 1) PrintBalanceDue(item);
    blocks = 0;
  }
  AgingFlushInvoice(running_);
  itemsLeft_ = false;
  PrintClosing(true);
  EndPage();
  return true;
}

void StatementRun::PrintPageTop() {
  detailUsed_ = 0;
  for (size_t line = 0; line < form_.firstDetail; ++line) {
    PrintLine(form_.lines[line], Zone::kHeading);
  }
}

// Before `lines` more lines of the detail zone: the page's closing zone and a new page, when
// they do not fit.
void StatementRun::MakeRoom(size_t lines) {
  if (detailUsed_ + lines <= form_.detailLines() || detailUsed_ == 0) return;
  PrintClosing(false);
  EndPage();
  PrintPageTop();
}

bool StatementRun::PrintItem(const StatementItem& item) {
  item_ = &item;
  bool filled = false;
  for (size_t i = 0; i < perItem_ && detailUsed_ < form_.detailLines(); ++i) {
    const StatementLine& line = form_.lines[form_.firstDetail + detailUsed_++];
    filled |= line.hasFields();
    PrintLine(line, Zone::kDetail);
  }
  return filled;
}

void StatementRun::PrintBalanceDue(const StatementItem& last) {
  for (const StatementLine& line : balanceForm_.lines) {
    MakeRoom(1);
    item_ = &last;
    showInvoice_ = true;
    balanceLine_ = true;
    ++detailUsed_;
    PrintLine(line, Zone::kBalanceDue);
  }
}

void StatementRun::PrintClosing(bool lastPage) {
  if (lastPage) messages_.chosen = ReminderOf(selection_.statementMessages, running_);
  const bool wasLeft = itemsLeft_;
  itemsLeft_ = !lastPage;
  // The closing zone keeps its place below the whole detail zone.
  if (detailUsed_ < form_.detailLines()) {
    ReportNewLines(report_, static_cast<int>(form_.detailLines() - detailUsed_));
  }
  detailUsed_ = form_.detailLines();
  for (size_t line = form_.detailEnd; line < form_.closingEnd; ++line) {
    PrintLine(form_.lines[line], Zone::kClosing);
  }
  itemsLeft_ = wasLeft;
}

void StatementRun::EndPage() {
  if (!form_.endsWithNewPage) ReportNewPage(report_);
}

std::optional<std::string> StatementRun::ValueOf(const MergeField& field, Zone zone,
                                                 bool& totalsLine) {
  const TagColumnVar& variable = field.variable;
  const bool heading = zone == Zone::kHeading;
  const TagAging& aging = heading ? kept_ : running_;
  MergeBalances balances = AgingBalances(aging);
  switch (*variable.group) {
    case MergeGroup::kControl: return MergeSystemVarValue(variable, report_);
    case MergeGroup::kCompany: return MergeCompanyVarValue(variable, field.length, company_);
    case MergeGroup::kCustVend: {
      const bool total =
          *variable.fieldId >= kFirstPartyTotal && *variable.fieldId <= kLastPartyTotal;
      if (total && !heading) {
        totalsLine = true;
        if (itemsLeft_) return std::nullopt;
      }
      return MergeCVVarValue(variable, field.length, party_,
                             AgingBalances(heading ? kept_ : running_), table_);
    }
    case MergeGroup::kStatementLine: {
      if (!item_ || heading || zone == Zone::kClosing) return std::nullopt;
      const StatementItem& item = *item_;
      // The invoice as the running aging has it so far: its balance after this line, and its age
      // from its oldest due date, that of a finance charge too.
      balances.daysPastDue = running_.age;
      balances.balanceDue = running_.invoiceBalance;
      const bool paidUp = !ZqFxNumIsPositive(item.invoiceBalance);
      if (*variable.fieldId == kInvoiceNumber) {
        const bool second = ++blockInField_ > 1;
        if (!showInvoice_) return std::nullopt;
        if (second && (!balanceLine_ || paidUp)) return std::nullopt;
        if (zone == Zone::kBalanceDue && paidUp) return std::nullopt;
      }
      if (*variable.fieldId == kDaysPastDue && (!balanceLine_ || running_.age <= 0 || paidUp)) {
        return std::nullopt;
      }
      return MergeStatementVarValue(variable, field.length, item.shown, balances, messages_);
    }
    case MergeGroup::kStatementFooting:
      totalsLine = true;
      if (itemsLeft_) return std::nullopt;
      return MergeStatementVarValue(variable, field.length, {}, balances, messages_);
    default: return std::nullopt;
  }
}

void StatementRun::PrintLine(const StatementLine& line, Zone zone) {
  ReportSetFont(report_, report_.bodyFont());
  if (!line.hasFields()) {
    // Column headings and rules of the form's own.
    ReportWriteLayoutLine(report_, line.text);
    ReportNewLines(report_);
    return;
  }
  PrintedLine printed{.text = line.text};
  blockInField_ = 0;
  bool keepText = false;
  std::vector<MergeValue> values;
  for (const MergeField& field : line.fields) {
    const TagColumnVar& variable = field.variable;
    printed.lastPageOnly |= MergeIsControl(variable, MergeControl::kLastPageOnly);
    if (MergeIsControl(variable, MergeControl::kOverprint)) printed.newLines = 0;
    if (MergeIsControl(variable, MergeControl::kBlank)) keepText = true;
    if (keepText || (printed.lastPageOnly && itemsLeft_)) continue;
    const auto value = ValueOf(field, zone, printed.totalsLine);
    if (!value || ZqFxStrIsBlank(*value)) continue;
    values.push_back({field, *value});
  }
  const bool withheld = keepText || (printed.lastPageOnly && itemsLeft_) ||
                        (printed.totalsLine && itemsLeft_ && TotalsOnLastPageOnly());
  if (withheld) {
    ReportWriteMergeLine(report_, "", values);
    return PrintRemainder(line, printed, zone);
  }
  ReportWriteMergeLine(report_, printed.text, values);
  if (zone == Zone::kClosing && TakesNoRoom(line, printed)) return;
  ReportNewLines(report_, printed.newLines);
}

// The text that the layout printing left, which the zone decides upon.
void StatementRun::PrintRemainder(const StatementLine& line, const PrintedLine& printed,
                                  Zone zone) {
  switch (zone) {
    case Zone::kHeading: return ReportNewLines(report_, printed.newLines);
    case Zone::kDetail:
    case Zone::kBalanceDue: return PrintPlain(printed);
    case Zone::kClosing: break;
  }
  if (printed.lastPageOnly || printed.totalsLine) {
    const bool held = printed.lastPageOnly || TotalsOnLastPageOnly();
    if (itemsLeft_ && held) return ReportNewLines(report_, printed.newLines);
    return PrintPlain(printed);
  }
  if (line.group() == MergeGroup::kControl) {
    if (!TakesNoRoom(line, printed)) PrintPlain(printed);
    return;
  }
  ReportWriteLayoutLine(report_, printed.text);
  ReportNewLines(report_, printed.newLines);
}

// Where the next line goes on the same one, the text must not cover what stands before it.
void StatementRun::PrintPlain(const PrintedLine& printed) {
  const size_t start = printed.text.find_first_not_of(' ');
  if (start == std::string::npos) return ReportNewLines(report_, printed.newLines);
  ReportWriteText(report_, TrimView(std::string_view(printed.text).substr(start), Trim::kRight),
                  static_cast<int>(start), printed.newLines);
}

}  // namespace

void CustVendStatements(PartyKind kind) {
  CVSelectionFiles files(kind);
  if (files.Open() != Status::kOk) return;
  const auto info = files.general.Read<TagTransInfo>();
  const auto company = files.general.Read<TagCompany>();
  if (!info || !company) return MsgFileError(!info ? info.error() : company.error());
  const TagFormOptions& options = info->forms[TransKind::kStatement];

  const CommandId command =
      kind == PartyKind::kCustomer ? CommandId::kCustomerStatements : CommandId::kVendorStatements;
  TagCVSelection selection(command, files);
  selection.suppressBlankLines = static_cast<bool>(options.suppressBlankAddressLines);
  if (CustVendSelect(selection) != Selected::kReady) return;
  CustVendStatementsPrint(selection, options, *company);
}

void CustVendStatementsPrint(TagCVSelection& selection, const TagFormOptions& options,
                             const TagCompany& company, std::string_view output) {
  const auto table = MergeVarTableLoad(kStatementGroups, NewPageVariable::kIncluded);
  const auto name = FormFormatFileName(FormatSlot::kStatement, selection.formats);
  const auto balanceName = FormFormatFileName(FormatSlot::kStatementBalance, selection.formats);
  const auto texts = name ? FormLayoutRead(*name) : std::nullopt;
  // The first failure, which has been said, ends the command.
  const auto balanceTexts = texts && balanceName ? FormLayoutRead(*balanceName) : std::nullopt;
  std::optional<StatementForm> form, balanceForm;
  if (table && texts && !MergeTemplatePrints(*table, *texts)) {
    MsgShow(Msg::kFormLayoutPrintsNothing);
  } else if (table && texts && balanceTexts) {
    form = ScanForm(*texts, *table);
    balanceForm = ScanForm(*balanceTexts, *table);
  }
  if (!form || !balanceForm) return CustVendSelectEnd(selection);

  TagCompany packed = company;
  AddressPackCompany(packed.address);
  StatementRun run(selection, packed, options, *table, std::move(*form), std::move(*balanceForm),
                   output);
  if (!FormPrintBegin(run.report(), TransKind::kStatement, options, *name)) {
    return CustVendSelectEnd(selection);
  }
  Status status = Status::kOk;
  while (status == Status::kOk && run.PrintRecord()) {
    status = CustVendSelectNext(selection, Operation::kGetNext);
  }
  if (!run.anyPrinted()) {
    MsgShow(Msg::kNothingToReport);
    run.report().discard = true;
  }
  ReportClose(run.report());
  CustVendSelectEnd(selection);
}
