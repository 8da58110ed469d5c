#include "apps/wordhost/shown_text.h"

#include <algorithm>

#include "apps/wordhost/painting_print.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/fields.h"

namespace wordhost {

using word::model::Story;

namespace {

bool holds(const std::vector<const void*>& keys, const void* key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The one of `floats` whose key is `key`; null when none is.
template <class Floats>
const auto* withKey(const Floats& floats, const void* key) {
  const auto it =
      std::find_if(floats.begin(), floats.end(), [&](const auto& f) { return f.key == key; });
  return it == floats.end() ? nullptr : &*it;
}

}  // namespace

ShownText ShownText::take(word::model::DocumentRenderer& renderer, const Geometry& geometry,
                          int firstPage, int lastPage, const QRectF& caret) {
  ShownText shown;
  shown.geometry_ = geometry;
  shown.caret_ = caret;
  shown.pageCount_ = renderer.pageCount();
  word::model::Document& doc = *renderer.document();
  const Story& story = *doc.mainStory();
  const auto& sel = doc.selection();
  shown.inMainText_ = &sel.story() == &story && !sel.hasShapesSelected();
  const bool selecting = sel.start() < sel.end();
  word::model::Layout& layout = doc.layoutFor(doc.mainStory());
  PaintingPrint rest;
  for (const auto& margin : doc.margins()) rest.add(*margin->story, doc.inlineObjects);
  for (const auto& [id, note] : doc.footnotes) {
    rest.add(id);
    rest.add(*note, doc.inlineObjects);
  }
  const word::model::PageSetup& setup = doc.pageSetup;
  rest.add(std::uint64_t(setup.differentFirstPageHeaderFooter));
  rest.add(std::uint64_t(setup.oddAndEvenPagesHeaderFooter));
  rest.add(setup.headerDistance);
  rest.add(setup.footerDistance);
  const word::model::ViewOptions& view = doc.view();
  rest.add(std::uint64_t(view.showFieldCodes));
  rest.add(std::uint64_t(view.showHiddenText));
  rest.add(std::uint64_t(view.showParagraphs));
  shown.rest_ = rest.value();
  for (int page = firstPage; page <= lastPage; ++page) {
    Page& shownPage = shown.pages_.emplace_back();
    shownPage.page = page;
    shownPage.size = renderer.pageSize(page);
    // The drawings as the renderer finds them: one gone is not painted.
    for (const auto& [shape, origin] : renderer.shapesOfPage(page)) {
      shownPage.floats.push_back({shape.get(), origin, renderer.inkBox(*shape, origin),
                                  drawingPrint(doc, *shape), shape->zOrder, shape->behindText});
    }
    shownPage.notes = layout.notesOfPage(page);
    shownPage.rules = layout.columnRulesOfPage(page);
    for (const auto& cell : layout.cellsOfPage(page)) {
      const auto& f = cell.frame;
      shownPage.cells.push_back({cell.rect, f.top, f.leftSide, f.bottom, f.rightSide, f.fill});
    }
    for (const auto& box : layout.linesOfPage(page)) {
      Line& line = shownPage.lines.emplace_back();
      line.top = box.top;
      line.height = box.height;
      line.baseline = box.baseline;
      for (int pos = box.start; pos < box.end; ++pos) {
        const char16_t ch = story.charAt(pos);
        line.cells.emplace_back(ch, story.formatIdAt(pos), story.auxAt(pos));
        if (ch == word::model::kInlineObject) {
          if (const auto it = doc.inlineObjects.find(int(story.auxAt(pos)));
              it != doc.inlineObjects.end()) {
            PaintingPrint print;
            print.add(it->second, doc.inlineObjects);
            line.objects.push_back(print.value());
          }
        }
        if (ch == word::model::kFieldBegin && !line.drawnFromElsewhere) {
          const auto field = word::model::fieldAt(story, pos);
          line.drawnFromElsewhere =
              word::model::fieldKeyword(story, field) == QStringLiteral("AUTONUM");
        }
      }
      for (const auto& unit : box.units)
        line.units.emplace_back(unit.pos - box.start, unit.x, unit.below, unit.leader);
      if (box.number) line.number.emplace(box.number->text, box.number->format, box.numberX);
      if (selecting) {
        const int from = std::max(sel.start(), box.start) - box.start;
        const int to = std::min(sel.end(), box.end) - box.start;
        if (from < to) line.selected = {from, to};
      }
    }
  }
  return shown;
}

bool ShownText::cameOnTop(const Page& now, const Page& was, const Float& f,
                          const std::vector<const void*>& unpainted) {
  const auto wasThere = [&](const void* key) { return withKey(was.floats, key) != nullptr; };
  // One the window shows already, moved or otherwise changed, is to be painted out first.
  if (f.behindText || (wasThere(f.key) && !holds(unpainted, f.key))) return false;
  // Of the drawings the window shows, none may be painted after it. One of the same height in
  // the stacking may come after it in the page's order.
  for (const Float& other : now.floats) {
    if (other.key != f.key && !other.behindText && other.zOrder >= f.zOrder &&
        wasThere(other.key) && !holds(unpainted, other.key) && other.ink.intersects(f.ink))
      return false;
  }
  return true;
}

std::vector<const void*> ShownText::regrouped(const Page& now, const Page& was,
                                              const std::vector<const void*>& unpainted) {
  // The same drawings as before, as after a key typed: none gone, none come.
  const auto sameKey = [](const Float& a, const Float& b) { return a.key == b.key; };
  if (std::equal(was.floats.begin(), was.floats.end(), now.floats.begin(), now.floats.end(),
                 sameKey))
    return {};
  // Each in the order a whole repaint paints them, as the pages hold them.
  std::vector<const Float*> gone;
  std::vector<const Float*> came;
  for (const Float& f : was.floats) {
    if (!withKey(now.floats, f.key) && !holds(unpainted, f.key)) gone.push_back(&f);
  }
  for (const Float& f : now.floats) {
    if (!withKey(was.floats, f.key)) came.push_back(&f);
  }
  if (gone.empty() || came.empty()) return {};
  PaintedPrint before;
  PaintedPrint after;
  QRectF ink;
  for (const auto& [run, print] : {std::pair(&gone, &before), std::pair(&came, &after)}) {
    for (const Float* f : *run) {
      if (f->origin != gone.front()->origin || f->behindText != gone.front()->behindText) return {};
      *print = print->then(f->print);
      ink |= f->ink;
    }
  }
  if (before != after) return {};
  // Whether `f` is painted before the whole run (-1), after it (1) or in between (0): the run
  // and `f` stand in the same page's drawings, which are in paint order.
  const auto side = [](const Float* f, const std::vector<const Float*>& run) {
    return f < run.front() ? -1 : f > run.back() ? 1 : 0;
  };
  // Of the drawings shown before and after that paint where they do, none may change sides.
  for (const Float& f : now.floats) {
    const Float* shown = withKey(was.floats, f.key);
    if (!shown || !(f.ink.intersects(ink) || shown->ink.intersects(ink))) continue;
    const int s = side(&f, came);
    if (s == 0 || s != side(shown, gone)) return {};
  }
  std::vector<const void*> keys;
  for (const Float* f : gone) keys.push_back(f->key);
  for (const Float* f : came) keys.push_back(f->key);
  return keys;
}

std::optional<ShownText::Changes> ShownText::changesFrom(
    const ShownText& before, const std::vector<const void*>& unpainted) const {
  if (!(geometry_ == before.geometry_) || pageCount_ != before.pageCount_ || !inMainText_ ||
      !before.inMainText_ || rest_ != before.rest_ || pages_.size() != before.pages_.size()) {
    return std::nullopt;
  }
  // A line's ink may reach past its box (raised characters, tall fields): the band repainted
  // reaches as far as painting a part of a page looks for it.
  const double reach = word::model::kInkReach;
  const auto band = [&](const Page& page, const Line& line) {
    return Band{page.page, QRectF(-reach, line.top - reach, page.size.width() + 2 * reach,
                                  line.height + 2 * reach)};
  };
  Changes changes;
  bool onTop = true;  // so far, only drawings that came in on top
  for (size_t i = 0; i < pages_.size(); ++i) {
    const Page& now = pages_[i];
    const Page& was = before.pages_[i];
    if (now.page != was.page || now.size != was.size || now.cells != was.cells ||
        now.notes != was.notes || now.rules != was.rules)
      return std::nullopt;
    // Drawings grouped or taken apart that paint as the window shows them are not painted again.
    // What comes in on top of them is painted with whatever else changed.
    const std::vector<const void*> alike = regrouped(now, was, unpainted);
    if (!alike.empty()) onTop = false;
    // A drawing that changed is repainted where it was and where it is; whatever lies there
    // is painted again with it, in its place in the stacking.
    const auto drawings = [&](const Page& page, const Page& other) {
      for (const Float& f : page.floats) {
        if (std::find(other.floats.begin(), other.floats.end(), f) != other.floats.end() ||
            holds(alike, f.key))
          continue;
        changes.bands.push_back({page.page, f.ink});
        // What the window shows of a drawing is to be painted out; what it does not show yet
        // of one is not there to paint out.
        const bool gone = &page == &was;
        if (gone ? !holds(unpainted, f.key) : !cameOnTop(now, was, f, unpainted)) onTop = false;
      }
    };
    drawings(now, was);
    drawings(was, now);
    // Those to paint over what the window shows: those that came in on top now, and those
    // that came in before and are still not painted.
    for (const Float& f : now.floats) {
      const bool shownAlike =
          std::find(was.floats.begin(), was.floats.end(), f) != was.floats.end();
      if (!shownAlike || holds(unpainted, f.key)) changes.onTop.emplace_back(now.page, f.key);
    }
    for (size_t k = 0; k < std::max(now.lines.size(), was.lines.size()); ++k) {
      const Line* a = k < now.lines.size() ? &now.lines[k] : nullptr;
      const Line* b = k < was.lines.size() ? &was.lines[k] : nullptr;
      if (a && b && *a == *b && !a->drawnFromElsewhere) continue;
      onTop = false;
      if (a) changes.bands.push_back(band(now, *a));
      if (b) changes.bands.push_back(band(was, *b));
    }
  }
  if (caret_ != before.caret_) {
    onTop = false;
    if (!caret_.isNull()) changes.caret.push_back(caret_);
    if (!before.caret_.isNull()) changes.caret.push_back(before.caret_);
  }
  // Pages are painted one after another: what a drawing paints past its page, a later page's
  // paper covers, or is painted over an earlier page's drawings.
  for (const Page& page : pages_) {
    for (const Float& f : page.floats) {
      if (!QRectF(QPointF(), page.size).contains(f.ink)) onTop = false;
    }
  }
  if (!onTop) changes.onTop.clear();
  return changes;
}

}  // namespace wordhost
