#include "base/include/product_stock.h"

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"

namespace {

class PostedStockRebuild {
 public:
  bool Open() { return FileOpenList(products_, headers_, lines_) == Status::kOk; }
  Outcome Run();

 private:
  Outcome StartFromOnHand();
  Outcome BackOutUnposted();
  Outcome BackOutDocument(const TagDocKey& document);
  Outcome BackOutLine(const TagDocLine& line);

  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagDocHdr> headers_{FileNo::kPurchasingHeaders};
  DataFile<TagDocLine> lines_{FileNo::kPurchasingLines};
  ProgressWindow progress_{"Calculating Product Beginning Balances"};
};

Outcome PostedStockRebuild::Run() {
  RecMgrTransaction transaction;
  Outcome outcome = StartFromOnHand();
  if (outcome) outcome = BackOutUnposted();
  if (outcome) transaction.Commit();
  return outcome;
}

Outcome PostedStockRebuild::StartFromOnHand() {
  auto walk = products_.All();
  for (TagProduct& product : walk) {
    progress_.SetDetail(product.code);
    progress_.Step();
    product.savedOnHand = product.onHand;
    product.savedValueOnHand = product.valueOnHand;
    if (Outcome updated = products_.Update(product); !updated) return updated;
  }
  return walk.outcome();
}

Outcome PostedStockRebuild::BackOutUnposted() {
  auto walk = headers_.All();
  for (const TagDocHdr& header : walk) {
    progress_.SetDetail(header.key.number);
    progress_.Step();
    if (header.deleted || header.posted) continue;
    if (Outcome done = BackOutDocument(header.key); !done) return done;
  }
  return walk.outcome();
}

Outcome PostedStockRebuild::BackOutDocument(const TagDocKey& document) {
  auto walk = lines_.Matching({document.docClass, document.number, document.sequence});
  for (const TagDocLine& line : walk) {
    if (line.kind != DocLineKind::kProduct && line.kind != DocLineKind::kNegativeProduct) continue;
    if (Outcome done = BackOutLine(line); !done) return done;
  }
  return walk.outcome();
}

Outcome PostedStockRebuild::BackOutLine(const TagDocLine& line) {
  auto product = products_.Find(line.item);
  if (!product) return product.missing() ? Outcome() : Outcome(product.error());

  const double sign = line.key.docClass == DocClass::kInvoice ? -1 : 1;
  product->savedOnHand += sign * line.shipped;
  product->savedValueOnHand = ZqFxNumRound(product->savedValueOnHand + sign * line.StockValue());
  return products_.Update(*product);
}

}  // namespace

bool ProdRecalcPostedOnHand() {
  PostedStockRebuild rebuild;
  return rebuild.Open() && Succeeded(rebuild.Run());
}
