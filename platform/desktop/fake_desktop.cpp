/*
 * Implements the scripted desktop services that tests run against. Requests are recorded in lists,
 * and answers come from queues the test fills beforehand. Timers, drags, edge pulls, hot keys and
 * tray icons do nothing by themselves: the callback is kept until the test advances the clock,
 * finishes the move or sends the press.
 */
#include "platform/desktop/fake_desktop.h"

#include <QApplication>
#include <algorithm>

namespace desktop {

QWidget* FakeCursor::widgetAt(QPoint global) const {
  // forced_ is a QPointer, so destroying the named widget also brings hit-testing back.
  if (forced_) {
    return forced_;
  }
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    if (QWidget* hit = widgetAtIn(window, global)) {
      return hit;
    }
  }
  return nullptr;
}

void FakeCursor::moveOnto(QWidget* widget, QPoint local) { pos_ = widget->mapToGlobal(local); }

// The caller owns the timer while FakeTimers keeps a plain pointer to it. Either may go first: a
// timer takes itself off the list, and a departing FakeTimers clears owner_ in those left.
class FakeTimers::FakeTimer : public Timer {
 public:
  FakeTimer(FakeTimers* owner, std::function<void()> onTick)
      : owner_(owner), onTick_(std::move(onTick)) {
    owner_->timers_.push_back(this);
  }
  ~FakeTimer() override {
    if (owner_) {
      std::erase(owner_->timers_, this);
    }
  }

  void start(int intervalMs) override {
    // At least 1 ms, because a zero interval would leave the timer due at the same moment for ever
    // and advance() would not end.
    interval_ = std::max(intervalMs, 1);
    due_ = (owner_ ? owner_->now_ : 0) + interval_;
    active_ = true;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }
  int interval() const override { return interval_; }

  FakeTimers* owner_;
  std::function<void()> onTick_;
  int interval_ = 0;
  int due_ = 0;
  bool active_ = false;
};

FakeTimers::FakeTimers() = default;

FakeTimers::~FakeTimers() {
  for (FakeTimer* timer : timers_) {
    timer->owner_ = nullptr;
  }
}

std::unique_ptr<Timer> FakeTimers::createTimer(std::function<void()> onTick) {
  return std::make_unique<FakeTimer>(this, std::move(onTick));
}

// Fires ticks one by one up to and including the end time. With timers of 10 and 25 ms started at
// 0, advance(30) ticks at 10, 20, 25 and 30. The list is searched afresh after each tick, since
// the callback may have changed it.
void FakeTimers::advance(int ms) {
  const int end = now_ + ms;
  for (;;) {
    // The earliest due timer fires next; a tick may start, stop or destroy timers.
    FakeTimer* next = nullptr;
    for (FakeTimer* timer : timers_) {
      // The strict comparison lets the timer created first win when two are due together.
      if (timer->active_ && timer->due_ <= end && (!next || timer->due_ < next->due_)) {
        next = timer;
      }
    }
    if (!next) {
      break;
    }
    // The clock stands at the due time during the tick, so a timer started in the callback counts
    // from there and not from the end of the advance.
    now_ = next->due_;
    // Moved on before the tick, so that a start() or stop() in the callback has the last word.
    next->due_ += next->interval_;
    // A copy, because the callback may destroy the timer and its own onTick_ with it.
    auto tick = next->onTick_;
    tick();
  }
  now_ = end;
}

int FakeTimers::activeCount() const {
  return int(std::count_if(timers_.begin(), timers_.end(),
                           [](const FakeTimer* timer) { return timer->active_; }));
}

int FakeMessageBox::MsgBox(const QString& prompt, int buttons, const QString& title) {
  shown.push_back({prompt, buttons, title});
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  const QList<int> set = answersOf(buttons);
  // An index outside the list falls back on the first answer. The list must not be empty, as
  // front() is evaluated either way.
  return set.value(defaultIndexOf(buttons), set.front());
}

