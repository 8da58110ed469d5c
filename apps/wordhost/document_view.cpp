#include "apps/wordhost/document_view.h"

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>
#include <map>
#include <utility>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/base/edit_step.h"
#include "platform/word/editing/clipboard.h"
#include "platform/word/editing/system_clipboard.h"
#include "platform/word/files/docx_content_controls.h"
#include "platform/word/files/docx_data_binding.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/form_check_box.h"
#include "platform/word/text/table_cells.h"

namespace wordhost {

using word::model::Document;

namespace {

constexpr int kGap = 16;  // pixels round and between the pages
const QColor kDesk(0xA0, 0xA0, 0xA0);

}  // namespace

DocumentView::DocumentView(std::shared_ptr<word::model::Application> app, QWidget* parent)
    : QAbstractScrollArea(parent), app_(std::move(app)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  // The view paints the desk the pages lie on itself: what it repaints it may paint over the
  // pixels the window keeps, and what it does not repaint keeps them.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The pages scroll whatever the window's size: the bar is always there, as the user expects.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The user scrolling (bars, wheel, Page Up and Down) sees the pages as they are now, even
  // while a caller keeps screen updating off.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
    // The bar shows the move at once, before the pages it brings into view are drawn; pages
    // frozen until now are drawn afresh with it.
    if (frozen_.isNull()) verticalScrollBar()->repaint();
    thaw();
  });
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { thaw(); });
  refresh();
}

void DocumentView::thaw() {
  if (frozen_.isNull()) return;
  frozen_ = QPixmap();
  showModel();
}

void DocumentView::refresh() {
  if (!app_->screenUpdating) {
    // The document as it was when the call came: the last call switched it off and changed
    // nothing else, but those before it in the same frame may not be shown yet.
    if (frozen_.isNull()) {
      showModel();
      frozen_ = shownPixels();
    }
    return;
  }
  frozen_ = QPixmap();
  showModel();
}

void DocumentView::showModel() {
  const auto doc = app_->activeDocument();
  if (!doc) {
    renderer_.reset();
  } else if (!renderer_ || renderer_->document() != doc) {
    renderer_ = std::make_unique<word::model::DocumentRenderer>(doc);
    shown_.reset();
    pages_.reset();
  }
  updateScrollBars();
  repaintChanges();
}

void DocumentView::repaintAll() {
  shown_.reset();
  repaintLater(viewport()->rect());
}

void DocumentView::repaintLater(const QRegion& region) {
  onTop_.reset();  // painted together, it is all painted afresh
  due_ += region;
  viewport()->update(region);
}

QPixmap DocumentView::shownPixels() {
  if (!due_.isEmpty()) viewport()->repaint(due_);
  // Copied from where the window keeps what it painted, rather than painted once more: freezing
  // costs the same whatever the pages show.
  QBackingStore* store = viewport()->backingStore();
  const QPaintDevice* device = store && painted_ ? store->paintDevice() : nullptr;
  if (device && device->devType() == QInternal::Image && viewport()->isVisible()) {
    const auto* kept = static_cast<const QImage*>(device);
    const qreal ratio = kept->devicePixelRatio();
    const QRect shown(viewport()->mapTo(window(), QPoint()), viewport()->size());
    const QRect pixels(shown.topLeft() * ratio, shown.size() * ratio);
    if (kept->rect().contains(pixels)) {
      QImage copy = kept->copy(pixels);
      copy.setDevicePixelRatio(ratio);
      return QPixmap::fromImage(std::move(copy));
    }
  }
  return viewport()->grab();
}

std::pair<int, int> DocumentView::pagesInView() const {
  const double top = verticalScrollBar()->value() - kGap;
  const int first = pageAtOffset(top - pageGap());
  const int last = pageAtOffset(top + viewport()->height() + pageGap());
  return {first, std::max(first, last)};
}

