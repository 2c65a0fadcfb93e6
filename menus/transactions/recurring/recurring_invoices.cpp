#include "menus/transactions/recurring/recurring_invoices.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "base/include/messages.h"
#include "keys/documents.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/line_edit.h"
#include "menus/transactions/documents/rules/line_items.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/documents.h"
#include "platform/recmgr/detour.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

// The texts of the run's report, from message 365.
enum RecurringText {
  kNoRecurringInvoice = 2,
  kNotMade = 3,
  kRecurringMissing = 4,
  kDropped = 5,
  kOpenElsewhere = 6
};

std::string RecurringText(RecurringText entry, std::string_view first,
                          std::string_view second = {}) {
  const auto texts = ZqFxMsgLoadLines(Lines::kRecurringBillingTexts);
  std::string text = static_cast<size_t>(entry) < texts.size() ? texts[entry] : std::string();
  for (const std::string_view value : {first, second}) {
    if (const size_t place = text.find("%s"); place != std::string::npos) {
      text.replace(place, 2, TrimView(value));
    }
  }
  return text;
}

bool IsBlank(const TagAddress& address) {
  for (size_t i = 0; i < TagAddress::kLineCount; ++i) {
    if (!address.line(i).blank()) return false;
  }
  return address.city.blank() && address.zip.blank();
}

// The header's texts from the recurring invoice; the customer has given the rest.
void TakeRecurringHeader(TagDocHdr& header, const TagDocHdr& source, bool oneCustomer) {
  header.shipVia = source.shipVia;
  header.fob = source.fob;
  header.yourReference = source.yourReference;
  header.ourReference = source.ourReference;
  // A template for a billing group has no address of its own.
  if (oneCustomer && !IsBlank(source.billTo)) header.billTo = source.billTo;
  const bool hasFooter = !source.footerLines[0].blank() || !source.footerLines[1].blank() ||
                         !source.footerLines[2].blank();
  if (hasFooter)
    std::copy(std::begin(source.footerLines), std::end(source.footerLines),
              std::begin(header.footerLines));
}

bool IsText(const TagDocLine& line) {
  return line.kind == DocLineKind::kDescription || line.kind == DocLineKind::kMessage ||
         line.kind == DocLineKind::kHiddenText;
}

// A recurring line is priced as its item was chosen, before its quantity was known, so it holds
// the price before a quantity table, which the generated line then takes from it as a typed line
// would. The other breaks are in its price already.
double GeneratedPrice(TagDocEntryState& state, const DocItem& item, const TagDocLine& source,
                      int fraction) {
  TagProduct priced = item.product;
  priced.salesPrice = source.price;
  return PricingOf(state).PriceForQuantity(priced, source.price, source.ordered, fraction,
                                           Pricing::Current::kKeep);
}

// The line again, as the clerk would type it: its item, quantities and price.
bool AddLine(TagDocEntryState& state, const TagDocLine& source, int& above) {
  if (IsText(source)) {
    TagDocLine text =
        DocDescLineBuild({.key = state.document.header.key, .line = static_cast<int16_t>(above)},
                         source.description, source.kind);
    if (!DocLineInsert(state, text, above)) return false;
    above = text.line;
    return true;
  }
  const std::string item = source.kind == DocLineKind::kCode ? fmt::format("C {}", source.Code())
                                                             : std::string(source.item.view());
  const auto found = ItemResolve(state, item, Recall::kEitherCode, ItemFromOf(source.kind));
  if (!found) return false;
  LineEdit edit(state, above);
  if (!edit.SetItem(*found)) return false;
  edit.SetDescription(source.description);
  if (edit.line().IsAmountLine()) {
    if (!state.serviceInvoice && !edit.SetOrdered(source.ordered)) return false;
    if (edit.line().shipped != source.shipped && !edit.SetShipped(source.shipped)) return false;
    if (!edit.SetPrice(GeneratedPrice(state, *found, source, edit.line().salesFraction),
                       WidenFloat(source.discount.percent))) {
      return false;
    }
  } else if (!edit.SetExtended(source.extendedAmount)) {
    return false;
  }
  // The recurring invoice holds the description and kit lines that the item brought along.
  if (!edit.Accept(LineEdit::Leaving::kNotYet)) return false;
  above = edit.line().line;
  return true;
}

