#pragma once

#include "platform/word/api/application.h"
#include "platform/word/api/event_sink.h"

// The word processor's command bars as programs drive them: tool bars of the main window with
// icon buttons whose clicks reach the program.
namespace office {

enum MsoBarPosition {
  msoBarLeft = 0,
  msoBarTop = 1,
  msoBarRight = 2,
  msoBarBottom = 3,
  msoBarFloating = 4
};
enum MsoBarProtection {
  msoBarNoProtection = 0,
  msoBarNoCustomize = 1,
  msoBarNoMove = 4,
  msoBarNoChangeVisible = 8
};
enum MsoControlType { msoControlButton = 1 };
enum MsoButtonStyle {
  msoButtonAutomatic = 0,
  msoButtonIcon = 1,
  msoButtonCaption = 2,
  msoButtonIconAndCaption = 3
};

class CommandBarButton : public word::Object {
 public:
  using Object::Object;
  int style() const { return get(QStringLiteral("Style")).toInt(); }
  void setStyle(int v) const { put(QStringLiteral("Style"), v); }
  // Takes the picture on the clipboard as the button's face.
  void pasteFace() const { run(QStringLiteral("PasteFace")); }
  QString tooltipText() const { return get(QStringLiteral("TooltipText")).toString(); }
  void setTooltipText(const QString& v) const { put(QStringLiteral("TooltipText"), v); }
  int width() const { return get(QStringLiteral("Width")).toInt(); }
  void setWidth(int v) const { put(QStringLiteral("Width"), v); }
  // Clicks the button: its Click event runs.
  void execute() const { run(QStringLiteral("Execute")); }
};

class CommandBarControls : public word::Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  CommandBarButton item(int index) const {
    return CommandBarButton(object(QStringLiteral("Item"), {index}));
  }
  // Add(Type, Id, Parameter, Before, Temporary) of a button at the end.
  CommandBarButton add(bool temporary) const {
    return CommandBarButton(object(
        QStringLiteral("Add"), {int(msoControlButton), word::Variant::missing(),
                                word::Variant::missing(), word::Variant::missing(), temporary}));
  }
};

class CommandBar : public word::Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  CommandBarControls controls() const {
    return CommandBarControls(object(QStringLiteral("Controls")));
  }
  bool enabled() const { return get(QStringLiteral("Enabled")).toBool(); }
  void setEnabled(bool v) const { put(QStringLiteral("Enabled"), v); }
  bool visible() const { return get(QStringLiteral("Visible")).toBool(); }
  void setVisible(bool v) const { put(QStringLiteral("Visible"), v); }
  int protection() const { return get(QStringLiteral("Protection")).toInt(); }
  void setProtection(int v) const { put(QStringLiteral("Protection"), v); }
  int position() const { return get(QStringLiteral("Position")).toInt(); }
  void setPosition(int v) const { put(QStringLiteral("Position"), v); }
  // Deletes the bar; deleting it again does nothing.
  void remove() const { run(QStringLiteral("Delete")); }
};

class CommandBars : public word::Object {
 public:
  using Object::Object;
  explicit CommandBars(const word::Application& app)
      : Object(app.object(QStringLiteral("CommandBars"))) {}
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  CommandBar item(int index) const { return CommandBar(object(QStringLiteral("Item"), {index})); }
  // The bar of exactly this name; raises 5 when there is none.
  CommandBar item(const QString& name) const {
    return CommandBar(object(QStringLiteral("Item"), {name}));
  }
  // Add(Name, Position, MenuBar, Temporary), the position left to the word processor; a name
  // already taken raises 5.
  CommandBar add(const QString& name, bool temporary) const {
    return CommandBar(object(QStringLiteral("Add"), {name, word::Variant::missing(),
                                                     word::Variant::missing(), temporary}));
  }
};

// A holder of one button's Click(Ctrl, CancelDefault). Binding it again, to the same button or
// another, drops the subscription it had, so its handler runs once a click however often it
// was bound; release() or the holder's end drops it too.
class CommandBarButtonEvents {
 public:
  std::function<void(const CommandBarButton& ctrl, bool& cancelDefault)> click;

  void bind(const CommandBarButton& button);
  void release() { subscription_.release(); }
  // The button bound now; nothing when unbound.
  CommandBarButton button() const { return CommandBarButton(subscription_.source().dispatch()); }

 private:
  word::EventSubscription subscription_;
};

}  // namespace office
