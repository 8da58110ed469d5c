#include "apps/wordhost/shown_text.h"

#include <algorithm>

#include "platform/word/text/fields.h"

namespace wordhost {

using word::model::Story;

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
  for (int page = firstPage; page <= lastPage; ++page) {
    Page& shownPage = shown.pages_.emplace_back();
    shownPage.page = page;
    shownPage.size = renderer.pageSize(page);
    for (const auto& [key, origin] : layout.floatsOfPage(page))
      shownPage.floats.emplace_back(key, origin.page, origin.x, origin.y);
    for (const auto& cell : layout.cellsOfPage(page)) shownPage.cells.push_back(cell.rect);
    for (const auto& box : layout.linesOfPage(page)) {
      Line& line = shownPage.lines.emplace_back();
      line.top = box.top;
      line.height = box.height;
      line.baseline = box.baseline;
      for (int pos = box.start; pos < box.end; ++pos) {
        const char16_t ch = story.charAt(pos);
        line.cells.emplace_back(ch, story.formatIdAt(pos), story.auxAt(pos));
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

std::optional<ShownText::Changes> ShownText::changesFrom(const ShownText& before) const {
  if (!(geometry_ == before.geometry_) || pageCount_ != before.pageCount_ || !inMainText_ ||
      !before.inMainText_ || pages_.size() != before.pages_.size()) {
    return std::nullopt;
  }
  // A line's ink may reach past its box (raised characters, tall fields): the band repainted
  // reaches as far as painting a part of a page looks for it.
  const double reach = word::model::DocumentRenderer::kInkReach;
  const auto band = [&](const Page& page, const Line& line) {
    return Band{page.page, QRectF(-reach, line.top - reach, page.size.width() + 2 * reach,
                                  line.height + 2 * reach)};
  };
  Changes changes;
  for (size_t i = 0; i < pages_.size(); ++i) {
    const Page& now = pages_[i];
    const Page& was = before.pages_[i];
    if (now.page != was.page || now.size != was.size || now.floats != was.floats ||
        now.cells != was.cells) {
      return std::nullopt;
    }
    for (size_t k = 0; k < std::max(now.lines.size(), was.lines.size()); ++k) {
      const Line* a = k < now.lines.size() ? &now.lines[k] : nullptr;
      const Line* b = k < was.lines.size() ? &was.lines[k] : nullptr;
      if (a && b && *a == *b && !a->drawnFromElsewhere) continue;
      if (a) changes.bands.push_back(band(now, *a));
      if (b) changes.bands.push_back(band(was, *b));
    }
  }
  if (caret_ != before.caret_) {
    if (!caret_.isNull()) changes.caret.push_back(caret_);
    if (!before.caret_.isNull()) changes.caret.push_back(before.caret_);
  }
  return changes;
}

}  // namespace wordhost
