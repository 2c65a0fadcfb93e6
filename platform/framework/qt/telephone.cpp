#include "platform/framework/telephone.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/framework/events.h"

namespace {

std::function<bool(std::string_view)>& Telephone() {
  static std::function<bool(std::string_view)> telephone;
  return telephone;
}

}  // namespace

bool RequestTelephoneCall(std::string_view number) {
  if (!ZqFxCommit()) return false;
  if (Telephone()) return Telephone()(number);
  const QByteArray digits(number.data(), static_cast<qsizetype>(number.size()));
  return QDesktopServices::openUrl(QUrl::fromEncoded("tel:" + digits.toPercentEncoding("+*")));
}

void SetTelephone(std::function<bool(std::string_view)> telephone) {
  Telephone() = std::move(telephone);
}
