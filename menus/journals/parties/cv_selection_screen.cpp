// The screen of the statement, letter and label runs, on which the user chooses their records.
#include <algorithm>
#include <array>
#include <span>

#include "base/include/choice_list.h"
#include "base/include/dictionary.h"
#include "base/include/editors.h"
#include "base/include/form_formats.h"
#include "base/include/forms_setup.h"
#include "base/include/labels.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/program_date.h"
#include "base/include/range_choice.h"
#include "base/include/screen.h"
#include "base/include/settings_replace.h"
#include "base/include/users.h"
#include "dictionary/cust_vend.h"
#include "layouts/CVSelection.h"
#include "layouts/RSAPSTATEMENT.h"
#include "layouts/RSARSTATEMENT.h"
#include "layouts/RSCVLabels.h"
#include "layouts/RSCVLetters.h"
#include "menus/journals/parties/cv_selection.h"
#include "messages/common.h"
#include "messages/company_settings.h"
#include "messages/document_forms.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::CVSelection;
namespace customerStatements = layouts::RSARSTATEMENT;
namespace vendorStatements = layouts::RSAPSTATEMENT;
namespace letters = layouts::RSCVLetters;
namespace labels = layouts::RSCVLabels;

constexpr int kDate = customerStatements::kDate;
static_assert(kDate == vendorStatements::kDate && kDate == letters::kDate &&
              kDate == labels::kDate);
constexpr int kIncludePaid = customerStatements::kIncludePaidInvoices;
static_assert(kIncludePaid == vendorStatements::kIncludePaidInvoices);

namespace F = CVWorkField;
constexpr ChoiceRow kCustomerFields[] = {
    {'C', "Customer Code", F::kCode},
    {'N', "Customer Name", F::kName},
    {'G', "G/L Department", F::kDepartment},
    {'E', "Salesperson", F::kSalesperson},
    {'Z', "Zip Code", F::kZip},
    {'L', "Credit Limit", F::kCreditLimit},
    {'R', "Credit Available", F::kCreditAvailable},
    {'O', "Closing Date Balance", F::kClosingBalance},
    {'T', "Total Past Due Balance", F::kPastDue},
    {'1', "Past Due 1-30 Balance", F::kDue1To30},
    {'3', "Past Due 31-60 Balance", F::kDue31To60},
    {'6', "Past Due >60 Balance", F::kDueOver60},
    {'S', "Last Sales Date", F::kLastInvoiceDate},
    {'P', "Last Payment Date", F::kLastPaymentDate},
    {'I', "Invoice Count", F::kInvoiceCount},
    {'D', "Sales Dollars", F::kSales},
    {'B', "Billing Group", F::kBillingGroup},
    {'A', "Account", F::kControlAccount},
};
constexpr ChoiceRow kVendorFields[] = {
    {'C', "Vendor Code", F::kCode},
    {'N', "Vendor Name", F::kName},
    {'E', "Territory", F::kTerritory},
    {'V', "Vendor Type", F::kType},
    {'Z', "Zip Code", F::kZip},
    {'L', "Credit Limit", F::kCreditLimit},
    {'R', "Credit Available", F::kCreditAvailable},
    {'O', "Closing Date Balance", F::kClosingBalance},
    {'T', "Total Past Due Balance", F::kPastDue},
    {'1', "Past Due 1-30 Balance", F::kDue1To30},
    {'3', "Past Due 31-60 Balance", F::kDue31To60},
    {'6', "Past Due >60 Balance", F::kDueOver60},
    {'U', "Last Purchase Date", F::kLastInvoiceDate},
    {'P', "Last Payment Date", F::kLastPaymentDate},
    {'I', "Invoice Count", F::kInvoiceCount},
    {'D', "Purchase Dollars", F::kSales},
    {'A', "Account", F::kControlAccount},
};

// Which of the ten from/to pairs of a side (the arrays of the layout) a field is typed in.
enum Pair : uint8_t {
  kCodePair,
  kNamePair,
  kAreaPair,
  kPersonOrTypePair,
  kZipPair,
  kBillingGroupPair,
  kCountPair,
  kDatePair,
  kAmountPair,
  kAccountPair,
};
static_assert(std::size(kSortFrom) == kAccountPair + 1);

