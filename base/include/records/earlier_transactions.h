// The open invoices and transaction records of the earliest files (ZA43...), as the conversion
// reads them. Bytes that it does not read are reserved.
#pragma once

struct TagOpenInvoiceV5;
struct TagARAPTranHdrV5;
struct TagARAPTranHdrV5Alt;
struct TagGLTranHdrV5;
struct TagGLTranHdrV5Alt;
struct TagCashTranHdrV5;
struct TagCashTranHdrV5Alt;
struct TagCashTranLineV5;
struct TagRecurringPaymentLineV5;
struct TagCheckRegisterV5;
struct TagCheckRegisterV5Alt;
struct TagBackOrderV5;
struct TagBackOrderV5Alt;
struct TagAsmTranHdrV5;
struct TagAsmTranHdrV5Alt;
struct TagAsmTranLineV5;
struct TagSalesAnalysisLineV5;
struct TagSalesAnalysisLineV5Alt;
