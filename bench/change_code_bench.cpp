// Changing a customer's code that 10,000 of 100,000 documents hold, against copying those 10,000
// documents with the record manager. The ratio must stay within 3.
#include <fmt/core.h>

#include "base/include/change_code.h"
#include "base/include/data_file.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "bench/support/bench.h"
#include "keys/documents.h"
#include "platform/recmgr/recmgr.h"
#include "tools/sample/sample_company.h"

namespace {

constexpr int kDocuments = 100'000;
constexpr int kOfTheCustomer = 10'000;
constexpr std::string_view kCode = "ACME";

std::string PartyOf(int number) {
  return number % (kDocuments / kOfTheCustomer) == 0 ? std::string(kCode)
                                                     : fmt::format("C{:05}", number % 997);
}

void MakeCompany(const ScratchFolder& scratch) {
  const std::string folder = scratch.PathOf("BOOKS");
  FilesSetPaths(QUILLET_STAGE, folder);
  Require(CreateEmptyCompany(folder, "Bench", Date(2026, 1, 1), Listing::kUnlisted) == Status::kOk,
          "a company");
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  DataFile<TagDocHdr> documents{FileNo::kBillingHeaders};
  Require(FileOpenList(customers, documents) == Status::kOk, "the files");
  TagCustVend customer;
  customer.code = kCode;
  Require(static_cast<bool>(customers.Insert(customer)), "the customer");
  for (int number = 0; number < kDocuments; ++number) {
    TagDocHdr document;
    document.key.number = fmt::format("{:07}", number);
    document.party = PartyOf(number);
    Require(static_cast<bool>(documents.Insert(document)), "a document");
  }
  Require(static_cast<bool>(RecMgrCommit().outcome), "the documents saved");
}

double SecondsToChange(std::string_view from, std::string_view to) {
  return SecondsOf([&] {
    Require(static_cast<bool>(
                ChangeCodeEverywhere({FileNo::kCustomers, std::string(from), std::string(to)})),
            "the change");
    Require(static_cast<bool>(RecMgrCommit().outcome), "the change saved");
  });
}

// The documents of the customer, read and stored in another file of the same records.
double SecondsToCopy(std::string_view code) {
  DataFile<TagDocHdr> documents{FileNo::kBillingHeaders};
  DataFile<TagDocHdr> copies{FileNo::kRecurringInvoiceHeaders};
  Require(FileOpenList(documents, copies) == Status::kOk, "the files");
  int copied = 0;
  const double seconds = SecondsOf([&] {
    documents.UseKey(DocHdrKey::kParty);
    auto walk = documents.Matching({DocClass{}, code});
    for (const TagDocHdr& document : walk) {
      Require(static_cast<bool>(copies.Insert(document)), "a copy");
      ++copied;
    }
    Require(static_cast<bool>(RecMgrCommit().outcome), "the copies saved");
  });
  Require(copied == kOfTheCustomer, "every document copied");
  return seconds;
}

}  // namespace

int main() {
  const ScratchFolder scratch;
  MakeCompany(scratch);
  SecondsToChange(kCode, "WARM");  // warms the caches
  const double change = SecondsToChange("WARM", "ACME2");
  PrintFigure("change_code", change, SecondsToCopy("ACME2"));
}
