#include "input/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QUrl>

#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/key_translation.h"

namespace input {
namespace {

constexpr int kF1 = 112;

class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The key press is taken here, once: left to go on, it would reach the filter again with
  // every window it passes up to.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const QString& page = engine::shared().HelpFile;
    if (page.isEmpty() || desktop::virtualKeyOf(key) != kF1 ||
        desktop::shiftMaskOf(key.modifiers()) != 0) {
      return false;
    }
    desktop::system().openInBrowser(QUrl::fromLocalFile(page).toString());
    return true;
  }
};

}  // namespace

void installHelpKey() {
  static HelpKeyFilter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new HelpKeyFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace input
