#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/include/alerts.h"
#include "platform/recmgr/detour.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

constexpr int kWorkFileTries = 10;

std::string PathIn(std::string_view folder, std::string_view name) {
  return fmt::format("{}/{}", folder, name);
}

KeySegment Segment(int offset, int length, SegmentType type = SegmentType::kBytes) {
  return {.offset = offset, .length = length, .type = type};
}

KeySpec Unique(std::vector<KeySegment> segments, bool modifiable = false) {
  return {.segments = std::move(segments), .duplicates = false, .modifiable = modifiable};
}

KeySpec Duplicates(std::vector<KeySegment> segments, bool modifiable = false) {
  return {.segments = std::move(segments), .duplicates = true, .modifiable = modifiable};
}

KeySpec NumberedBy(int offset) {
  return Unique({Segment(offset, sizeof(int32_t), SegmentType::kAutoIncrement)});
}

KeySegment Name() {
  KeySegment name = Segment(0, sizeof(Text<128>), SegmentType::kZeroEnded);
  name.foldCase = true;
  return name;
}

KeySegment EntityByte() { return Segment(offsetof(TagAlertHit, ruleCode) + 1, 1); }

KeySpec EntityAndCode(int length) {
  return Duplicates({EntityByte(), Segment(offsetof(TagAlertHit, itemKey), length)});
}

FileSpec HitSpec() {
  const KeySpec byCode = EntityAndCode(sizeof(Text<11>));
  return {.recordLength = sizeof(TagAlertHit),
          .keys = {NumberedBy(offsetof(TagAlertHit, id)),
                   Unique({Segment(offsetof(TagAlertHit, ruleCode), 1), EntityByte(),
                           Segment(offsetof(TagAlertHit, itemKey), kAlertItemKeyLength)}),
                   Duplicates({Segment(offsetof(TagAlertHit, ruleName), sizeof(Text<128>),
                                       SegmentType::kZeroEnded)},
                              true),
                   Duplicates({EntityByte()}), byCode, byCode, byCode,
                   EntityAndCode(sizeof(Text<15>)), byCode}};
}

FileSpec HistorySpec() {
  const KeySegment hit = Segment(0, sizeof(int32_t), SegmentType::kInteger);
  return {.recordLength = sizeof(TagAlertHistory),
          .keys = {Duplicates({hit}), NumberedBy(offsetof(TagAlertHistory, id)),
                   Duplicates({hit, Segment(offsetof(TagAlertHistory, id), sizeof(int32_t),
                                            SegmentType::kInteger)})}};
}

FileSpec RuleSpec() {
  return {.recordLength = sizeof(TagAlertRule),
          .keys = {Unique({Name()}, true), NumberedBy(offsetof(TagAlertRule, id))}};
}

FileSpec MailSpec() {
  return {.recordLength = sizeof(TagAlertMail),
          .variableLength = true,
          .keys = {Duplicates({Name()}, true), NumberedBy(offsetof(TagAlertMail, id))}};
}

// Whether the new rule asks more than the one that made the finding.
bool IsStricter(const TagAlertHit& stored, const TagAlertHit& found) {
  if (*stored.ruleCode != *found.ruleCode) return false;
  const double before = LeadingNumber(stored.ruleValue);
  const double now = LeadingNumber(found.ruleValue);
  switch (*found.ruleCode) {
    case 0x10102:
    case 0x20508:
    case 0x40206:
    case 0x80208:
    case 0xD0405: return now < before;
    default: return now > before;
  }
}

}  // namespace

AlertTable::AlertTable(std::string_view fileName, FileSpec spec)
    : fileName_(fileName), spec_(std::move(spec)) {}

AlertTable::~AlertTable() {
  (void)Close();
  if (!workPath_.empty()) (void)DeleteWorkFile();
}

Status AlertTable::Open(std::string_view folder, bool create) {
  if (file_.isOpen()) return Status::kOk;
  const std::string path = PathIn(folder, fileName_);
  Status status = file_.Open(path).status();
  if (status == Status::kFileNotFound && create) {
    status = RecMgrCreate(path, spec_);
    if (status == Status::kOk) status = file_.Open(path).status();
  }
  return status;
}

Status AlertTable::Close() {
  file_.Close();
  return Status::kOk;
}

Status AlertTable::CreateWorkFile(std::string_view folder) {
  Status status = Status::kCannotCreate;
  for (int n = 1; n <= kWorkFileTries; ++n) {
    workPath_ = fmt::format("{}/alerts.{:03d}", folder, n);
    std::error_code ignored;
    std::filesystem::remove(workPath_, ignored);
    status = RecMgrCreate(workPath_, spec_, CreateMode::kWorkFile);
    if (status == Status::kOk) break;
  }
  return file_.Open(workPath_, OpenMode::kExclusive).status();
}

