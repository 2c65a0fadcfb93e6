// What the keys and the mouse do in a lookup list.
#include <utility>

#include "platform/framework/events.h"
#include "platform/lookup/qt/lookup_window.h"
#include "platform/values/text.h"

namespace {

class LookupRun {
 public:
  explicit LookupRun(TagLookUp& lookup)
      : lookup_(lookup), window_(lookup), page_(lookup, LookupWindow::kUsualRows) {}

  bool Run();

 private:
  enum class State { kOpen, kChosen, kCancelled };

  Input NextInput();
  bool Wants(Key key) const;
  void FollowWindow();
  void Start();
  void ShowSearchText(std::string_view text);
  void OnKey(Key key);
  void OnMouse(const Input& input);
  void Navigate(Key key);
  void Choose();
  void RunHandler(HookFn handler);

  TagLookUp& lookup_;
  LookupWindow window_;
  Page page_;
  std::string searched_;
  State state_ = State::kOpen;
};

bool LookupRun::Run() {
  Start();
  while (state_ == State::kOpen) {
    const Input input = NextInput();
    if (input.key == Key::kEsc) return false;
    FollowWindow();
    const int order = lookup_.rows.sortOffset();
    if (input.key == Key::kMouse) {
      OnMouse(input);
    } else {
      OnKey(input.key);
    }
    if (lookup_.rows.sortOffset() != order) ShowSearchText({});
  }
  return state_ == State::kChosen;
}

Input LookupRun::NextInput() {
  if (!lookup_.sent.empty()) {
    const Key key = lookup_.sent.front();
    lookup_.sent.erase(lookup_.sent.begin());
    return {key};
  }
  window_.ShowPage(page_);
  window_.ShowKeys(lookup_.keys);
  return window_.Wait([this](Key key) { return Wants(key); });
}

bool LookupRun::Wants(Key key) const {
  if (key == Key::kLeft || key == Key::kRight) return window_.scrollsSideways();
  return IsCommandKey(key) || lookup_.keys.IsLive(key) || key == Key::kHome || key == Key::kEnd ||
         key == Key::kCtrlHome || key == Key::kCtrlEnd;
}

// Before every key, so that one typed ahead acts on the row that the text before it found.
void LookupRun::FollowWindow() {
  page_.Resize(window_.rowsThatFit());
  if (window_.searchText() == searched_) return;
  searched_ = window_.searchText();
  page_.Search(searched_);
}

void LookupRun::Start() {
  const std::string start(TrimRight(std::exchange(lookup_.start, {})));
  ShowSearchText(start);
  if (start.empty()) return page_.GoToFirst();
  page_.Search(start);
}

void LookupRun::ShowSearchText(std::string_view text) {
  window_.SetSearchText(text);
  searched_ = window_.searchText();
}

void LookupRun::OnKey(Key key) {
  if (key == Key::kEnter) return Choose();
  if (lookup_.keys.IsLive(key)) return RunHandler(lookup_.keys.Find(key)->handler);
  Navigate(key);
  window_.SelectSearchText();
}

void LookupRun::Navigate(Key key) {
  switch (key) {
    case Key::kUp: return page_.Step(-1);
    case Key::kDown: return page_.Step(1);
    case Key::kPageUp: return page_.Scroll(-page_.capacity());
    case Key::kPageDown: return page_.Scroll(page_.capacity());
    case Key::kHome:
    case Key::kCtrlHome: return page_.GoToFirst();
    case Key::kEnd:
    case Key::kCtrlEnd: return page_.GoToLast();
    case Key::kLeft: return window_.ScrollSideways(-1);
    case Key::kRight: return window_.ScrollSideways(1);
    default: return;
  }
}

void LookupRun::OnMouse(const Input& input) {
  switch (static_cast<ListAction>(input.what)) {
    case ListAction::kChanged: return;
    case ListAction::kHighlight: return page_.Highlight(input.row);
    case ListAction::kChoose: page_.Highlight(input.row); return Choose();
    case ListAction::kSort:
      if (!lookup_.rows.SortBy(lookup_.columns[input.item].offset)) return ZqFxBeep();
      return page_.Refresh();
    case ListAction::kScroll: return page_.Scroll(input.item);
  }
}

void LookupRun::Choose() {
  if (lookup_.empty) return ZqFxBeep();
  RunHandler(lookup_.onChoose ? lookup_.onChoose : [] { return Hook::kEndForm; });
}

// The handler is a copy, because it may rebind its own key.
void LookupRun::RunHandler(HookFn handler) {  // NOLINT(performance-unnecessary-value-param)
  if (!lookup_.empty && !page_.ReturnToHighlighted()) {
    // Another station has deleted the row: the key must not hit its neighbour unseen.
    ZqFxBeep();
    return page_.Refresh();
  }
  const Hook result = handler();
  if (result == Hook::kEndForm) {
    page_.ReturnToHighlighted();
    state_ = lookup_.empty ? State::kCancelled : State::kChosen;
    return;
  }
  if (result == Hook::kStartOver) return Start();
  if (result != Hook::kCursorMoved) return page_.Refresh();
  ShowSearchText({});
  page_.ShowCurrent();
}

}  // namespace

bool ZqFxLookUpProcess(TagLookUp& lookup) {
  if (const KeyBarEntry* accept = lookup.keys.Find(Key::kF10); accept && !accept->handler) {
    lookup.keys.Bind(Key::kF10, [&lookup] {
      ZqFxLookUpSendMsg(lookup, Key::kEnter);
      return Hook::kContinue;
    });
  }
  return LookupRun(lookup).Run();
}
