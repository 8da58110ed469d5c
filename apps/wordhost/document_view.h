#pragma once

#include <QAbstractScrollArea>
#include <QLineF>
#include <QPixmap>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>

#include "apps/wordhost/shown_text.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/document/application_model.h"
#include "platform/word/render/document_renderer.h"

namespace wordhost {

// The scrolling view of the application's active document: its pages one
// under another at the document's zoom, the selection the automation
// callers see, typing and selecting with mouse and keys.
class DocumentView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit DocumentView(std::shared_ptr<word::model::Application> app, QWidget* parent = nullptr);

  // Shows the active document as the model now holds it; while the
  // application's ScreenUpdating is off, the screen keeps what it showed
  // when it was switched off.
  void refresh();
  // The renderer of the document shown; null when no document is open.
  word::model::DocumentRenderer* renderer() const { return renderer_.get(); }

  // Screen pixels (global coordinates) to page points at the current zoom,
  // and back; nullopt outside every page.
  std::optional<word::model::PagePoint> pagePointAt(QPoint globalPixel) const;
  QPoint globalPixelOf(const word::model::PagePoint& at) const;
  // A floating shape's box on the screen, in pixels.
  QRect screenRect(const word::model::Shape& shape) const;

  // Where the caret stands in the viewport, in pixels: nothing when the
  // selection is not an insertion point in the main text.
  std::optional<QLineF> caretLine() const;

  // The clipboard commands on the selection. What the model refuses
  // (nothing selected, nothing to paste) changes nothing but beeps.
  void cut();
  void copy();
  void paste();
  // Takes the last step back, or does the last step taken back again;
  // beeps when there is none.
  void undo();
  void redo();

  // Scrolls so that the main-text position `pos` is in view.
  void scrollIntoView(int pos);
  // Scrolls as little as brings the selection into view: the shapes
  // selected, the text box the selection is in, or the active end of the
  // text selected. Called once the window shows the model as it is
  // (`refresh`): what scrolling moves is all it repaints.
  void bringSelectionIntoView();
  // Scrolls by lines down, up, right and left (the counts may be 0).
  void smallScroll(int down, int up, int right, int left);
  // How far the view is scrolled, in percent of its whole way.
  int percentScrolled(Qt::Orientation way) const;
  void setPercentScrolled(Qt::Orientation way, int percent);

