// The conditions on customers and vendors, their open invoices and their open documents.
#include <cstring>
#include <type_traits>

#include "base/business/alerts/alerts_session.h"
#include "base/include/open_invoices.h"
#include "keys/cust_vend.h"
#include "keys/documents.h"
#include "keys/open_invoices.h"
#include "platform/values/numbers.h"

namespace {

enum PartyCondition : uint32_t {
  kCustomerBalanceAbove = 0xD0201,
  kCustomerOverLimit = 0xD0202,
  kNoRecentInvoice = 0xD0203,
  kCustomerInvoiceOverdue = 0x50204,
  kBackOrdered = 0x10205,
  kVendorBalanceAbove = 0x10301,
  kVendorOverLimit = 0x10302,
  kVendorInvoiceOverdue = 0x10303,
  kOrderOverdue = 0x10304,
};

constexpr double kOpenAmount = 0.001;  // what the keys of open items start from

std::string_view CodeOf(const TagCustVend& party) { return party.code.view(); }
std::string_view NameOf(const TagCustVend& party) { return party.address.name.view(); }
std::string_view ZipOf(const TagCustVend& party) { return party.address.zip.view(); }
std::string_view ControlOf(const TagCustVend& party) { return party.controlAccount.view(); }

constexpr AlertRange<TagCustVend> kCustomerRanges[] = {
    {513, CustomerKey::kCode, CodeOf},
    {514, CustomerKey::kName, NameOf},
    {515, CustomerKey::kZip, ZipOf},
    {516, CustomerKey::kSalesperson, [](const TagCustVend& c) { return c.salesperson.view(); }},
    {517, CustomerKey::kControlAccount, ControlOf},
    {518, CustomerKey::kDepartment, [](const TagCustVend& c) { return c.department.view(); }},
    {519, CustomerKey::kBillingGroup, [](const TagCustVend& c) { return c.billingGroup.view(); }},
};

constexpr AlertRange<TagCustVend> kVendorRanges[] = {
    {769, VendorKey::kCode, CodeOf},
    {770, VendorKey::kName, NameOf},
    {771, VendorKey::kZip, ZipOf},
    {772, VendorKey::kControlAccount, ControlOf},
    {773, VendorKey::kTerritory, [](const TagCustVend& v) { return v.territory.view(); }},
    {774, VendorKey::kType, [](const TagCustVend& v) { return v.type.view(); }},
};

void Take(const OpenInvFigures& figures, const TagCustVend& summed, TagAlertOpenItems& items) {
  items.balance = *summed.currentBalance;
  items.overdue = figures.overdue;
  items.notDue = figures.notDue;
  items.lastInvoiceDate = figures.lastInvoiceDate;
  items.lastInvoiceAmount = figures.lastInvoiceAmount;
}

template <class Part, size_t N>
void Place(char (&condition)[N], const Part& part) {
  static_assert(sizeof(Part) <= N);
  std::memset(condition, 0, N);
  std::memcpy(condition, &part, sizeof part);
}

// Quantities of a line in measures.
struct LineQuantities {
  double ordered, shipped, backOrdered;
};
LineQuantities QuantitiesOf(const TagDocLine& line, int fraction) {
  return {AlertMeasures(line.ordered, fraction), AlertMeasures(line.shipped, fraction),
          AlertMeasures(line.backOrdered, fraction)};
}

}  // namespace

bool BooksAlertsSession::EvaluateCustomers(const TagAlertRule& rule) {
  if (!Open(customers_, salespeople_, receivableHeaders_, receivables_, billingHeaders_,
            billingLines_, backOrders_)) {
    return false;
  }
  const auto code = static_cast<uint32_t>(*rule.code);
  const double value = AlertAmount(rule);
  const int days = AlertDays(rule);
  ForEachInRange<TagCustVend>(customers_, kCustomerRanges, rule, [&](const TagCustVend& customer) {
    const TagAlertCustomerDetail detail = CustomerDetail(customer);
    const double balance = detail.openItems.balance;
    const AlertItemKey key = AlertKeyOf(customer.code.view());
    switch (code) {
      case kCustomerBalanceAbove:
        if (ZqFxNumIsNegative(value - balance)) Found(rule, key, detail);
        break;
      case kCustomerOverLimit:
        if (ZqFxNumIsNegative(detail.creditLimit - balance)) Found(rule, key, detail);
        break;
      case kNoRecentInvoice: {
        const Date last = detail.openItems.lastInvoiceDate;
        if (!last.none() && DaysPassed(last, days)) Found(rule, key, detail);
        break;
      }
      case kCustomerInvoiceOverdue: CheckOverdueInvoices(rule, receivableHeaders_, detail); break;
      case kBackOrdered: CheckBackOrderedLines(rule, detail); break;
    }
  });
  return true;
}

