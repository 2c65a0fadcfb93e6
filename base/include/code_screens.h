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

EditResult EditBillCode(EditCaller<TagBillCode>* caller);
EditResult EditPOCode(EditCaller<TagBillCode>* caller);
EditResult EditMsgCode(EditCaller<TagMessageCode>* caller);
EditResult EditPriceBreaks(EditCaller<TagPriceBreak>* caller);
EditResult EditSalesPerson(EditCaller<TagSalesperson>* caller);
EditResult EditShipVia(EditCaller<TagShippingMethod>* caller);
EditResult EditTaxCode(EditCaller<TagTaxTable>* caller);
EditResult EditTermsCode(EditCaller<TagTerms>* caller);
EditResult EditWarehouses(EditCaller<TagWarehouse>* caller);
EditResult EditWUCode(EditCaller<TagWeightUnit>* caller);

// The order in which the lookup lists open.
void EditSystemLookups();
