// The ledgers whose unposted transactions go into an account table, besides those of
// lined_ledger.h. Each adds those of the run's current period, and gives false after a failure,
// which has been shown, or a stop.
#pragma once

#include <map>
#include <string>

#include "base/business/account_table/table_run.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/tax_table.h"

template <class Header, class Line>
struct DatedFiles {
  DatedFiles(FileNo headerFile, FileNo lineFile) : headers(headerFile), lines(lineFile) {}

  bool Open(KeyNumber dateKey) {
    if (FileOpenList(headers, lines) != Status::kOk) return false;
    headers.UseKey(dateKey);
    return true;
  }

  DataFile<Header> headers;
  DataFile<Line> lines;
};

using AssemblyFiles = DatedFiles<TagAsmTranHdr, TagAsmTranLine>;
using CashFiles = DatedFiles<TagCashTranHdr, TagCashTranLine>;
using DocumentFiles = DatedFiles<TagDocHdr, TagDocLine>;

// The products as the documents so far would leave them, by code.
using ProductTable = std::map<std::string, TagProduct>;
// The product from the table, or from the products file the first time. Null after a failure,
// which has been shown.
TagProduct* ProductTableRead(TableRun& run, ProductTable& products, std::string_view code);

bool AcctTableAssemblyLedgerPost(TableRun& run, AssemblyFiles& files);
// Counts have no date: they all go into the current period, against the stock that the documents
// up to its end leave, which have booked the cost of what they took already.
bool AcctTablePhysInventoryPost(TableRun& run, RecordFile<TagPhysicalCount>& counts,
                                ProductTable& products);
bool AcctTableCashLedgerPost(TableRun& run, CashFiles& files);

// Billing or purchasing.
struct BiPoLedger {
  bool billing;
  DocumentFiles files;
  DataFile<TagBillCode> codes;
  RecordFile<TagTaxTable>& taxCodes;
  ProductTable& products;
};
bool AcctTableBiPoLedgerPost(TableRun& run, BiPoLedger& ledger);