bool BooksAlertsSession::EvaluateVendors(const TagAlertRule& rule) {
  if (!Open(vendors_, payableHeaders_, payables_, orderHeaders_, orderLines_)) return false;
  const auto code = static_cast<uint32_t>(*rule.code);
  const double value = AlertAmount(rule);
  ForEachInRange<TagCustVend>(vendors_, kVendorRanges, rule, [&](const TagCustVend& vendor) {
    const TagAlertVendorDetail detail = VendorDetail(vendor);
    const double balance = detail.openItems.balance;
    const AlertItemKey key = AlertKeyOf(vendor.code.view());
    switch (code) {
      case kVendorBalanceAbove:
        if (ZqFxNumIsNegative(value - balance)) Found(rule, key, detail);
        break;
      case kVendorOverLimit:
        if (ZqFxNumIsNegative(detail.creditLimit - balance)) Found(rule, key, detail);
        break;
      case kVendorInvoiceOverdue: CheckOverdueInvoices(rule, payableHeaders_, detail); break;
      case kOrderOverdue: CheckOrderedFromVendor(rule, detail); break;
    }
  });
  return true;
}

TagAlertCustomerDetail BooksAlertsSession::CustomerDetail(const TagCustVend& customer) {
  TagAlertCustomerDetail detail;
  detail.code = customer.code;
  detail.name = customer.address.name;
  detail.email = customer.address.email;
  detail.salesperson = customer.salesperson;
  if (auto salesperson = salespeople_.Find({customer.salesperson.view()})) {
    detail.salespersonName = salesperson->name;
    detail.salespersonEmail = salesperson->email;
  }
  detail.creditLimit = *customer.creditLimit;
  detail.storedBalance = *customer.currentBalance;
  TagCustVend summed = customer;
  Take(OpenInvSumCustomer(receivables_, summed, checkDate_), summed, detail.openItems);
  return detail;
}

TagAlertVendorDetail BooksAlertsSession::VendorDetail(const TagCustVend& vendor) {
  TagAlertVendorDetail detail;
  detail.code = vendor.code;
  detail.name = vendor.address.name;
  detail.email = vendor.address.email;
  detail.creditLimit = *vendor.creditLimit;
  detail.storedBalance = *vendor.currentBalance;
  TagCustVend summed = vendor;
  Take(OpenInvSumVendor(payables_, summed, checkDate_), summed, detail.openItems);
  return detail;
}

template <class Detail>
void BooksAlertsSession::CheckOverdueInvoices(const TagAlertRule& rule,
                                              RecordFile<TagOpenInvoiceHdr>& headers,
                                              Detail detail) {
  constexpr bool kCustomer = std::is_same_v<Detail, TagAlertCustomerDetail>;
  using Invoice = std::conditional_t<kCustomer, TagAlertCustomerInvoice, TagAlertVendorInvoice>;
  const int days = AlertDays(rule);
  headers.UseKey(OpenInvoiceHdrKey::kCodeNetBalance);
  const auto ofParty = [&](const TagOpenInvoiceHdr& header) { return header.code == detail.code; };
  AlertForEachFrom(headers, {detail.code.view(), kOpenAmount}, ofParty,
                   [&](const TagOpenInvoiceHdr& header) {
                     if (!DaysPassed(header.dueDate, days)) return;
                     Invoice invoice;
                     invoice.invoice = header.invoice;
                     invoice.source = static_cast<char>(header.source);
                     invoice.date = *header.date;
                     invoice.dueDate = *header.dueDate;
                     invoice.balance = *header.netBalance;
                     Place(detail.condition, invoice);
                     Found(rule, AlertKeyOf(detail.code, invoice.invoice), detail);
                   });
}

