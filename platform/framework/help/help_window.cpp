#include <QBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>

#include "platform/framework/help.h"
#include "platform/framework/help/help_page.h"
#include "platform/framework/qt/dialog.h"

namespace {

constexpr QSize kFirstSize{860, 560};
constexpr int kListWidth = 220;
constexpr int kPageMargin = 14;
constexpr int kIndexRow = 0;

// The list of topics, headed by the index, beside the page of the chosen one.
class HelpWindow : public Dialog {
 public:
  HelpWindow() : Dialog("Help", "Help"), list_(new QListWidget), page_(new QTextBrowser) {
    list_->setAccessibleName("Topics");
    list_->setFixedWidth(kListWidth);
    list_->setSpacing(1);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->addItem("Index");
    for (const HelpTopic& topic : ZqFxHelpTopics()) list_->addItem(ToQt(topic.title));
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowRow(row); });

    page_->setAccessibleName("Topic");
    page_->setOpenLinks(false);
    page_->setFocusPolicy(Qt::NoFocus);
    page_->document()->setDocumentMargin(kPageMargin);
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
      Choose(ZqFxHelpFind(FromQt(link.toString(QUrl::FullyDecoded))));
    });

    auto* row = new QHBoxLayout;
    row->addWidget(list_);
    row->addWidget(page_, 1);
    body().addLayout(row, 1);
    ShowKeys(Keys());
    resize(kFirstSize);
    list_->setFocus();
  }

  void Choose(const HelpTopic* topic) {
    const auto first = ZqFxHelpTopics().data();
    list_->setCurrentRow(topic ? static_cast<int>(topic - first) + 1 : kIndexRow);
  }

  void Run() {
    for (Key key = Key::kNone; key != Key::kEsc;) {
      key = Wait([](Key wanted) {
              return wanted != Key::kUp && wanted != Key::kDown && IsCommandKey(wanted);
            }).key;
      QScrollBar* bar = page_->verticalScrollBar();
      if (key == Key::kShiftF1) Choose(nullptr);
      if (key == Key::kPageUp) bar->triggerAction(QScrollBar::SliderPageStepSub);
      if (key == Key::kPageDown) bar->triggerAction(QScrollBar::SliderPageStepAdd);
    }
  }

 private:
  static KeyBar Keys() {
    KeyBar keys;
    keys.Add({.key = Key::kShiftF1, .caption = "Index", .handler = [] { return Hook::kContinue; }});
    keys.Add({.key = Key::kEsc, .caption = "Close"});
    return keys;
  }

  void ShowRow(int row) {
    const HelpTopic* topic = row > kIndexRow ? &ZqFxHelpTopics()[row - 1] : nullptr;
    page_->setHtml(topic ? TopicPage(*topic) : IndexPage());
    setWindowTitle("Help: " + (topic ? ToQt(topic->title) : "Index"));
  }

  QListWidget* list_;
  QTextBrowser* page_;
};

}  // namespace

void ZqFxHelp(const HelpTopic* topic) {
  HelpWindow window;
  window.Choose(topic);
  window.Run();
}