Status AlertTable::DeleteWorkFile() {
  if (workPath_.empty()) return Status::kOk;
  file_.Close();
  std::error_code failed;
  std::filesystem::remove(std::exchange(workPath_, {}), failed);
  return failed ? Status::kIoError : Status::kOk;
}

Status AlertTable::Get(Operation operation, int key, const KeyValue& value, Bytes record) {
  file_.UseKey(KeyNumber(key));
  return file_.Get(operation, value, record).status();
}

Status AlertTable::Put(Operation operation, Bytes record) {
  return file_.Write(operation, record).status();
}

AlertHitTable::AlertHitTable() : AlertTable(kFileName, HitSpec()) {}

Status AlertHitTable::InsertHit(TagAlertHit hit) {
  hit.id = 0;
  return Put(Operation::kInsert, BytesOf(hit));
}

Result<TagAlertHit> AlertHitTable::Find(const TagAlertHit& item) {
  Result<TagAlertHit> stored = TagAlertHit{};
  const auto code = static_cast<uint32_t>(*item.ruleCode);
  const KeyValue key(AlertCode::Condition(code), static_cast<uint8_t>(AlertCode::Entity(code)),
                     std::string_view(item.itemKey, kAlertItemKeyLength));
  file_.UseKey(KeyNumber(kItem));
  if (auto read = file_.Get(Operation::kGetEqual, key, BytesOf(*stored)); !read) {
    return read.error();
  }
  return stored;
}

Status AlertHitTable::MergeHit(const TagAlertHit& hit) {
  auto stored = Find(hit);
  if (!stored) return Status::kOk;
  if (IsStricter(*stored, hit)) {
    stored->ruleName = hit.ruleName;
    stored->ruleValue = hit.ruleValue;
  }
  if (stored->ruleName != hit.ruleName) return Status::kOk;
  std::memcpy(stored->detail, hit.detail, sizeof hit.detail);
  stored->extra = *hit.extra;
  return Put(Operation::kUpdate, BytesOf(*stored));
}

Status AlertHitTable::WriteHit(const TagAlertRule& rule,
                               std::span<const char, kAlertItemKeyLength> item,
                               std::span<const std::byte> detail) {
  TagAlertHit hit;
  hit.ruleName.SetUnpadded(rule.name.view().substr(0, sizeof(Text<128>) - 1));
  hit.ruleValue.SetUnpadded(rule.value.view().substr(0, sizeof(Text<128>) - 1));
  hit.ruleCode = *rule.code;
  std::ranges::copy(item, hit.itemKey);
  std::memcpy(hit.detail, detail.data(), std::min(detail.size(), sizeof hit.detail));
  const Status status = InsertHit(hit);
  return status == Status::kDuplicateKey ? MergeHit(hit) : status;
}

Status AlertHitTable::ReadCustomerHitDetail(std::string_view code, TagAlertCustomerDetail& detail) {
  const RecMgrDetour detour(file_, KeyNumber(kEntityCode));
  TagAlertHit hit;
  const Status status =
      file_
          .Get(Operation::kGetEqual,
               {static_cast<uint8_t>(AlertEntity::kCustomers), Text<11>(code).padded()},
               BytesOf(hit))
          .status();
  if (status == Status::kOk) std::memcpy(&detail, hit.detail, sizeof detail);
  return status;
}

AlertHistoryTable::AlertHistoryTable() : AlertTable("ZQBCAHST.DB", HistorySpec()) {}

Status AlertHistoryTable::InsertHistory(TagAlertHistory history) {
  history.id = 0;
  return Put(Operation::kInsert, BytesOf(history));
}

namespace {
constexpr int kHitAndHistory = 2;
}

Status AlertHistoryTable::FirstHistoryOf(int32_t hitId, TagAlertHistory& history) {
  const Status status =
      Get(Operation::kGetGreaterOrEqual, kHitAndHistory, {hitId, 0}, BytesOf(history));
  if (status == Status::kOk && *history.hitId != hitId) return Status::kEndOfFile;
  return status;
}

Status AlertHistoryTable::NextHistoryOf(int32_t hitId, TagAlertHistory& history) {
  const Status status = file_.Get(Operation::kGetNext, {}, BytesOf(history)).status();
  if (status == Status::kOk && *history.hitId != hitId) return Status::kEndOfFile;
  return status;
}

AlertRuleTable::AlertRuleTable() : AlertTable("ZQBCARUL.DB", RuleSpec()) {}

Status AlertRuleTable::InsertRule(TagAlertRule rule) {
  rule.id = 0;
  return Put(Operation::kInsert, BytesOf(rule));
}