void BooksAlertsSession::CheckBackOrderedLines(const TagAlertRule& rule,
                                               const TagAlertCustomerDetail& customer) {
  TagAlertCustomerDetail detail = customer;
  const auto found = [&](const TagAlertCustomerLine& line) {
    Place(detail.condition, line);
    Found(rule, AlertKeyOf(detail.code, line.document, line.product), detail);
  };
  billingHeaders_.UseKey(DocHdrKey::kOpenByParty);
  billingLines_.UseKey(BillingLineKey::kNumberBackOrdered);
  Walk<TagDocHdr> documents(billingHeaders_, {'N', 'N', customer.code.view()}, 3, Lock::kNone);
  for (const TagDocHdr& header : documents) {
    const auto ofDocument = [&](const TagDocLine& line) {
      return line.key.number == header.key.number;
    };
    AlertForEachFrom(billingLines_, {header.key.number.view(), kOpenAmount}, ofDocument,
                     [&](const TagDocLine& line) {
                       const auto quantities = QuantitiesOf(line, line.salesFraction);
                       TagAlertCustomerLine part;
                       part.document = line.key.number;
                       part.date = *header.date;
                       part.product = line.item;
                       part.description = line.description.view();
                       part.ordered = quantities.ordered;
                       part.shipped = quantities.shipped;
                       part.backOrdered = quantities.backOrdered;
                       found(part);
                     });
  }
  backOrders_.UseKey(BackOrderKey::kCustomerBackOrdered);
  const auto ofCustomer = [&](const TagBackOrder& backOrder) {
    return backOrder.customer == customer.code;
  };
  AlertForEachFrom(backOrders_, {customer.code.view(), kOpenAmount}, ofCustomer,
                   [&](const TagBackOrder& backOrder) {
                     TagAlertCustomerLine part;
                     part.document = backOrder.invoice;
                     part.date = *backOrder.date;
                     part.product = backOrder.product;
                     part.description = backOrder.description.view();
                     part.ordered = AlertMeasures(backOrder.ordered, backOrder.salesFraction);
                     part.shipped = AlertMeasures(backOrder.shipped, backOrder.salesFraction);
                     part.backOrdered =
                         AlertMeasures(backOrder.backOrdered, backOrder.salesFraction);
                     found(part);
                   });
}

std::optional<TagDocHdr> BooksAlertsSession::OrderOf(const TagDocLine& line) {
  orderHeaders_.UseKey(DocHdrKey::kDocument);
  auto header = orderHeaders_.Find({line.key.docClass, line.key.number.view(), line.key.sequence});
  if (!header) return std::nullopt;
  return *header;
}

void BooksAlertsSession::CheckOrderedFromVendor(const TagAlertRule& rule,
                                                const TagAlertVendorDetail& vendor) {
  TagAlertVendorDetail detail = vendor;
  const int days = AlertDays(rule);
  orderLines_.UseKey(PurchasingLineKey::kPartyBackOrdered);
  const auto ofVendor = [&](const TagDocLine& line) { return line.party == vendor.code; };
  AlertForEachFrom(orderLines_, {vendor.code.view(), kOpenAmount}, ofVendor,
                   [&](const TagDocLine& line) {
                     const auto order = OrderOf(line);
                     if (!order || !DaysPassed(order->date, days)) return;
                     const auto quantities = QuantitiesOf(line, line.purchaseFraction);
                     TagAlertVendorLine part;
                     part.document = line.key.number;
                     part.date = *order->date;
                     part.product = line.item;
                     part.description = line.description.view();
                     part.ordered = quantities.ordered;
                     part.received = quantities.shipped;
                     part.backOrdered = quantities.backOrdered;
                     Place(detail.condition, part);
                     Found(rule, AlertKeyOf(detail.code, part.document, part.product), detail);
                   });
}
