#include "base/include/code_fields.h"

#include <algorithm>

#include "base/include/auto_lookup.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/message_code.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "messages/codes.h"
#include "platform/values/numbers.h"

class CodeField {
 public:
  explicit CodeField(int number) : number(number) {}
  virtual ~CodeField() = default;

  virtual bool Open() = 0;
  virtual Hook Check() = 0;
  virtual Outcome ShowDescription() = 0;
  virtual Hook LookUp() = 0;
  virtual Hook Edit() = 0;

  const int number;
};

namespace {

template <class Record, class Completion>
struct CodeTable {
  FileNo file;
  MessageId notFound;
  MasterLookup<Record>* lookup;
  EditScreen<Record> edit;
  void (*describe)(Form&, int field, const Record&) = nullptr;
};

template <class Record>
void Describe(Form& form, int field, const Record& record) {
  form.SetText(field, record.description);
}

template <Stored<float> TagTaxTable::*kRate>
void DescribeByRate(Form& form, int field, const TagTaxTable& tax) {
  form.SetNumber(field, WidenFloat(tax.*kRate));
}

CodeTable<TagTaxTable, AutoLookupTax> TaxTable(void (*describe)(Form&, int, const TagTaxTable&)) {
  return {FileNo::kTaxCodes, Msg::kTaxCodeNotFound, LookupTaxTable, EditTaxCode, describe};
}

constexpr CodeTable<TagTerms, AutoLookupTerms> kTermsTable{
    FileNo::kTerms, Msg::kTermsNotFound, LookupTerms, EditTermsCode, Describe<TagTerms>};
constexpr CodeTable<TagMessageCode, AutoLookupMessage> kMessageTable{
    FileNo::kMessageCodes, Msg::kMessageCodeNotFound, LookupMessage, EditMsgCode};
constexpr CodeTable<TagSalesperson, AutoLookupSalesperson> kSalespersonTable{
    FileNo::kSalespeople, Msg::kSalespersonNotFound, LookupSalesperson, EditSalesPerson,
    [](Form& form, int field, const TagSalesperson& person) { form.SetText(field, person.name); }};
constexpr CodeTable<TagShippingMethod, AutoLookupShipping> kShipViaTable{
    FileNo::kShippingMethods, Msg::kShippingMethodNotFound, LookupShipVia, EditShipVia};

template <class Record, class Completion>
class TableField final : public CodeField {
 public:
  TableField(Form& form, const CodeTable<Record, Completion>& table, int field, int description)
      : CodeField(field), form_(form), table_(table), description_(description) {
    form_.SetAutoFill(field, &completion_);
  }

  bool Open() override { return FileOpenList(file_) == Status::kOk; }

  Hook Check() override {
    const Outcome read = ShowDescription();
    if (read) return Hook::kContinue;
    return read.missing() ? Refuse(table_.notFound) : Refuse(read.error());
  }

  Outcome ShowDescription() override {
    if (isDescribed()) form_.SetText(description_, "");
    if (form_.IsBlank(number)) return {};
    const auto record = file_.Peek(form_.Text(number));
    if (record && isDescribed()) table_.describe(form_, description_, *record);
    return record;
  }

  Hook LookUp() override {
    const auto chosen = table_.lookup(form_.Text(number), file_, {.addEdit = table_.edit});
    return chosen ? Take(*chosen) : Hook::kRefuse;
  }

  Hook Edit() override {
    EditCaller<Record> caller;
    caller.record.code = form_.Text(number);
    return table_.edit(caller) == EditResult::kSaved ? Take(caller.record) : Hook::kRefuse;
  }

 private:
  bool isDescribed() const { return description_ != CodeFields::kNoDescription; }

  Hook Take(const Record& record) {
    form_.SetText(number, record.code);
    if (isDescribed()) table_.describe(form_, description_, record);
    return Hook::kValueSet;
  }

  Form& form_;
  CodeTable<Record, Completion> table_;
  int description_;
  DataFile<Record> file_{table_.file};
  Completion completion_{file_};
};

}  // namespace

CodeFields::CodeFields(Form& form) : form_(form) {}
CodeFields::~CodeFields() = default;

void CodeFields::Add(CodeKind kind, int field, int descriptionField) {
  const auto add = [&]<class Record, class Completion>(const CodeTable<Record, Completion>& table) {
    fields_.push_back(
        std::make_unique<TableField<Record, Completion>>(form_, table, field, descriptionField));
    form_.OnExit(field, [=, this] { return Check(field); });
  };
  switch (kind) {
    case CodeKind::kTax: return add(TaxTable(Describe<TagTaxTable>));
    case CodeKind::kSalesTaxRate: return add(TaxTable(DescribeByRate<&TagTaxTable::salesRate>));
    case CodeKind::kPurchaseTaxRate:
      return add(TaxTable(DescribeByRate<&TagTaxTable::purchaseRate>));
    case CodeKind::kTerms: return add(kTermsTable);
    case CodeKind::kMessage: return add(kMessageTable);
    case CodeKind::kSalesperson: return add(kSalespersonTable);
    case CodeKind::kShipVia: return add(kShipViaTable);
  }
}

bool CodeFields::Open() {
  return std::ranges::all_of(fields_, [](const auto& field) { return field->Open(); });
}

Hook CodeFields::Check(int field) { return Find(field)->Check(); }

void CodeFields::ShowDescriptions() {
  for (const auto& field : fields_) {
    if (const Outcome read = field->ShowDescription(); read.failed()) MsgFileError(read.error());
  }
}

Hook CodeFields::LookUp() { return HasCursor() ? Find(form_.field())->LookUp() : Hook::kRefuse; }

Hook CodeFields::Edit() { return HasCursor() ? Find(form_.field())->Edit() : Hook::kRefuse; }

CodeField* CodeFields::Find(int field) const {
  const auto found = std::ranges::find(fields_, field, [](auto& each) { return each->number; });
  return found == fields_.end() ? nullptr : found->get();
}
