#include "menus/transactions/documents/rules/generation.h"

#include <algorithm>
#include <array>
#include <set>

#include "base/include/open_invoices.h"
#include "menus/transactions/documents/rules/saving.h"
#include "platform/values/code_page.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

void DocHdrFromCustomer(RecordFile<TagAltAddress>& addresses, const TagCustVend& customer,
                        const TagDocHdr* source, TagDocHdr& header) {
  const auto address = addresses.Find({customer.code, 'Y'});
  header.shipTo = address->address;
  header.shippingChoice = address ? ShippingChoice::kShipTo : ShippingChoice::kNone;
  header.billTo = source ? source->billTo : customer.address;
  header.party = customer.code;
  header.salesperson = customer.salesperson;
  header.taxes[0].code = customer.taxCode.view();
  header.termsCode = customer.termsCode;
  header.department = customer.department;
}

bool DocOpenInvoiceAdd(DocBooks& books, TagDocHdr& header, double discountPercent) {
  TagOpenInvoice line = DocFillOpenInvoice(books.kind, header, discountPercent);
  line.amount = header.netToPay;
  const FileNo ledger = DocSideOf(books.kind).openInvoices;
  if (OpenInvInsert(books.general, books.openInvoices, ledger, line) != Status::kOk) return false;
  header.openInvoiceId = line.lineId;
  return true;
}

namespace {

constexpr std::string_view kHighest = "9999999999";
constexpr int64_t kHighestNumber = 9'999'999'999;

std::string NumberText(int64_t number, NumberPadding padding) {
  const std::string text = std::to_string(number);
  return padding == NumberPadding::kZeros ? ZqFxStrZeroFill(text, kHighest.size())
                                          : AlignLeft(text, kHighest.size());
}

// An invoice number that is a whole number, written either way the number field writes it.
std::optional<int64_t> WholeNumberOf(std::string_view number) {
  const std::string_view digits = TrimView(number);
  if (digits.empty() || digits.size() > kHighest.size() ||
      !std::ranges::all_of(digits, [](char c) { return IsDigit(c); })) {
    return std::nullopt;
  }
  return std::stoll(std::string(digits));
}

bool IsOnFile(RecordFile<TagDocHdr>& invoices, int64_t number) {
  return std::ranges::any_of(
      std::array{NumberPadding::kZeros, NumberPadding::kBlanks}, [&](auto padding) {
        const Text<11> text(NumberText(number, padding));
        const auto found = invoices.AtOrAfter({DocClass::kInvoice, text});
        return found && found->key.docClass == DocClass::kInvoice && found->key.number == text;
      });
}

// The whole numbers that invoices have, and the highest number that any of them begins with. By
// value: a blank-padded "999" sorts after "1000" in the file.
struct NumbersOnFile {
  std::set<int64_t> whole;
  double highest = 0;
};

NumbersOnFile NumbersOf(RecordFile<TagDocHdr>& invoices) {
  NumbersOnFile numbers;
  for (const TagDocHdr& invoice : invoices.Matching({DocClass::kInvoice})) {
    if (const auto number = WholeNumberOf(invoice.key.number)) numbers.whole.insert(*number);
    numbers.highest = std::max(numbers.highest, LeadingNumber(invoice.key.number));
  }
  return numbers;
}

// The lowest number that no invoice has; none when every one is taken.
std::optional<int64_t> LowestFreeNumber(const std::set<int64_t>& used) {
  int64_t free = 1;
  for (const int64_t number : used) {
    if (number != free) break;
    ++free;
  }
  return free <= kHighestNumber ? std::optional(free) : std::nullopt;
}

}  // namespace

std::string DocSuggestInvoiceNumber(RecordFile<TagDocHdr>& invoices, NumberPadding padding) {
  const NumbersOnFile numbers = NumbersOf(invoices);
  const double next = numbers.highest + 1;
  if (next <= static_cast<double>(kHighestNumber) &&
      !IsOnFile(invoices, static_cast<int64_t>(next))) {
    return NumberText(static_cast<int64_t>(next), padding);
  }
  // Past the highest, the numbers that no invoice took are used.
  const auto free = LowestFreeNumber(numbers.whole);
  return free ? NumberText(*free, padding) : std::string();
}
