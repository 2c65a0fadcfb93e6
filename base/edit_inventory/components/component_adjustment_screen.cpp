#include "base/edit_inventory/components/component_lists.h"
#include "base/include/item_fields.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/product_screens.h"
#include "base/include/screen.h"
#include "layouts/RSEditAssmAdj.h"
#include "layouts/RSErrAssemblyExists.h"
#include "messages/inventory.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEditAssmAdj;

using Action = ComponentAdjustment::Action;

bool AskToOverwrite(std::string_view component, std::string_view assembly) {
  namespace ask = layouts::RSErrAssemblyExists;
  Window window(ask::kLayoutName);
  Form form(window);
  form.SetText(ask::kComponent, component);
  form.SetText(ask::kAssembly, assembly);
  form.SetYes(ask::kAnswer, true);
  form.OnExit(ask::kAnswer,
              [&form] { return form.lastKey() == Key::kEnter ? Hook::kEndForm : Hook::kContinue; });
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [] { return Hook::kEndForm; });
  return !ZqFxEventIsCancel(ZqFxFormRun(form)) && form.IsYes(ask::kAnswer);
}

class ComponentAdjustmentScreen {
 public:
  ComponentAdjustmentScreen() {
    form_.onStart = [this] {
      form_.Clear();
      FollowAction();
      return Hook::kContinue;
    };
    ConfirmExitOnEscape(form_);
    form_.OnChoose(kAction, [this] { FollowAction(); });
    for (const int field : {kComponent, kFrom, kTo, kReplacement}) {
      form_.OnExit(field, [this, field] {
        return IsBackwardKey(form_.lastKey()) || CheckCode(field) ? Hook::kContinue : Hook::kRefuse;
      });
    }
    KeyBarSetup(form_.keys(), kKeyLookUp | kCaptionProcess);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Process(); });
  }

  void Run() {
    if (!files_.Open()) return;
    const auto pending = files_.HasPendingAssembly();
    if (!Succeeded(pending)) return;
    if (*pending) return MsgShow(Msg::kAssembliesPending);
    ZqFxFormRun(form_);
  }

 private:
  Action action() const { return static_cast<Action>(form_.Choice(kAction)); }

  void FollowAction() {
    form_.Protect(kReplacement, action() != Action::kReplace);
    form_.Protect(kUnits, action() == Action::kDelete);
    form_.SetText(kReplacement, "");
    form_.SetText(kReplacementDescription, "");
    form_.SetNumber(kUnits, 0);
  }

  // The item that the field names, or a blank one for an open end of the range. Nothing when it
  // is refused, which has been said.
  std::optional<TagProduct> CheckCode(int field) {
    if (form_.IsBlank(field)) {
      if (field == kFrom || field == kTo) return TagProduct();
      MsgShow(Msg::kProductIsBlank);
      return std::nullopt;
    }
    const auto item = files_.Peek(form_.Text(field));
    if (item.failed()) {
      MsgFileError(item.error());
    } else if (!item) {
      MsgShow(Msg::kProductNotFound);
      form_.SetText(field, "");
    } else if (item->tracking == InventoryTracking::kNonInventory) {
      MsgShow(Msg::kProductMustBeStocked);
    } else {
      if (field == kComponent) form_.SetText(kDescription, item->description);
      if (field == kReplacement) form_.SetText(kReplacementDescription, item->description);
      return *item;
    }
    return std::nullopt;
  }

  Hook LookUp() {
    const int field = form_.field();
    if (field == kAction || field == kUnits) return Hook::kRefuse;
    const auto code = files_.LookUp(form_.Text(field), ItemEditing::kBarred);
    if (!code) return Hook::kRefuse;
    form_.SetText(field, *code);
    return CheckCode(field) ? Hook::kValueSet : Hook::kRefuse;
  }

  Hook Process() {
    auto counted = CheckCode(kComponent);
    if (!counted) return form_.GoTo(kComponent);
    ComponentAdjustment adjustment{.action = action(), .component = counted->code};
    if (action() == Action::kReplace) {
      counted = CheckCode(kReplacement);
      if (!counted) return form_.GoTo(kReplacement);
      adjustment.replacement = counted->code;
    }
    if (action() != Action::kDelete) {
      const auto quantity = FieldGetQuantity(form_, kUnits, *counted->purchaseFraction);
      if (!quantity) return form_.GoTo(kUnits);
      if (ZqFxNumIsZero(*quantity, kCostDecimals)) {
        return RefuseAt(form_, kUnits, Msg::kQuantityIsZero);
      }
      adjustment.quantity = *quantity;
    }

    // Another station may have stored an assembly since the screen was opened.
    const auto pending = files_.HasPendingAssembly();
    if (!Succeeded(pending)) return Hook::kRefuse;
    if (*pending) return Refuse(Msg::kAssembliesPending);
    const auto assemblies = AdjustRange(adjustment);
    if (Succeeded(assemblies) && *assemblies == 0) MsgShow(Msg::kNothingToReport);
    return Hook::kStartOver;
  }

  // The number of assemblies in the range.
  Result<int> AdjustRange(const ComponentAdjustment& adjustment) {
    ProgressWindow progress(action() == Action::kDelete ? "RSMsgDeletingAssembly"
                                                        : "RSMsgWritingAssembly");
    const std::string last = form_.Text(kTo);
    int assemblies = 0;
    auto walk = files_.products.From(form_.Text(kFrom));
    for (const TagProduct& product : walk) {
      if (!last.empty() && product.code > last) break;
      if (!product.hasComponents) continue;
      ++assemblies;
      progress.Step();
      const Outcome adjusted = Adjust(product.code, adjustment);
      files_.products.Unlock();
      if (!adjusted) return adjusted.error();
    }
    if (walk.failed()) return walk.error();
    return assemblies;
  }

  Outcome Adjust(std::string_view assembly, const ComponentAdjustment& adjustment) {
    if (const Outcome locked = files_.products.Find(assembly, Lock::kMultiple); !locked) {
      return locked;
    }
    auto list = files_.ReadList(assembly);
    const auto ask = [assembly](std::string_view listed) {
      return AskToOverwrite(listed, assembly);
    };
    if (!list || !adjustment.ApplyTo(assembly, *list, ask)) return list;
    return files_.WriteList(assembly, *list);
  }

  ComponentFiles files_;
  Window window_{layouts::RSEditAssmAdj::kLayoutName};
  Form form_{window_};
};

}  // namespace

void EditAssmAdj() { ComponentAdjustmentScreen().Run(); }