constexpr Pair PairOf(int column) {
  switch (column) {
    case F::kName: return kNamePair;
    case F::kDepartment:
    case F::kTerritory: return kAreaPair;
    case F::kSalesperson:
    case F::kType: return kPersonOrTypePair;
    case F::kZip: return kZipPair;
    case F::kBillingGroup: return kBillingGroupPair;
    case F::kInvoiceCount: return kCountPair;
    case F::kLastInvoiceDate:
    case F::kLastPaymentDate: return kDatePair;
    case F::kCreditLimit:
    case F::kSales:
    case F::kClosingBalance:
    case F::kPastDue:
    case F::kCreditAvailable:
    case F::kDue1To30:
    case F::kDue31To60:
    case F::kDueOver60: return kAmountPair;
    case F::kControlAccount: return kAccountPair;
    default: return kCodePair;
  }
}

// Every column of both lists, with the pair of the side that it is typed in.
constexpr int kColumns[] = {
    F::kCode,
    F::kName,
    F::kDepartment,
    F::kTerritory,
    F::kSalesperson,
    F::kType,
    F::kZip,
    F::kBillingGroup,
    F::kInvoiceCount,
    F::kLastInvoiceDate,
    F::kLastPaymentDate,
    F::kCreditLimit,
    F::kSales,
    F::kClosingBalance,
    F::kPastDue,
    F::kCreditAvailable,
    F::kDue1To30,
    F::kDue31To60,
    F::kDueOver60,
    F::kControlAccount,
};
using SidePairs = std::array<RangePair, std::size(kColumns)>;
constexpr SidePairs PairsOf(std::span<const int> from, std::span<const int> to) {
  SidePairs pairs{};
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair pair = PairOf(kColumns[i]);
    pairs[i] = {kColumns[i], from[pair], to[pair]};
  }
  return pairs;
}
constexpr SidePairs kSortPairs = PairsOf(kSortFrom, kSortTo);
constexpr SidePairs kRankPairs = PairsOf(kRankFrom, kRankTo);

// The field of the customer or vendor record that a look-up fills a pair of this column from.
int RecordColumnOf(int column) {
  switch (column) {
    case F::kLastInvoiceDate: return CustVendField::kLastSaleDate;
    case F::kLastPaymentDate: return CustVendField::kLastPaymentDate;
    default: return column;
  }
}

std::string_view LayoutOf(const TagCVSelection& selection) {
  switch (selection.report()) {
    case CVReport::kStatements:
      return selection.customers() ? customerStatements::kLayoutName
                                   : vendorStatements::kLayoutName;
    case CVReport::kLabels: return labels::kLayoutName;
    case CVReport::kLetters: return letters::kLayoutName;
  }
  return letters::kLayoutName;
}

std::string_view TitleOf(const TagCVSelection& selection) {
  const bool customers = selection.customers();
  switch (selection.report()) {
    case CVReport::kStatements: return customers ? "Customer Statements" : "Vendor Statements";
    case CVReport::kLabels: return customers ? "Customer Labels" : "Vendor Labels";
    case CVReport::kLetters: return customers ? "Customer Letters" : "Vendor Letters";
  }
  return {};
}

class CVSelectionScreen {
 public:
  explicit CVSelectionScreen(TagCVSelection& selection);
  Selected Run();

 private:
  struct Side {
    RangeChoice choice;
    TagCVRange& range;
  };

  bool customerStatements() const {
    return selection_.report() == CVReport::kStatements && selection_.customers();
  }
  TagLabelStock& labelEntry() { return selection_.labelDefaults.stocks[selection_.labelEntry]; }

  bool Load();
  void ShowRecord();
  Hook EditLayout();
  Hook LookUp();
  Hook Accept();
  Hook SaveMessages();
  Hook TakeRange(const Side& side);

  TagCVSelection& selection_;
  CVSelectionFiles& files_ = selection_.files;
  TagLabelStock labelRead_ = selection_.labelDefaults.stocks[selection_.labelEntry];
  TagStatements messagesRead_;  // as Load read them
  Window window_;
  Form form_{window_};
  ChoiceTable choices_;
  Side sort_;
  Side rank_;
  Selected result_ = Selected::kLeft;
};

