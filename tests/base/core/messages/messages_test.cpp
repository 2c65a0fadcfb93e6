#include "base/include/messages.h"

#include "base/include/data_file.h"
#include "base/include/records/message_line.h"
#include "messages/file_errors.h"
#include "tests/support/installed_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

constexpr MessageId kLastPossible{INT16_MAX};

class MessagesTest : public InstalledTest {
 protected:
  void SetUp() override { ASSERT_TRUE(file.Open()); }

  void AddLastMessage(std::initializer_list<std::string_view> texts) {
    TagMessageLine record{};
    record.message = static_cast<int16_t>(kLastPossible);
    record.text = std::to_string(texts.size());
    ASSERT_TRUE(file.Insert(record));
    for (const std::string_view text : texts) {
      record.line = static_cast<int16_t>(record.line + 1);
      record.text = text;
      ASSERT_TRUE(file.Insert(record));
    }
  }

  void RemoveMessage(MessageId message) {
    auto lines = file.Matching({static_cast<int>(message)});
    for ([[maybe_unused]] const auto& line : lines) ASSERT_TRUE(file.Delete());
  }

  void ShowError(Status status, Operation operation, OpenMode mode = OpenMode::kNormal) {
    user.Start([=] { MsgFileErrorPath(status, operation, "BOOKS.DAT", mode); });
  }

  DataFile<TagMessageLine> file{FileNo::kMessages};
};

TEST_F(MessagesTest, TheLastMessageOfTheFileLoads) {
  AddLastMessage({"First", "Second"});
  EXPECT_THAT(MsgLoadLines(kLastPossible), Optional(ElementsAre("First", "Second")));
}

TEST_F(MessagesTest, AQuestionsLastLineGivesItsButtonsAndEscChoosesNone) {
  AddLastMessage({"Which way?", " Left,Right"});
  int answer = -1;
  const auto ask = [&] { answer = MsgAsk(kLastPossible, {.defaultButton = 2}); };

  user.Start(ask);
  EXPECT_THAT(user.Screen(), Not(HasSubstr("Left,Right")));
  user.Answer(kLastPossible, "Left");
  EXPECT_EQ(answer, 1);

  user.Start(ask);
  user.Cancel(kLastPossible);
  EXPECT_EQ(answer, kNoButton);
}

TEST_F(MessagesTest, AMissingQuestionIsReportedAndNeverAgreedTo) {
  bool agreed = true;
  user.Start([&] { agreed = MsgConfirm(kLastPossible); });
  user.Dismiss(Msg::kStatusKeyNotFound);
  EXPECT_FALSE(agreed);
}

TEST_F(MessagesTest, TheErrorBoxExplainsAFileInUseByHowItWasWanted) {
  using enum Operation;
  const struct {
    Status status;
    Operation operation;
    OpenMode mode;
    MessageId explanation;
  } cases[] = {
      {Status::kFileLocked, kGetEqual, OpenMode::kExclusive, Msg::kStatusFileLocked},
      {Status::kFileLocked, kOpen, OpenMode::kExclusive, Msg::kFileNeededExclusively},
      {Status::kIncompatibleMode, kOpen, OpenMode::kAccelerated, Msg::kFileNeededExclusively},
      {Status::kPermissionDenied, kOpen, OpenMode::kNormal, Msg::kFileHeldByOtherStation},
      {Status::kFileNotFound, kOpen, OpenMode::kExclusive, Msg::kStatusFileNotFound},
  };
  for (const auto& error : cases) {
    ShowError(error.status, error.operation, error.mode);
    EXPECT_THAT(user.Screen(), HasSubstr("on file BOOKS.DAT."));
    user.Dismiss(error.explanation);
  }
}

TEST_F(MessagesTest, EveryStatusHasAnExplanation) {
  for (int status = -7; status <= 100; ++status) {
    user.Start([status] { MsgLoadLines(MsgStatusMessage(static_cast<Status>(status))); });
    ASSERT_TRUE(user.Finished()) << status;
  }
}

TEST_F(MessagesTest, AnErrorWhoseExplanationIsLostIsStillShownOnce) {
  RemoveMessage(Msg::kStatusKeyNotFound);
  ShowError(Status::kKeyNotFound, Operation::kGetEqual);
  EXPECT_THAT(user.Screen(), Not(HasSubstr("A record that is needed")));
  user.Dismiss("4 on file BOOKS.DAT.");
  EXPECT_TRUE(user.Finished());
}

}  // namespace
