#pragma once

#include <QPoint>

class QWidget;

namespace desktop {

// The mouse cursor and the window under a screen point (GetCursorPos, SetCursorPos,
// WindowFromPoint). Points are global screen pixels.
class CursorService {
 public:
  virtual ~CursorService() = default;

  virtual QPoint pos() const = 0;
  virtual void setPos(QPoint global) = 0;
  // The innermost visible widget under the point; a widget whose mask (window region) leaves
  // the point out does not count, so the point falls through to what lies beneath it.
  virtual QWidget* widgetAt(QPoint global) const = 0;
};

class QtCursorService : public CursorService {
 public:
  QPoint pos() const override;
  void setPos(QPoint global) override;
  QWidget* widgetAt(QPoint global) const override;
};

// The innermost visible widget of the top-level window under the point, respecting masks;
// null when the point lies outside the window or outside its own mask.
QWidget* widgetAtIn(QWidget* window, QPoint global);

}  // namespace desktop