 Q_SIGNALS:
  // A key or a command would have changed what the document's protection locks, and did
  // nothing: `message` tells the user why.
  void refused(const QString& message);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  double scale() const;  // pixels to a point
  // Pixels between two pages: none while the page boundaries are hidden.
  int pageGap() const;
  // A page's top-left corner in viewport pixels. Pages of any size stand one under another,
  // each centred across the widest.
  QPointF pageOrigin(int page) const;
  // Where the pages stand, in pixels: each one's size and top below the first one's, and the
  // widest. Looked up a thousand times a key, they are taken from the layout once, and again
  // once the document, its page set-up, what the view shows of it or the zoom change.
  struct PageTable {
    std::uint64_t revision = 0;
    word::model::SectionSetup setup;
    word::model::ViewOptions view;
    double tabStop = 0;
    double scale = 0;
    int gap = 0;
    std::vector<QSizeF> sizes;
    std::vector<double> tops;
    double widest = 0;
  };
  const PageTable& pages() const;
  int pageCount() const { return int(pages().sizes.size()); }
  // The page whose top stands at or above `y` (pixels below the first page's top), or the first.
  int pageAtOffset(double y) const;
  std::optional<word::model::PagePoint> pagePointAtViewport(QPointF pixel) const;
  // Shows the active document as the model holds it, screen updating or not.
  void showModel();
  // The user scrolled or the window changed its size while screen updating is off: the pages
  // show as they are now, until the next call freezes them again.
  void thaw();
  void updateScrollBars();
  // Tab (Shift+Tab when `back`): to the next (previous) cell in a table, else a tab typed.
  void tabKey(word::model::Selection& sel, bool back);
  // Page Down (`screens` 1) and Page Up (-1): the window scrolls a screen, and the caret goes to
  // what stands where it stood on the screen, extending the selection when `extend`.
  void pageKey(word::model::Selection& sel, int screens, bool extend);
  // The page point `pixel` (viewport) falls on, or the nearest: between pages, the top of the
  // page below; above the first and below the last, their edges.
  word::model::PagePoint pagePointNear(QPointF pixel) const;
  // Where a floating shape stands in the viewport, in pixels.
  QRectF viewportRect(const word::model::Shape& shape) const;
  void afterEdit();
  // In a paper protected for forms, ticks or clears the check box at main-text position `pos`
  // (in it, or just before or after it), as a click or Space does; false where there is none.
  bool toggleFormBox(int pos);
  // Ticks or clears the check box content control of the main text whose symbol the click at
  // `pos` landed on (or just past), as Word does; a paper that locks it refuses, and the status
  // bar says why. False where there is none.
  bool toggleControlBox(int pos);
  // Tells the user why the key or command did nothing, when the protection refused it.
  void tellRefused(const word::AutomationError& error);
  // The first and last pages the viewport shows some of.
  std::pair<int, int> pagesInView() const;
  // What the window shows now, as an edit may change it.
  ShownText takeShown() const;
  // Repaints what changed since the window last took what it shows: the lines an edit changed
  // or moved, the selection's old and new extent, the caret's old and new place; all of it when
  // more changed.
  void repaintChanges();
  // Drawings that came in on top, as ShownText::Changes::onTop gives them, and the part of the
  // viewport they cover.
  struct OnTop {
    QRegion region;
    std::vector<std::pair<int, const void*>> drawings;
  };
  // Repaints all the window shows.
  void repaintAll();
  // Paints the drawings that came in on top over what the window keeps.
  void paintOnTop(QPainter& p, const OnTop& onTop, const QRect& rect);
  // Calls `paint` with the painter on page `page`, one unit to the point from its top-left
  // corner, and with what `rect` (viewport pixels) exposes of the page, in points: a whole
  // repaint and drawings painted on top paint the page alike.
  void onPage(QPainter& p, int page, const QRect& rect,
              const std::function<void(const QRectF&)>& paint) const;
  // Asks for a repaint of `region` of the viewport, remembered until it is painted.
  void repaintLater(const QRegion& region);
  // What the screen shows of the viewport once what is due is painted: the pixels the window
  // keeps, or painted afresh where it keeps none.
  QPixmap shownPixels();
  // Scrolls as little as brings main-text position `pos` into view; no repaint of its own.
  void scrollTo(int pos);
  void runOnSelection(const std::function<void(word::model::Document&)>& command);
  void paintCaret(QPainter& p);
  // The top floating shape at `at`, if any.
  std::shared_ptr<word::model::Shape> shapeAt(const word::model::PagePoint& at) const;

  std::shared_ptr<word::model::Application> app_;
  std::unique_ptr<word::model::DocumentRenderer> renderer_;
  std::optional<int> dragAnchor_;  // the fixed end while the mouse selects
  QPixmap frozen_;                 // what the screen shows while ScreenUpdating is off
  QRegion due_;                    // asked to be repainted and not painted yet
  // The window's pixels hold the whole viewport as last painted, at its present size.
  bool painted_ = false;
  // What the window shows, as last taken; none when a whole repaint is due.
  std::optional<ShownText> shown_;
  mutable std::optional<PageTable> pages_;
  // Drawings that came in on top since the window was last painted (ShownText::Changes::onTop),
  // due to be painted over the pixels it keeps in `region`, which is all that is due; none when
  // what is due is to be painted whole.
  std::optional<OnTop> onTop_;
};

}  // namespace wordhost