const DocumentView::PageTable& DocumentView::pages() const {
  const Document& doc = *renderer_->document();
  const double s = scale();
  const int gap = pageGap();
  const word::model::ViewOptions& view = doc.view();
  const bool same = pages_ && pages_->revision == doc.revision() &&
                    pages_->setup == doc.pageSetup && pages_->scale == s && pages_->gap == gap &&
                    pages_->tabStop == doc.defaultTabStop &&
                    pages_->view.showFieldCodes == view.showFieldCodes &&
                    pages_->view.showHiddenText == view.showHiddenText;
  if (same) return *pages_;
  PageTable& table = pages_.emplace(PageTable{});
  table.revision = doc.revision();
  table.setup = doc.pageSetup;
  table.view = view;
  table.tabStop = doc.defaultTabStop;
  table.scale = s;
  table.gap = gap;
  double y = 0;
  for (const QSizeF& size : renderer_->pageSizes()) {
    table.sizes.push_back(size * s);
    table.tops.push_back(y);
    y += size.height() * s + gap;
    table.widest = std::max(table.widest, size.width() * s);
  }
  return table;
}

int DocumentView::pageAtOffset(double y) const {
  const std::vector<double>& tops = pages().tops;
  const auto after = std::upper_bound(tops.begin(), tops.end(), y);
  return std::max(1, int(after - tops.begin()));
}

ShownText DocumentView::takeShown() const {
  const auto [first, last] = pagesInView();
  QRectF caret;
  if (hasFocus()) {
    if (const auto line = caretLine()) {
      caret = QRectF(line->p1(), line->p2()).normalized().adjusted(-2, -2, 2, 2);
    }
  }
  const ShownText::Geometry geometry{
      QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size(),
      scale(), pageGap()};
  return ShownText::take(*renderer_, geometry, first, last, caret);
}

void DocumentView::repaintChanges() {
  if (!renderer_ || !frozen_.isNull()) {
    repaintAll();
    return;
  }
  // Drawings that came in on top are painted over the window's pixels when all that is due is
  // such drawings: where anything else is due, the pixels the window keeps are out of date.
  const std::optional<OnTop> unpainted = onTop_;
  const bool upToDate = unpainted || (due_ & viewport()->rect()).isEmpty();
  std::vector<const void*> unpaintedKeys;
  if (unpainted) {
    for (const auto& [page, key] : unpainted->drawings) unpaintedKeys.push_back(key);
  }
  ShownText now = takeShown();
  const auto changes = shown_ ? now.changesFrom(*shown_, unpaintedKeys) : std::nullopt;
  shown_ = std::move(now);
  if (!changes) {
    repaintLater(viewport()->rect());
    return;
  }
  QRegion region;
  for (const ShownText::Band& band : changes->bands) {
    const QRectF rect(pageOrigin(band.page) + band.rect.topLeft() * scale(),
                      band.rect.size() * scale());
    region += rect.toAlignedRect().adjusted(-1, -1, 1, 1);
  }
  for (const QRectF& caret : changes->caret) region += caret.toAlignedRect();
  region &= viewport()->rect();
  if (region.isEmpty()) return;
  repaintLater(region);
  if (!upToDate || changes->onTop.empty()) return;
  if (unpainted) region += unpainted->region;
  onTop_ = OnTop{region, changes->onTop};
}

void DocumentView::paintOnTop(QPainter& p, const OnTop& onTop, const QRect& rect) {
  std::map<int, std::vector<const void*>> pages;
  for (const auto& [page, key] : onTop.drawings) pages[page].push_back(key);
  // Lambdas cannot capture structured bindings in every compiler the project builds with.
  for (const auto& entry : pages) {
    const int page = entry.first;
    const std::vector<const void*>& drawings = entry.second;
    onPage(p, page, rect, [&](const QRectF& exposed) {
      renderer_->paintDrawingsOnTop(p, page, drawings, exposed);
    });
  }
}

void DocumentView::onPage(QPainter& p, int page, const QRect& rect,
                          const std::function<void(const QRectF&)>& paint) const {
  const QPointF origin = pageOrigin(page);
  p.save();
  p.translate(origin);
  p.scale(scale(), scale());
  paint(QRectF((QRectF(rect).topLeft() - origin) / scale(), QSizeF(rect.size()) / scale()));
  p.restore();
}

double DocumentView::scale() const {
  const int zoom = renderer_ ? renderer_->document()->view().zoom : 100;
  return zoom / 100.0 * app_->pixelsPerInch / 72.0;
}

int DocumentView::pageGap() const {
  return renderer_ && !renderer_->document()->view().displayPageBoundaries ? 0 : kGap;
}