bool AddEachLine(TagDocEntryState& state, RecurringFiles& recurring, const TagDocHdr& source,
                 std::vector<std::string>& notes) {
  recurring.lines.UseKey(BillingLineKey::kLine);
  int above = kNoLineAbove;
  bool any = false;
  auto walk = recurring.lines.Matching(DocKeyValue(source.key));
  for (const TagDocLine& line : walk) {
    any = true;
    if (!AddLine(state, line, above)) return false;
    // A service invoice ships what it bills, and keeps no back order.
    if (state.serviceInvoice && line.backOrdered != 0) {
      notes.push_back(RecurringText(kDropped, line.item, state.document.header.key.number));
    }
  }
  if (walk.failed()) return Succeeded(walk.outcome());
  if (!any) MsgShow(Msg::kRecurringInvoiceMissing);
  return any;
}

// The lines of a generated invoice are numbered 5, 6, 7, ...
bool AddLines(TagDocEntryState& state, RecurringFiles& recurring, const TagDocHdr& source,
              std::vector<std::string>& notes) {
  const int step = std::exchange(state.appendStep, 1);
  const bool added = AddEachLine(state, recurring, source, notes);
  state.appendStep = step;
  return added;
}

std::string NumberText(double number) { return ZqFxNumToText(number, 0); }

}  // namespace

namespace {

std::optional<TagDocHdr> FindRecurring(RecurringFiles& recurring, const TagCustVend& customer,
                                       const RecurringRun& run, std::string& reportText) {
  if (run.recurringNumber.empty()) {
    const RecMgrDetour detour(recurring.headers, DocHdrKey::kParty);
    const auto own = recurring.headers.Find({DocClass::kInvoice, customer.code});
    if (own.missing()) reportText = RecurringText(kNoRecurringInvoice, customer.code);
    if (!own) {
      if (!own.missing()) MsgFileError(own.error());
      return std::nullopt;
    }
    return *own;
  }
  recurring.headers.UseKey(DocHdrKey::kDocument);
  const auto typed = recurring.headers.Find({DocClass::kInvoice, run.recurringNumber, 0});
  if (!typed) {
    MsgFileError(typed.error());
    reportText = RecurringText(kRecurringMissing, run.recurringNumber);
    return std::nullopt;
  }
  if (!typed->party.blank() && typed->party != customer.code) return std::nullopt;
  return *typed;
}

}  // namespace

std::optional<TagDocHdr> RecurGenReadRecurring(RecurringFiles& recurring,
                                               const TagCustVend& customer, const RecurringRun& run,
                                               std::string& reportText) {
  const auto found = FindRecurring(recurring, customer, run, reportText);
  if (!found) return std::nullopt;
  // Held while the invoice is made from it: one that another station has open may be half changed.
  const RecMgrDetour detour(recurring.headers, DocHdrKey::kDocument);
  const auto held = recurring.headers.Find(DocKeyValue(found->key), Lock::kSingleWait);
  if (held.status() == Status::kRecordLocked) {
    reportText = RecurringText(kOpenElsewhere, found->key.number, customer.code);
    return std::nullopt;
  }
  if (!held) {
    MsgFileError(held.error());
    return std::nullopt;
  }
  return *held;
}

RecurResult RecurGenInvoice(TagDocEntryState& state, RecurringFiles& recurring, RecurringRun& run,
                            const TagCustVend& customer) {
  RecurResult result;
  const auto source = RecurGenReadRecurring(recurring, customer, run, result.reportText);
  if (!source) {
    const bool goesOn = run.recurringNumber.empty() && !result.reportText.empty();
    result.step = goesOn ? RecurStep::kNoRecurringInvoice : RecurStep::kStop;
    return result;
  }

  std::string number;
  if (run.nextTypedNumber) {
    number = NumberText(*run.nextTypedNumber);
    const auto taken = state.headers.Peek({DocClass::kInvoice, number, 0});
    if (taken || taken.failed()) {
      if (taken.failed()) MsgFileError(taken.error());
      run.numberTaken = static_cast<bool>(taken);
      return result;
    }
  }
  DocStartNew(state, number);
  if (!DocHdrDefaults(state, customer)) return result;
  TakeRecurringHeader(state.document.header, *source, run.oneCustomer);
  if (!DocHdrSetDate(state, run.date) || DocHdrWrite(state) != HeaderWrite::kWritten) {
    DocClose(state);
    return result;
  }
  if (run.nextTypedNumber) ++*run.nextTypedNumber;

  if (!AddLines(state, recurring, *source, result.notes) || DocSave(state) != SaveResult::kSaved) {
    result.reportText = RecurringText(kNotMade, customer.code);
    result.notes.clear();
    (void)DocDelete(state);
    DocClose(state);
    return result;
  }
  state.ReleaseItems();
  recurring.headers.Unlock();
  result.invoice = state.document.header;
  result.step = RecurStep::kMade;
  DocClose(state);
  return result;
}
