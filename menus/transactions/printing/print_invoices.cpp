// Printing invoices, sorted and ranked by number, date, customer code or customer name.
#include <iterator>

#include "base/include/dictionary.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/range.h"
#include "base/include/records/cust_vend.h"
#include "dictionary/documents.h"
#include "layouts/RSPRINTINVOICES.h"
#include "menus/transactions/printing/document_printing.h"
#include "menus/transactions/printing/print_screen.h"
#include "messages/common.h"
#include "messages/document_forms.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSPRINTINVOICES;

// In the order of the choices, and of the pairs of range fields that follow each choice.
enum SortKey : int { kByNumber, kByDate, kByCode, kByName, kSortKeyCount };
constexpr int kDictionaryFields[kSortKeyCount] = {DocHdrField::kNumber, DocHdrField::kDate,
                                                  DocHdrField::kParty, DocHdrField::kName};

static_assert(std::size(kSortFrom) == kSortKeyCount && std::size(kRankFrom) == kSortKeyCount);

constexpr int FromField(int choice, int key) {
  return (choice == kSortBy ? kSortFrom : kRankFrom)[key];
}
constexpr int ToField(int choice, int key) { return (choice == kSortBy ? kSortTo : kRankTo)[key]; }

class PrintInvoicesScreen : public PrintScreen {
 public:
  PrintInvoicesScreen()
      : PrintScreen(DocKind::kInvoice, kLayoutName, Lines::kPrintInvoicesKeys,
                    {kPrintPackingList, kReprint, kNumberOfCopies}) {
    for (const int choice : {kSortBy, kRankBy}) {
      form_.OnChoose(choice, [this, choice] { ShowPair(choice); });
      ShowPair(choice);
      for (const int field : {FromField(choice, kByNumber), ToField(choice, kByNumber)}) {
        form_.OnExit(field, [this, field] { return PrintNumberFieldExit(field); });
      }
      for (const int field : {FromField(choice, kByDate), ToField(choice, kByDate)}) {
        form_.OnExit(field, [this, field] { return CheckDate(field); });
      }
    }
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Print(); });
    ConfirmExitOnEscape(form_);
  }

 private:
  SortKey KeyOf(int choice) const { return static_cast<SortKey>(form_.Choice(choice) - 1); }

  void ShowPair(int choice) {
    for (int key = 0; key < kSortKeyCount; ++key) {
      form_.Hide({FromField(choice, key), ToField(choice, key)}, key != KeyOf(choice));
    }
  }

  Hook CheckDate(int field) {
    if (form_.IsBlank(field) || ZqFxDateIsValid(form_.DateOf(field))) return Hook::kContinue;
    return Refuse(Msg::kDateIsInvalid);
  }

  Hook LookUp() {
    const int field = form_.field();
    const int choice = field < kRankBy ? kSortBy : kRankBy;
    const SortKey key = KeyOf(choice);
    if (field != FromField(choice, key) && field != ToField(choice, key)) return Hook::kRefuse;
    const auto text = key == kByCode || key == kByName ? ChooseCustomer(key) : ChooseInvoice(key);
    if (!text) return Hook::kRefuse;
    form_.SetText(field, *text);
    return Hook::kValueSet;
  }

  std::optional<std::string> ChooseInvoice(SortKey key) {
    const auto invoice = ChooseDocument({});
    if (!invoice) return std::nullopt;
    return key == kByDate ? ZqFxDateToText(invoice->date) : invoice->key.number.str();
  }

  static std::optional<std::string> ChooseCustomer(SortKey key) {
    DataFile<TagCustVend> customers{FileNo::kCustomers};
    if (FileOpenList(customers) != Status::kOk) return std::nullopt;
    const auto customer = LookupCustomer({}, customers);
    if (!customer) return std::nullopt;
    return key == kByCode ? customer->code.str() : customer->address.name.str();
  }

  std::optional<TagRange> RangeOf(int choice) const {
    const SortKey key = KeyOf(choice);
    DictFile dictionary;
    if (DictOpen(dictionary) != Status::kOk) return std::nullopt;
    const auto column = DictReadField(dictionary, kDictionaryFields[key], FileNo::kBillingHeaders);
    if (!column) return std::nullopt;
    TagRange range;
    RangeSetColumn(range, *column);
    RangeSetBounds(range, form_.Text(FromField(choice, key)), form_.Text(ToField(choice, key)));
    return range;
  }

  Hook RefuseRange(int choice) {
    return RefuseAt(form_, FromField(choice, KeyOf(choice)), Msg::kRangeIsReversed);
  }

  Hook Print() {
    const auto sort = RangeOf(kSortBy);
    const auto rank = sort ? RangeOf(kRankBy) : std::nullopt;
    if (!rank) return Hook::kRefuse;
    if (!RangeIsValid(*sort)) return RefuseRange(kSortBy);
    if (!RangeIsValid(*rank)) return RefuseRange(kRankBy);

    FormPrintRun run(kind_, DocFormOf(kind_, Choices().packingList));
    if (!run.Open() || !run.Begin()) return Hook::kEndForm;
    if (KeyOf(kSortBy) == kByNumber && KeyOf(kRankBy) == kByNumber) {
      PrintByNumber(run, *sort, *rank);
    } else {
      PrintSorted(run, *sort, *rank);
    }
    return Hook::kEndForm;
  }

  static RangePlace PlaceIn(const TagRange& range, const TagDocHdr& header) {
    return RangeContains(range, BytesOf(header)) ? RangePlace::kInside : RangePlace::kOutside;
  }

  void PrintByNumber(FormPrintRun& run, const TagRange& sort, const TagRange& rank) {
    const auto placeOf = [&](const TagDocHdr& header) {
      const bool past = header.key.docClass != DocClass::kInvoice ||
                        (!sort.endOpen && header.key.number > sort.to);
      return past ? RangePlace::kPastTheEnd : PlaceIn(rank, header);
    };
    const std::string from = sort.startOpen ? "" : sort.from;
    run.PrintSelection(headers_, headers_.From({DocClass::kInvoice, from}), Choices(), placeOf);
  }

  bool CreateIndex() {
    const ProgressWindow progress("RSMsgCreateIndex");
    return DictCreateSortIndex(FileNo::kBillingHeaders, headers_, kDictionaryFields[KeyOf(kSortBy)],
                               kDictionaryFields[KeyOf(kRankBy)]) == Status::kOk;
  }

  // The index goes with the file, which closes with the screen.
  void PrintSorted(FormPrintRun& run, const TagRange& sort, const TagRange& rank) {
    if (!CreateIndex()) return run.End();
    run.PrintSelection(headers_, headers_.All(), Choices(), [&](const TagDocHdr& header) {
      const bool wanted =
          header.key.docClass == DocClass::kInvoice && RangeContains(sort, BytesOf(header));
      return wanted ? PlaceIn(rank, header) : RangePlace::kOutside;
    });
  }
};

}  // namespace

void PrintInvoices() { PrintInvoicesScreen().Run(); }
