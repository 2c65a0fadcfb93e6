// Every field that a converter moves, checked by its byte offsets alone: each old field holds a
// pattern of its own, the converted record must hold that pattern where the field belongs now,
// and every byte that no field reaches must be zero.
#include <cstring>
#include <string>
#include <vector>

#include "base/include/records/document_line.h"
#include "base/include/records/earlier_documents.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "menus/file/convert/document_records.h"
#include "menus/file/convert/general_file.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/report_formats.h"
#include "menus/file/convert/transaction_records.h"
#include "tests/menus/file/convert/earlier_files.h"

namespace {

enum class Move {
  kBytes,   // bit for bit
  kText,    // up to the zero byte
  kUpper,   // the same, a to z upper-cased
  kPadded,  // the same, blank-padded to the whole width, the last byte too
  kGiven,   // one byte: `given` in the old record gives `expected`
};

struct Mapped {
  size_t from;
  size_t width;
  size_t to;
  Move move = Move::kText;
  char given = 0;
  char expected = 0;
  size_t cut = 0;  // the width of a text that is narrower now
};
struct Fixed {
  size_t at;
  char value;
};
struct Span {
  size_t at;
  size_t width;
};
// What a converter does to a record: the fields it moves, the bytes it sets, and the bytes it
// works out (checked by the converter's own tests).
struct Layout {
  std::vector<Mapped> moved;
  std::vector<Fixed> fixed;
  std::vector<Span> derived;
};

// A code as long as a padded field of 6 holds: its padding is the one blank at the end.
constexpr size_t kPaddedLetters = 5;

char Pattern(size_t at) { return static_cast<char>(1 + at % 251); }
char Letter(size_t at) { return static_cast<char>('a' + at % 26); }

// The address block of the old form A (country and zone after the fax) at `from`.
std::vector<Mapped> AddressA(size_t from, size_t to) {
  std::vector<Mapped> moved;
  for (const size_t line : {0, 41, 82, 123, 164}) moved.push_back({from + line, 41, to + line});
  for (const auto& [at, width] :
       {std::pair<size_t, size_t>{205, 16}, {221, 4}, {225, 11}, {236, 16}, {252, 16}, {268, 16}}) {
    moved.push_back({from + at, width, to + at});
  }
  moved.push_back({from + 284, 16, to + 325});
  moved.push_back({from + 300, 16, to + 341});
  return moved;
}

Layout With(Layout layout, const std::vector<Mapped>& more) {
  layout.moved.insert(layout.moved.end(), more.begin(), more.end());
  return layout;
}

template <class Old>
Old Patterned(const Layout& layout) {
  Old old{};
  auto* bytes = reinterpret_cast<char*>(&old);
  for (const Mapped& field : layout.moved) {
    for (size_t i = 0; i < field.width; ++i) {
      const size_t at = field.from + i;
      switch (field.move) {
        case Move::kBytes: bytes[at] = Pattern(at); break;
        case Move::kText:
        case Move::kUpper: bytes[at] = i + 1 < field.width ? Letter(at) : '\0'; break;
        case Move::kPadded: bytes[at] = i < kPaddedLetters ? Letter(at) : '\0'; break;
        case Move::kGiven: bytes[at] = field.given; break;
      }
    }
  }
  return old;
}

// What differs from the layout, one line each; empty when the record is right.
// Bytes that no field reaches must be those of `base`, zeros unless given.
template <class Record>
std::string Differences(const Record& record, const Layout& layout, const Record& base = {}) {
  const auto* bytes = reinterpret_cast<const char*>(&record);
  const auto* unreached = reinterpret_cast<const char*>(&base);
  std::vector<bool> reached(sizeof(Record));
  std::string differences;
  const auto expect = [&](size_t at, char value, const std::string& what) {
    reached.at(at) = true;
    if (bytes[at] != value) {
      differences += what + ": byte " + std::to_string(at) + " is " +
                     std::to_string(static_cast<unsigned char>(bytes[at])) + ", not " +
                     std::to_string(static_cast<unsigned char>(value)) + "\n";
    }
  };
  for (const Mapped& field : layout.moved) {
    const std::string what = std::to_string(field.from) + " -> " + std::to_string(field.to);
    for (size_t i = 0; i < field.width; ++i) {
      const size_t at = field.from + i;
      const size_t to = field.to + i;
      switch (field.move) {
        case Move::kBytes: expect(to, Pattern(at), what); break;
        case Move::kText:
          if (field.cut == 0) {
            expect(to, i + 1 < field.width ? Letter(at) : '\0', what);
          } else if (i < field.cut) {
            expect(to, i + 1 < field.cut ? Letter(at) : '\0', what);
          }
          break;
        case Move::kUpper:
          expect(to, i + 1 < field.width ? static_cast<char>(Letter(at) - 'a' + 'A') : '\0', what);
          break;
        case Move::kPadded: expect(to, i < kPaddedLetters ? Letter(at) : ' ', what); break;
        case Move::kGiven:
          if (i == 0) expect(to, field.expected, what);
          break;
      }
    }
  }
  for (const Fixed& set : layout.fixed) expect(set.at, set.value, "set");
  for (const Span& span : layout.derived) {
    for (size_t i = 0; i < span.width; ++i) reached.at(span.at + i) = true;
  }
  for (size_t at = 0; at < sizeof(Record); ++at) {
    if (!reached[at]) expect(at, unreached[at], "unnamed");
  }
  return differences;
}

const Layout kCustVend = With({.moved = {{0, 11, 0},
                                         {327, 14, 70},
                                         {341, 6, 11},
                                         {347, 6, 17},
                                         {353, 6, 23},
                                         {359, 6, 29},
                                         {370, 6, 40, Move::kPadded},
                                         {376, 6, 46, Move::kUpper},
                                         {382, 6, 52},
                                         {388, 6, 58},
                                         {394, 6, 64},
                                         {400, 4, 117, Move::kBytes},
                                         {404, 68, 122, Move::kBytes},
                                         {472, 20, 190},
                                         {492, 20, 210},
                                         {512, 40, 230},
                                         {552, 40, 270},
                                         {592, 40, 310}},
                               .fixed = {{121, 'R'}}},
                              AddressA(11, 350));

const Layout kProduct = {.moved = {{0, 15, 0},
                                   {15, 37, 15, Move::kText, 0, 0, 31},
                                   {52, 9, 58},
                                   {61, 9, 67},
                                   {70, 9, 76},
                                   {79, 6, 85},
                                   {85, 11, 91},
                                   {96, 11, 102},
                                   {107, 11, 113},
                                   {118, 11, 124},
                                   {129, 15, 135},
                                   {144, 15, 150},
                                   {159, 15, 165},
                                   {174, 15, 180},
                                   {189, 15, 195},
                                   {204, 6, 210},
                                   {210, 6, 216},
                                   {216, 6, 222},
                                   {222, 6, 228},
                                   {228, 6, 234},
                                   {234, 6, 240},
                                   {240, 4, 262, Move::kBytes},
                                   {244, 1, 266, Move::kGiven, 'x', 'Y'},
                                   {245, 1, 268, Move::kBytes},
                                   {246, 1, 269, Move::kGiven, 'V', 'V'},
                                   {247, 2, 270, Move::kBytes},
                                   {249, 2, 272, Move::kBytes},
                                   {251, 16, 274, Move::kBytes},
                                   {271, 8, 290, Move::kBytes},
                                   {279, 32, 306, Move::kBytes},
                                   {327, 24, 338, Move::kBytes},
                                   {351, 240, 370, Move::kBytes}},
                         .fixed = {{267, 'N'}}};

const Layout kCompany =
    With({.moved = {{16, 31, 393}, {47, 31, 424}}, .derived = {{0, 16}}}, AddressA(78, 16));

TEST(RecordLayoutsTest, RecordsOfTheEarliestFilesMoveEachFieldToItsPlace) {
  EXPECT_EQ(Differences(ConvCustVendRecord(Patterned<TagCustVendV5>(kCustVend)), kCustVend), "");
  EXPECT_EQ(Differences(ConvProductRecord(Patterned<TagProductV5>(kProduct)), kProduct), "");
  EXPECT_EQ(Differences(ConvCompanyRecord(Patterned<TagCompanyV5>(kCompany)), kCompany), "");

  // The kind is renumbered by the conversion of the statements; here it only moves.
  const Layout statement = {.moved = {{0, 15, 0},
                                      {15, 15, 15},
                                      {30, 1, 30, Move::kBytes},
                                      {31, 1, 31, Move::kBytes},
                                      {32, 1, 33, Move::kBytes},
                                      {33, 1, 34, Move::kBytes},
                                      {34, 2, 35, Move::kBytes},
                                      {36, 2, 37, Move::kBytes},
                                      {38, 1275, 39, Move::kBytes}},
                            .fixed = {{32, 'N'}}};
  EXPECT_EQ(Differences(ConvReportHeader(Patterned<TagFinFormatHeaderV5>(statement)), statement),
            "");

  const Layout line = {.moved = {{0, 11, 0},
                                 {11, 11, 11},
                                 {22, 6, 22, Move::kUpper},
                                 {28, 4, 102, Move::kBytes},
                                 {35, 11, 28},
                                 {46, 1, 39, Move::kGiven, 'P', 'P'},
                                 {47, 1, 40, Move::kBytes},
                                 {50, 56, 46, Move::kBytes}},
                       .fixed = {{41, '4'}, {122, '4'}}};
  EXPECT_EQ(Differences(ConvOpenInvoiceLine(FileNo::kReceivablesOpenInvoices,
                                            Patterned<TagOpenInvoiceV5>(line)),
                        line),
            "");
}

// "0System" of 5.0 held the lookups' sort orders too; the rest of the record is the defaults.
TEST(RecordLayoutsTest, SettingsOfTheEarliestSystemRecordTakeTheirPlaces) {
  std::vector<Mapped> moved = {
      {38, 1, 304, Move::kBytes}, {33, 1, 305, Move::kBytes},          {39, 1, 309, Move::kBytes},
      {43, 1, 310, Move::kBytes}, {41, 1, 311, Move::kBytes},          {16, 1, 312, Move::kBytes},
      {37, 1, 313, Move::kBytes}, {44, 1, 314, Move::kBytes},          {34, 1, 316, Move::kBytes},
      {40, 1, 317, Move::kBytes}, {27, 1, 345, Move::kBytes},          {23, 1, 352, Move::kBytes},
      {24, 1, 359, Move::kBytes}, {28, 1, 366, Move::kBytes},          {25, 1, 373, Move::kBytes},
      {26, 1, 380, Move::kBytes}, {30, 1, 351, Move::kGiven, 'D', 'Y'}};
  for (size_t slot = 0; slot < 5; ++slot) moved.push_back({119 + 36 * slot, 36, 16 + 36 * slot});
  const Layout system = {.moved = moved,
                         .fixed = {{306, 'N'},
                                   {307, 'N'},
                                   {315, 'N'},
                                   {319, 'N'},
                                   {320, 'N'},
                                   {358, 'Y'},
                                   // journals: bits 0, 2, 5 and 7 are set
                                   {346, 'N'},
                                   {353, 'Y'},
                                   {360, 'N'},
                                   {367, 'Y'},
                                   {381, 'Y'},
                                   {374, 'N'},
                                   {388, 'Y'},
                                   {395, 'N'},
                                   // forms: bit 0 is set
                                   {382, 'N'},
                                   {375, 'Y'},
                                   // cash in summary
                                   {365, 'N'}}};
  TagSystemPrefV5 old = Patterned<TagSystemPrefV5>(system);
  old.cashDetail = 'S';
  old.journalBits = 0b10100101;
  old.formBits = 0b01;
  EXPECT_EQ(Differences(ConvSystemRecord(old), system, SettingsSystemDefaults()), "");

  std::vector<Mapped> sorts = {{17, 1, 16, Move::kBytes},
                               {18, 1, 17, Move::kBytes},
                               {18, 1, 18, Move::kBytes},
                               {19, 1, 19, Move::kBytes},
                               {19, 1, 20, Move::kBytes}};
  for (size_t at = 25; at <= 28; ++at) sorts.push_back({21, 1, at, Move::kBytes});
  for (size_t at = 36; at <= 46; ++at) sorts.push_back({20, 1, at, Move::kBytes});
  const Layout lookups = {.moved = sorts};
  EXPECT_EQ(Differences(ConvLookUpsRecord(Patterned<TagSystemPrefV5>(lookups)), lookups,
                        SettingsLookUpsDefaults()),
            "");
}

const TagPeriods kNoPeriods{};

class RecordLayoutFilesTest : public ConverterTest {
 protected:
  // The one record that `convert` makes of the patterned old record.
  template <class Record, class Old, class Convert>
  Record Converted(FileNo file, const Layout& layout, Convert convert) {
    const std::string name = "OLD" + std::to_string(static_cast<int>(file)) + ".DB";
    auto old = OldFile<Old>(name, {Patterned<Old>(layout)}, 1);
    auto current = Current<Record>(file);
    EXPECT_EQ(convert(current, old), Status::kOk) << FileGetName(file);
    const auto records = All(current);
    EXPECT_EQ(records.size(), 1u) << FileGetName(file);
    return records.empty() ? Record{} : records.front();
  }
};

TEST_F(RecordLayoutFilesTest, MasterFilesMoveEachFieldToItsPlace) {
  using enum FileNo;
  const Layout assets = {.moved = {{0, 9, 0},
                                   {9, 26, 9},
                                   {35, 1, 140, Move::kBytes},
                                   {36, 4, 142, Move::kBytes},
                                   {40, 11, 46},
                                   {51, 11, 35},
                                   {62, 11, 57},
                                   {73, 21, 68},
                                   {94, 1, 141, Move::kBytes},
                                   {95, 8, 170, Move::kBytes},
                                   {103, 4, 158, Move::kBytes},
                                   {107, 8, 146, Move::kBytes},
                                   {115, 4, 162, Move::kBytes},
                                   {119, 11, 105},
                                   {130, 11, 116},
                                   {141, 11, 127},
                                   {152, 32, 178, Move::kBytes},
                                   {184, 1, 138, Move::kBytes},
                                   {185, 1, 139, Move::kBytes},
                                   {186, 4, 166, Move::kBytes},
                                   {190, 4, 154, Move::kBytes},
                                   {194, 8, 210, Move::kBytes}}};
  EXPECT_EQ(Differences(
                Converted<TagFixedAsset, TagFixedAssetV5>(kFixedAssets, assets, ConvertFixedAssets),
                assets),
            "");

  const Layout accounts = {.moved = {{0, 11, 0},
                                     {11, 11, 11},
                                     {22, 26, 22},
                                     {48, 16, 48},
                                     {64, 11, 64},
                                     {75, 1, 76, Move::kBytes},
                                     {86, 1, 75, Move::kBytes},
                                     {87, 1, 77, Move::kBytes},
                                     {88, 1, 78, Move::kBytes},
                                     {89, 1, 79, Move::kBytes},
                                     {90, 56, 80, Move::kBytes},
                                     {146, 208, 152, Move::kBytes},
                                     {354, 104, 360, Move::kBytes},
                                     {458, 104, 464, Move::kBytes}},
                           .derived = {{136, 16}}};  // the hundredths, as amounts
  EXPECT_EQ(Differences(Converted<TagAccount, TagAccountV5>(kAccounts, accounts, ConvertAccounts),
                        accounts),
            "");

  const Layout services = {.moved = {{0, 15, 0},
                                     {15, 31, 15},
                                     {46, 6, 46},
                                     {52, 15, 52, Move::kText, 0, 0, 9},
                                     {67, 1, 89, Move::kBytes},
                                     {68, 1, 90, Move::kBytes},
                                     {69, 1, 91, Move::kBytes},
                                     {70, 1, 92, Move::kGiven, 'n', 'N'},
                                     {71, 2, 93, Move::kBytes},
                                     {77, 12, 95, Move::kBytes},
                                     {81, 8, 107, Move::kBytes},
                                     {97, 40, 115, Move::kBytes},
                                     {137, 40, 155, Move::kBytes}}};
  EXPECT_EQ(Differences(Converted<TagService, TagServiceV5>(kServices, services, ConvertServices),
                        services),
            "");

  const Layout salespeople = {.moved = {{0, 6, 0}, {6, 41, 6}, {47, 6, 59}},
                              .fixed = {{96, 'Y'}, {97, 'Y'}, {98, 'Y'}},
                              .derived = {{99, 8}}};
  EXPECT_EQ(Differences(Converted<TagSalesperson, TagSalespersonV5>(kSalespeople, salespeople,
                                                                    ConvertSalespeople),
                        salespeople),
            "");

  const Layout taxes = {.moved = {{0, 6, 0},
                                  {6, 11, 6},
                                  {17, 8, 19, Move::kBytes},
                                  {25, 120, 27, Move::kBytes},
                                  {145, 15, 147, Move::kBytes},
                                  {160, 832, 162, Move::kBytes}},
                        .fixed = {{17, 'S'}, {18, 'S'}}};
  EXPECT_EQ(
      Differences(Converted<TagTaxTable, TagTaxTableV5>(kTaxCodes, taxes, ConvertTaxTables), taxes),
      "");

  const Layout codes = {.moved = {{0, 6, 0},
                                  {6, 41, 6},
                                  {47, 17, 47, Move::kText, 0, 0, 11},
                                  {64, 1, 70, Move::kBytes},
                                  {65, 1, 71, Move::kBytes},
                                  {66, 1, 72, Move::kBytes},
                                  {70, 8, 73, Move::kBytes}}};
  EXPECT_EQ(Differences(
                Converted<TagBillCode, TagBillCodeV5>(kPurchasingCodes, codes, ConvertBillingCodes),
                codes),
            "");

  const Layout breaks = {
      .moved = {{0, 6, 0}, {6, 31, 6}, {37, 1, 37, Move::kBytes}, {38, 40, 38, Move::kBytes}},
      .fixed = {{78, 'Q'}}};
  EXPECT_EQ(Differences(
                Converted<TagPriceBreak, TagPriceBreakV5>(kPriceBreaks, breaks, ConvertPriceBreaks),
                breaks),
            "");

  const Layout addresses =
      With({.moved = {{0, 11, 0}, {11, 1, 11, Move::kBytes}, {12, 16, 12}, {28, 16, 28}}},
           AddressA(44, 44));
  EXPECT_EQ(Differences(Converted<TagAltAddress, TagAltAddressV5>(kVendorAddresses, addresses,
                                                                  ConvertAltAddresses),
                        addresses),
            "");
}

TEST_F(RecordLayoutFilesTest, TransactionFilesMoveEachFieldToItsPlace) {
  using enum FileNo;
  const Layout ledger = {.moved = {{0, 7, 0},
                                   {7, 6, 7},
                                   {13, 4, 13, Move::kBytes},
                                   {17, 11, 17},
                                   {28, 1, 44, Move::kBytes},
                                   {29, 1, 46, Move::kBytes},
                                   {30, 12, 47, Move::kBytes}},
                         .fixed = {{45, 'N'}}};
  EXPECT_EQ(
      Differences(Converted<TagGLTranHdr, TagGLTranHdrV5>(kGLTranHeaders, ledger, ConvertGLHeaders),
                  ledger),
      "");

  const Layout checks = {.moved = {{0, 11, 0},
                                   {11, 24, 11, Move::kText, 0, 0, 9},
                                   {35, 11, 35},
                                   {46, 41, 46},
                                   {87, 11, 87},
                                   {98, 1, 98, Move::kBytes},
                                   {100, 1, 100, Move::kBytes},
                                   {101, 12, 102, Move::kBytes}}};
  EXPECT_EQ(Differences(Converted<TagCheckRegister, TagCheckRegisterV5>(kCheckRegister, checks,
                                                                        ConvertCheckRegister),
                        checks),
            "");

  const Layout backOrders = {.moved = {{0, 11, 0},
                                       {11, 11, 67},
                                       {22, 15, 11},
                                       {37, 41, 26},
                                       {78, 2, 84, Move::kBytes},
                                       {80, 2, 86, Move::kBytes},
                                       {82, 4, 88, Move::kBytes},
                                       {86, 8, 129, Move::kBytes},
                                       {102, 24, 105, Move::kBytes}},
                             .derived = {{93, 4}}};
  EXPECT_EQ(Differences(
                Converted<TagBackOrder, TagBackOrderV5>(kBackOrders, backOrders, ConvertBackorders),
                backOrders),
            "");

  const Layout recurring = {.moved = {{0, 7, 0},
                                      {7, 6, 7},
                                      {13, 2, 13, Move::kBytes},
                                      {15, 25, 15},
                                      {40, 11, 40},
                                      {51, 11, 51},
                                      {92, 24, 75, Move::kBytes}},
                            .fixed = {{73, 'r'}, {74, 'G'}}};
  EXPECT_EQ(Differences(Converted<TagCashTranLine, TagRecurringPaymentLineV5>(
                            kRecurringPaymentLines, recurring, ConvertRecurringPaymentLines),
                        recurring),
            "");

  const Layout cash = With({.moved = {{0, 7, 0},
                                      {7, 6, 7},
                                      {13, 11, 13},
                                      {24, 9, 24},
                                      {33, 11, 33},
                                      {44, 11, 44},
                                      {55, 6, 79, Move::kBytes},
                                      {61, 12, 86, Move::kBytes},
                                      {73, 16, 102, Move::kBytes}},
                            .fixed = {{85, 'N'}},
                            .derived = {{98, 4}}},
                           AddressA(89, 118));
  EXPECT_EQ(Differences(Converted<TagCashTranHdr, TagCashTranHdrV5>(kRecurringPaymentHeaders, cash,
                                                                    [](auto& current, auto& old) {
                                                                      return ConvertCashHeaders(
                                                                          current, old, kNoPeriods);
                                                                    }),
                        cash),
            "");

  const Layout assembly = {.moved = {{0, 6, 0},
                                     {6, 15, 6},
                                     {21, 22, 21, Move::kText, 0, 0, 11},
                                     {43, 8, 32, Move::kBytes},
                                     {51, 1, 44, Move::kBytes},
                                     {60, 16, 46, Move::kBytes},
                                     {76, 2, 62, Move::kBytes},
                                     {78, 1, 64, Move::kBytes}},
                           .fixed = {{45, 'N'}},
                           .derived = {{40, 4}}};
  EXPECT_EQ(Differences(Converted<TagAsmTranHdr, TagAsmTranHdrV5>(kAssemblyTranHeaders, assembly,
                                                                  [](auto& current, auto& old) {
                                                                    return ConvertAssemblyHeaders(
                                                                        current, old, kNoPeriods);
                                                                  }),
                        assembly),
            "");

  const Layout sales = {.moved = {{0, 1, 0, Move::kGiven, 'S', 'S'},
                                  {1, 11, 1},
                                  {12, 2, 12, Move::kBytes},
                                  {14, 1, 14, Move::kBytes},
                                  {15, 15, 15},
                                  {30, 6, 71, Move::kPadded},
                                  {36, 2, 141, Move::kBytes},
                                  {38, 6, 88},
                                  {44, 11, 77},
                                  {55, 1, 143, Move::kBytes},
                                  {56, 47, 30, Move::kText, 0, 0, 41},
                                  {103, 1, 157, Move::kBytes},
                                  {106, 32, 219, Move::kBytes},
                                  {138, 8, 195, Move::kBytes},
                                  {146, 8, 211, Move::kBytes},
                                  {154, 4, 146, Move::kBytes},
                                  {158, 6, 94, Move::kUpper},
                                  {164, 41, 100},
                                  {205, 8, 203, Move::kBytes}},
                        .fixed = {{144, 'N'}, {156, 'N'}, {176, 'N'}},
                        .derived = {{190, 1}, {251, 8}}};
  EXPECT_EQ(Differences(Converted<TagSalesAnalysisLine, TagSalesAnalysisLineV5>(
                            kSalesAnalysis, sales, ConvertSalesAnalysis),
                        sales),
            "");
}

TEST_F(RecordLayoutFilesTest, DocumentLinesMoveEachFieldToItsPlace) {
  const Layout lines = {.moved = {{0, 1, 0, Move::kGiven, 'I', 'I'},
                                  {1, 11, 1},
                                  {12, 2, 16, Move::kBytes},
                                  {14, 1, 18, Move::kBytes},
                                  {15, 9, 19},
                                  {24, 15, 28},
                                  {39, 41, 43},
                                  {80, 6, 84, Move::kPadded},
                                  {86, 11, 90},
                                  {97, 6, 135},
                                  {103, 15, 101},
                                  {118, 2, 116, Move::kBytes},
                                  {120, 2, 118, Move::kBytes},
                                  {122, 1, 120, Move::kGiven, 'y', 'Y'},
                                  {124, 1, 142, Move::kGiven, 'n', 'N'},
                                  {126, 4, 143, Move::kBytes},
                                  {130, 32, 204, Move::kBytes},
                                  {170, 8, 180, Move::kBytes},
                                  {178, 8, 196, Move::kBytes},
                                  {194, 8, 147, Move::kBytes},
                                  {202, 8, 236, Move::kBytes}},
                        .fixed = {{121, 'N'}, {141, 'N'}, {161, 'N'}, {162, 'N'}, {175, 'Y'}},
                        .derived = {{127, 4}, {176, 4}, {188, 8}}};
  auto headers = OldFile<TagDocHdrV5>("ZA43INHD.DB", {}, 12);
  EXPECT_EQ(Differences(Converted<TagDocLine, TagDocLineV5>(FileNo::kBillingLines, lines,
                                                            [&headers](auto& current, auto& old) {
                                                              return ConvertDocLines(
                                                                  current, old, headers, kNoPeriods,
                                                                  ConvDocKind::kInvoices);
                                                            }),
                        lines),
            "");
}

TEST_F(RecordLayoutFilesTest, DocumentHeadersMoveEachFieldToItsPlace) {
  // The last byte of the old delivery address's country is the shipping choice.
  const Layout headers = With(With(With({.moved = {{0, 1, 0, Move::kGiven, 'I', 'I'},
                                                   {1, 11, 1},
                                                   {12, 11, 16},
                                                   {23, 6, 417},
                                                   {29, 6, 27},
                                                   {35, 18, 33},
                                                   {53, 16, 51},
                                                   {69, 16, 67},
                                                   {85, 11, 83},
                                                   {96, 11, 94},
                                                   {107, 6, 105, Move::kUpper},
                                                   {113, 6, 111, Move::kPadded},
                                                   {119, 31, 117},
                                                   {181, 11, 148},
                                                   {192, 9, 159},
                                                   {201, 11, 168},
                                                   {212, 205, 179, Move::kBytes},
                                                   {417, 5, 384, Move::kBytes},
                                                   {422, 4, 397, Move::kBytes},
                                                   {426, 4, 401, Move::kBytes},
                                                   {430, 4, 405, Move::kBytes},
                                                   {442, 8, 428, Move::kBytes},
                                                   {458, 8, 495, Move::kBytes},
                                                   {466, 8, 487, Move::kBytes},
                                                   {474, 8, 471, Move::kBytes},
                                                   {506, 8, 436, Move::kBytes},
                                                   {522, 8, 479, Move::kBytes},
                                                   {530, 24, 511, Move::kBytes}},
                                         .derived = {{393, 4}}},
                                        AddressA(570, 535)),
                                   AddressA(886, 892)),
                              {{1185, 1, 390, Move::kGiven, 'U', 'U'}});
  EXPECT_EQ(Differences(Converted<TagDocHdr, TagDocHdrV5>(FileNo::kRecurringInvoiceHeaders, headers,
                                                          [](auto& current, auto& old) {
                                                            return ConvertDocHeaders(
                                                                current, old, kNoPeriods,
                                                                ConvDocKind::kRecurringInvoices);
                                                          }),
                        headers),
            "");
}

}  // namespace
