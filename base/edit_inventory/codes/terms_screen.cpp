#include <algorithm>

#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/terms.h"
#include "layouts/RSEditTermsCode.h"
#include "messages/codes.h"
#include "platform/values/code_page.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEditTermsCode;

constexpr MasterScreenSetup kSetup{.layout = layouts::RSEditTermsCode::kLayoutName,
                                   .code = layouts::RSEditTermsCode::kCode,
                                   .file = FileNo::kTerms,
                                   .command = CommandId::kTerms,
                                   .codeIsBlank = Msg::kTermsCodeIsBlank,
                                   .askDelete = Msg::kAskDeleteTerms};

constexpr std::string_view kLastDayText = "L";
constexpr int kLatestNumberedDay = 29;  // any later day of the month means its last

class TermsScreen : public MasterScreen<TagTerms> {
 public:
  explicit TermsScreen(OptionalCaller<TagTerms> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    // A stray type byte shows as a day of the month, and a stray next-month byte as no.
    form_.Bind(
        kType,
        [this] {
          form_.SetChoice(kType,
                          record_.type == TermsType::kNumberOfDays ? kNumberOfDays : kDayOfMonth);
        },
        [this] {
          record_.type = byDayOfMonth() ? TermsType::kDayOfMonth : TermsType::kNumberOfDays;
        });
    form_.Bind(kDiscount, record_.discountPercent);
    BindDays(kDiscountDays, record_.discountDays);
    BindDays(kDueDays, record_.dueDays);
    BindDays(kClosingDay, record_.closingDay);
    form_.Bind(
        kNextMonth, [this] { form_.SetYes(kNextMonth, record_.nextMonth.letter == 'Y'); },
        [this] { record_.nextMonth = form_.IsYes(kNextMonth); });
    form_.OnChoose(kType, [this] { ProtectByType(); });
    form_.keys().Bind(Key::kF5,
                      [this] { return ShowChosen(LookupTerms(form_.Text(kCode), file_)); });
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  }

 private:
  enum TypeChoice { kNumberOfDays = 1, kDayOfMonth };

  TagTerms NewRecord() override {
    TagTerms terms;
    terms.type = TermsType::kNumberOfDays;
    terms.nextMonth = false;
    return terms;
  }

  void ShowRecord() override {
    form_.Show();
    ProtectByType();
  }

  bool byDayOfMonth() const { return form_.Choice(kType) == kDayOfMonth; }
  void ProtectByType() { form_.Protect({kClosingDay, kNextMonth}, !byDayOfMonth()); }

  void BindDays(int field, Stored<int16_t>& days) {
    form_.Bind(
        field, [=, this, &days] { ShowDays(field, days); },
        [=, this, &days] { days = DaysIn(field); });
    form_.OnExit(field, [=, this] { return CheckDays(field); });
  }

  void ShowDays(int field, int16_t days) {
    const bool isLastDay = byDayOfMonth() && days == TagTerms::kLastDayOfMonth;
    form_.SetText(field, isLastDay ? std::string(kLastDayText) : std::to_string(days));
  }

  int16_t DaysIn(int field) const {
    const std::string text = ZqFxStrTrim(form_.Text(field));
    const int days = LeadingInteger(text);
    const bool isLastDay =
        text.starts_with(kLastDayText) || (byDayOfMonth() && days > kLatestNumberedDay);
    return isLastDay ? TagTerms::kLastDayOfMonth : static_cast<int16_t>(days);
  }

  Hook CheckDays(int field) {
    const std::string text = ZqFxStrTrim(form_.Text(field));
    if (byDayOfMonth() && text.starts_with(kLastDayText)) return Hook::kContinue;
    // A day of the month is read from its leading digits, so only a letter among those is wrong.
    const std::string_view read = byDayOfMonth() ? std::string_view(text).substr(0, 2) : text;
    if (std::ranges::any_of(read, IsLetter)) return Refuse(Msg::kDaysMustBeNumber);
    if (!byDayOfMonth()) return Hook::kContinue;

    if (DaysIn(field) <= 0) return Refuse(Msg::kDayOfMonthIsInvalid);
    ShowDays(field, DaysIn(field));
    return Hook::kContinue;
  }

  // A protected closing day is left unchecked, since the user could not correct it.
  Hook Accept() {
    for (const int field : {kDiscountDays, kDueDays, kClosingDay}) {
      if (!form_.IsProtected(field) && CheckDays(field) != Hook::kContinue) {
        return form_.GoTo(field);
      }
    }
    // A save that another station forestalled reads the code again and moves on to the due days,
    // whether the record is still on file or not; only a blank code keeps the cursor.
    const Hook saved = SaveAndFinish();
    const bool readAgain = saved == Hook::kCursorMoved && !form_.IsBlank(kCode);
    return readAgain ? form_.GoTo(kDueDays) : saved;
  }
};

}  // namespace

EditResult EditTermsCode() { return TermsScreen(std::nullopt).Run(); }
EditResult EditTermsCode(EditCaller<TagTerms>& caller) { return TermsScreen(caller).Run(); }
