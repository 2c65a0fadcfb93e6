#include "base/include/vendor_1099.h"

#include "base/include/data_file.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend.h"
#include "keys/cust_vend.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// Runs `work` on the caller's file, or else on one opened for it.
template <class Record, class Work>
Outcome WithFile(FileNo number, RecordFile<Record>* given, Work work) {
  if (given != nullptr) return work(*given);
  DataFile<Record> own{number};
  const Outcome opened = own.Open();
  return opened ? work(own) : opened;
}

Status AddAmount(RecordFile<TagVendor1099>* given, std::string_view vendor, int year,
                 double amount) {
  return Reported(WithFile(FileNo::kVendor1099Payments, given, [&](auto& totals) -> Outcome {
    auto total = totals.Find({vendor, year});
    if (total.failed()) return total;
    total->vendor = vendor;
    total->year = year;
    total->amount = ZqFxNumRound(total->amount + amount);
    return total ? totals.Update(*total) : totals.Insert(*total);
  }));
}

bool IsPaymentToVendor(const TagCashTranHdr& payment) {
  return payment.type == CashType::kPayment && payment.payeeKind != PayeeKind::kCustomer;
}

Status AddPayment(const TagCashTranHdr& payment, const TagCustVend* vendor) {
  if (!IsPaymentToVendor(payment)) return Status::kOk;
  TagCustVend payee = vendor != nullptr ? *vendor : TagCustVend{};
  if (vendor == nullptr && !payment.payeeCode.blank()) {
    const Outcome read =
        WithFile<TagCustVend>(FileNo::kVendors, nullptr, [&](auto& file) -> Outcome {
          const LookState state(file, VendorKey::kCode);
          const auto found = file.Peek(payment.payeeCode);
          payee = *found;
          return found;
        });
    if (!read) return read.missing() ? read.status() : Reported(read);
  }
  if (!payee.contractLabor) return Status::kOk;
  return AddAmount(nullptr, payee.code, (*payment.date).year(), payment.amount);
}

}  // namespace

Status VendAdd1099Payment(const TagCashTranHdr& payment) { return AddPayment(payment, nullptr); }

Status VendAdd1099Payment(const TagCashTranHdr& payment, const TagCustVend& vendor) {
  return AddPayment(payment, &vendor);
}

bool VendCounts1099(const TagCashTranHdr& payment, const TagCustVend& vendor) {
  return IsPaymentToVendor(payment) && vendor.contractLabor;
}

Status VendAdd1099Amount(std::string_view vendor, int year, double amount) {
  return AddAmount(nullptr, vendor, year, amount);
}

bool VendPurge1099(std::string_view vendor, std::optional<int> year) {
  return Succeeded(
      WithFile<TagVendor1099>(FileNo::kVendor1099Payments, nullptr, [&](auto& file) -> Outcome {
        const LookState state(file);
        auto walk = ZqFxStrIsBlank(vendor) ? file.All() : file.Matching(vendor);
        for (const TagVendor1099& total : walk) {
          if (year && total.year != *year) continue;
          if (const Outcome deleted = file.Delete(); !deleted) return deleted;
        }
        return walk.outcome();
      }));
}
