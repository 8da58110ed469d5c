// What StoryPainter draws round a line's text besides the glyphs: highlights, shading and
// borders of characters behind it, phonetic guides over their bases, lines through characters
// and their emphasis marks.
#include <QPainterPath>
#include <algorithm>

#include "platform/word/base/format_constants.h"
#include "platform/word/render/border_painter.h"
#include "platform/word/render/story_painter.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/ruby_guide.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {
namespace {

// Characters that take no emphasis mark: blanks and what stands for no character of the text.
bool takesNoMark(char16_t ch) { return ch <= u' ' || ch == 0x3000 || ch == 0xA0; }

// Where a dot (Font.EmphasisMark's over solid circle) stands: below the text in horizontal
// Chinese and Japanese, as those set it, above in other languages.
bool dotBelow(const CharFormat& f) {
  const QString& lang = f.lang.farEast;
  return lang.isEmpty() || lang.startsWith(u"zh-CN", Qt::CaseInsensitive) ||
         lang.startsWith(u"zh-SG", Qt::CaseInsensitive) ||
         lang.startsWith(u"ja", Qt::CaseInsensitive);
}

}  // namespace

void StoryPainter::paintTextBackgrounds(QPainter& p, const Story& story, const LineBox& line) {
  const ViewOptions& view = story.context().view;
  // Consecutive characters of one border share one box round them.
  std::optional<std::pair<KeptId, QRectF>> bordered;
  const auto closeBorder = [&] {
    if (!bordered) return;
    const BorderSide side = borderSide(keptElement(bordered->first));
    const QRectF r = bordered->second.adjusted(-side.space, 0, side.space, 0);
    const QPointF centre = r.center();
    paintBorderLine(p, side, r.topLeft(), r.topRight(), centre);
    paintBorderLine(p, side, r.bottomLeft(), r.bottomRight(), centre);
    paintBorderLine(p, side, r.topLeft(), r.bottomLeft(), centre);
    paintBorderLine(p, side, r.topRight(), r.bottomRight(), centre);
    bordered.reset();
  };
  for (size_t k = 0; k < line.units.size(); ++k) {
    const int pos = line.units[k].pos;
    const CharFormat& f = story.formatAt(pos);
    const char16_t ch = story.charAt(pos);
    const bool shown = !(f.hidden && !view.showHiddenText) && ch != kParagraphMark;
    if (!shown || (!f.highlight && !f.shading && !f.border)) {
      closeBorder();
      continue;
    }
    const double x = line.units[k].x;
    const double end = unitEnd(story, line, k);
    // The text's own height on its baseline, whatever the line's.
    const double y = line.baseline + baselineShift(f);
    const QRectF box(x, y - measurer_->ascent(f, ch), end - x,
                     measurer_->ascent(f, ch) + measurer_->descent(f, ch));
    if (const std::optional<QColor> fill = shadingColor(f.shading)) p.fillRect(box, *fill);
    if (const std::optional<QColor> fill = highlightColor(f.highlight)) p.fillRect(box, *fill);
    if (bordered && bordered->first != f.border) closeBorder();
    if (!f.border) continue;
    if (bordered) {
      bordered->second |= box;
    } else {
      bordered.emplace(f.border, box);
    }
  }
  closeBorder();
}

void StoryPainter::paintRubyGuides(QPainter& p, const Story& story, const LineBox& line) {
  const ViewOptions& view = story.context().view;
  for (size_t k = 0; k < line.units.size();) {
    const CharFormat& f = story.formatAt(line.units[k].pos);
    size_t last = k;
    while (last + 1 < line.units.size() && story.formatAt(line.units[last + 1].pos).ruby == f.ruby)
      ++last;
    const double from = line.units[k].x;
    const double to = unitEnd(story, line, last);
    const size_t first = k;
    k = last + 1;
    if (!f.ruby || (f.hidden && !view.showHiddenText)) continue;
    // A guide split over lines stands over its first line's part of the base.
    if (first == 0 && line.units[first].pos > 0 &&
        story.formatAt(line.units[first].pos - 1).ruby == f.ruby)
      continue;
    const RubyGuide guide = rubyGuide(f.ruby, f);
    if (guide.text.isEmpty()) continue;
    const double baseline = line.baseline + baselineShift(f) - guide.raise;
    const double width = measurer_->width(guide.text, guide.format);
    p.setPen(wordColor(guide.format.color));
    if (guide.alignment.startsWith(u"distribute") && guide.text.size() > 1) {
      // Each character in a share of the base's width, centred in it.
      const double share = (to - from) / double(guide.text.size());
      for (qsizetype i = 0; i < guide.text.size(); ++i) {
        const QString c = guide.text.mid(i, 1);
        const double w = measurer_->width(c, guide.format);
        paintText(p, QPointF(from + share * double(i) + (share - w) / 2, baseline), c, guide.format,
                  guide.format.size);
      }
      continue;
    }
    const double x = guide.alignment == u"left"    ? from
                     : guide.alignment == u"right" ? to - width
                                                   : (from + to - width) / 2;
    paintText(p, QPointF(x, baseline), guide.text, guide.format, guide.format.size);
  }
}

void StoryPainter::paintStrikesAndMarks(QPainter& p, const CharFormat& f, QStringView text,
                                        double x, double end, double baseline) {
  const QColor colour = wordColor(f.color);
  const double size = drawnSize(f);
  if (f.strike || f.doubleStrike) {
    const double weight = std::max(0.5, f.size / 18);
    p.setPen(QPen(colour, weight));
    const double middle = baseline - size * 0.3;
    for (const double at : f.doubleStrike ? std::vector<double>{middle - weight, middle + weight}
                                          : std::vector<double>{middle}) {
      p.drawLine(QPointF(x, at), QPointF(end, at));
    }
  }
  if (!f.emphasis || text.isEmpty() || takesNoMark(text.front().unicode())) return;
  const double centre = x + std::max(0.0, end - x - f.spacing) / 2;
  const double r = std::max(0.6, size * 0.07);
  const char16_t ch = text.front().unicode();
  const bool below = f.emphasis == wdEmphasisMarkUnderSolidCircle ||
                     (f.emphasis == wdEmphasisMarkOverSolidCircle && dotBelow(f));
  const double over = baseline - measurer_->ascent(f, ch) - r * 1.5;
  const double under = baseline + measurer_->descent(f, ch) + r * 1.5;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  switch (f.emphasis) {
    case wdEmphasisMarkOverSolidCircle:
    case wdEmphasisMarkUnderSolidCircle:
      p.drawEllipse(QPointF(centre, below ? under : over), r, r);
      break;
    case wdEmphasisMarkOverWhiteCircle:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(colour, r * 0.5));
      p.drawEllipse(QPointF(centre, over), r * 1.2, r * 1.2);
      break;
    case wdEmphasisMarkOverComma: {
      // A sesame-like comma: a dot with a tail down to the left.
      QPainterPath comma;
      comma.addEllipse(QPointF(centre, over - r * 0.5), r, r);
      comma.moveTo(centre + r * 0.9, over - r * 0.3);
      comma.quadTo(centre + r * 0.6, over + r * 1.4, centre - r * 0.8, over + r * 1.8);
      comma.quadTo(centre, over + r * 0.6, centre - r * 0.2, over);
      p.drawPath(comma);
      break;
    }
    default:
      break;
  }
  p.restore();
}

}  // namespace word::model
