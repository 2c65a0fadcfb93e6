// Takes the place of Chronotab's database library, over the company that the link has open.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/fake_link/chronotab_data.h"

namespace {

constexpr int16_t kCodeField = 101;
constexpr int16_t kAccountField = 102;
constexpr int16_t kNameField = 103;
constexpr int16_t kClientField = 100;

struct Template {
  std::vector<std::pair<int16_t, int16_t>> fields;  // number and width
  struct Table* table = nullptr;
};

struct Table {
  FakeDatabase* database = nullptr;
  int16_t number = 0;
  std::vector<const FakeRow*> rows;  // in the order of the index, within the range
  size_t position = 0;
  Template* layout = nullptr;
};

struct KeyList {
  std::vector<std::pair<int16_t, std::string>> values;
};

std::string Upper(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
  return text;
}

void Order(Table& table, const int32_t* client) {
  table.rows.clear();
  for (const FakeRow& row : table.database->tables[table.number]) {
    if (!client || row.client == *client) table.rows.push_back(&row);
  }
  std::ranges::sort(table.rows, {}, [](const FakeRow* row) { return Upper(row->code); });
  table.position = 0;
}

std::string ValueOf(const KeyList* list, int16_t field) {
  for (const auto& [number, value] : list->values) {
    if (number == field) return value;
  }
  return {};
}

}  // namespace

extern "C" {

void* DB_GetTable(void* database, int16_t number) {
  if (!database) return nullptr;
  auto* table = new Table{.database = static_cast<FakeDatabase*>(database), .number = number};
  Order(*table, nullptr);
  return table;
}
int DB_ReleaseTable(void* table) {
  delete static_cast<Table*>(table);
  return 1;
}
int DB_CTNameIndexAndRange(void* table, int16_t, int8_t) {
  Order(*static_cast<Table*>(table), nullptr);
  return 1;
}
int DB_SetIndex(void* table, int16_t) {
  Order(*static_cast<Table*>(table), nullptr);
  return 1;
}

void* DB_NewKeyLookupList(int16_t field, const void* value, int16_t width) {
  auto* list = new KeyList;
  if (value) list->values.emplace_back(field, std::string(static_cast<const char*>(value), width));
  return list;
}
int DB_AddToKeyLookupList(void* list, int16_t field, const void* value, int16_t width) {
  std::string text(static_cast<const char*>(value), static_cast<size_t>(width));
  if (field != kClientField) text = text.substr(0, text.find('\0'));
  static_cast<KeyList*>(list)->values.emplace_back(field, std::move(text));
  return 1;
}
int DB_DisposeKeyLookupList(void* list) {
  delete static_cast<KeyList*>(list);
  return 1;
}
int DB_SetRange(void* table, void* from, void*) {
  const std::string client = ValueOf(static_cast<KeyList*>(from), kClientField);
  int32_t id = 0;
  std::memcpy(&id, client.data(), std::min(client.size(), sizeof id));
  Order(*static_cast<Table*>(table), &id);
  return 1;
}
int DB_GetNumRecords(void* table) {
  return table ? static_cast<int>(static_cast<Table*>(table)->rows.size()) : 0;
}

void* DB_NewTemplate(void*, int16_t) { return new Template; }
int DB_AddFieldTemplate(void* layout, int16_t, int16_t field, int16_t width) {
  static_cast<Template*>(layout)->fields.emplace_back(field, width);
  return 1;
}
int DB_AttachTemplate(void* table, void* layout) {
  static_cast<Table*>(table)->layout = static_cast<Template*>(layout);
  static_cast<Template*>(layout)->table = static_cast<Table*>(table);
  return 1;
}
int DB_GetTemplateBufferSize(void* layout) {
  int size = 0;
  for (const auto& field : static_cast<Template*>(layout)->fields) size += field.second;
  return size;
}
int DB_DisposeTemplate(void* layout) {
  delete static_cast<Template*>(layout);
  return 1;
}

int DB_First(void* table, int) {
  static_cast<Table*>(table)->position = 0;
  return 1;
}
int DB_Last(void* table, int) {
  auto& rows = static_cast<Table*>(table)->rows;
  static_cast<Table*>(table)->position = rows.empty() ? 0 : rows.size() - 1;
  return 1;
}
int DB_Next(void* table, int) {
  ++static_cast<Table*>(table)->position;
  return 1;
}
int DB_Previous(void* table, int) {
  auto& position = static_cast<Table*>(table)->position;
  if (position > 0) --position;
  return 1;
}
int DB_GetPosition(void* table) { return static_cast<int>(static_cast<Table*>(table)->position); }
int DB_SetPosition(void* table, int position, int) {
  static_cast<Table*>(table)->position = static_cast<size_t>(std::max(position, 0));
  return 1;
}

// Goes to the first row whose code begins with the text of the code field.
int DB_GotoKey(void* table, void* list, int) {
  auto& rows = static_cast<Table*>(table)->rows;
  const std::string wanted = Upper(ValueOf(static_cast<KeyList*>(list), kCodeField));
  for (size_t index = 0; index < rows.size(); ++index) {
    if (Upper(rows[index]->code).starts_with(wanted.substr(0, wanted.find_last_not_of(' ') + 1))) {
      static_cast<Table*>(table)->position = index;
      return 1;
    }
  }
  return 0;
}

int DB_ReadWTmplt(void* layout, void* buffer) {
  const auto& fields = *static_cast<Template*>(layout);
  const Table& table = *fields.table;
  if (table.position >= table.rows.size()) return 0;
  const FakeRow& row = *table.rows[table.position];
  char* out = static_cast<char*>(buffer);
  for (const auto& [field, width] : fields.fields) {
    const std::string& text = field == kNameField ? row.name : row.code;
    const std::string value =
        field == kCodeField || field == kAccountField || field == kNameField ? text : std::string();
    std::memset(out, ' ', static_cast<size_t>(width));
    std::memcpy(out, value.data(), std::min(value.size(), static_cast<size_t>(width)));
    out += width;
  }
  *out = '\0';
  return 1;
}

int16_t DB_ErrCode(int) { return 0; }
int DB_ErrMsg(char* text, int16_t size) {
  std::snprintf(text, static_cast<size_t>(size), "No Chronotab company is open.");
  return 1;
}
int DB_CTTestSecurity(void* database, int16_t right, int16_t) {
  return database && static_cast<FakeDatabase*>(database)->rights.contains(right) ? 1 : 0;
}
}
