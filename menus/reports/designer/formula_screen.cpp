#include "menus/reports/designer/formula_screen.h"

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSColumnFormula.h"
#include "menus/reports/designer/field_table.h"
#include "menus/reports/designer/formula.h"
#include "messages/statement_designer.h"
#include "platform/framework/window.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSColumnFormula;

constexpr size_t kFormulaLength = 60;

bool IsNumeric(ValueType kind) {
  return kind == ValueType::kInt32 || kind == ValueType::kUint32 || kind == ValueType::kFloat ||
         kind == ValueType::kDouble || kind == ValueType::kQuantity;
}

class FormulaScreen {
 public:
  FormulaScreen(std::string_view formula, std::span<const TagDictField> fields) : fields_(fields) {
    form_.SetText(kFormula, TrimView(formula));
    KeyBarSetup(form_.keys(), kKeyLookUp | kKeyDelete | kKeyAdd);
    form_.keys().Remove(Key::kF8);
    form_.keys().Bind(Key::kF5, [this] { return AddField(); });
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
    form_.OnExit(kFormula, [this] { return Leave(); });
  }

  std::optional<std::string> Run() {
    ZqFxFormRun(form_);
    return accepted_;
  }

 private:
  Hook AddField() {
    const auto field = FinFieldLookup(fields_);
    if (!field) return Hook::kRefuse;
    if (!IsNumeric(field->kind)) return Refuse(Msg::kFieldNotNumeric);
    const std::string formula =
        ZqFxStrTrim(form_.Text(kFormula)) + "F" + std::to_string(field->fieldNumber);
    if (formula.size() > kFormulaLength) return Refuse(Msg::kFormulaTooLong);
    form_.SetText(kFormula, formula);
    return Hook::kValueSet;
  }

  // Enter accepts the formula; any other way out of the field leaves the column as it was.
  Hook Leave() {
    switch (form_.lastKey()) {
      case Key::kEnter: return Accept();
      case Key::kTab:
      case Key::kShiftTab:
      case Key::kUp:
      case Key::kDown: return Hook::kEndForm;
      default: return Hook::kContinue;
    }
  }

  Hook Accept() {
    const std::string formula = ZqFxStrTrim(form_.Text(kFormula));
    if (const FinFault fault = FinFormulaCheckColumn(formula, fields_)) return Refuse(*fault);
    accepted_ = formula;
    return Hook::kEndForm;
  }

  std::span<const TagDictField> fields_;
  std::optional<std::string> accepted_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

std::optional<std::string> FinColumnFormulaScreen(std::string_view formula,
                                                  std::span<const TagDictField> fields) {
  return FormulaScreen(formula, fields).Run();
}
