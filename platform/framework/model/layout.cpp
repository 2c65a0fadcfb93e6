#include "platform/framework/model/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

using Kind = LayoutNode::Kind;

template <class Value>
struct Named {
  std::string_view word;
  Value value;
};

constexpr Named<ControlKind> kControlWords[] = {
    {"field", ControlKind::kEdit},    {"display", ControlKind::kDisplay},
    {"note", ControlKind::kNote},     {"password", ControlKind::kPassword},
    {"email", ControlKind::kEmail},   {"folder", ControlKind::kFolder},
    {"file", ControlKind::kFile},     {"choice", ControlKind::kChoice},
    {"radio", ControlKind::kRadio},   {"check", ControlKind::kCheck},
    {"button", ControlKind::kButton}, {"list", ControlKind::kList},
};
constexpr Named<Kind> kNodeWords[] = {
    {"text", Kind::kText},     {"heading", Kind::kHeading}, {"rule", Kind::kRule},
    {"group", Kind::kGroup},   {"row", Kind::kRow},         {"columns", Kind::kColumns},
    {"column", Kind::kColumn}, {"footer", Kind::kColumn},   {"place", Kind::kPlace},
    {"tabs", Kind::kTabs},     {"page", Kind::kPage},       {"table", Kind::kTable},
    {"lines", Kind::kLines},
};

template <class Value, size_t N>
std::optional<Value> ValueOf(const Named<Value> (&table)[N], std::string_view word) {
  for (const auto& entry : table) {
    if (entry.word == word) return entry.value;
  }
  return std::nullopt;
}

struct Token {
  std::string text;
  bool quoted = false;
};

struct Line {
  size_t indent = 0;
  std::vector<Token> tokens;
  std::string source;
};

std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  while (rest.starts_with('"')) {
    const size_t end = std::min(rest.find('"', 1), rest.size());
    text += rest.substr(1, end - 1);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (rest.starts_with('"')) text += '"';
  }
  return text;
}

std::vector<Token> Tokenize(std::string_view rest) {
  std::vector<Token> tokens;
  while (!(rest = TrimView(rest)).empty() && !rest.starts_with('#')) {
    if (rest.starts_with('"')) {
      tokens.push_back({TakeQuoted(rest), true});
    } else {
      tokens.push_back({std::string(rest.substr(0, rest.find(' ')))});
      rest.remove_prefix(tokens.back().text.size());
    }
  }
  return tokens;
}

class Parser {
 public:
  Layout Parse(std::string_view text) {
    ReadLines(text, 0);
    if (!lines_.empty() && lines_.front().tokens.front().text == "window") ReadWindowLine();
    ReadChildren(layout_.root, 0, {});
    return std::move(layout_);
  }

 private:
  // Where a node lies.
  struct Context {
    Section section = Section::kHeader;
    int page = -1;
    int column = -1;
  };

  void Fail(const Line& line, std::string_view problem) {
    if (layout_.error.empty()) layout_.error = fmt::format("{}: {}", problem, line.source);
  }

  void ReadLines(std::string_view text, size_t indent) {
    for (const auto& source : SplitLines(FromUtf8Lossy(text))) {
      Line line{indent + source.find_first_not_of(' '), Tokenize(source), source};
      if (line.tokens.empty()) continue;
      if (line.tokens.front().text != "include") {
        lines_.push_back(std::move(line));
        continue;
      }
      const auto included = ZqFxScrnLibInstance().layout(line.tokens.back().text);
      if (included.empty()) Fail(line, "no such layout");
      ReadLines(included, line.indent);
    }
  }

  void ReadWindowLine() {
    const auto& tokens = lines_[next_++].tokens;
    if (tokens.size() > 1) layout_.title = tokens[1].text;
    if (tokens.size() > 3) layout_.helpId = LeadingInteger(tokens[3].text);
  }

  void ReadChildren(LayoutNode& parent, size_t indent, Context context) {
    while (next_ < lines_.size() && lines_[next_].indent >= indent) {
      if (parent.kind == Kind::kLines) context.column = layout_.columnCount++;
      parent.children.push_back(ReadNode(context));
    }
  }

  LayoutNode ReadNode(Context context) {
    const Line& line = lines_[next_++];
    const std::string& word = line.tokens.front().text;
    if (const auto kind = ValueOf(kControlWords, word)) return ReadField(line, *kind, context);

    const auto kind = ValueOf(kNodeWords, word);
    if (!kind) Fail(line, "unknown word");
    LayoutNode node{.kind = kind.value_or(Kind::kColumn)};
    for (const auto& token : line.tokens) {
      if (token.quoted) node.texts.push_back(token.text);
    }
    if (word == "footer") context.section = Section::kFooter;
    if (node.kind == Kind::kPage) context.page = layout_.pageCount++;
    if (node.kind == Kind::kLines) {
      context.section = Section::kDetail;
      node.rows = layout_.rowCount = std::max(1, LeadingInteger(line.tokens.back().text));
    }
    ReadChildren(node, line.indent + 1, context);
    return node;
  }

  LayoutNode ReadField(const Line& line, ControlKind kind, const Context& context) {
    const auto& tokens = line.tokens;
    Control control{.kind = kind, .section = context.section};
    control.page = context.page;
    control.column = context.column;
    control.number = tokens.size() > 1 ? LeadingInteger(tokens[1].text) : 0;
    if (control.number <= 0 || IsTaken(control)) Fail(line, "a field needs a number of its own");

    size_t next = 2;
    const auto hasText = [&] { return next < tokens.size() && tokens[next].quoted; };
    if (hasText()) control.label = tokens[next++].text;
    if (!control.isChoice() && hasText()) FieldSetPicture(control, tokens[next++].text);
    while (hasText()) control.items.push_back(tokens[next++].text);
    if (kind == ControlKind::kCheck && control.items.empty()) control.items = {"Yes", "No"};
    while (next < tokens.size()) ReadAttribute(line, next, control);
    ZqFxFieldSetChoice(control, control.choice);

    layout_.controls.push_back(std::move(control));
    return {.kind = Kind::kField, .control = static_cast<int>(layout_.controls.size()) - 1};
  }

  void ReadAttribute(const Line& line, size_t& next, Control& control) {
    const std::string& word = line.tokens[next++].text;
    const auto value = [&] { return next < line.tokens.size() ? line.tokens[next++].text : ""; };
    // clang-format off
    if (word == "hidden") control.hidden = control.startsHidden = true;
    else if (word == "protected") control.locked = control.startsLocked = true;
    else if (word == "strong") control.strong = true;
    else if (word == "stacked") control.stacked = true;
    else if (word == "first") control.placeholder = "FIRST";
    else if (word == "last") control.placeholder = "LAST ";
    else if (word == "help") control.helpId = LeadingInteger(value());
    else if (word == "default") control.choice = LeadingInteger(value());
    else if (word == "width") control.width = LeadingInteger(value());
    else if (word == "name") control.name = value();
    else if (word == "id") value();  // the name of the field's constant in the code
    else Fail(line, "unknown attribute");
    // clang-format on
  }

  bool IsTaken(const Control& control) const {
    return std::any_of(layout_.controls.begin(), layout_.controls.end(), [&](const Control& other) {
      return other.section == control.section && other.number == control.number;
    });
  }

  std::vector<Line> lines_;
  size_t next_ = 0;
  Layout layout_;
};

}  // namespace

Layout ParseLayout(std::string_view text) { return Parser().Parse(text); }
