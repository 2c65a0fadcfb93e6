// The footer's form: freight, tax and payment, and the end of the document.
#include "base/include/document_totals.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/weight_units.h"
#include "layouts/DocTotals.h"
#include "layouts/DocTotalsAndPayment.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/saving.h"
#include "menus/transactions/documents/screen/pop_ups.h"
#include "menus/transactions/documents/screen/stages.h"
#include "menus/transactions/printing/total_weight.h"
#include "messages/common.h"
#include "messages/document_entry.h"
#include "messages/documents.h"
#include "platform/framework/form.h"
#include "platform/values/numbers.h"

namespace {

// The invoice's footer has a payment; the others have its totals alone, in the same places.
using namespace layouts::DocTotalsAndPayment;
static_assert(layouts::DocTotals::kSubtotal == kSubtotal &&
              layouts::DocTotals::kFreight == kFreight &&
              layouts::DocTotals::kTaxAmount == kTaxAmount && layouts::DocTotals::kTotal == kTotal);

bool HasFreight(const DocBooks& books) { return IsBilling(books.kind) && !books.serviceInvoice; }

// The kind's own help for its tax and its freight; the purchasing kinds have no freight here.
struct FooterHelp {
  DocKind kind;
  int tax;
  int freight;
};
constexpr FooterHelp kFooterHelp[] = {
    {DocKind::kPurchaseOrder, 995, kNoHelp},  {DocKind::kMerchandiseReceived, 996, kNoHelp},
    {DocKind::kPurchaseReturn, 997, kNoHelp}, {DocKind::kInvoice, 994, 1229},
    {DocKind::kSalesReturn, 998, 1230},
};

class FooterStage {
 public:
  explicit FooterStage(EntryWindow& entry) : entry_(entry) {
    form_.onStart = [this] { return DocFooterStart(); };
    form_.onEscape = [this] { return posted_ ? Hook::kEndForm : Refuse(Msg::kFinishEntryFirst); };
    form_.onResize = [this] { entry_.lines.Show(); };
    form_.OnExit(kFreight, [this] { return DocFooterFreightExit(); });
    form_.OnExit(kTaxAmount, [this] { return DocFooterTaxExit(); });
    form_.OnExit(kPayment, [this] { return DocFooterRecompute(); });
    form_.OnExit(kReference, [this] { return DocFooterRecompute(); });
    for (const FooterHelp& help : kFooterHelp) {
      if (!state_.Is(help.kind)) continue;
      form_.SetHelpId(kTaxAmount, help.tax);
      if (HasFreight(state_)) form_.SetHelpId(kFreight, help.freight);
    }
    SetKeys();
  }

  StageEnd Run() {
    ZqFxFormRun(form_);
    return end_;
  }

 private:
  void SetKeys() {
    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyDelete | kKeyPrint | (posted_ ? 0u : kCaptionSave),
                Lines::kDocumentFooterKeys);
    keys.Bind(Key::kF6,
              [this] { return entry_.ConfirmDelete() ? End(StageEnd::kDropped) : Hook::kRefuse; });
    keys.Enable(Key::kF6, !posted_);
    keys.Bind(Key::kF7, [this] { return Save(StageEnd::kPrint); });
    keys.SetChecksField(Key::kF7, true);
    keys.Bind(Key::kF10, [this] { return Save(StageEnd::kSaved); });
    keys.Bind(Key::kF9, [this] {
      if (DocEditBankDeposit(state_)) entry_.depositNumber = header_.depositNumber;
      return Hook::kRefuse;
    });
    keys.Bind(Key::kShiftF9, [this] {
      DocEditFooterText(state_);
      return Hook::kRefuse;
    });
    keys.Bind(Key::kShiftF7, [this] {
      TotalWeight(weightUnits_, header_);
      return Hook::kRefuse;
    });
    if (!state_.Is(DocKind::kInvoice)) keys.Remove(Key::kF9);
    if (!HasFreight(state_)) keys.Remove(Key::kShiftF7);
  }

  Hook DocFooterStart() {
    DocFooterShowSummary(state_, form_);
    if (state_.Is(DocKind::kInvoice) && !posted_ && !TakeDeposit()) return End(StageEnd::kBack);
    if (IsBilling(state_.kind) && Succeeded(weightUnits_.Open()) && header_.weightUnit.blank()) {
      if (const auto unit = GetWUnitDefault(weightUnits_)) header_.weightUnit = unit->code;
    }
    return Hook::kContinue;
  }

