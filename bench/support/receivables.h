// The receivables that the aging and the statement benchmarks share: customers C00000 up, and ten
// posted invoices each, in the order of their dates over the half year before the program date.
#pragma once

#include <functional>
#include <string>

#include "base/include/records/open_invoice.h"
#include "platform/values/date.h"

inline constexpr int kBenchInvoicesEach = 10;

std::string BenchCustomerCode(int number);
void AddBenchCustomers(int count);
// `each` sees every invoice once it is stored.
void AddBenchInvoices(int customers, Date today,
                      const std::function<void(const TagOpenInvoice&)>& each = {});
