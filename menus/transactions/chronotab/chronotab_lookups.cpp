#include "menus/transactions/chronotab/chronotab_lookups.h"

#include <array>
#include <string>
#include <vector>

#include "base/include/chronotab_link.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "dictionary/cash.h"
#include "dictionary/ledger.h"
#include "keys/cash.h"
#include "keys/cust_vend.h"
#include "menus/transactions/chronotab/allocation_dialogs.h"
#include "messages/chronotab.h"
#include "platform/framework/message_box.h"

namespace {

constexpr std::string_view kPayablesJournal = "AP";
constexpr int kLinkChitFile = 1;
constexpr int kErrorLength = 255;

// The tables and template fields of Chronotab's database.
enum ChronotabTable : int16_t { kUsers = 21, kClients = 22, kActivities = 25, kFundAccounts = 47 };
constexpr int16_t kClientIdField = 100;
constexpr int16_t kNicknameField = 101;
constexpr int16_t kAccountNameField = 102;
constexpr int16_t kFullNameField = 103;
constexpr int16_t kNameIndex = 4;
constexpr int16_t kClientIndex = 2;
constexpr int16_t kSearchList = 1001;
constexpr int16_t kCodeWidth = 30;
constexpr int16_t kFullNameWidth = 60;
constexpr int16_t kClientIdWidth = 4;
constexpr int kEmptyTemplateBuffer = 256;

// A row of a Chronotab list as the list shows it.
struct ChronotabRow {
  Text<31> code;
  Text<61> name;
};
static_assert(sizeof(ChronotabRow) == 92);

void ShowLookupError() {
  std::array<char, kErrorLength + 1> text{};
  LinkDB_ErrMsg(text.data(), kErrorLength);
  ZqFxMessageBox(text.data(), BoxIcon::kWarning, "LOOKUP ERROR");
}

// The records of a table of Chronotab's database, read through its library. Positions count from 1
// to the number of records, so that every record can be reached both ways.
class ChronotabRows final : public LookUpRows {
 public:
  struct Shape {
    ChronotabTable table;
    std::vector<std::pair<int16_t, int16_t>> fields;  // number and width
    std::optional<int32_t> client;                    // the range of a fund-account list
  };

  explicit ChronotabRows(Shape shape) : shape_(std::move(shape)) {}
  ~ChronotabRows() override { Close(); }

  bool Open() {
    database_ = LinkQltSlipsGetCurrentDatabase();
    if (!database_) return false;
    table_ = LinkDB_GetTable(database_, shape_.table);
    layout_ = LinkDB_NewTemplate(database_, shape_.table);
    for (const auto& [field, width] : shape_.fields) {
      LinkDB_AddFieldTemplate(layout_, shape_.table, field, width);
    }
    if (shape_.client) {
      LinkDB_SetIndex(table_, kClientIndex);
      int32_t client = *shape_.client;
      void* from = LinkDB_NewKeyLookupList(kClientIdField, &client, kClientIdWidth);
      void* to = LinkDB_NewKeyLookupList(kClientIdField, &client, kClientIdWidth);
      LinkDB_SetRange(table_, from, to);
      LinkDB_DisposeKeyLookupList(from);
      LinkDB_DisposeKeyLookupList(to);
    } else {
      LinkDB_CTNameIndexAndRange(table_, kNameIndex, 1);
    }
    count_ = LinkDB_GetNumRecords(table_);
    LinkDB_AttachTemplate(table_, layout_);
    return true;
  }

  Outcome Read(Operation operation) override {
    switch (operation) {
      case Operation::kGetFirst:
        if (count_ == 0) return Missing();
        LinkDB_First(table_, 1);
        position_ = 1;
        break;
      case Operation::kGetLast:
        if (count_ == 0) return Missing();
        LinkDB_Last(table_, 1);
        position_ = count_;
        break;
      case Operation::kGetNext:
        if (position_ >= count_) return Missing();
        LinkDB_Next(table_, 1);
        ++position_;
        break;
      case Operation::kGetPrevious:
        if (position_ <= 1) return Missing();
        LinkDB_Previous(table_, 1);
        --position_;
        break;
      default: return Missing();
    }
    ReadCurrent();
    return {};
  }

  Outcome Search(std::string_view text) override {
    if (position_ == 0) return Missing();
    LinkDB_SetIndex(table_, kNameIndex);
    Text<31> typed(text);
    void* list = LinkDB_NewKeyLookupList(kSearchList, nullptr, 1);
    LinkDB_AddToKeyLookupList(list, kNicknameField, typed.bytes, kCodeWidth);
    const int found = LinkDB_GotoKey(table_, list, 1);
    LinkDB_DisposeKeyLookupList(list);
    if (found < 1) {
      LinkDB_SetPosition(table_, position_ - 1, 1);
      return Missing();
    }
    position_ = LinkDB_GetPosition(table_) + 1;
    ReadCurrent();
    return {};
  }

  Position position() const override { return Position(position_); }
  Outcome ReturnTo(Position position) override {
    const int wanted = static_cast<int>(position);
    if (wanted < 1 || wanted > count_) return Missing();
    LinkDB_SetPosition(table_, wanted - 1, 1);
    position_ = wanted;
    ReadCurrent();
    return {};
  }
  ConstBytes record() const override { return BytesOf(row_); }

  void Close() {
    if (layout_) LinkDB_DisposeTemplate(layout_);
    if (table_) LinkDB_ReleaseTable(table_);
    layout_ = table_ = nullptr;
  }
  // Once a record has been added.
  bool Reopen() {
    Close();
    return Open();
  }

 private:
  static Outcome Missing() { return FileError{.status = Status::kEndOfFile}; }

