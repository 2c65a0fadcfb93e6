#include "base/business/cash/cash_link.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

#include "base/include/chronotab_link.h"
#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "messages/cash.h"
#include "platform/values/strings.h"

namespace {

constexpr int kErrorLength = 1024;
constexpr int kErrorHelp = 1040;
constexpr int kBothDatabases = 2;
constexpr int kLinkOnly = 1;
constexpr int16_t kGetEqual = 5;
constexpr int16_t kGetFirst = 12;
constexpr int16_t kGetNext = 6;
constexpr int16_t kDeleted = 4;
constexpr int kEndOfDetails = 9;
constexpr size_t kDetailKindOffset = 15;
constexpr char kExpense = 'E';

}  // namespace

void CashPostLinkError() {
  // One more than the library is offered, so that the text ends even if the library fills it all.
  std::array<char, kErrorLength + 1> text{};
  LinkQltSlipsGetErrorMsg(text.data(), kErrorLength);
  const std::string_view message = TrimView(std::string_view(text.data()));
  if (message.empty()) return;
  const std::string shown = fmt::format(" Chronotab Database Error : {}", message);
  std::fputs((shown + "\n").c_str(), stderr);
  MsgBoxLines({SplitLines(shown).front()}, kErrorHelp, BoxIcon::kWarning);
}

bool CashPostLink::Init() {
  LinkQltSlipsReset();
  return LinkQltSlipsInit() != 0;
}

bool CashPostLink::Connect() {
  if (LinkQltSlipsActive() == 0) return true;
  const std::string data = FilesGetDataFolder();
  const std::string base = FilesGetBaseFolder();
  if (LinkQSDbConnect(kBothDatabases, data.c_str(), base.c_str(), 1) != 0) {
    CashPostLinkError();
    LinkQltSlipsRelease();
    return false;
  }
  if (LinkQSDbReadActiveCID() != 0) {
    LetGo(kBothDatabases);
    return true;
  }
  if (LinkCTDbOpen(LinkQSDbGetCIDPath(), nullptr) == 0 || LinkCTDbPostInit() != 0) {
    CashPostLinkError();
    LetGo(kBothDatabases);
    return false;
  }
  if (!LinkTestPostRights()) {
    MsgBoxLines({ZqFxResString(Res::kNoChronotabRight)}, kNoHelp, BoxIcon::kInformation);
    LetGo(kLinkOnly);
    return false;
  }
  connected_ = true;
  return true;
}

void CashPostLink::LetGo(int disconnectMode) {
  LinkQSDbDisconnect(disconnectMode, 0);
  LinkQltSlipsRelease();
}

CashPostLink::~CashPostLink() {
  if (!connected_) return;
  LinkQSDbDisconnect(kBothDatabases, screenRan_ ? 1 : 0);
  LinkCTDbPostClose();
  LinkQltSlipsRelease();
}

void CashPostLinkPush(const CashPostLink& link, const TagCashTranHdr& header) {
  if (!link.connected() || LinkQSDbIsEmptyCID() != 0) return;
  void* slip = LinkQSDbGetSlipHeader();
  void* detail = LinkQSDbGetSlipDetail();
  if (LinkQSDbReadSlip(kBothDatabases, kGetEqual, &header, nullptr) != 0) return;
  int status = LinkQSDbReadSlipDetail(kGetFirst, slip, detail);
  for (; status == 0; status = LinkQSDbReadSlipDetail(kGetNext, slip, detail)) {
    const char kind = static_cast<const char*>(detail)[kDetailKindOffset];
    const int created =
        kind == kExpense ? LinkCTDbCreateSlip(detail) : LinkCTDbCreateWithdrawal(detail);
    if (created != 0) return CashPostLinkError();
  }
  if (status != kEndOfDetails) return;
  LinkQSDbDeleteSlipDetail(slip);
  LinkQSDbModifySlip(kBothDatabases, kDeleted, nullptr);
}