CVSelectionScreen::CVSelectionScreen(TagCVSelection& selection)
    : selection_(selection),
      window_(LayoutOf(selection)),
      choices_(selection.customers() ? ChoiceTable(kCustomerFields) : kVendorFields),
      sort_{{form_, {kSortBy, choices_, kSortPairs}}, selection.sort},
      rank_{{form_, {kRankBy, choices_, kRankPairs}}, selection.rank} {
  window_.SetTitle(TitleOf(selection));
  for (const int field :
       {kSortFrom[kDatePair], kSortTo[kDatePair], kRankFrom[kDatePair], kRankTo[kDatePair]}) {
    form_.OnExit(field, [this] { return DateFieldExit(form_); });
  }
  form_.OnExit(kDate, [this] {
    return ZqFxDateIsValid(form_.DateOf(kDate)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
  });
  form_.OnExit(kCopies, [this] {
    return form_.Integer(kCopies) > 0 ? Hook::kContinue : Refuse(Msg::kNumberMustBeAboveZero);
  });
  if (customerStatements()) {
    TagStatements& messages = selection_.statementMessages;
    for (int line = 0; line < 2; ++line) {
      form_.Bind(customerStatements::kCurrentMessage[line], messages.current.lines[line]);
      form_.Bind(customerStatements::kDue1To30Message[line], messages.due1To30.lines[line]);
      form_.Bind(customerStatements::kDue31To60Message[line], messages.due31To60.lines[line]);
      form_.Bind(customerStatements::kDueOver60Message[line], messages.dueOver60.lines[line]);
    }
  }
  const bool forLabels = selection_.report() == CVReport::kLabels;
  if (forLabels) {
    form_.SetChoices(labels::kLabelType, LabelStockChoices());
    form_.OnChoose(labels::kLabelType, [this] {
      LabelStockLookup(labelEntry(), form_.Choice(labels::kLabelType) - 1);
    });
  }

  KeyBarSetup(form_.keys(), kKeyLookUp,
              forLabels ? Lines::kCVLabelKeys : Lines::kPrintDocumentsKeys);
  form_.keys().Bind(Key::kF3, [this] { return EditLayout(); });
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF9, [] { return FormatNamesKey(); });
  if (forLabels) {
    form_.keys().Bind(Key::kF7, [this] {
      EditLabelLayout(files_.general, selection_.labelEntry, selection_.labelDefaults, labelRead_);
      return Hook::kRefuse;
    });
  }
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  ConfirmExitOnEscape(form_);
}

Selected CVSelectionScreen::Run() {
  if (!Load()) return Selected::kNothing;
  ShowRecord();
  if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return Selected::kLeft;
  return result_;
}

bool CVSelectionScreen::Load() {
  auto formats = FormFormatRead(files_.general);
  if (!formats) return false;
  selection_.formats = *formats;
  if (!customerStatements()) return true;
  auto messages = files_.general.Read<TagStatements>();
  if (messages) selection_.statementMessages = messagesRead_ = *messages;
  if (messages.failed()) MsgFileError(messages.error());
  return true;
}

void CVSelectionScreen::ShowRecord() {
  form_.SetDate(kDate, selection_.date);
  form_.SetChoice(kScope, selection_.scope == CVScope::kSelect ? 2 : 1);
  form_.SetNumber(kCopies, selection_.copies);
  form_.SetYes(kSuppressBlankAddressLines, selection_.suppressBlankLines);
  if (selection_.report() == CVReport::kStatements) {
    form_.SetYes(kIncludePaid, selection_.includePaidInvoices);
  }
  if (selection_.report() == CVReport::kLabels) {
    form_.SetChoice(labels::kLabelType, labelEntry().stockKey + 1);
    form_.SetChoice(labels::kPrintMode, labelEntry().isCondensed ? 2 : 1);
  }
  form_.Show();
  for (const Side* side : {&sort_, &rank_}) {
    const auto row = std::ranges::find(choices_, side->range.columnId, &ChoiceRow::value);
    const int choice = row == choices_.end() ? 1 : int(row - choices_.begin()) + 1;
    form_.SetChoice(side->choice.choiceField(), choice);
    side->choice.ShowChosenPair();
  }
}

Hook CVSelectionScreen::EditLayout() {
  if (!UserHasAccessRight(SecurityFunction::kEditFormFiles)) return Hook::kRefuse;
  FormatSlot slot = FormatSlot::kCustVendLabel;
  MergeContext merge = MergeContext::kLetters;
  if (selection_.report() == CVReport::kStatements) {
    const int answer = MsgAsk(Msg::kAskWhichStatementFormat);
    if (answer != 1 && answer != 2) return Hook::kRefuse;
    slot = answer == 1 ? FormatSlot::kStatement : FormatSlot::kStatementBalance;
    merge = MergeContext::kStatements;
  } else if (selection_.report() == CVReport::kLetters) {
    slot = selection_.customers() ? FormatSlot::kCustomerLetter : FormatSlot::kVendorLetter;
  }
  if (const auto path = FormFormatFilePath(slot, selection_.formats)) {
    EditorEditBox(*path, {.merge = merge});
  }
  return Hook::kRefuse;
}

