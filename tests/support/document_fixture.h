// A company to trade in, a clerk who enters documents without the screen, and what must always hold
// of the books.
#pragma once

#include <string>
#include <vector>

#include "menus/transactions/documents/rules/line_edit.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"

// Each step is committed, as the wait after it would.
class Clerk {
 public:
  explicit Clerk(DocKind kind);

  void Start(std::string_view party);
  bool Open(const TagDocKey& key);
  bool WriteHeader();
  std::vector<TagDocLine> Lines();
  bool SetItem(LineEdit& edit, std::string_view item);
  // Ordered, or on a receipt received.
  bool SetQuantity(LineEdit& edit, double units);
  bool AddLine(std::string_view item, double units);
  TagDocKey Save();

  TagDocEntryState state;
  TagDocHdr& header = state.document.header;
};

// ACME (6% tax, 2% 10 net 30, salesperson DM) and BOLT (no tax, net 30, salesperson LO) buy, and
// MILL sells. There are 40 of MUG at 6.50 (cost 2.25), 10 dozen of EGG at 3.00, any number of PIN
// at 1.10, the non-inventory BAG and the service FIX.
class DocumentTest : public CompanyTest {
 protected:
  struct Sold {
    std::string_view item;
    double units = 0;
  };

  void SetUp() override;
  TagDocKey Enter(DocKind kind, std::initializer_list<Sold> lines, std::string_view party = {});

  TagDocHdr Header(DocKind kind, int number = 1, int sequence = 0);
  // "5 MUG", "10 D" ...
  std::vector<std::string> NumberedItems(DocKind kind);
  std::vector<TagOpenInvoice> Receivables();
  double SalesOf(std::string_view salesperson);
  template <class Edit>
  void ChangeProduct(std::string_view code, Edit edit) {
    books.Change<TagProduct>(FileNo::kProducts, code, edit);
  }
  // ACME's price group takes 10% off EGG from two dozen on.
  void GiveAcmeAQuantityBreakOnEggs();
  // From now on the user is CLERK, who has the right to no warehouse.
  void LimitUserToGrantedWarehouses();

  // Does the work in a process of its own. No file may be open meanwhile.
  pid_t StartStation(const std::function<void()>& work);
  // Its status, once it has ended or stopped.
  static int EndOf(pid_t station);

  // Totals agree with lines, products with documents, and open items with their documents.
  void ExpectBooksAgree();

 private:
  std::vector<TagProduct> openingStock_;
};