QPointF DocumentView::pageOrigin(int page) const {
  const PageTable& table = pages();
  page = std::clamp(page, 1, int(table.sizes.size()));
  const double width = table.sizes[page - 1].width();
  const double across = std::max<double>(viewport()->width(), table.widest + 2 * kGap);
  const double x = std::max<double>(kGap, (across - width) / 2);
  return QPointF(x - horizontalScrollBar()->value(),
                 kGap + table.tops[page - 1] - verticalScrollBar()->value());
}

void DocumentView::updateScrollBars() {
  if (!renderer_) {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    return;
  }
  const PageTable& table = pages();
  const int width = int(table.widest) + 2 * kGap;
  const int height = int(table.tops.back() + table.sizes.back().height()) + 2 * kGap;
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(int(std::ceil(15.6 * scale())));  // a line of body text
}

void DocumentView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  painted_ = false;
  // What the screen held before does not fit a window of another size.
  if (!frozen_.isNull() && event->size() != event->oldSize()) {
    thaw();
  } else {
    updateScrollBars();
  }
}

void DocumentView::hideEvent(QHideEvent* event) {
  QAbstractScrollArea::hideEvent(event);
  painted_ = false;
}

void DocumentView::scrollContentsBy(int, int) { repaintLater(viewport()->rect()); }

void DocumentView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Painted into the window's own pixels, not into a picture taken of the view.
  const bool whole = (QRegion(viewport()->rect()) - event->region()).isEmpty();
  QBackingStore* store = viewport()->backingStore();
  const bool own = store && p.paintEngine()->paintDevice() == store->paintDevice();
  std::optional<OnTop> onTop;
  if (own) {
    // What lies outside the viewport, which has grown smaller since it was due, is not.
    due_ = (due_ - event->region()) & viewport()->rect();
    painted_ = painted_ || whole;
    onTop = std::exchange(onTop_, std::nullopt);
  }
  if (onTop && frozen_.isNull() && renderer_ && (event->region() - onTop->region).isEmpty()) {
    paintOnTop(p, *onTop, event->rect());
    paintCaret(p);  // over everything, the drawings included
    if (whole) shown_ = takeShown();
    return;
  }
  p.fillRect(viewport()->rect(), kDesk);
  if (!frozen_.isNull()) {
    p.drawPixmap(0, 0, frozen_);
    return;
  }
  if (!renderer_) return;
  const auto [first, last] = pagesInView();
  for (int page = first; page <= last; ++page) {
    const QSizeF size = pages().sizes[page - 1];
    p.fillRect(QRectF(pageOrigin(page) + QPointF(3, 3), size), QColor(0x70, 0x70, 0x70));  // shadow
    // What the window shows of the page; what lies outside it is not drawn.
    onPage(p, page, event->rect(),
           [&](const QRectF& exposed) { renderer_->paintPage(p, page, true, exposed); });
  }
  paintCaret(p);
  // Painted whole, the window shows the document as it is: the next edit repaints what it
  // changes from here. A picture taken of the view leaves the window's pixels as they were.
  if (whole && own) shown_ = takeShown();
}

std::optional<QLineF> DocumentView::caretLine() const {
  if (!renderer_) return std::nullopt;
  Document& doc = *renderer_->document();
  const auto& sel = doc.selection();
  if (!sel.collapsed() || &sel.story() != doc.mainStory().get()) return std::nullopt;
  word::model::Layout& layout = doc.layoutFor(doc.mainStory());
  const int pos = sel.start();
  const auto place = layout.place(pos);
  // As tall as the text at the caret, standing on its line's baseline
  // however tall a sign or a fraction makes the line.
  // The text at the caret: its format and the font of its character.
  const word::model::CharFormat& f = sel.story().formatAt(pos);
  const char16_t ch = sel.story().charAt(pos);
  double baseline = place.y + doc.measurer->ascent(f, ch);
  // Only the lines reaching the caret's top are laid out as boxes, not the whole page's.
  for (const auto& line : layout.linesOfPage(place.page, place.y, place.y)) {
    if (line.top == place.y) baseline = line.baseline;
  }
  const QPointF origin = pageOrigin(place.page);
  return QLineF(origin + QPointF(place.x, baseline - doc.measurer->ascent(f, ch)) * scale(),
                origin + QPointF(place.x, baseline + doc.measurer->descent(f, ch)) * scale());
}

