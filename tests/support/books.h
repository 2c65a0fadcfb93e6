#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/settings.h"

// The open company's files, for a test to arrange and to examine. A failure ends the test. Each
// call has its own handle, so to a running screen a change looks like another station's.
class Books {
 public:
  template <class Record>
  void Add(FileNo file, const Record& record) {
    Require(Opened<Record>(file).Insert(record));
  }
  // By key 0.
  template <class Record>
  std::optional<Record> Find(FileNo file, const KeyValue& key) {
    const auto record = Opened<Record>(file).Find(key);
    if (record.missing()) return std::nullopt;
    Require(record);
    return *record;
  }
  template <class Record>
  Record Get(FileNo file, const KeyValue& key) {
    const auto record = Opened<Record>(file).Find(key);
    Require(record);
    return *record;
  }
  template <class Record>
  std::vector<Record> All(FileNo file) {
    auto records = Opened<Record>(file);
    std::vector<Record> all;
    auto walk = records.All();
    for (const Record& record : walk) all.push_back(record);
    Require(walk.outcome());
    return all;
  }
  template <class Record, class Edit>
  void Change(FileNo file, const KeyValue& key, Edit edit) {
    auto records = Opened<Record>(file);
    auto record = records.Find(key);
    Require(record);
    edit(*record);
    Require(records.Update(*record));
  }
  int Count(FileNo file);
  // Cuts the record of that key short on disk, so that a walk that reaches it fails.
  template <class Record>
  void Damage(FileNo file, const KeyValue& key) {
    Position position;
    {
      auto records = Opened<Record>(file);
      Require(records.Find(key));
      position = records.position();
    }
    DamageAt(file, position);
  }

  template <class Record>
  Record Settings() {
    const auto record = General().Read<Record>();
    Require(record);
    return *record;
  }
  // As if the company had never had the record.
  template <class Record>
  void RemoveSettings() {
    SettingsFile general = General();
    Require(general.Read<Record>());
    Require(general.Delete());
  }
  template <class Record, class Edit>
  void ChangeSettings(Edit edit) {
    Record record = Settings<Record>();
    edit(record);
    Require(General().Save(record));
  }

  // An account's current balance.
  double Balance(std::string_view account);

  static void Require(const Outcome& outcome);

 private:
  template <class Record>
  static DataFile<Record> Opened(FileNo file) {
    DataFile<Record> records{file};
    Require(records.Open());
    return records;
  }
  static SettingsFile General();
  static void DamageAt(FileNo file, Position position);
};
