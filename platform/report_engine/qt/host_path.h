#pragma once

#include <QFile>
#include <string_view>

inline QString HostPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), std::ssize(path)));
}