void DocumentView::paintCaret(QPainter& p) {
  if (!hasFocus()) return;
  if (const auto caret = caretLine()) {
    // Whole pixels, not smoothed: painted again over what the window keeps, it paints the same.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(*caret);
    p.restore();
  }
}

std::optional<word::model::PagePoint> DocumentView::pagePointAtViewport(QPointF pixel) const {
  if (!renderer_) return std::nullopt;
  // The page whose top stands at or above the pixel, and below it the next one's.
  const int page = pageAtOffset(pixel.y() + verticalScrollBar()->value() - kGap);
  const QPointF point = (pixel - pageOrigin(page)) / scale();
  const QSizeF size = pages().sizes[page - 1] / scale();
  if (point.x() < 0 || point.y() < 0 || point.x() > size.width() || point.y() > size.height()) {
    return std::nullopt;
  }
  return word::model::PagePoint{page, point};
}

std::optional<word::model::PagePoint> DocumentView::pagePointAt(QPoint globalPixel) const {
  return pagePointAtViewport(viewport()->mapFromGlobal(QPointF(globalPixel)));
}

QPoint DocumentView::globalPixelOf(const word::model::PagePoint& at) const {
  if (!renderer_) return {};
  const QPointF pixel = pageOrigin(at.page) + at.point * scale();
  return viewport()->mapToGlobal(pixel.toPoint());
}

QRect DocumentView::screenRect(const word::model::Shape& shape) const {
  if (!renderer_) return {};
  int page = 1;
  const QRectF box = renderer_->shapeBox(shape, &page);
  return QRect(globalPixelOf({page, box.topLeft()}), globalPixelOf({page, box.bottomRight()}));
}

void DocumentView::scrollIntoView(int pos) {
  if (!renderer_) return;
  scrollTo(pos);
  repaintAll();
}

void DocumentView::scrollTo(int pos) {
  auto& doc = *renderer_->document();
  // A position the main text does not reach (a caller's stale one) scrolls to its end.
  pos = std::clamp(pos, 0, std::max(0, doc.mainStory()->length() - 1));
  const auto place = doc.layoutFor(doc.mainStory()).place(pos);
  const QPointF at = pageOrigin(place.page) + QPointF(place.x, place.y) * scale();
  const double line =
      doc.measurer->lineHeight(doc.mainStory()->formatAt(pos), doc.mainStory()->charAt(pos)) *
      scale();
  if (at.y() < 0 || at.y() + line > viewport()->height()) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(at.y()) -
                                  viewport()->height() / 3);
  }
  if (at.x() < 0 || at.x() > viewport()->width()) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(at.x()) -
                                    viewport()->width() / 2);
  }
}

QRectF DocumentView::viewportRect(const word::model::Shape& shape) const {
  int page = 1;
  const QRectF box = renderer_->shapeBox(shape, &page);
  return QRectF(pageOrigin(page) + box.topLeft() * scale(), box.size() * scale());
}

