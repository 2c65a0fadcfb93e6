#include "tools/text/layout_source.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/core.h>

namespace {

const std::set<std::string, std::less<>> kControlWords = {"field", "display", "note",   "password",
                                                          "email", "folder",  "file",   "choice",
                                                          "radio", "check",   "button", "list"};

struct Token {
  std::string text;
  bool quoted = false;
};

// The layout parser's rules: `""` inside quotes is a quote, and `#` outside them ends the line.
std::vector<Token> Tokenize(std::string_view rest) {
  std::vector<Token> tokens;
  while (true) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty() || rest.front() == '#') return tokens;
    Token token;
    if (rest.front() != '"') {
      token.text = rest.substr(0, rest.find(' '));
      rest.remove_prefix(token.text.size());
    }
    while (!rest.empty() && rest.front() == '"') {
      token.quoted = true;
      const size_t end = std::min(rest.find('"', 1), rest.size());
      token.text += rest.substr(1, end - 1);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      if (!rest.empty() && rest.front() == '"') token.text += '"';
    }
    tokens.push_back(std::move(token));
  }
}

size_t IndentOf(const std::string& text) { return text.find_first_not_of(' '); }

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class Reader {
 public:
  explicit Reader(const std::string& folder) {
    for (const std::string& path : SourceFiles(folder, ".layout")) {
      paths_[Lowered(TopicOf(path))] = path;
    }
  }

  std::vector<LayoutNames> ReadAll() {
    std::vector<LayoutNames> all;
    std::string faults;  // of every layout, so that one build shows them all
    for (const auto& [key, path] : paths_) {
      depth_ = 0;
      try {
        LayoutNames layout{.name = TopicOf(path)};
        Read(path, 0, {}, layout);
        CheckNames(layout);
        all.push_back(std::move(layout));
      } catch (const SourceError& fault) {
        faults += faults.empty() ? fault.what() : std::string("\n") + fault.what();
      }
    }
    if (!faults.empty()) throw SourceError(faults);
    return all;
  }

 private:
  // Where a line lies: the sections that enclose it, by indentation.
  struct Open {
    size_t indent;
    LayoutSection section;
  };

  void Read(const std::string& path, size_t base, std::vector<Open> open, LayoutNames& layout) {
    for (const SourceLine& line : ToLines(path, ReadSource(path))) {
      const size_t indent = base + IndentOf(line.text);
      const auto tokens = Tokenize(line.text);
      if (tokens.empty()) continue;
      while (!open.empty() && open.back().indent >= indent) open.pop_back();
      const LayoutSection section = open.empty() ? LayoutSection::kHeader : open.back().section;
      const std::string& word = tokens.front().text;
      if (word == "lines") open.push_back({indent, LayoutSection::kDetail});
      if (word == "footer") open.push_back({indent, LayoutSection::kFooter});
      if (word == "include") Include(line, tokens, indent, open, layout);
      if (kControlWords.contains(word)) {
        LayoutFieldName field{.number = NumberOf(line, tokens), .section = section, .line = line};
        SetName(field, NameOf(line, tokens));
        if (field.index == kNextIndex) {
          field.index = static_cast<int>(
              std::ranges::count(layout.fields, field.name, &LayoutFieldName::name));
        }
        layout.fields.push_back(std::move(field));
      }
    }
  }

  void Include(const SourceLine& line, const std::vector<Token>& tokens, size_t indent,
               const std::vector<Open>& open, LayoutNames& layout) {
    const auto path = paths_.find(Lowered(tokens.back().text));
    if (tokens.size() < 2 || path == paths_.end()) line.Fail("no such layout");
    if (++depth_ > 16) line.Fail("the layout includes itself");
    Read(path->second, indent, open, layout);
    --depth_;
  }

  static int NumberOf(const SourceLine& line, const std::vector<Token>& tokens) {
    if (tokens.size() < 2 || tokens[1].quoted) line.Fail("a field needs a number");
    return line.Integer(tokens[1].text, 1);
  }

  // "Tax[1]" is the element 1 of Tax; "Tax[]" the one after those before it in the text.
  static constexpr int kNextIndex = -2;
  static void SetName(LayoutFieldName& field, const std::string& name) {
    const size_t open = name.find('[');
    field.name = name.substr(0, open);
    if (open == std::string::npos) return;
    if (!name.ends_with(']')) field.line.Fail("an array's index is written Name[0]");
    const std::string index = name.substr(open + 1, name.size() - open - 2);
    field.index = index.empty() ? kNextIndex : field.line.Integer(index, 0);
  }

  static std::string NameOf(const SourceLine& line, const std::vector<Token>& tokens) {
    std::string label, spoken;
    for (size_t at = 2; at < tokens.size(); ++at) {
      const Token& token = tokens[at];
      if (token.quoted && at == 2) label = token.text;
      if (token.quoted || at + 1 == tokens.size()) continue;
      if (token.text == "id") {
        const std::string& id = tokens[at + 1].text;
        if (!IsConstantName(id.substr(0, id.find('[')))) {
          line.Fail("an id is a capital, then letters and digits");
        }
        return id;
      }
      if (token.text == "name" && tokens[at + 1].quoted) spoken = tokens[at + 1].text;
    }
    std::string name = NameOfLabel(label);
    if (name.empty()) name = NameOfLabel(spoken);
    if (name.empty()) line.Fail("the field's label makes no name: give it an id");
    return name;
  }

  static void CheckNames(const LayoutNames& layout) {
    for (auto field = layout.fields.begin(); field != layout.fields.end(); ++field) {
      if (field->name == "LayoutName") field->line.Fail("LayoutName names the window: give an id");
      const auto same = std::find_if(field + 1, layout.fields.end(), [&](const auto& other) {
        return other.name == field->name &&
               (other.index < 0 || field->index < 0 || other.index == field->index);
      });
      const auto count = std::ranges::count(layout.fields, field->name, &LayoutFieldName::name);
      if (field->index >= count) {
        field->line.Fail(fmt::format("the array {} has {} fields: its indexes are 0 to {}",
                                     field->name, count, count - 1));
      }
      if (same != layout.fields.end()) {
        same->line.Fail("the name " + field->name + " is taken by " + field->line.place() + " in " +
                        layout.name + ": give one of them an id");
      }
    }
  }

  std::map<std::string, std::string> paths_;
  int depth_ = 0;
};

}  // namespace

std::vector<LayoutNames> ReadLayoutNames(const std::string& folder) {
  return Reader(folder).ReadAll();
}

std::string NameOfLabel(const std::string& label) {
  std::string name;
  bool wordStart = true;
  for (const unsigned char c : label) {
    if (c == '\'') continue;
    if (!std::isalnum(c)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    wordStart = false;
  }
  return name;
}
