// The editor of notes and layout files.
#pragma once

#include <string_view>

// Which families of merge variables F5 offers.
enum class MergeContext {
  kNone,
  kProductLabels,
  kShippingLabels,
  kStatements,
  kDocuments,
  kLetters,
  kBillOfMaterials,
};

inline constexpr int kLayoutLineLength = 140;

struct EditorOptions {
  int lineLength = kLayoutLineLength;
  MergeContext variables = MergeContext::kNone;
  bool widePrint = false;
};
// F10 saves. False when the file could not be loaded, which has been shown.
bool EditorEditBox(std::string_view path, const EditorOptions& options);
