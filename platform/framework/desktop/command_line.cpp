#include <fmt/core.h>

#include <QCommandLineParser>
#include <QDate>
#include <filesystem>
#include <iostream>

#include "platform/framework/application.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"

namespace {

constexpr char kProgramName[] = "zqa12";
constexpr size_t kMaxNameLength = 14;  // of a user id, a password and a station id

struct Option {
  const char* name;
  const char* value;  // null for a switch
  const char* meaning;
};
constexpr Option kOptions[] = {
    {"user", "ID", "log in as this user"},
    {"password", "TEXT", "with this password; - reads it from standard input"},
    {"station", "ID", "the name of this workstation"},
    {"date", "YYYY-MM-DD", "the program date, in place of today"},
    {"command", "ID", "run this menu command first"},
    {"arguments", "TEXT", "the command's arguments, as pairs name='value'"},
    {"embedded", nullptr, "run only that command and leave; needs no display"},
    {"help", nullptr, "show this text"},
    {"version", nullptr, "show the version"},
};

std::string Usage() {
  std::string text = fmt::format(
      "Usage: {} [FOLDER] [OPTION]...\n"
      "Opens the company in FOLDER, or else the default company.\n",
      kProgramName);
  for (const Option& option : kOptions) {
    const auto words = fmt::format("--{} {}", option.name, option.value ? option.value : "");
    text += fmt::format("\n  {:<20}{}", words, option.meaning);
  }
  return text;
}

// The words pass through Qt as Latin-1, which keeps every byte of a path as it is.
std::string BytesOf(const QString& word) { return word.toLatin1().toStdString(); }

std::string ReadPassword() {
  std::string password;
  std::getline(std::cin, password);
  if (password.ends_with('\r')) password.pop_back();
  return password;
}

std::string AbsoluteFolder(const std::string& folder) {
  std::error_code ignored;
  std::string path = std::filesystem::absolute(folder, ignored).lexically_normal();
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path.empty() ? folder : path;
}

// Each step gives what is wrong, or nothing.
class Reader {
 public:
  explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

  std::string Read(CommandLine& line) {
    for (auto step :
         {&Reader::ReadFolder, &Reader::ReadDate, &Reader::ReadCommand, &Reader::ReadNames}) {
      if (std::string fault = (this->*step)(line); !fault.empty()) return fault;
    }
    return {};
  }

 private:
  std::string ReadFolder(CommandLine& line) {
    const QStringList folders = parser_.positionalArguments();
    if (folders.size() > 1) return "Only one company folder can be given.";
    if (!folders.empty() && !folders[0].isEmpty())
      line.folder = AbsoluteFolder(BytesOf(folders[0]));
    return {};
  }

  std::string ReadDate(CommandLine& line) {
    if (!parser_.isSet("date")) return {};
    const QDate date = QDate::fromString(parser_.value("date"), "yyyy-MM-dd");
    line.date = Date(date.year(), date.month(), date.day());
    return ZqFxDateIsValid(line.date) ? "" : "--date takes a real day, written YYYY-MM-DD.";
  }

  std::string ReadCommand(CommandLine& line) {
    line.embedded = parser_.isSet("embedded");
    if (!parser_.isSet("command")) {
      if (line.embedded) return "--embedded needs --command.";
      return parser_.isSet("arguments") ? "--arguments needs --command." : "";
    }
    line.command = parser_.value("command").toInt();
    // Arguments hold paths as well as codes, so they stay in the host's bytes.
    line.arguments = BytesOf(parser_.value("arguments"));
    // Some commands that no menu offers have numbers below zero.
    return line.command != 0 ? "" : "--command takes the number of a menu command.";
  }

  std::string ReadNames(CommandLine& line) {
    line.userId = DecodeText(BytesOf(parser_.value("user")));
    line.stationId = DecodeText(BytesOf(parser_.value("station")));
    if (line.userId.size() > kMaxNameLength || line.stationId.size() > kMaxNameLength) {
      return fmt::format("A user or station id has at most {} characters.", kMaxNameLength);
    }
    const std::string password = BytesOf(parser_.value("password"));
    line.password = DecodeText(password == "-" ? ReadPassword() : password);
    return {};
  }

  const QCommandLineParser& parser_;
};

ParsedCommandLine BadOption(std::string_view fault) {
  return {ParsedCommandLine::Verdict::kBadOption,
          fmt::format("{}: {} See --help.", kProgramName, fault)};
}

}  // namespace

ParsedCommandLine ZqFxAppParseCommandLine(std::span<const std::string> words) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const Option& option : kOptions) parser.addOption({option.name, {}, option.value});

  QStringList arguments{kProgramName};
  for (const std::string& word : words) arguments << QString::fromLatin1(word.c_str());
  if (!parser.parse(arguments)) return BadOption(BytesOf(parser.errorText()));
  if (parser.isSet("help")) return {ParsedCommandLine::Verdict::kAnswered, Usage()};
  if (parser.isSet("version")) return {ParsedCommandLine::Verdict::kAnswered, ZqFxAppVersionText()};

  ParsedCommandLine parsed;
  const std::string fault = Reader(parser).Read(parsed.line);
  return fault.empty() ? parsed : BadOption(fault);
}