void DocumentView::bringSelectionIntoView() {
  if (!renderer_) return;
  updateScrollBars();
  Document& doc = *renderer_->document();
  const auto& sel = doc.selection();
  QRectF target;
  if (sel.hasShapesSelected()) {
    for (const auto& shape : sel.shapeRange()) target |= viewportRect(*shape);
  } else if (&sel.story() != doc.mainStory().get()) {
    if (const auto box = doc.shapeOfStory(&sel.story())) target = viewportRect(*box);
  } else {
    const int pos = std::clamp(sel.startIsActive() ? sel.start() : sel.end(), 0,
                               std::max(0, doc.mainStory()->length() - 1));
    const auto place = doc.layoutFor(doc.mainStory()).place(pos);
    const double line =
        doc.measurer->lineHeight(doc.mainStory()->formatAt(pos), doc.mainStory()->charAt(pos)) *
        scale();
    target = QRectF(pageOrigin(place.page) + QPointF(place.x, place.y) * scale(), QSizeF(1, line));
    // A drawing that hangs at the caret's paragraph was written there: it comes into view too.
    // Found among the drawings as the layout took them, without reading each of the document's.
    const int from = doc.mainStory()->paragraphStart(pos);
    const int to = doc.mainStory()->paragraphEnd(pos);
    for (const auto& hanging : doc.floatingShapesIn(*doc.mainStory(), true)) {
      if (hanging.anchor < from || hanging.anchor >= to) continue;
      const auto& shape = *static_cast<const word::model::Shape*>(hanging.key);
      if (shape.anchor && !shape.parent && shape.visible) target |= viewportRect(shape);
    }
  }
  if (target.isNull()) return;
  // A little room round it, so that it does not stick to the window's edge; what is taller than
  // the window shows its top.
  const int room = int(std::ceil(15.6 * scale()));
  const auto shift = [room](double from, double to, int length) -> int {
    if (from < 0 || to - from > length) return int(std::floor(from)) - room;
    if (to > length) return int(std::ceil(to - length)) + room;
    return 0;
  };
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  const QPoint was(h->value(), v->value());
  v->setValue(v->value() + shift(target.top(), target.bottom(), viewport()->height()));
  h->setValue(h->value() + shift(target.left(), target.right(), viewport()->width()));
  // Unscrolled, the window already shows what changed: it is asked to show the model first.
  if (QPoint(h->value(), v->value()) != was) repaintChanges();
}

void DocumentView::smallScroll(int down, int up, int right, int left) {
  verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                (down - up) * verticalScrollBar()->singleStep());
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                  (right - left) * horizontalScrollBar()->singleStep());
  repaintAll();
}

int DocumentView::percentScrolled(Qt::Orientation way) const {
  const QScrollBar* bar = way == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
  const int range = bar->maximum() - bar->minimum();
  return range > 0 ? int(std::lround(100.0 * (bar->value() - bar->minimum()) / range)) : 0;
}

void DocumentView::setPercentScrolled(Qt::Orientation way, int percent) {
  QScrollBar* bar = way == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
  bar->setValue(bar->minimum() +
                int(std::lround((bar->maximum() - bar->minimum()) * percent / 100.0)));
  repaintAll();
}

std::shared_ptr<word::model::Shape> DocumentView::shapeAt(const word::model::PagePoint& at) const {
  std::shared_ptr<word::model::Shape> hit;
  for (const auto& s : renderer_->document()->shapes.all()) {
    int page = 0;
    const QRectF box = renderer_->shapeBox(*s, &page);
    if (s->visible && !s->deleted && page == at.page && box.contains(at.point) &&
        (!hit || s->zOrder >= hit->zOrder)) {
      hit = s;
    }
  }
  return hit;
}

void DocumentView::mousePressEvent(QMouseEvent* event) {
  const auto at = pagePointAtViewport(event->position());
  if (!at || event->button() != Qt::LeftButton) return;
  auto& sel = renderer_->document()->selection();
  dragAnchor_.reset();
  if (const auto shape = shapeAt(*at)) {
    sel.selectShapes({shape}, true);
    repaintAll();
    return;
  }
  if (sel.hasShapesSelected() || &sel.story() != renderer_->document()->mainStory().get()) {
    sel.leaveShapes();
  }
  const int pos = renderer_->positionAt(*at);
  if (toggleFormBox(pos) || toggleControlBox(pos)) {
    sel.setRange(pos, pos);
    afterEdit();
    return;
  }
  int anchor = pos;
  if (event->modifiers() & Qt::ShiftModifier)
    anchor = sel.startIsActive() ? sel.end() : sel.start();
  sel.setRange(std::min(anchor, pos), std::max(anchor, pos));
  dragAnchor_ = anchor;
  repaintChanges();
}

void DocumentView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !renderer_ || !dragAnchor_) return;
  const auto at = pagePointAtViewport(event->position());
  if (!at) return;
  const int pos = renderer_->positionAt(*at);
  renderer_->document()->selection().setRange(std::min(*dragAnchor_, pos),
                                              std::max(*dragAnchor_, pos));
  repaintChanges();
}

// Tab and Shift+Tab are keys of the document, not moves between the window's widgets.
bool DocumentView::focusNextPrevChild(bool) { return false; }