  void ReadCurrent() {
    const int size = LinkDB_GetTemplateBufferSize(layout_);
    std::vector<char> buffer(size == 0 ? kEmptyTemplateBuffer : size + 1, '\0');
    LinkDB_ReadWTmplt(layout_, buffer.data());
    const std::string_view read(buffer.data(), buffer.size() - 1);
    row_ = {};
    row_.code = read.substr(0, kCodeWidth);
    if (read.size() > kCodeWidth) row_.name = read.substr(kCodeWidth, kFullNameWidth);
  }

  Shape shape_;
  void* database_ = nullptr;
  void* table_ = nullptr;
  void* layout_ = nullptr;
  int count_ = 0;
  int position_ = 0;
  ChronotabRow row_;
};

struct ChronotabList {
  std::string_view title;
  ChronotabTable table;
  std::optional<ChronotabIdKind> adds;
};

std::optional<std::string> RunChronotabList(const ChronotabList& list,
                                            std::optional<int32_t> client) {
  ChronotabRows::Shape shape{.table = list.table, .client = client};
  if (client) {
    shape.fields = {{kAccountNameField, kCodeWidth}};
  } else {
    shape.fields = {{kNicknameField, kCodeWidth}, {kFullNameField, kFullNameWidth}};
  }
  ChronotabRows rows(shape);
  if (!rows.Open()) {
    ShowLookupError();
    return std::nullopt;
  }
  TagLookUp lookup(rows);
  lookup.title = list.title;
  if (client) {
    lookup.columns = {{.title = "Account Name", .format = "%-30s", .offset = 0}};
  } else {
    lookup.columns = {
        {.title = "Code", .format = "%-30s", .offset = 0},
        {.title = "Full Name", .format = "%-60s", .offset = offsetof(ChronotabRow, name)}};
  }
  KeyBarSetup(lookup.keys, list.adds ? unsigned{kKeyAdd} : 0u);
  if (list.adds) {
    lookup.keys.Bind(Key::kF8, [&] {
      const auto added = CTAllocEditId(*list.adds);
      if (!added || !rows.Reopen()) return Hook::kRefuse;
      lookup.start = *added;
      return Hook::kStartOver;
    });
  }
  if (!LookupShow(lookup)) return std::nullopt;
  return RecordIn<ChronotabRow>(rows.record()).code.str();
}

bool ChooseInto(const ChronotabList& list, Text<31>& chosen,
                std::optional<int32_t> client = std::nullopt) {
  const auto code = RunChronotabList(list, client);
  if (!code) return false;
  chosen = *code;
  return true;
}

}  // namespace

std::optional<TagLinkChit> CTLookupTransactions(std::string_view start, bool keepPosition) {
  RawFile file;
  file.Attach(FileHandle(LinkQSDbGetHandle(kLinkChitFile)));
  struct Lent {
    RawFile& file;
    ~Lent() { file.Detach(); }
  } lent{file};
  if (!file.isOpen()) return std::nullopt;

  LookState state(file, KeyNumber(0));
  if (!keepPosition) state.ForgetRecord();
  TagLookUpFile rows(file, sizeof(TagLinkChit));
  TagLookUp lookup(rows);
  lookup.title = "LookUp Transactions";
  lookup.columns = {{.title = "Journal Code",
                     .format = "%-6s",
                     .offset = 0,
                     .table = "Crnph",
                     .name = "JrnlCode"},
                    {.title = "Transaction",
                     .format = "%-5s",
                     .offset = offsetof(TagLinkChit, number),
                     .table = "Crnph",
                     .name = "Transact"}};
  lookup.start = start;
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  if (keepPosition) state.KeepCurrentRecord();
  return RecordIn<TagLinkChit>(rows.record());
}

bool CTLookupClients(TagChitDetail& line) {
  return ChooseInto({"LookUp Clients", kClients, ChronotabIdKind::kClient}, line.client);
}

bool CTLookupUsers(TagChitDetail& line) {
  return ChooseInto({"LookUp Users", kUsers, ChronotabIdKind::kUser}, line.user);
}

bool CTLookupActivities(TagChitDetail& line) {
  return ChooseInto({"LookUp Activities", kActivities, ChronotabIdKind::kActivity}, line.account);
}

bool CTLookupFundAccounts(int32_t client, TagChitDetail& line) {
  return ChooseInto({"LookUp Fund Accounts", kFundAccounts}, line.account, client);
}

namespace {

template <class Line>
std::optional<Line> LookupDetails(RecordFile<Line>& file, KeyNumber key, const KeyValue& leading,
                                  const DictTable& table, DictFields fields) {
  const auto columns = DictReadColumns(table, fields);
  if (!columns) return std::nullopt;
  LookState state(file, key);
  FileRows rows(file);
  rows.LimitTo(leading);
  TagLookUp lookup(rows);
  lookup.title = "LookUp Transaction Details";
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}

}  // namespace

std::optional<TagARAPTranLine> CTLookupPayablesDetails(RecordFile<TagARAPTranLine>& file,
                                                       std::string_view number) {
  using namespace GLTranLineField;
  return LookupDetails(file, ARAPTranLineKey::kLine, {kPayablesJournal, number},
                       FileNo::kPayablesTranLines, {kAccount, kDescription, kAmount, kSide});
}

std::optional<TagCashTranLine> CTLookupCashDetails(RecordFile<TagCashTranLine>& file,
                                                   std::string_view number) {
  using namespace CashTranLineField;
  return LookupDetails(file, CashTranLineKey::kNumber, {number}, FileNo::kCashTranLines,
                       {kDescription, kAmount, kInvoice});
}
