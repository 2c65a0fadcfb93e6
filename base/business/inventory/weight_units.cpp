#include "base/include/weight_units.h"

#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/records/document.h"
#include "base/include/records/product.h"
#include "keys/documents.h"
#include "keys/inventory.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr YesNo kFlagged{'Y'};

template <class Record>
bool NamesUnit(FileNo number, KeyNumber byUnit, std::string_view code) {
  DataFile<Record> file(number);
  if (!Succeeded(file.Open())) return true;

  file.UseKey(byUnit);
  const auto record = file.Find(TrimView(code));
  if (record.failed()) MsgFileError(record.error());
  return !record.missing();
}

}  // namespace

bool WUnitIsDefault(std::string_view code) { return TrimView(code) == kGramUnit; }

bool WeightDefaultExist(std::string_view code, WeightUnitFile& units) {
  const LookState state(units, WeightUnitKey::kDefault);
  const auto unit = units.Find(kFlagged);
  if (unit.failed()) MsgFileError(unit.error());
  return unit && TrimView(unit->code) != TrimView(code);
}

std::optional<TagWeightUnit> GetWUnitDefault(WeightUnitFile& units, UnitPosition position) {
  LookState state(units, WeightUnitKey::kDefault);
  auto unit = units.Find(kFlagged);
  if (unit.missing()) {
    units.UseKey(WeightUnitKey::kCode);
    unit = units.Find(kGramUnit);
  }
  if (!Succeeded(unit)) return std::nullopt;
  if (position == UnitPosition::kMove) state.KeepCurrentRecord();
  return *unit;
}

Result<TagWeightUnit> GetWUnitRecord(std::string_view code, WeightUnitFile& units) {
  const LookState state(units, WeightUnitKey::kCode);
  return units.Peek(code);
}

bool WUnitUsedInProduct(std::string_view code) {
  return NamesUnit<TagProduct>(FileNo::kProducts, ProductKey::kWeightUnit, code);
}

bool WUnitUsedInInvHeader(std::string_view code) {
  return NamesUnit<TagDocHdr>(FileNo::kBillingHeaders, DocHdrKey::kWeightUnit, code);
}

double WUnitConvert(std::string_view code, double grams, WeightUnitFile& units) {
  const auto unit = GetWUnitRecord(code, units);
  if (unit.failed()) MsgFileError(unit.error());
  return unit ? ZqFxNumRound(ZqFxNumDivide(grams, unit->grams), kCostDecimals) : 0;
}

double WUnitConvert(std::string_view code, double grams) {
  WeightUnitFile units(FileNo::kWeightUnits);
  return Succeeded(units.Open()) ? WUnitConvert(code, grams, units) : 0;
}
