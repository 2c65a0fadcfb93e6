// What the screens that print a range of documents share.
#pragma once

#include "base/include/screen.h"
#include "menus/transactions/printing/form_print_run.h"

class PrintScreen {
 public:
  void Run();

 protected:
  struct ChoiceFields {
    int packingList;
    int reprint;
    int copies;
  };
  PrintScreen(DocKind kind, std::string_view layout, LineListId extraKeys, ChoiceFields fields);
  ~PrintScreen() = default;

  PrintChoices Choices() const;
  // Gives a typed number the zeros that it has on file.
  Hook PrintNumberFieldExit(int field);
  // F5: nothing for Esc.
  std::optional<TagDocHdr> ChooseDocument(std::string_view start);

  const DocKind kind_;
  DataFile<TagDocHdr> headers_;
  Window window_;
  Form form_{window_};

 private:
  Hook PrintEditFormatKey();

  ChoiceFields fields_;
  TagTransInfo transInfo_;
};
