// New products and services, and the records that hang on their codes. A file that is left out is
// opened for the call; one passed in keeps its key and its current record. Failures are shown,
// unless a comment says otherwise.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/system_preferences.h"

struct TagAssemblyComponent;
struct TagItemDescr;
struct TagProdTran;
struct TagProduct;
struct TagService;

// These only compute.

// The cost of one measure by a costing method; average for any that is not known.
double ProdUnitCost(const TagProduct& product, CostingMethod method);

// Taxable, counted in whole units, and with its inventory tracking still to be set.
TagProduct ProdRecordInit();
// A copy of the company's default product (without one, the above), less weight and posted stock.
TagProduct ProdRecordFromDefaults(const TagProduct* defaults);
// Makes a 'Y' or an 'N' of each flag: anything but 'N', 'n' and zero counts as yes.
void ProdNormalizeFlags(TagProduct& product);
// What is on hand and not committed, in sales measures.
double ProdAvailable(const TagProduct& product);
// Whether stock that is not itself below nothing is valued below nothing: a change that leaves a
// product so is refused, or stops at nothing.
bool ProdWorthLessThanNothing(const TagProduct& product);
// What units taken out of stock at a rounded amount carry off its worth: no more than the stock is
// worth, and all of it when they leave nothing on hand.
double ProdValueTaken(double onHand, double value, double quantity, double amount);
TagService ServRecordInit();

// What a new product starts from in the open company. Shows nothing.
TagProduct ProdCompanyDefaults();

// Product history.

// Numbers the movement, completes it from the product or the service, and stores it as posted.
// Does nothing when the company keeps no history, or without quantity and amount.
Status ProdAddTranHistory(const TagProduct& product, TagProdTran& movement);
Status ProdAddTranHistory(const TagService& service, TagProdTran& movement);
// The quantity of a movement in purchase measures, as its decimal column shows it.
double ProdTranDecimalQuantity(double parts, int purchaseFraction);
bool ProdHasTranHistory(std::string_view product);
bool ProdHasTranHistory(std::string_view product, DataFile<TagProdTran>& history);
// All or nothing. Whether there was anything to delete, and it is gone.
bool ProdDeleteTranHistory(std::string_view product, DataFile<TagProdTran>& history);
// The movements of all products, by number. After a choice the file is on that record, unless it
// is to `keepPosition`.
std::optional<TagProdTran> LookupProdTranHistory(std::string_view start,
                                                 DataFile<TagProdTran>& history,
                                                 bool keepPosition = false);

// Component lists. Both guard changes, so they are also true after a failure.

// Whether the product or service is in the list of some assembly.
bool ProdUsedInAssembly(std::string_view item, DataFile<TagAssemblyComponent>& components);
bool ProdHasComponentList(std::string_view product, DataFile<TagAssemblyComponent>& components);

// The description lines of a product or service. For their text see ItemLoadMessages.

bool ItemHasMessages(std::string_view item);
// Whether there is a line that is no pop-up.
bool ItemHasDescLines(std::string_view item);
// Shows nothing, so that it can be part of the caller's transaction.
Outcome ItemDeleteMessages(std::string_view item);
Outcome ItemDeleteMessages(std::string_view item, DataFile<TagItemDescr>& descriptions);
