#include "platform/settings_store/settings_store.h"

#include <QFile>
#include <QSettings>

#include "platform/values/code_page.h"

namespace {

std::string storePath;

QSettings OpenStore() { return {QFile::decodeName(storePath.c_str()), QSettings::IniFormat}; }

QString EntryName(std::string_view section, std::string_view key) {
  return QString::fromStdString(ToUtf8(ToLower(section) + '/' + ToLower(key)));
}

QVariant Read(std::string_view section, std::string_view key) {
  return storePath.empty() ? QVariant() : OpenStore().value(EntryName(section, key));
}

bool Write(std::string_view section, std::string_view key, const QVariant& value) {
  if (storePath.empty()) return false;
  QSettings store = OpenStore();
  store.setValue(EntryName(section, key), value);
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace

void ZqWRegInit(std::string_view path) { storePath = path; }

int ZqWRegGetInt(std::string_view section, std::string_view key, int fallback) {
  bool isNumber = false;
  const int value = Read(section, key).toInt(&isNumber);
  return isNumber ? value : fallback;
}

std::string ZqWRegGetString(std::string_view section, std::string_view key,
                            std::string_view fallback) {
  const QVariant value = Read(section, key);
  return value.isValid() ? FromUtf8Lossy(value.toString().toStdString()) : std::string(fallback);
}

bool ZqWRegSetInt(std::string_view section, std::string_view key, int value) {
  return Write(section, key, value);
}

bool ZqWRegSetString(std::string_view section, std::string_view key, std::string_view value) {
  return Write(section, key, QString::fromStdString(ToUtf8(value)));
}
