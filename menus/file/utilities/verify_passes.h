// The two passes of a verify over one ledger: the headers without lines are removed, then the
// lines without a header. Each ledger (verify.cpp, subledger_verify.cpp) is a struct that names
// its files and keys and says what it mends; LedgerDefaults gives what most of them do.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/include/data_file.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/open_item_posting.h"
#include "menus/file/utilities/file_status.h"
#include "menus/file/utilities/utility_run.h"

namespace verify {

inline Status ShowFailure(const FileError& error) {
  MsgDbErrorDialog(kButtonContinue, Logged::kYes, error);
  return error.status;
}

// A line of the ledger's texts for the log: 0 for a header, 1 for lines. A text that is missing
// leaves only the number.
template <class... Values>
std::string LogText(LineListId texts, size_t line, const Values&... values) {
  const auto lines = ZqFxMsgLoadLines(texts);
  if (line >= lines.size()) {
    std::string text;
    ((text += std::string(values) + ' '), ...);
    return text;
  }
  return fmt::format(fmt::runtime(lines[line]), values...);
}

inline bool IsDeletedReference(std::string_view reference) {
  return reference == kDeletedReference;
}

// A transaction's key as one text, to look it up by.
inline std::string Joined(std::string_view journal, std::string_view number) {
  return std::string(journal).append(1, '\t').append(number);
}

// The two passes over one ledger. `Ledger` gives its files and what is particular to it.
template <class Ledger>
class VerifyPasses {
 public:
  VerifyPasses(Ledger& ledger, UtilityRun& run) : ledger_(ledger), run_(run) {}

  Status Run() {
    run_.status().SetLines({FileStatusDescription(ledger_.headersFile), ""});
    const Status headers = HeaderPass();
    if (headers != Status::kOk || run_.stopped()) return headers;
    run_.status().SetLines({FileStatusDescription(ledger_.linesFile), ""});
    return LinePass();
  }

 private:
  using Header = typename Ledger::Header;
  using Line = typename Ledger::Line;

  // Which transactions have lines, from one walk of the lines rather than a search for each.
  Status CollectTransactionsWithLines() {
    auto walk = ledger_.lines.All();
    for (const Line& line : walk) withLines_.insert(ledger_.TransactionOf(line));
    return walk.failed() ? ShowFailure(walk.error()) : Status::kOk;
  }

  // A removal ends the walk, which goes on from the next header.
  Status HeaderPass() {
    if (const Status collected = CollectTransactionsWithLines(); collected != Status::kOk) {
      return collected;
    }
    std::optional<Header> removed;
    do {
      auto walk =
          removed ? ledger_.headers.From(ledger_.HeaderKey(*removed)) : ledger_.headers.All();
      removed.reset();
      for (const Header& header : walk) {
        if (run_.UtilityCheckBreak()) return Status::kOk;
        run_.status().SetLine(1, ledger_.Number(header));
        const bool deleted = ledger_.Deleted(header);
        headers_[ledger_.TransactionOf(header)] = !deleted;
        if (deleted) continue;
        if (!withLines_.contains(ledger_.TransactionOf(header))) {
          const auto line = ledger_.FirstLine(header);
          if (line.failed()) return ShowFailure(line.error());
          if (!line) {
            if (const Status result = RemoveHeader(header); result != Status::kOk) return result;
            headers_.erase(ledger_.TransactionOf(header));
            removed = header;
            break;
          }
        }
        if (const TagPostError renumbered = ledger_.Renumber(header); !renumbered) {
          return ShowFailure(renumbered.error());
        }
      }
      if (walk.failed()) return ShowFailure(walk.error());
    } while (removed);
    return Status::kOk;
  }

  // The header is the file's current record.
  Status RemoveHeader(const Header& header) {
    run_.Log(ledger_.HeaderLog(header));
    if (const TagPostError freed = ledger_.RemoveOpenItems(header); !freed) {
      return ShowFailure(freed.error());
    }
    if (const Outcome deleted = ledger_.headers.Delete(); !deleted) {
      return ShowFailure(deleted.error());
    }
    return Status::kOk;
  }

  // Removing a transaction's lines ends the walk, which goes on from the next transaction.
  Status LinePass() {
    std::optional<Line> removed;
    do {
      auto walk =
          removed ? ledger_.lines.From(ledger_.TransactionKey(*removed)) : ledger_.lines.All();
      removed.reset();
      for (Line line : walk) {
        if (run_.UtilityCheckBreak()) return Status::kOk;
        // The lines of one transaction follow each other, and share the header read for the first.
        if (!transaction_ || !ledger_.SameTransaction(*transaction_, line)) {
          run_.status().SetLine(1, ledger_.LineNumber(line));
          transaction_ = line;
          header_ = ReadHeaderOf(line);
        }
        if (header_.failed()) return ShowFailure(header_.error());
        if (header_ && !ledger_.Deleted(*header_)) {
          if (const Outcome mended = ledger_.Mend(line, *header_); !mended) {
            return ShowFailure(mended.error());
          }
          continue;
        }
        run_.Log(ledger_.LinesLog(line));
        transaction_.reset();
        if (const TagPostError result = ledger_.DeleteLines(line); !result) {
          return result.missing() ? Status::kOk : ShowFailure(result.error());
        }
        removed = line;
        break;
      }
      if (walk.failed()) return ShowFailure(walk.error());
    } while (removed);
    return Status::kOk;
  }

  // Only a ledger that mends its lines from their header needs it read; for the others the walk of
  // the headers told whether it is there and not deleted.
  Result<Header> ReadHeaderOf(const Line& line) {
    if constexpr (!Ledger::kMendsLines) {
      const auto known = headers_.find(ledger_.TransactionOf(line));
      if (known != headers_.end() && known->second) return Header();
    }
    return ledger_.HeaderOf(line);
  }

  Ledger& ledger_;
  UtilityRun& run_;
  std::unordered_set<std::string> withLines_;
  std::unordered_map<std::string, bool> headers_;  // whether each is in use
  std::optional<Line> transaction_;                // the line whose header was read last
  Result<Header> header_{Header()};
};

// What every ledger does unless it says otherwise.
struct LedgerDefaults {
  static constexpr bool kMendsLines = false;

  template <class Header>
  TagPostError Renumber(const Header&) {
    return {};
  }
  template <class Header>
  TagPostError RemoveOpenItems(const Header&) {
    return {};
  }
  template <class Line, class Header>
  Outcome Mend(Line&, const Header&) {
    return {};
  }
};

// The open invoices of one ledger, for what a removal takes back.
struct OpenItems {
  explicit OpenItems(FileNo openInvoices) : lines(openInvoices), header(openInvoices, lines) {}
  Status Open() { return FileOpenList(lines); }
  OpenItemLedger ledger() { return {&lines, &header}; }

  DataFile<TagOpenInvoice> lines;
  ZqOIHeader header;
};

template <class Ledger>
Status Verify(Ledger& ledger, UtilityRun& run) {
  if (const Status opened = ledger.Open(); opened != Status::kOk) return opened;
  // The user is told that the log lists what was mended, so it is shown even when nothing was.
  MsgLogOpen();
  MsgLogPageHeading();
  return VerifyPasses<Ledger>(ledger, run).Run();
}

}  // namespace verify