Result<TagAlertRule> AlertRuleTable::Find(std::string_view name) {
  Result<TagAlertRule> rule = TagAlertRule{};
  file_.UseKey(KeyNumber(0));
  if (auto read = file_.Get(Operation::kGetEqual, {name}, BytesOf(*rule)); !read) {
    return read.error();
  }
  return rule;
}

AlertMailTable::AlertMailTable() : AlertTable("ZQBCAEML.DB", MailSpec()) {}

namespace {

// The texts of a mail, in the order in which they are packed.
std::array<std::string_view, TagAlertMail::kTextCount> TextsOf(const TagAlertMessage& message) {
  return {message.text0, message.text1, message.text2, message.text3, message.text4, message.text5};
}

template <size_t N>
void SetText(Text<N>& text, std::string_view value) {
  text.SetUnpadded(value.substr(0, N - 1));
}

}  // namespace

std::optional<size_t> AlertMailTable::PackMail(const TagAlertMessage& message, Buffer& record) {
  record.fill(std::byte{0});
  TagAlertMail fixed;
  fixed.name.SetUnpadded(message.name.view());
  fixed.optionA = message.optionA;
  fixed.optionB = message.optionB;
  const std::span variable = std::span(record).subspan(sizeof fixed);
  size_t length = 0;
  const auto texts = TextsOf(message);
  for (size_t i = 0; i < texts.size(); ++i) {
    // Each text takes its zero too.
    if (texts[i].size() >= variable.size() - length) return std::nullopt;
    fixed.textOffsets[i] = static_cast<int16_t>(length);
    std::memcpy(variable.data() + length, texts[i].data(), texts[i].size());
    length += texts[i].size() + 1;
  }
  fixed.variableLength = static_cast<int16_t>(length);
  std::memcpy(record.data(), &fixed, sizeof fixed);
  return sizeof fixed + length;
}

void AlertMailTable::UnpackMail(const Buffer& record, TagAlertMessage& message) {
  message = {};
  TagAlertMail fixed;
  std::memcpy(&fixed, record.data(), sizeof fixed);
  const char* variable = reinterpret_cast<const char*>(record.data()) + sizeof fixed;
  const size_t room = record.size() - sizeof fixed;
  const auto text = [&](int i) {
    const size_t offset = std::min<size_t>(std::max<int16_t>(*fixed.textOffsets[i], 0), room);
    return std::string_view(variable + offset, strnlen(variable + offset, room - offset));
  };
  SetText(message.name, fixed.name.view());
  message.optionA = fixed.optionA;
  message.optionB = fixed.optionB;
  SetText(message.text0, text(0));
  SetText(message.text1, text(1));
  SetText(message.text2, text(2));
  SetText(message.text3, text(3));
  SetText(message.text4, text(4));
  SetText(message.text5, text(5));
}

Status AlertMailTable::ReadMail(std::string_view name, TagAlertMessage& message) {
  Buffer record{};
  const Status status = Get(Operation::kGetEqual, 0, {name}, record);
  if (status == Status::kOk) UnpackMail(record, message);
  return status;
}

Status AlertMailTable::WriteMail(const TagAlertMessage& message) {
  Buffer old{};
  const Status read = Get(Operation::kGetEqual, 0, {message.name.view()}, old);
  if (read != Status::kOk && read != Status::kKeyNotFound) return read;
  Buffer record{};
  const auto length = PackMail(message, record);
  if (!length) return Status::kInvalidRecordLength;
  const auto packed = std::span(record).first(*length);
  if (read == Status::kKeyNotFound) return Put(Operation::kInsert, packed);
  constexpr size_t kId = offsetof(TagAlertMail, id);
  std::copy_n(old.begin() + kId, sizeof(int32_t), record.begin() + kId);
  return Put(Operation::kUpdate, packed);
}

Status AlertMailTable::DeleteMail(std::string_view name) {
  TagAlertMessage stored;
  const Status read = ReadMail(name, stored);
  if (read == Status::kKeyNotFound) return Status::kOk;
  if (read != Status::kOk) return read;
  return file_.Delete().status();
}

std::string AlertPrefsFile::path() const { return PathIn(folder_, kFileName); }

bool AlertPrefsFile::Read(Bytes& bytes) const {
  bytes.fill(0);
  std::error_code failed;
  if (!std::filesystem::exists(path(), failed)) {
    if (failed) return false;
    std::ofstream created(path(), std::ios::binary | std::ios::app);
    return true;
  }
  std::ifstream file(path(), std::ios::binary);
  if (!file) return false;
  file.read(bytes.data(), bytes.size());
  return !file.bad();
}

bool AlertPrefsFile::Write(const Bytes& bytes) const {
  std::ofstream file(path(), std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(bytes.data(), bytes.size());
  file.close();
  return !file.fail();
}