Hook CVSelectionScreen::LookUp() {
  const int field = form_.field();
  const RangeChoice& side = field < kRankBy ? sort_.choice : rank_.choice;
  const int column = side.ChosenColumn();
  const Pair pair = PairOf(column);
  if (!side.InChosenPair(field)) return Hook::kRefuse;
  if (selection_.customers() && pair == kPersonOrTypePair) {
    return LookupIntoField(form_, LookupSalesperson, files_.salespeople);
  }
  if (pair == kAmountPair) return Hook::kRefuse;
  const auto party = LookupCustVend(form_.Text(field), files_.parties);
  if (!party) return Hook::kRefuse;
  DictFile dictionary;
  if (DictOpen(dictionary) != Status::kOk) return Hook::kRefuse;
  const auto recordField = DictReadField(dictionary, RecordColumnOf(column), FileNo::kCustomers);
  if (!recordField) return Hook::kRefuse;
  TagRange range;
  RangeSetColumn(range, *recordField);
  return SetCursorField(form_, PartyFieldText(range, *party));
}

Hook CVSelectionScreen::Accept() {
  form_.Collect();
  selection_.date = form_.DateOf(kDate);
  if (!ZqFxDateIsValid(selection_.date)) return RefuseAt(form_, kDate, Msg::kDateIsInvalid);
  selection_.scope = form_.Choice(kScope) == 2 ? CVScope::kSelect : CVScope::kRange;
  selection_.copies = std::max(1, form_.Integer(kCopies));
  selection_.suppressBlankLines = form_.IsYes(kSuppressBlankAddressLines);
  if (selection_.report() == CVReport::kStatements) {
    selection_.includePaidInvoices = form_.IsYes(kIncludePaid);
  }
  if (customerStatements()) {
    if (const Hook saved = SaveMessages(); saved != Hook::kContinue) return saved;
  }
  if (selection_.report() == CVReport::kLabels) {
    labelEntry().isCondensed = form_.Choice(labels::kPrintMode) == 2 ? 1 : 0;
    // Only this run's label stock, and only unless another station changed it meanwhile.
    if (const auto failed =
            LabelStockSave(files_.general, selection_.labelEntry, labelRead_, labelEntry())) {
      if (*failed == Hook::kStartOver) {
        ShowRecord();
        return Hook::kRefuse;
      }
      result_ = Selected::kNothing;
      return Hook::kEndForm;
    }
  }
  for (const Side* side : {&sort_, &rank_}) {
    if (const Hook taken = TakeRange(*side); taken != Hook::kContinue) return taken;
  }
  result_ = CustVendSelectPrepare(selection_);
  return Hook::kEndForm;
}

// Over the messages as they were read. When another station changed them meanwhile, that is said
// and the screen shows what is on file, for the user to accept again; messages not edited here
// simply take theirs.
Hook CVSelectionScreen::SaveMessages() {
  SettingsFile& general = files_.general;
  auto stored = general.Read<TagStatements>();
  if (stored.failed()) {
    MsgFileError(stored.error());
    return Hook::kContinue;
  }
  const auto messagesOf = [](TagStatements record) {
    record.key = TagStatements::kKey;
    record.chosen = {};
    return record;
  };
  const TagStatements updated = messagesOf(selection_.statementMessages);
  const TagStatements read = messagesOf(messagesRead_);
  Outcome saved =
      stored ? settings_replace::Unchanged(general, messagesOf(*stored), read) : Outcome();
  if (!saved && std::ranges::equal(BytesOf(updated), BytesOf(read))) {
    selection_.statementMessages = messagesRead_ = *stored;
    return Hook::kContinue;
  }
  if (saved) saved = stored ? general.Update(updated) : general.Save(updated);
  if (saved) {
    messagesRead_ = updated;
    return Hook::kContinue;
  }
  MsgFileError(saved.error());
  const Status status = saved.error().status;
  if (status != Status::kChangedByOtherStation && status != Status::kDuplicateKey) {
    return Hook::kContinue;
  }
  if (auto reread = general.Read<TagStatements>()) {
    selection_.statementMessages = messagesRead_ = *reread;
  }
  ShowRecord();
  return form_.GoTo(kSortBy);
}

Hook CVSelectionScreen::TakeRange(const Side& side) {
  const auto [from, to] = side.choice.TypedBounds();
  if (!CustVendRangeBuild(side.range, side.choice.ChosenColumn(), from, to)) return Hook::kRefuse;
  side.range.title = side.choice.ChosenTitle();
  return side.choice.RefuseReversed(RangeInByteOrder(side.range));
}

}  // namespace

Selected CustVendSelect(TagCVSelection& selection) { return CVSelectionScreen(selection).Run(); }
