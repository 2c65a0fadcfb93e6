// Opening the customer lookup and finding one name among 100,000, against the same among 100. The
// ratio must stay within 2.
#include <fmt/core.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "base/include/company_files.h"
#include "base/include/lookups.h"
#include "base/include/records/cust_vend.h"
#include "bench/support/bench.h"
#include "platform/framework/events.h"
#include "platform/framework/qt/input.h"

namespace {

constexpr int kMany = 100'000;
constexpr int kFew = 100;
constexpr int kRounds = 21;

std::string NameOf(int number) { return fmt::format("Trader {:06}", number); }

void Strike(QWidget& window, Qt::Key key, const QString& text = {},
            Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(window.focusWidget(), &press);
}

class Customers {
 public:
  Customers(const std::string& folder, int count) : wanted_(NameOf(count / 2)) {
    std::filesystem::create_directories(folder);
    Require(FileCreate(FileNo::kCustomers, folder) == Status::kOk && file_.OpenIn(folder),
            "a customer file");
    // A prime stride puts the names in another order than the codes.
    constexpr int64_t kStride = 7919;
    for (int number = 0; number < count; ++number) {
      TagCustVend customer;
      customer.code = fmt::format("C{:06}", number);
      customer.address.name = NameOf(static_cast<int>(number * kStride % count));
      Require(static_cast<bool>(file_.Insert(customer)), "a customer");
    }
    Require(ZqFxCommit(), "the commit");
  }

  void FindByName() {
    SetIdleHandler([this](QWidget* window) {
      Strike(*window, Qt::Key_F9, {}, Qt::ShiftModifier);
      for (const char letter : wanted_) Strike(*window, Qt::Key_unknown, QChar(letter));
      Strike(*window, Qt::Key_Return);
    });
    const auto customer = LookupCustomer("C", file_);
    Require(customer && customer->address.name == wanted_, "the customer looked for");
  }

 private:
  DataFile<TagCustVend> file_{FileNo::kCustomers};
  std::string wanted_;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const std::string program = scratch.PathOf("program");
  std::filesystem::copy(QUILLET_STAGE, program, std::filesystem::copy_options::recursive);
  FilesSetPaths(program);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ZqFxStartDisplay(DisplayMode::kDesktop);

  Customers many(scratch.PathOf("many"), kMany);
  Customers few(scratch.PathOf("few"), kFew);
  Compare(
      "lookup_growth", kRounds, [&] { many.FindByName(); }, [&] { few.FindByName(); });
  ZqFxStopDisplay();
}
