// F7 of document entry.
#include "base/include/document_queries.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/users.h"
#include "keys/documents.h"
#include "menus/transactions/printing/document_printing.h"
#include "menus/transactions/printing/form_print_run.h"
#include "messages/reports.h"

namespace {

// The last pass leaves continuous paper at the place where the next form goes on.
FormResult PrintInPasses(FormPrintRun& run, const TagDocHdr& header) {
  for (const FormPass pass : {FormPass::kFirstPart, FormPass::kRest, FormPass::kFirstPart}) {
    const FormResult result = run.FormPrintDocument(header, pass);
    if (result != FormResult::kPrinted) return result;
  }
  return FormResult::kPrinted;
}

Outcome MarkPrinted(RecordFile<TagDocHdr>& headers, const TagDocKey& key) {
  const LookState state(headers, DocHdrKey::kDocument);
  auto stored = headers.Find({key.docClass, key.number, key.sequence});
  if (!stored) return stored;
  stored->printed = true;
  return headers.Update(*stored);
}

}  // namespace

bool DocEntryPrint(DocKind kind, RecordFile<TagDocHdr>& headers, TagDocHdr& header) {
  const CommandId command = DocKindOf(kind).printCommand;
  if (command == CommandId::kNone || !UserMayRunCommand(command)) return false;
  const auto info = DocLoadTransInfo(kind);
  FormPrintRun run(kind, TransKindOf(kind));
  if (!info || !run.Open() || !run.Begin(Indicator::kNone)) return false;

  const FormResult result =
      info->printInPasses ? PrintInPasses(run, header) : run.FormPrintDocument(header);
  run.End();
  if (result == FormResult::kNotPrinted) return false;

  const Outcome marked = MarkPrinted(headers, header.key);
  if (IsMarkConflict(marked.status())) {
    MsgShow(Msg::kDocumentMarksIncomplete);
  } else if (Succeeded(marked)) {
    header.printed = true;
  }
  return true;
}
