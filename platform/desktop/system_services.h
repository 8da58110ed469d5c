#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The services of the desktop shell: the global hot key, the notification-area icon and
// starting other programs or the web browser.
namespace desktop {

class X11HotKeys;

// Mouse messages a notification-area icon reports, numbered as the windows' handlers know them.
enum TrayMessage { kTrayLeftDown = 513, kTrayRightDown = 516 };

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // A key that reaches the window from anywhere on the desktop; modifiers are the shift mask
  // (1 Shift, 2 Ctrl, 4 Alt), key a virtual-key code. False when the key cannot be had.
  virtual bool registerHotKey(QWidget* window, int id, int modifiers, int virtualKey,
                              std::function<void()> pressed) = 0;
  virtual void unregisterHotKey(QWidget* window, int id) = 0;

  // One notification-area icon per owner window; the callback receives a TrayMessage.
  virtual bool addTrayIcon(QWidget* owner, const QIcon& icon, const QString& tip,
                           std::function<void(int message)> callback) = 0;
  virtual bool removeTrayIcon(QWidget* owner) = 0;

  // Starts a program without waiting for it; true once it has started.
  virtual bool startProgram(const QString& program, const QStringList& arguments,
                            const QString& workingDirectory) = 0;
  // Opens an address in the user's web browser.
  virtual bool openInBrowser(const QString& address) = 0;
};

class QtSystemServices : public SystemServices {
 public:
  QtSystemServices();
  ~QtSystemServices() override;

  // Grabs the key on an X11 display; elsewhere (Wayland, no display) the request is refused
  // with a notice.
  bool registerHotKey(QWidget* window, int id, int modifiers, int virtualKey,
                      std::function<void()> pressed) override;
  void unregisterHotKey(QWidget* window, int id) override;
  bool addTrayIcon(QWidget* owner, const QIcon& icon, const QString& tip,
                   std::function<void(int message)> callback) override;
  bool removeTrayIcon(QWidget* owner) override;
  bool startProgram(const QString& program, const QStringList& arguments,
                    const QString& workingDirectory) override;
  bool openInBrowser(const QString& address) override;

 private:
  struct Tray;
  std::vector<std::unique_ptr<Tray>> trays_;
  std::unique_ptr<X11HotKeys> hotKeys_;
};

}  // namespace desktop
