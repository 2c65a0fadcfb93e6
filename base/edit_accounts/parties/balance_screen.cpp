#include <fmt/core.h>

#include <cmath>

#include "base/edit_accounts/parties/opening_items.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/party_screens.h"
#include "base/include/records/terms.h"
#include "base/include/screen.h"
#include "layouts/RSEditCVBal.h"
#include "messages/codes.h"
#include "messages/common.h"
#include "messages/parties.h"
#include "platform/framework/line_list.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEditCVBal;

class BalanceScreen {
 public:
  BalanceScreen(PartyKind kind, OpeningItemPoster& poster, const TagTerms& terms, Date date)
      : kind_(kind), poster_(poster), terms_(terms), date_(date) {
    window_.SetTitle(LedgerOf(kind).setupBalanceTitle);
    form_.SetDate(kSetupDate, date);
    form_.SetText(kFor, poster.party().code);
    form_.SetText(kName, poster.party().address.name);
    form_.onStart = [] { return Hook::kEnterLines; };
    form_.onEscape = [this] { return lines_.empty() ? Hook::kEndForm : ScreenConfirmExit(); };
    BindLines();

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyDelete | kKeyLineDelete);
    keys.Enable(Key::kF4, false);
    keys.SetCaption(Key::kF6, "Discard");
    keys.Bind(Key::kF6, [] { return ScreenConfirmExit(); });
    keys.Bind(Key::kShiftF6, [this] {
      lines_.RemoveCurrent();
      return Hook::kLinesChanged;
    });
    keys.Bind(Key::kF10, [this] { return Post(); });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  void BindLines() {
    using enum OpenInvoiceType;
    lines_.Bind(kInvoiceNumber, item_.invoice);
    lines_.BindChoice(kCode, item_.type, {OpenInvoiceType::kInvoice, kDebitMemo, kCreditMemo});
    lines_.Bind(kInvoiceDate, item_.date);
    lines_.Bind(kDiscountDate, item_.discountDate);
    lines_.Bind(kDueDate, item_.dueDate);
    lines_.Bind(kInvoiceAmount, item_.amount);
    lines_.Bind(kDiscountAmount, item_.discount);

    lines_.onShowLine = [this](const OpeningItem& item) { Show(item); };
    lines_.onEnterLine = [this] {
      if (lines_.onBlankLine()) Show(NewItem());
      return Hook::kContinue;
    };
    lines_.onLeaveLine = [this] { return StoreLine(); };
    lines_.OnExit(kInvoiceNumber, [this] { return CheckInvoice(); });
    for (const int column : {kInvoiceDate, kDiscountDate, kDueDate}) {
      lines_.OnExit(column, [=, this] { return CheckDate(column); });
    }
    lines_.OnExit(kInvoiceAmount, [this] { return ComputeDiscount(); });
  }

  OpeningItem NewItem() const {
    const DueDates dates = TermsDueDates(terms_, date_, 0);
    return {.date = date_, .discountDate = dates.discountUntil, .dueDate = dates.due};
  }

  void Show(const OpeningItem& item) {
    item_ = item;
    lines_.Show();
  }

  Hook CheckInvoice() {
    if (!lines_.IsBlank(kInvoiceNumber)) return Hook::kContinue;
    const Key key = form_.lastKey();
    const bool abandoned = lines_.onBlankLine() && (key == Key::kUp || key == Key::kPageUp ||
                                                    key == Key::kCtrlHome || key == Key::kF10);
    return abandoned ? Hook::kContinue : Refuse(Msg::kOpenInvoiceNumberIsBlank);
  }

  Hook CheckDate(int column) {
    const Date date = lines_.DateOf(column);
    if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);
    if (column == kInvoiceDate && form_.FieldChanged()) {
      const DueDates dates = TermsDueDates(terms_, date, 0);
      lines_.SetDate(kDiscountDate, dates.discountUntil);
      lines_.SetDate(kDueDate, dates.due);
    }
    return Hook::kContinue;
  }

  Hook ComputeDiscount() {
    lines_.Collect();
    const bool discounted =
        item_.discountDate >= item_.date &&
        OpenInvCheckSign(LedgerOf(kind_).openInvoices, item_.type, item_.amount);
    const double discount = TermsDueDates(terms_, item_.date, item_.amount).discount;
    lines_.SetNumber(kDiscountAmount, discounted ? ZqFxNumRound(std::abs(discount)) : 0);
    return Hook::kContinue;
  }

  Hook StoreLine() {
    lines_.Collect();
    if (item_.invoice.empty()) {
      if (lines_.onBlankLine() && ZqFxNumIsZero(item_.amount)) return Hook::kContinue;
      MsgShow(Msg::kOpenInvoiceNumberIsBlank);
      return lines_.GoTo(kInvoiceNumber);
    }
    if (lines_.onBlankLine()) {
      lines_.Append(item_);
    } else {
      *lines_.current() = item_;
    }
    return Hook::kContinue;
  }

  Hook Post() {
    poster_.Post(terms_, std::vector(lines_.begin(), lines_.end()));
    return Hook::kEndForm;
  }

  PartyKind kind_;
  OpeningItemPoster& poster_;
  TagTerms terms_;
  Date date_;
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<OpeningItem> lines_{form_};
  OpeningItem item_;  // the line in the fields
};

std::optional<TagTerms> ReadTerms(std::string_view code) {
  DataFile<TagTerms> file{FileNo::kTerms};
  if (FileOpenList(file) != Status::kOk) return std::nullopt;
  const auto terms = file.Find(code);
  if (terms) return *terms;
  terms.missing() ? MsgShow(Msg::kTermsNotFound) : MsgFileError(terms.error());
  return std::nullopt;
}

bool ConfirmAddingToBalance(PartyKind kind) {
  constexpr int kYes = 1;
  const std::string warning =
      fmt::format("Warning: Balances already exist for this {}.", LedgerOf(kind).noun);
  return ZqFxMsgBoxLines({.lines = {warning, "", "Proceed."},
                          .buttons = {"Yes", "No"},
                          .icon = BoxIcon::kQuestion}) == kYes;
}

}  // namespace

void EditCVBal(PartyKind kind, std::string_view code) {
  OpeningItemPoster poster(kind);
  if (!poster.LockParty(code)) return;
  const auto terms = ReadTerms(poster.party().termsCode);
  if (!terms) return;
  if (!ZqFxNumIsZero(poster.party().currentBalance) && !ConfirmAddingToBalance(kind)) return;

  const Date date = ZqFxDateCurrent();
  if (poster.Prepare(date)) BalanceScreen(kind, poster, *terms, date).Run();
}
