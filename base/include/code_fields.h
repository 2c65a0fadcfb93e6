// The fields of a form that take a code of one of the small tables, with its description beside it.
//
//   CodeFields codeFields_{form_};
//
//   codeFields_.Add(CodeKind::kTerms, kTerms, kTermsDescription);
//   if (!codeFields_.Open()) return;
#pragma once

#include <memory>
#include <vector>

#include "platform/framework/form.h"

enum class CodeKind {
  kTax,
  kSalesTaxRate,  // a tax code that is described by a rate
  kPurchaseTaxRate,
  kTerms,
  kMessage,
  kSalesperson,
  kShipVia,
};

class CodeField;

class CodeFields {
 public:
  static constexpr int kNoDescription = 0;

  explicit CodeFields(Form& form);
  ~CodeFields();

  // Makes Check the field's exit hook, and completes the code as it is typed.
  void Add(CodeKind kind, int field, int descriptionField = kNoDescription);
  // After the last Add. A failure is shown.
  bool Open();
  bool HasCursor() const { return Find(form_.field()) != nullptr; }

  // A blank field passes. Any other must name a code that is on file.
  Hook Check(int field);
  // After the fields have been filled. A code that is not on file gets none.
  void ShowDescriptions();

  // F5 and F8: the table's list, and its screen on the code typed. Both refuse while the cursor is
  // on any other field.
  Hook LookUp();
  Hook Edit();

 private:
  CodeField* Find(int field) const;

  Form& form_;
  std::vector<std::unique_ptr<CodeField>> fields_;
};