  // The invoices of one sitting go into the same deposit.
  bool TakeDeposit() {
    if (!header_.depositNumber.blank()) return DocDepositDefaults(state_);
    header_.depositNumber = entry_.depositNumber;
    if (!DocDepositDefaults(state_)) return false;
    entry_.depositNumber = header_.depositNumber;
    return true;
  }

  Hook DocFooterFreightExit() {
    const double freight = form_.Number(kFreight);
    if (!posted_ && !ZqFxNumEqual(freight, header_.freight)) {
      if (ZqFxNumIsNegative(freight)) return Refuse(Msg::kFreightIsNegative);
      const bool lacksAccount = state_.interface.accounts[InterfaceAccount::kFreight].blank();
      if (lacksAccount && ZqFxNumIsPositive(freight) &&
          !MsgConfirm(Msg::kAskFreightWithoutAccount, kContinueCancel)) {
        return Hook::kRefuse;
      }
      DocSetFreight(state_.document, freight);
    }
    DocFooterShowSummary(state_, form_);
    return LeaveFirstField();
  }

  Hook DocFooterTaxExit() {
    if (posted_ && !ZqFxNumEqual(form_.Number(kTaxAmount), header_.taxes[0].amount)) {
      DocFooterShowSummary(state_, form_);
      return Refuse(Msg::kPostedCannotChange);
    }
    // A posted document has nothing after its tax to go on to.
    if (posted_ && form_.lastKey() == Key::kEnter) return Hook::kRefuse;
    if (!posted_) DocFooterRecompute();
    return HasFreight(state_) ? Hook::kContinue : LeaveFirstField();
  }

  Hook LeaveFirstField() {
    const bool back = form_.lastKey() == Key::kUp || form_.lastKey() == Key::kShiftTab;
    return back ? End(StageEnd::kBack) : Hook::kContinue;
  }

  Hook DocFooterRecompute() {
    header_.taxes[0].amount = form_.Number(kTaxAmount);
    header_.payment = state_.Is(DocKind::kInvoice) ? form_.Number(kPayment) : 0;
    header_.paymentReference = form_.Text(kReference);
    DocTotalsCompute(header_);
    DocFooterShowSummary(state_, form_);
    return Hook::kContinue;
  }

  Hook Save(StageEnd end) {
    if (posted_) return End(end);
    if (end == StageEnd::kSaved && !DocCreditCheck(state_, header_.party, CreditMoment::kSave)) {
      return Hook::kRefuse;
    }
    const SaveResult result = DocSave(state_);
    if (result == SaveResult::kFailed) return Hook::kRefuse;
    return End(result == SaveResult::kSaved ? end : StageEnd::kDropped);
  }

  Hook End(StageEnd end) {
    end_ = end;
    return Hook::kEndForm;
  }

  EntryWindow& entry_;
  TagDocEntryState& state_ = entry_.state;
  TagDocHdr& header_ = state_.document.header;
  const bool posted_ = state_.document.posted();
  WeightUnitFile weightUnits_{FileNo::kWeightUnits};
  Form form_{entry_.window, Section::kFooter};
  StageEnd end_ = StageEnd::kLeft;
};

}  // namespace

StageEnd DocFooterStage(EntryWindow& entry) {
  if (!entry.state.Is(DocKind::kRecurringInvoice)) return FooterStage(entry).Run();
  // It has nothing but its subtotal.
  return DocSave(entry.state) == SaveResult::kSaved ? StageEnd::kSaved : StageEnd::kBack;
}

void DocFooterShowSummary(const TagDocEntryState& state, Fields& footer) {
  const TagDocHdr& header = state.document.header;
  footer.Hide(kFreight, !HasFreight(state));
  footer.SetNumber(kSubtotal, header.subtotal);
  footer.SetNumber(kFreight, header.freight);
  footer.SetNumber(kTaxAmount, header.taxes[0].amount);
  footer.SetNumber(kTotal, header.total);
  footer.SetNumber(kPayment, header.payment);
  footer.SetText(kReference, header.paymentReference);
  footer.SetNumber(kNetToPay, header.netToPay);
  footer.Protect({kPayment, kReference}, state.document.posted());
}