void DocumentView::keyPressEvent(QKeyEvent* event) {
  if (!renderer_) return;
  const word::EditStep step;  // a key is one step for undo
  auto& doc = *renderer_->document();
  auto& sel = doc.selection();
  word::model::Layout& layout = doc.layoutFor(sel.span().storyPtr());
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const int by = ctrl ? word::wdWord : word::wdCharacter;
  try {
    if (ctrl && event->key() == Qt::Key_A) {
      sel.setRange(0, sel.story().length() - 1);
      afterEdit();
      return;
    }
    switch (event->key()) {
      case Qt::Key_Left:
        sel.moveLeft(by, 1, extend);
        break;
      case Qt::Key_Right:
        sel.moveRight(by, 1, extend);
        break;
      case Qt::Key_Up:
        sel.moveVertical(layout, word::wdLine, -1, extend);
        break;
      case Qt::Key_Down:
        sel.moveVertical(layout, word::wdLine, 1, extend);
        break;
      case Qt::Key_Home:
        sel.homeKey(layout, ctrl ? word::wdStory : word::wdLine, extend);
        break;
      case Qt::Key_PageDown:
      case Qt::Key_PageUp:
        if (&sel.story() != doc.mainStory().get() || sel.hasShapesSelected()) {
          QAbstractScrollArea::keyPressEvent(event);
          return;
        }
        // The window shows where the page went; the caret may have stopped short of it.
        pageKey(sel, event->key() == Qt::Key_PageDown ? 1 : -1, extend);
        updateScrollBars();
        repaintChanges();
        return;
      case Qt::Key_End:
        sel.endKey(layout, ctrl ? word::wdStory : word::wdLine, extend);
        break;
      case Qt::Key_Backspace:
        sel.typeBackspace();
        break;
      case Qt::Key_Delete:
        sel.typeDelete();
        break;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        tabKey(sel, event->key() == Qt::Key_Backtab || extend);
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        sel.typeText(ctrl ? QString(QChar(word::model::kPageBreak)) : QStringLiteral("\r"));
        break;
      default:
        if (event->text().isEmpty() || ctrl || !event->text().front().isPrint()) {
          QAbstractScrollArea::keyPressEvent(event);
          return;
        }
        if (event->text() == u" " && !sel.hasShapesSelected() && toggleFormBox(sel.start())) break;
        sel.typeKeystrokes(event->text());
        break;
    }
  } catch (const word::AutomationError& e) {
    // A move or an edit the model refuses here (a protected spot) does nothing.
    tellRefused(e);
  }
  afterEdit();
}

// In a table Tab selects the next cell's text and Shift+Tab the previous one's, as another word
// processor does; past the table's last cell, where that one adds a row, and before its first,
// the selection stays and the window beeps. Elsewhere Tab types a tab, which the layout takes
// to the paragraph's next tab stop or the next default one.
void DocumentView::tabKey(word::model::Selection& sel, bool back) {
  const word::model::Story& story = sel.story();
  if (story.paragraphFormatAt(story.markPosition(story.paragraphIndexAt(sel.start()))).tableCell) {
    if (const auto cell = word::model::neighbourCell(story, sel.start(), back ? -1 : 1)) {
      sel.setRange(cell->start, cell->end);
    } else {
      QApplication::beep();
    }
    return;
  }
  if (!back) sel.typeKeystrokes(u"\t");
}

// The bar moves first, as it does for any page scroll, and shows the move at once; the caret
// then goes a screen down the pages, as far as the text goes where the window cannot scroll a
// whole screen.
void DocumentView::pageKey(word::model::Selection& sel, int screens, bool extend) {
  const int active = sel.startIsActive() ? sel.start() : sel.end();
  Document& doc = *renderer_->document();
  const auto place = doc.layoutFor(doc.mainStory()).place(active);
  const QPointF caret = pageOrigin(place.page) + QPointF(place.x, place.y) * scale();
  QScrollBar* bar = verticalScrollBar();
  const int was = bar->value();
  bar->triggerAction(screens > 0 ? QAbstractSlider::SliderPageStepAdd
                                 : QAbstractSlider::SliderPageStepSub);
  const QPointF target = caret + QPointF(0, screens * bar->pageStep() - (bar->value() - was));
  sel.moveActiveEnd(renderer_->positionAt(pagePointNear(target)), extend);
}

