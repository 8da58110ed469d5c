/*
 * Carries out the desktop services through Qt and X11HotKeys. Hot keys go to one shared X11HotKeys
 * object made on first use, while tray icons are kept in trays_, looked up by the widget that owns
 * them. Starting programs and opening addresses keep no state here.
 */
#include "platform/desktop/system_services.h"

#include <QDebug>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/desktop/x11_hot_keys.h"

namespace desktop {

// The QPointer becomes null when the owner is destroyed, so an entry never holds a dangling
// widget.
struct QtSystemServices::Tray {
  QPointer<QWidget> owner;
  std::unique_ptr<QSystemTrayIcon> icon;
};

// Constructor and destructor are defined here because destroying the entries of trays_ needs the
// complete Tray type.
QtSystemServices::QtSystemServices() = default;
QtSystemServices::~QtSystemServices() = default;

bool QtSystemServices::registerHotKey(QWidget* window, int id, int modifiers, int virtualKey,
                                      std::function<void()> pressed) {
  // A failed create leaves hotKeys_ null, so the next registration tries again.
  if (!hotKeys_) {
    hotKeys_ = X11HotKeys::create();
  }
  if (!hotKeys_) {
    qInfo("global hot key %d (modifiers %d) is not available on this desktop", virtualKey,
          modifiers);
    return false;
  }
  return hotKeys_->grab(window, id, modifiers, virtualKey, std::move(pressed));
}

void QtSystemServices::unregisterHotKey(QWidget* window, int id) {
  if (hotKeys_) {
    hotKeys_->release(window, id);
  }
}

bool QtSystemServices::addTrayIcon(QWidget* owner, const QIcon& icon, const QString& tip,
                                   std::function<void(int message)> callback) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    return false;
  }
  // Keeps one icon per owner: a second call replaces the first icon. With no tray available the
  // function has already returned, and an earlier icon stays.
  removeTrayIcon(owner);
  auto tray = std::make_unique<Tray>();
  tray->owner = owner;
  tray->icon = std::make_unique<QSystemTrayIcon>(icon);
  tray->icon->setToolTip(tip);
  QObject::connect(tray->icon.get(), &QSystemTrayIcon::activated, tray->icon.get(),
                   [callback](QSystemTrayIcon::ActivationReason reason) {
                     // Trigger is a plain click and Context the request for a menu; other reasons,
                     // such as a double or middle click, are not passed on.
                     if (reason == QSystemTrayIcon::Trigger) {
                       callback(kTrayLeftDown);
                     } else if (reason == QSystemTrayIcon::Context) {
                       callback(kTrayRightDown);
                     }
                   });
  tray->icon->show();
  trays_.push_back(std::move(tray));
  return true;
}

// Erasing an entry destroys its QSystemTrayIcon, which takes it off the tray. The result is false
// when the owner had none.
bool QtSystemServices::removeTrayIcon(QWidget* owner) {
  return std::erase_if(trays_,
                       [owner](const std::unique_ptr<Tray>& t) { return t->owner == owner; }) > 0;
}

bool QtSystemServices::startProgram(const QString& program, const QStringList& arguments,
                                    const QString& workingDirectory) {
  // Detached, the program keeps running after this one exits; the result tells only whether it
  // started.
  return QProcess::startDetached(program, arguments, workingDirectory);
}

bool QtSystemServices::openInBrowser(const QString& address) {
  // fromUserInput also accepts an address typed without a scheme.
  return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

}  // namespace desktop
