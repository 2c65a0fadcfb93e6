// The screens of the small code tables. Each serves its menu item (without a caller) and the
// F8 and F9 of its lookup list.
#pragma once

#include "base/include/edit_caller.h"

struct TagBillCode;
struct TagMessageCode;
struct TagPriceBreak;
struct TagSalesperson;
struct TagShippingMethod;
struct TagTaxTable;
struct TagTerms;
struct TagWarehouse;
struct TagWeightUnit;

EditResult EditBillCode();
EditResult EditBillCode(EditCaller<TagBillCode>& caller);
EditResult EditPOCode();
EditResult EditPOCode(EditCaller<TagBillCode>& caller);
EditResult EditMsgCode();
EditResult EditMsgCode(EditCaller<TagMessageCode>& caller);
EditResult EditPriceBreaks();
EditResult EditPriceBreaks(EditCaller<TagPriceBreak>& caller);
EditResult EditSalesPerson();
EditResult EditSalesPerson(EditCaller<TagSalesperson>& caller);
EditResult EditShipVia();
EditResult EditShipVia(EditCaller<TagShippingMethod>& caller);
EditResult EditTaxCode();
EditResult EditTaxCode(EditCaller<TagTaxTable>& caller);
EditResult EditTermsCode();
EditResult EditTermsCode(EditCaller<TagTerms>& caller);
EditResult EditWarehouses();
EditResult EditWarehouses(EditCaller<TagWarehouse>& caller);
EditResult EditWUCode();
EditResult EditWUCode(EditCaller<TagWeightUnit>& caller);

// The order in which the lookup lists open.
void EditSystemLookups();
