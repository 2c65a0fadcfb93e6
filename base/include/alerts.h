// Alerts: the alert program keeps rules in files of its own and asks the books, through a session,
// which records meet them. Each finding goes into its findings file.
//
//   AlertsSession* session = nullptr;
//   AlertsCreateSession(&session);
//   session->SetOption(findings.handle(), checkDate);
//   for (TagAlertRule& rule : rules) session->Evaluate(&rule, 0);
//   session->Clear();
//   session->Release();
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/include/records/alerts.h"
#include "platform/recmgr/file_spec.h"
#include "platform/recmgr/record_file.h"

// One file of the alert program's folder. Every operation gives the record manager's status and
// shows nothing.
class AlertTable {
 public:
  AlertTable(std::string_view fileName, FileSpec spec);
  AlertTable(const AlertTable&) = delete;
  virtual ~AlertTable();

  // The file in `folder`; one that is missing is created first when `create` says so.
  Status Open(std::string_view folder, bool create);
  Status Close();
  // For a handle opened elsewhere, which stays open when it is forgotten or replaced.
  void SetHandle(FileHandle handle) {
    ForgetHandle();
    file_.Attach(handle);
  }
  void ForgetHandle() { (void)file_.Detach(); }
  FileHandle handle() const { return file_.handle(); }

  // A scratch copy of the file, alerts.001 to alerts.010 in `folder`, opened exclusively.
  Status CreateWorkFile(std::string_view folder);
  Status DeleteWorkFile();
  const std::string& workFile() const { return workPath_; }

  Result<uint32_t> Count() { return file_.Count(); }
  const FileSpec& spec() const { return spec_; }

 protected:
  Status Get(Operation operation, int key, const KeyValue& value, Bytes record);
  Status Put(Operation operation, Bytes record);

  RawFile file_;

 private:
  std::string fileName_;
  FileSpec spec_;
  std::string workPath_;
};

class AlertHitTable : public AlertTable {
 public:
  enum Key { kId, kItem, kRuleName, kEntity, kEntityCode, kEntityProduct = 7 };
  static constexpr std::string_view kFileName = "ZQBCALRT.DB";

  AlertHitTable();

  Status InsertHit(TagAlertHit hit);
  // Over the finding of the same condition, entity and item.
  Status MergeHit(const TagAlertHit& hit);
  // A new finding, or one merged with the finding that the item already has.
  Status WriteHit(const TagAlertRule& rule, std::span<const char, kAlertItemKeyLength> item,
                  std::span<const std::byte> detail);
  Status ReadCustomerHitDetail(std::string_view code, TagAlertCustomerDetail& detail);
  Result<TagAlertHit> Find(const TagAlertHit& item);
};

class AlertHistoryTable : public AlertTable {
 public:
  AlertHistoryTable();

  Status InsertHistory(TagAlertHistory history);
  // kEndOfFile once the finding has no more.
  Status FirstHistoryOf(int32_t hitId, TagAlertHistory& history);
  Status NextHistoryOf(int32_t hitId, TagAlertHistory& history);
};

class AlertRuleTable : public AlertTable {
 public:
  AlertRuleTable();

  Status InsertRule(TagAlertRule rule);
  Result<TagAlertRule> Find(std::string_view name);
};

// A mail text as the alert program edits it.
struct TagAlertMessage {
  Text<128> name;
  Text<128> text0;
  Text<1024> text1;
  Text<1024> text2;
  Text<1024> text3;
  Text<256> text4;
  char optionA = 0;
  Reserved<512> unused;
  char optionB = 0;
  Text<1536> text5;
};

class AlertMailTable : public AlertTable {
 public:
  AlertMailTable();

  Status ReadMail(std::string_view name, TagAlertMessage& message);
  // Replaces the texts of a mail of that name, or adds one. Texts longer in all than a record holds
  // are refused with kInvalidRecordLength, and nothing is written.
  Status WriteMail(const TagAlertMessage& message);
  // Succeeds for a name that has no mail.
  Status DeleteMail(std::string_view name);

 private:
  using Buffer = std::array<std::byte, kAlertMailMaxLength>;
  // The length of the record; nothing when the texts do not fit.
  static std::optional<size_t> PackMail(const TagAlertMessage& message, Buffer& record);
  static void UnpackMail(const Buffer& record, TagAlertMessage& message);
};

// The alert program's preferences: a few bytes that only it understands.
class AlertPrefsFile {
 public:
  using Bytes = std::array<char, kAlertPrefsLength>;
  static constexpr std::string_view kFileName = "ZQBCAPRF.DB";

  explicit AlertPrefsFile(std::string_view folder) : folder_(folder) {}

  // A file that is missing or short reads as zeros. False when it cannot be opened or read.
  bool Read(Bytes& bytes) const;
  bool Write(const Bytes& bytes) const;

 private:
  std::string path() const;

  std::string folder_;
};

// What the alert program sees of a session.
class AlertsSession {
 public:
  virtual ~AlertsSession() = default;
  virtual void Release() = 0;
  // The findings go to the open findings file of `handle`; the rules are checked as at `date`.
  virtual int SetOption(int16_t handle, int32_t date) = 0;
  // Closes the company's files and lets go of the findings file, which stays open.
  virtual int Clear() = 0;
  // True when the rule was checked without a file failing.
  virtual bool Evaluate(TagAlertRule* rule, int unused) = 0;
};

// Null when there is no memory for one.
extern "C" void AlertsCreateSession(AlertsSession** session);
