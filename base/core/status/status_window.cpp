#include "base/include/status_window.h"

#include <vector>

#include "base/core/status/status_value.h"
#include "layouts/RSAPPOSTOK.h"
#include "layouts/RSARPOSTOK.h"
#include "layouts/RSCHPOSTOK.h"
#include "layouts/RSFINANCIALSTATUS.h"
#include "layouts/RSGENERICMESSAGE.h"
#include "layouts/RSGLPOSTOK.h"
#include "layouts/RSPOSTAMSTATUS.h"
#include "layouts/RSPOSTCASHSTATUS.h"
#include "layouts/RSPOSTTRANSUCCESS.h"
#include "layouts/RSSEARCHREPLACESTATUS.h"
#include "layouts/RSSYSPRODUCTHISTON.h"
#include "layouts/RSUPDATECVBAL.h"
#include "layouts/RSUTILDROPINDEX.h"
#include "layouts/RSUTILRECOVER.h"
#include "layouts/RSUTILVERIFY.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kMostWindows = 5;
constexpr int kHelpPostingResult = 1524;

struct NamedTemplate {
  StatusTemplate which;
  std::string_view layout;
};

// A template without a layout of its own shows the plain "Please wait" window.
// StatusShowResult fills the windows of a posting's result by the ledger's names.
static_assert(layouts::RSARPOSTOK::kTransactionsPosted ==
                  layouts::RSGLPOSTOK::kTransactionsPosted &&
              layouts::RSARPOSTOK::kTotalCredits == layouts::RSGLPOSTOK::kTotalCredits &&
              layouts::RSARPOSTOK::kTotalDebits == layouts::RSGLPOSTOK::kTotalDebits);
static_assert(layouts::RSAPPOSTOK::kTransactionsPosted ==
                  layouts::RSGLPOSTOK::kTransactionsPosted &&
              layouts::RSAPPOSTOK::kTotalCredits == layouts::RSGLPOSTOK::kTotalCredits &&
              layouts::RSAPPOSTOK::kTotalDebits == layouts::RSGLPOSTOK::kTotalDebits);
static_assert(layouts::RSCHPOSTOK::kTransactionsPosted ==
                  layouts::RSGLPOSTOK::kTransactionsPosted &&
              layouts::RSCHPOSTOK::kTotalCredits == layouts::RSGLPOSTOK::kTotalCredits &&
              layouts::RSCHPOSTOK::kTotalDebits == layouts::RSGLPOSTOK::kTotalDebits);
static_assert(layouts::RSPOSTTRANSUCCESS::kTransactionsPosted ==
                  layouts::RSGLPOSTOK::kTransactionsPosted &&
              layouts::RSPOSTTRANSUCCESS::kTotalCredits == layouts::RSGLPOSTOK::kTotalCredits &&
              layouts::RSPOSTTRANSUCCESS::kTotalDebits == layouts::RSGLPOSTOK::kTotalDebits);

constexpr NamedTemplate kTemplates[] = {
    {StatusTemplate::kLedgerPosted, layouts::RSGLPOSTOK::kLayoutName},
    {StatusTemplate::kReceivablesPosted, layouts::RSARPOSTOK::kLayoutName},
    {StatusTemplate::kPayablesPosted, layouts::RSAPPOSTOK::kLayoutName},
    {StatusTemplate::kCashPosted, layouts::RSCHPOSTOK::kLayoutName},
    {StatusTemplate::kDropIndexes, layouts::RSUTILDROPINDEX::kLayoutName},
    {StatusTemplate::kRecoverFile, layouts::RSUTILRECOVER::kLayoutName},
    {StatusTemplate::kVerifyFile, layouts::RSUTILVERIFY::kLayoutName},
    {StatusTemplate::kPosted, layouts::RSPOSTTRANSUCCESS::kLayoutName},
    {StatusTemplate::kPostAssemblies, layouts::RSPOSTAMSTATUS::kLayoutName},
    {StatusTemplate::kUpdateBalances, layouts::RSUPDATECVBAL::kLayoutName},
    {StatusTemplate::kPostCash, layouts::RSPOSTCASHSTATUS::kLayoutName},
    {StatusTemplate::kFinancialReport, layouts::RSFINANCIALSTATUS::kLayoutName},
    {StatusTemplate::kChangeCode, layouts::RSSEARCHREPLACESTATUS::kLayoutName},
    {StatusTemplate::kProductHistory, layouts::RSSYSPRODUCTHISTON::kLayoutName},
};

std::vector<StatusWindow*> openWindows;  // the innermost last
StatusCallback lineCallback;

std::string_view LayoutOf(StatusTemplate which) {
  for (const auto& named : kTemplates) {
    if (named.which == which) return named.layout;
  }
  return layouts::RSGENERICMESSAGE::kLayoutName;
}

}  // namespace

std::string StatusValueText(const Fields& fields, int field, const StatusValue& value) {
  if (const auto* text = std::get_if<std::string_view>(&value)) return ZqFxStrTrim(*text);
  if (const auto* date = std::get_if<Date>(&value)) return ZqFxDateToText(*date);
  const Picture picture = ParsePicture(fields.PictureOf(field));
  const auto* count = std::get_if<int>(&value);
  return ZqFxStrTrim(count ? FormatInteger(picture, *count)
                           : FormatAmount(picture, std::get<double>(value)));
}

struct StatusWindow::Shown {
  explicit Shown(std::string_view layoutName) : window(layoutName) {}

  Window window;
  Fields fields{window};
};

StatusWindow::StatusWindow(std::string_view layoutName) {
  if (openWindows.size() == kMostWindows) {
    ZqFxBeep();
    return;
  }
  shown_ = std::make_unique<Shown>(layoutName);
  openWindows.push_back(this);
  if (!lineCallback) shown_->window.Update();
}

StatusWindow::StatusWindow(StatusTemplate which) : StatusWindow(LayoutOf(which)) {}

StatusWindow::~StatusWindow() { std::erase(openWindows, this); }

void StatusWindow::SetLine(int line, const StatusValue& value) {
  if (!shown_ || line < 0 || line >= kLineCount) return;
  const int field = line + 1;
  const std::string text = StatusValueText(shown_->fields, field, value);
  if (lineCallback) return lineCallback(field, text);
  shown_->fields.SetText(field, text);
  shown_->window.Update();
}

void StatusWindow::SetLines(std::initializer_list<StatusValue> values) {
  int line = 0;
  for (const StatusValue& value : values) SetLine(line++, value);
}

void StatusSetLine(int line, const StatusValue& value) {
  if (!openWindows.empty()) openWindows.back()->SetLine(line, value);
}

void StatusSetCallback(StatusCallback callback) { lineCallback = std::move(callback); }

bool StatusHasCallback() { return static_cast<bool>(lineCallback); }

void StatusShowResult(StatusTemplate which, int count, double debits, double credits) {
  using namespace layouts::RSGLPOSTOK;
  Window window(LayoutOf(which));
  window.SetHelpId(kHelpPostingResult);
  Fields fields(window);
  fields.SetNumber(kTransactionsPosted, count);
  fields.SetNumber(kTotalCredits, credits);
  fields.SetNumber(kTotalDebits, debits);
  window.AskButtons({"Continue"});
}
