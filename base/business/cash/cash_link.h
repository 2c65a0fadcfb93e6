// The time-billing link during Posting > Cash: what the posted transactions add to Chronotab.
#pragma once

#include "base/include/records/cash_transaction.h"

class CashPostLink {
 public:
  CashPostLink() = default;
  CashPostLink(const CashPostLink&) = delete;
  CashPostLink& operator=(const CashPostLink&) = delete;
  ~CashPostLink();

  // Each false when the command is to end; any reason has been shown. First the link library is
  // made ready, and after the interface accounts were checked, the link is connected.
  [[nodiscard]] bool Init();
  [[nodiscard]] bool Connect();
  // After the screen was shown.
  void ScreenRan() { screenRan_ = true; }
  bool connected() const { return connected_; }

 private:
  // Lets go of a link that was not made ready for posting.
  static void LetGo(int disconnectMode);

  bool connected_ = false;
  bool screenRan_ = false;
};

// Hands the transaction's slip on, when the link is connected.
void CashPostLinkPush(const CashPostLink& link, const TagCashTranHdr& header);
// The link's own message, when it has one.
void CashPostLinkError();
