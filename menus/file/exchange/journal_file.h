// The two kinds of file from which a general-ledger transaction is imported: a comma file, and the
// Chronotab transfer file with its fixed records. Nothing here shows anything or reads the books.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/records/gl_transaction.h"
#include "platform/values/message_id.h"

// Where reading stands: the header is record 0, and fields count from 1.
struct ImportPlace {
  int record = 0;
  int field = 0;
};

class JournalFile {
 public:
  // Far more than the most lines that a transaction can have.
  static constexpr size_t kLargestFile = 32 << 20;
  static constexpr std::string_view kClearedCount = "     0";
  static constexpr std::string_view kTransferReference = "Chronotab";
  // Below this, a double holds every cent exactly: an amount, or an entry's total, must be less.
  static constexpr double kLargestAmount = 1e13;

  explicit JournalFile(std::string bytes) : bytes_(std::move(bytes)) {}

  // Both give nothing after a fault, and the second also after the last line. The header's date
  // and a line's side are as the file has them, valid or not.
  std::optional<TagGLTranHdr> GLImportReadHeader();
  std::optional<TagGLTranLine> GLImportReadLine();

  std::optional<MessageId> fault() const { return fault_; }
  ImportPlace place() const { return place_; }

  // Known once the header is read. A transfer file says how many lines it has.
  bool isTransfer() const { return transferLines_.has_value(); }
  bool isUsedUp() const { return transferLines_ == 0; }
  // Where kClearedCount goes, so that a transfer file is not imported twice.
  size_t countOffset() const { return countOffset_; }

 private:
  std::string_view SkipToText();
  bool TakeCommaLine();
  std::string_view TakeField(std::string_view separators = ",");
  bool HoldsUnheldCharacter(std::string_view field) const;
  std::string_view TakeCode(size_t length, std::string_view separators = ",");
  double TakeAmount();
  Date TakeDate();
  std::string_view TakeTransferRecord();
  std::string_view TransferField(std::string_view text);
  double TransferAmount(std::string_view text);

  TagGLTranHdr CommaHeader();
  TagGLTranLine CommaLine();
  TagGLTranHdr TransferHeader();
  TagGLTranLine TransferLine();

  std::string bytes_;
  std::vector<size_t> unheld_;  // where a comma file's text has a '?' for a character it lacks
  std::string field_;           // the field last taken, when quotes had to be undone
  size_t position_ = 0;
  std::string_view fields_;  // what is left of the comma line
  bool lineEnded_ = false;   // at the field last taken, which nothing follows
  std::optional<int> transferLines_;
  size_t countOffset_ = 0;
  ImportPlace place_;
  std::optional<MessageId> fault_;
};