word::model::PagePoint DocumentView::pagePointNear(QPointF pixel) const {
  const PageTable& table = pages();
  int page = pageAtOffset(pixel.y() + verticalScrollBar()->value() - kGap);
  // Between pages, the one below.
  if (page < int(table.sizes.size()) &&
      pixel.y() > pageOrigin(page).y() + table.sizes[page - 1].height())
    ++page;
  const QSizeF size = table.sizes[page - 1] / scale();
  const QPointF point = (pixel - pageOrigin(page)) / scale();
  return {page, QPointF(std::clamp(point.x(), 0.0, size.width()),
                        std::clamp(point.y(), 0.0, size.height()))};
}

void DocumentView::inputMethodEvent(QInputMethodEvent* event) {
  if (renderer_ && !event->commitString().isEmpty()) {
    const word::EditStep step;
    try {
      renderer_->document()->selection().typeKeystrokes(event->commitString());
    } catch (const word::AutomationError& e) {
      tellRefused(e);
    }
    afterEdit();
  }
  event->accept();
}

void DocumentView::cut() {
  runOnSelection([this](Document& doc) { putOnClipboard(*app_, word::model::cutSelection(doc)); });
}

void DocumentView::copy() {
  runOnSelection([this](Document& doc) { putOnClipboard(*app_, word::model::copySelection(doc)); });
}

void DocumentView::paste() {
  runOnSelection([this](Document& doc) { word::model::paste(doc, clipboardToPaste(*app_)); });
}

void DocumentView::undo() {
  runOnSelection([](Document& doc) {
    if (!doc.journal().undo()) QApplication::beep();
  });
}

void DocumentView::redo() {
  runOnSelection([](Document& doc) {
    if (!doc.journal().redo()) QApplication::beep();
  });
}

void DocumentView::runOnSelection(const std::function<void(Document&)>& command) {
  if (!renderer_) return;
  const word::EditStep step;  // a command is one step for undo
  try {
    command(*renderer_->document());
  } catch (const word::AutomationError& e) {
    QApplication::beep();
    tellRefused(e);
  }
  // Undo and paste may change shapes, tables and headers, which a look at the lines misses.
  shown_.reset();
  afterEdit();
}

bool DocumentView::toggleFormBox(int pos) {
  Document& doc = *renderer_->document();
  word::model::Story& story = *doc.mainStory();
  if (doc.context().protection.kind != word::model::ProtectionKind::FormFields ||
      &doc.selection().story() != &story)
    return false;
  // A click on the box's right half lands just past it.
  auto box = word::model::checkBoxAt(story, pos);
  if (!box && pos > 0) box = word::model::checkBoxAt(story, pos - 1);
  if (!box) return false;
  const word::EditStep step;
  word::model::toggleCheckBox(story, *box);
  return true;
}

bool DocumentView::toggleControlBox(int pos) {
  Document& doc = *renderer_->document();
  if (&doc.selection().story() != doc.mainStory().get()) return false;
  // A click on the box's right half lands just past it.
  for (const word::docx::ContentControl& box : word::docx::contentControls(doc)) {
    if (pos <= box.start || pos > box.end) continue;
    const word::docx::ControlDescription described = word::docx::describe(doc, box);
    if (described.type != word::wdContentControlCheckBox) continue;
    try {
      word::docx::setCheckBox(doc, box, !described.checked);
    } catch (const word::AutomationError& e) {
      QApplication::beep();
      tellRefused(e);
    }
    return true;
  }
  return false;
}

void DocumentView::tellRefused(const word::AutomationError& error) {
  // The paper cannot be unprotected here, and a copy saved under another name stays protected.
  if (error.number() == word::err::kProtectedArea)
    Q_EMIT refused(
        QStringLiteral("不能进行此修改：本文档已被作者限制编辑，所选内容不在允许编辑的区域中。"));
}

void DocumentView::afterEdit() {
  updateScrollBars();
  const auto& sel = renderer_->document()->selection();
  if (&sel.story() == renderer_->document()->mainStory().get()) {
    scrollTo(sel.startIsActive() ? sel.start() : sel.end());
  }
  repaintChanges();
}

}  // namespace wordhost