std::optional<ColorRef> FakeDialogs::chooseColor(ColorRef initial) {
  colorRequests.push_back(initial);
  if (colorAnswers.empty()) {
    return std::nullopt;
  }
  // A queued nullopt is a scripted cancel, which lets a test cancel one request and answer the
  // next.
  const std::optional<ColorRef> answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

QString FakeDialogs::saveFileName(const QString& filter, const QString& title,
                                  const QString& fileName) {
  saveStartNames.push_back(fileName);
  return openFileName(filter, title);
}

QString FakeDialogs::openFileName(const QString& filter, const QString&) {
  fileFilters.push_back(filter);
  if (fileAnswers.empty()) {
    return {};
  }
  const QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

void FakeWindows::setTopMost(QWidget* window) {
  if (!isTopMost(window)) {
    topMost_.append(window);
  }
}

void FakeWindows::setTranslucent(QWidget* window, int alpha) {
  alpha_.insert(window, qBound(0, alpha, 255));
}

// Only notes the request: the top-level window stays put until finishDrag(), and a second drag
// replaces the first one's callback.
void FakeWindows::dragWindow(QWidget* window, std::function<void()> moveFinished) {
  dragWindow_ = window->window();
  moveFinished_ = std::move(moveFinished);
}

void FakeWindows::resizeWindow(QWidget* window, WindowEdge edge,
                               std::function<void()> resizeFinished) {
  resizeWindow_ = window->window();
  resizeEdge_ = edge;
  resizeFinished_ = std::move(resizeFinished);
}

void FakeWindows::finishResize(int width) {
  QWidget* window = resizeWindow_;
  // The callback is taken out and the window cleared before it runs, so it can begin another
  // resize without having that wiped afterwards.
  auto done = std::move(resizeFinished_);
  resizeWindow_ = nullptr;
  if (window) {
    QRect bounds = window->geometry();
    if (resizeEdge_ == WindowEdge::Left) {
      // QRect's right() is left + width - 1, hence the + 1. A window at 100 and 200 wide has right
      // 299; pulled to 150 wide its left becomes 150 and its right stays 299.
      bounds.setLeft(bounds.right() + 1 - width);
    } else {
      bounds.setWidth(width);
    }
    window->setGeometry(bounds);
  }
  // Reported even when the window was destroyed during the resize.
  if (done) {
    done();
  }
}

bool FakeWindows::isTopMost(QWidget* window) const { return topMost_.contains(window); }

void FakeWindows::finishDrag(QPoint topLeft) {
  QWidget* window = dragWindow_;
  auto done = std::move(moveFinished_);
  dragWindow_ = nullptr;
  if (window) {
    window->move(topLeft);
  }
  if (done) {
    done();
  }
}

}  // namespace desktop

namespace desktop {

bool FakeSystem::registerHotKey(QWidget* window, int id, int modifiers, int virtualKey,
                                std::function<void()> pressed) {
  // The key combination alone decides, so the same window asking twice is refused too. At most one
  // entry can then match in pressHotKey().
  if (hasHotKey(modifiers, virtualKey)) {
    return false;  // another window holds it
  }
  hotKeys_.push_back({window, id, modifiers, virtualKey, std::move(pressed)});
  return true;
}

void FakeSystem::unregisterHotKey(QWidget* window, int id) {
  std::erase_if(hotKeys_, [&](const HotKey& k) { return k.window == window && k.id == id; });
}

bool FakeSystem::hasHotKey(int modifiers, int virtualKey) const {
  return std::any_of(hotKeys_.begin(), hotKeys_.end(), [&](const HotKey& k) {
    return k.modifiers == modifiers && k.virtualKey == virtualKey;
  });
}

bool FakeSystem::pressHotKey(int modifiers, int virtualKey) {
  for (const HotKey& k : hotKeys_) {
    if (k.modifiers == modifiers && k.virtualKey == virtualKey) {
      k.pressed();
      return true;
    }
  }
  return false;
}

bool FakeSystem::addTrayIcon(QWidget* owner, const QIcon&, const QString& tip,
                             std::function<void(int message)> callback) {
  // Replaces the owner's earlier icon, so the lookups below can stop at their first match.
  removeTrayIcon(owner);
  icons_.push_back({owner, tip, std::move(callback)});
  return true;
}

bool FakeSystem::removeTrayIcon(QWidget* owner) {
  return std::erase_if(icons_, [&](const Icon& i) { return i.owner == owner; }) > 0;
}

QString FakeSystem::trayTip(QWidget* owner) const {
  for (const Icon& i : icons_) {
    if (i.owner == owner) {
      return i.tip;
    }
  }
  return {};
}

void FakeSystem::clickTray(QWidget* owner, int message) {
  for (const Icon& i : icons_) {
    if (i.owner == owner) {
      i.callback(message);
      return;
    }
  }
}

bool FakeSystem::startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingDirectory) {
  // Recorded even when refuse makes the start fail, so a test can check the attempt.
  started.push_back({program, arguments, workingDirectory});
  return !refuse;
}

bool FakeSystem::openInBrowser(const QString& address) {
  browsed.push_back(address);
  return !refuse;
}

}  // namespace desktop
