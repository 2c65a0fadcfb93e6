// Journals > Billing and Journals > Purchasing: a line for each document, and then what the
// documents hold, item by item. A journal marks the documents as printed; a listing writes nothing.
#pragma once

void BillingJournal();
void PurchasingJournal();
