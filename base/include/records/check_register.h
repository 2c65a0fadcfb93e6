#pragma once

#include "base/include/records/cash_transaction.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class CheckStatus : char { kOutstanding = 'O' };

// Orders the entries of a bank account by their method.
enum class CheckKindCode : char {
  kDeposit = '1',
  kOtherDeposit = '2',
  kCheck = '3',
  kOtherWithdrawal = '4',
  kVoid = '5',
};

// A posted check or deposit of a bank account.
struct TagCheckRegister {
  Text<11> bankAccount;
  Text<9> checkNumber;  // or the deposit number
  Text<15> transactionNumber;
  Text<11> payeeCode;
  Text<41> payeeName;
  Text<11> reference;
  CheckStatus status{};
  CashApplication application{};
  CashMethod method{};
  CheckKindCode kindCode{};
  Stored<Date> date;
  Stored<double> amount;
};
static_assert(sizeof(TagCheckRegister) == 114);
static_assert(offsetof(TagCheckRegister, payeeCode) == 35);
static_assert(offsetof(TagCheckRegister, status) == 98);
