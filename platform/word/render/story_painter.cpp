#include "platform/word/render/story_painter.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/word/render/border_painter.h"
#include "platform/word/render/crisp_line.h"
#include "platform/word/render/eq_layout.h"
#include "platform/word/render/omml_layout.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/render/tab_leader.h"
#include "platform/word/render/table_painter.h"
#include "platform/word/render/text_warp.h"
#include "platform/word/text/char_case.h"
#include "platform/word/text/computed_fields.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/math_text.h"
#include "platform/word/text/revision_view.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {

namespace {

const QColor kSelection(153, 201, 255, 140);
const QColor kMarks(128, 128, 128);

// Counts a painter into a drawing or formula while it lives.
class InDrawing {
 public:
  explicit InDrawing(int& depth) : depth_(++depth) {}
  ~InDrawing() { --depth_; }
  InDrawing(const InDrawing&) = delete;
  InDrawing& operator=(const InDrawing&) = delete;

 private:
  int& depth_;
};

bool isFieldResult(const Story& story, int pos) {
  return story.charAt(pos) == kFieldBegin && !showsCode(story, fieldAt(story, pos));
}

// Whether the end at `pos` ends a field showing its result, which draws nothing there.
bool endsResult(const Story& story, int pos) {
  if (story.charAt(pos) != kFieldEnd) return false;
  const auto field = fieldContaining(story, pos);
  return field && !showsCode(story, *field);
}

// Where a unit of text stands: across, its baseline, where its underline goes, its size and
// the width of its lines.
struct UnitSpan {
  double x, end, baseline, under, size, thickness;
};

// A revision's mark on text: inserted text underlined, moved there twice; deleted text struck
// through, moved away twice.
void paintRevisionMark(QPainter& p, RevisionLook::Mark mark, const UnitSpan& u,
                       const QColor& colour) {
  p.setPen(QPen(colour, u.thickness));
  const auto across = [&](double y) { p.drawLine(QPointF(u.x, y), QPointF(u.end, y)); };
  const double gap = u.thickness * 2;
  switch (mark) {
    case RevisionLook::Mark::Inserted:
      across(u.under + gap / 2);
      return;
    case RevisionLook::Mark::MovedTo:
      across(u.under);
      across(u.under + gap);
      return;
    case RevisionLook::Mark::Deleted:
      across(u.baseline - u.size * 0.3);
      return;
    case RevisionLook::Mark::MovedFrom:
      across(u.baseline - u.size * 0.3 - gap / 2);
      across(u.baseline - u.size * 0.3 + gap / 2);
      return;
    case RevisionLook::Mark::Merged:  // a cell's, whose fill shows it
    case RevisionLook::Mark::None:
      return;
  }
}

}  // namespace

QColor wordColor(int bgr) {
  if (bgr == kColorAutomatic) return Qt::black;
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

StoryPainter::StoryPainter(std::shared_ptr<const TextMeasurer> measurer,
                           const InlineObjects* objects, const double* defaultTabStop)
    : measurer_(std::move(measurer)), objects_(objects), defaultTabStop_(defaultTabStop) {}

void StoryPainter::setFont(QPainter& p, const QString& face, const CharFormat& format,
                           double size) {
  const FontCache::Drawn& drawn = fonts_.font(face, format, size, *p.device());
  // Taking a font, a painter makes a copy of its own that looks the face up again: a run of
  // characters in one format takes it once.
  if (p.font() != drawn.font) p.setFont(drawn.font);
  embolden_ = drawn.embolden;
  scale_ = drawn.scale;
}

// Qt's raster engine sets a glyph's bitmap with its baseline on the pixel edge nearest the one
// asked for, while a printed page rasterised puts it at the foot of the pixel the baseline falls
// in: half a pixel lower, on average, which over a page of dense text is a good share of the
// ink. The text of lines is put there too. Drawings and formulas keep the baseline asked for:
// their text is fitted to strokes drawn where they are asked for. A turned painter keeps it, and
// so do devices other than pictures of pixels (documents, recordings), which have no pixels yet.
double StoryPainter::glyphBaseline(const QPainter& p, double y) const {
  const QTransform& t = p.transform();
  const QPaintEngine* engine = p.paintEngine();
  if (drawings_ > 0 || !engine || engine->type() != QPaintEngine::Raster ||
      t.type() > QTransform::TxScale || t.m22() <= 0)
    return y;
  // A 64th below the pixel's edge, which Qt's fixed point cannot round to the edge above.
  const double device = std::ceil(y * t.m22() + t.dy()) + 1 / 64.0;
  return (device - t.dy()) / t.m22();
}

void StoryPainter::drawText(QPainter& p, QPointF at, const QString& text) {
  at.setY(glyphBaseline(p, at.y()));
  if (scale_ == 1) {
    glyphs_.drawText(p, at, text, embolden_);
    return;
  }
  p.save();
  p.translate(at);
  p.scale(scale_, scale_);
  glyphs_.drawText(p, QPointF(0, 0), text, embolden_ / scale_);
  p.restore();
}

void StoryPainter::drawChars(QPainter& p, std::vector<double> xs, double y, QStringView chars) {
  y = glyphBaseline(p, y);
  if (scale_ == 1) {
    glyphs_.drawChars(p, xs, y, chars, embolden_);
    return;
  }
  p.save();
  p.translate(0, y);
  p.scale(scale_, scale_);
  for (double& x : xs) x /= scale_;
  glyphs_.drawChars(p, xs, 0, chars, embolden_ / scale_);
  p.restore();
}

void StoryPainter::paintText(QPainter& p, QPointF at, QStringView text, const CharFormat& format,
                             double size, bool outlined) {
  if (changesCase(format) || format.scaling != 100) {
    // Each piece in its case and size, squeezed or stretched as the format scales its widths.
    CharFormat plain = format;
    plain.allCaps = plain.smallCaps = false;
    plain.scaling = 100;
    const double scale = widthScale(format);
    forEachCasePiece(text, format, size, [&](const QString& shown, double pieceSize) {
      p.save();
      p.translate(at);
      p.scale(scale, 1);
      paintText(p, QPointF(0, 0), shown, plain, pieceSize, outlined);
      p.restore();
      CharFormat measured = plain;
      measured.size = pieceSize;
      measured.subscript = measured.superscript = false;
      at.rx() += measurer_->width(shown, measured) * scale;
    });
    return;
  }
  CharFormat measured = format;
  measured.size = size;
  measured.subscript = measured.superscript = false;
  QPainterPath outline;
  outlined = outlined || format.textFill || format.textOutline;
  forEachFontPiece(text, format, [&](QStringView piece, const QString& face) {
    setFont(p, face, format, size);
    if (outlined) {
      QPainterPath glyphs;
      glyphs.addText(QPointF(0, 0), p.font(), drawnText(piece));
      outline.addPath(QTransform::fromTranslate(at.x(), at.y()).scale(scale_, scale_).map(glyphs));
    } else {
      drawText(p, at, drawnText(piece));
    }
    at.rx() += measurer_->width(piece, measured);
  });
  if (!outline.isEmpty()) paintLetters(p, outline, format);
}

void StoryPainter::paintLetters(QPainter& p, const QPainterPath& letters,
                                const CharFormat& format) {
  const QBrush fill = letterBrush(format, letters.boundingRect(), p.pen().color());
  p.fillPath(letters, fill);
  if (embolden_ > 0) p.strokePath(letters, QPen(fill, embolden_));
  if (format.textOutline) p.strokePath(letters, letterPen(format, Qt::NoPen));
}

void StoryPainter::setHighlight(const Story* story, int start, int end) {
  highlight_ = {story, start, end};
}

void StoryPainter::paintLines(QPainter& p, const Story& story, const std::vector<LineBox>& lines,
                              const std::optional<PageNumbers>& page) {
  const int selStart = highlight_.start;
  const int selEnd = highlight_.end;
  const bool selected = highlight_.story == &story && selStart < selEnd;
  paintParagraphBoxes(p, story, lines);
  for (const LineBox& line : lines) {
    if (line.units.empty()) continue;
    const auto unitEnd = [&](size_t k) { return this->unitEnd(story, line, k); };
    // A line of a cell whose text runs down or up is drawn across, turned.
    const QTransform across = p.transform();
    if (line.turn) p.setTransform(*line.turn, true);
    upright_ = line.upright;
    paintTextBackgrounds(p, story, line);
    if (selected) {
      double from = -1;
      double to = -1;
      for (size_t k = 0; k < line.units.size(); ++k) {
        const int pos = line.units[k].pos;
        if (pos < selStart || pos >= selEnd) continue;
        if (from < 0) from = line.units[k].x;
        // A selected paragraph mark shows as a blank's width.
        to = story.charAt(pos) == kParagraphMark ? line.units[k].x + story.formatAt(pos).size / 2
                                                 : unitEnd(k);
      }
      if (from >= 0) p.fillRect(QRectF(from, line.top, to - from, line.height), kSelection);
    }
    if (line.number) paintListNumber(p, *line.number, line.numberX, line.baseline);
    paintTabBars(p, line);
    paintChangeBar(p, story, line);
    for (size_t k = 0; k < line.units.size(); ++k) {
      const int pos = line.units[k].pos;
      if (const int across = story.formatAt(pos).acrossInVertical; across != 0 && upright_) {
        size_t last = k;
        while (last + 1 < line.units.size() &&
               line.units[last + 1].pos == line.units[last].pos + 1 &&
               story.formatAt(line.units[last + 1].pos).acrossInVertical == across &&
               story.charAt(line.units[last + 1].pos) != kParagraphMark) {
          ++last;
        }
        paintAcross(p, story, pos, line.units[last].pos + 1, line.units[k].x, unitEnd(last),
                    line.baseline);
        k = last;
        continue;
      }
      if (story.formatAt(pos).twoLinesInOne != 0) {
        size_t last = k;
        while (last + 1 < line.units.size() &&
               story.formatAt(line.units[last + 1].pos).twoLinesInOne ==
                   story.formatAt(pos).twoLinesInOne) {
          ++last;
        }
        paintTwoLines(p, story, pos, line.units[last].pos + 1, line.units[k].x, unitEnd(last),
                      line.baseline);
        k = last;
        continue;
      }
      if (const size_t last = runFrom(story, line, k); last > k) {
        paintRun(p, story, line, k, last, unitEnd);
        k = last;
        continue;
      }
      paintUnit(p, story, line.units[k], unitEnd(k), line.baseline, page);
    }
    paintRubyGuides(p, story, line);
    p.setTransform(across);
    upright_ = false;
  }
}

namespace {

// A character drawn as the glyph of its font: not a mark, a field's, an object or a tab, and
// no half of a pair.
bool plainCharacter(char16_t ch) { return ch >= 0x20 && !(ch >= 0xD800 && ch <= 0xDFFF); }

}  // namespace

size_t StoryPainter::runFrom(const Story& story, const LineBox& line, size_t first) const {
  const int pos = line.units[first].pos;
  const char16_t ch = story.charAt(pos);
  // Upright characters of text running down each turn about their own middle.
  if (!plainCharacter(ch) || upright_) return first;
  const FormatId format = story.formatIdAt(pos);
  const CharFormat& f = story.formatAt(pos);
  // Characters in another case or scaled across, and those a revision marks, are drawn piece by
  // piece.
  const ViewOptions& view = story.context().view;
  if (f.twoLinesInOne != 0 || concealed(story, pos, view) || changesCase(f) || f.scaling != 100 ||
      (view.showRevisions && revisionLook(story, pos).mark != RevisionLook::Mark::None))
    return first;
  const QString& face = fontOf(f, ch);
  size_t last = first;
  while (last + 1 < line.units.size()) {
    const int next = line.units[last + 1].pos;
    const char16_t c = story.charAt(next);
    if (next != line.units[last].pos + 1 || !plainCharacter(c) ||
        story.formatIdAt(next) != format || fontOf(f, c) != face)
      break;
    ++last;
  }
  return last;
}

void StoryPainter::paintRun(QPainter& p, const Story& story, const LineBox& line, size_t first,
                            size_t last, const std::function<double(size_t)>& unitEnd) {
  const int pos = line.units[first].pos;
  const CharFormat& f = story.formatAt(pos);
  const QColor colour = wordColor(f.color);
  const double y = line.baseline + baselineShift(f);
  std::vector<double> xs;
  xs.reserve(last - first + 1);
  for (size_t k = first; k <= last; ++k) xs.push_back(line.units[k].x);
  p.setPen(colour);
  setFont(p, fontOf(f, story.charAt(pos)), f, drawnSize(f));
  const QString chars = drawnText(story.text(pos, line.units[last].pos + 1));
  if (f.textFill || f.textOutline) {
    // As outlines, so that a gradient spreads across the run's letters and an outline rings them.
    QPainterPath letters;
    for (size_t k = 0; k < xs.size(); ++k) {
      QPainterPath glyph;
      glyph.addText(QPointF(0, 0), p.font(), chars.mid(qsizetype(k), 1));
      letters.addPath(QTransform::fromTranslate(xs[k], y).scale(scale_, scale_).map(glyph));
    }
    paintLetters(p, letters, f);
  } else {
    drawChars(p, std::move(xs), y, chars);
  }
  const bool marked = f.strike || f.doubleStrike || f.emphasis;
  if (f.underline == 0 && !f.hidden && !marked) return;
  const double under = y + f.size * 0.12;
  for (size_t k = first; k <= last; ++k) {
    if (marked) {
      const int at = line.units[k].pos;
      paintStrikesAndMarks(p, f, story.text(at, at + 1), line.units[k].x, unitEnd(k), y);
    }
    if (f.underline != 0) {
      p.setPen(QPen(colour, std::max(0.5, f.size / 18), Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(line.units[k].x, under), QPointF(unitEnd(k), under));
    }
    if (f.hidden) {  // shown hidden text is marked by a dotted underline
      p.setPen(QPen(colour, 0.5, Qt::DotLine));
      p.drawLine(QPointF(line.units[k].x, under + 1), QPointF(unitEnd(k), under + 1));
    }
  }
}

double StoryPainter::unitEnd(const Story& story, const LineBox& line, size_t k) const {
  if (k + 1 < line.units.size()) return line.units[k + 1].x;
  const int pos = line.units[k].pos;
  const CharFormat& f = story.formatAt(pos);
  return line.units[k].x + (story.charAt(pos) == kParagraphMark
                                ? 0
                                : spacedWidth(measurer_->width(story.text(pos, pos + 1), f), f));
}

void StoryPainter::paintUnit(QPainter& p, const Story& story, const LineBox::Unit& unit, double end,
                             double baseline, const std::optional<PageNumbers>& page) {
  const int pos = unit.pos;
  const double x = unit.x;
  const CharFormat& f = story.formatAt(pos);
  const ViewOptions& view = story.context().view;
  if (concealed(story, pos, view)) return;
  const char16_t ch = story.charAt(pos);
  // Inserted and deleted text shows in its reviewer's colour, with their marks.
  const RevisionLook revision = view.showRevisions ? revisionLook(story, pos) : RevisionLook{};
  const bool marked = revision.mark != RevisionLook::Mark::None;
  const QColor colour =
      marked ? authorColor(story.context().reviewing, revision.author) : wordColor(f.color);
  if (ch == kParagraphMark || ch == kPageBreak) {
    if (!view.showParagraphs) return;
    p.setPen(marked ? colour : kMarks);
    setFont(p, f.name, f, f.size);
    drawText(p, QPointF(x, baseline), ch == kParagraphMark ? QStringLiteral("¶") : QString());
    if (ch == kPageBreak) {
      p.setPen(QPen(kMarks, 0.5, Qt::DotLine));
      p.drawLine(QPointF(x, baseline - f.size / 3), QPointF(x + 100, baseline - f.size / 3));
    }
    return;
  }
  if (ch == kInlineObject) {
    if (!objects_) return;
    const auto it = objects_->find(int(story.auxAt(pos)));
    if (it == objects_->end()) return;
    const InlineObject& o = it->second;
    if (o.kept && positionTabOf(*o.kept)) {
      paintTabLeader(p, unit.leader, x, end, baseline, f, colour);
      return;
    }
    if (!o.shown.isEmpty()) {  // a note's number, raised like a superscript
      p.setPen(colour);
      setFont(p, f.name, f, o.height * kNoteMarkScale);
      drawText(p, QPointF(x, baseline - o.height * (1 - kNoteMarkScale)), o.shown);
      return;
    }
    const double bottom = baseline + unit.below;
    if (o.kept && isEquation(*o.kept)) {
      // Laid out as the layout measured it, its box's foot where the line put the object's.
      const EqBox box = layoutEquation(*o.kept, f, *measurer_);
      const Extent extent = equationExtent(*o.kept, box, f);
      paintFormula(p, box, QPointF(x, bottom - extent.height + extent.ascent), colour,
                   std::max(0.5, f.size * 0.055), true);
      return;
    }
    paintInlineObject(p, o, QRectF(x, bottom - o.height, o.width, o.height));
    return;
  }
  QString text;
  if (endsResult(story, pos)) return;
  if (isFieldResult(story, pos)) {
    const FieldSpan field = fieldAt(story, pos);
    const QString keyword = fieldKeyword(story, field);
    // A result the field keeps is laid out as its text, which draws itself.
    if (!worksOutResult(keyword, page.has_value())) return;
    if (keyword == QStringLiteral("FORMCHECKBOX")) {
      paintCheckBox(p, QRectF(x, baseline, end - x, f.size),
                    computedFieldText(story, field) == QStringLiteral("☒"), colour);
      return;
    }
    if (keyword == QStringLiteral("EQ")) {
      const EqBox box =
          layoutEq(fieldCode(story, field), f, *measurer_, fieldCodeFormats(story, field));
      paintFormula(p, box, QPointF(x, baseline), colour, std::max(0.5, f.size / 20), false);
      return;
    }
    const auto pageText = page ? pageFieldText(story, field, *page) : std::nullopt;
    text = keyword == QStringLiteral("AUTONUM")
               ? QString::number(autoNumber(story, field))
               : computedFieldText(story, field).value_or(pageText.value_or(QString()));
  } else if (ch == u'\t') {
    paintTabLeader(p, unit.leader, x, end, baseline, f, colour);
    return;
  } else if (ch < 0x20 && ch != kFieldBegin && ch != kFieldSeparator && ch != kFieldEnd) {
    return;
  } else {
    text = QString(QChar(ch));
  }
  const double y = baseline + baselineShift(f);
  p.setPen(colour);
  if (upright_ && !FixedMeasurer::isHalfWidth(ch)) {
    // Turned back a quarter about its middle, so that it stands upright in text running down.
    const QTransform line = p.transform();
    const QPointF middle((x + end) / 2, y - f.size * 0.38);
    p.setTransform(QTransform()
                       .translate(middle.x(), middle.y())
                       .rotate(-90)
                       .translate(-middle.x(), -middle.y()) *
                   line);
    paintText(p, QPointF(x, y), text, f, drawnSize(f));
    p.setTransform(line);
  } else {
    paintText(p, QPointF(x, y), text, f, drawnSize(f));
  }
  paintStrikesAndMarks(p, f, text, x, end, y);
  const double under = y + f.size * 0.12;
  const double thickness = std::max(0.5, f.size / 18);
  if (f.underline != 0) {
    // Each character underlines its own room: ends that reached past it would ink twice where
    // they meet the next one's.
    p.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, under), QPointF(end, under));
  }
  if (marked) paintRevisionMark(p, revision.mark, {x, end, y, under, f.size, thickness}, colour);
  if (f.hidden) {  // shown hidden text is marked by a dotted underline
    p.setPen(QPen(colour, 0.5, Qt::DotLine));
    p.drawLine(QPointF(x, under + 1), QPointF(end, under + 1));
  }
}

void StoryPainter::paintChangeBar(QPainter& p, const Story& story, const LineBox& line) {
  if (!story.context().view.showRevisions) return;
  const bool changed = std::any_of(line.units.begin(), line.units.end(), [&](const auto& u) {
    return revisionLook(story, u.pos).changed;
  });
  if (!changed) return;
  const double x = changeBarX_.value_or(line.units.front().x - kChangeBarGap);
  p.setPen(QPen(QColor(64, 64, 64), 0.75));
  p.drawLine(QPointF(x, line.top), QPointF(x, line.top + line.height));
}

void StoryPainter::paintTextAt(QPainter& p, QPointF at, QStringView text,
                               const CharFormat& format) {
  p.setPen(wordColor(format.color));
  paintText(p, at, text, format, drawnSize(format));
}

void StoryPainter::paintFormula(QPainter& p, const EqBox& box, QPointF origin, const QColor& colour,
                                double pen, bool ownColours) {
  const InDrawing formula(drawings_);
  for (const EqItem& item : box.items) {
    if (item.kind == EqItem::Stroke) {
      p.setPen(QPen(ownColours ? wordColor(item.format.color) : colour, pen));
      p.setBrush(Qt::NoBrush);
      p.drawPath(item.path.translated(origin));
      continue;
    }
    p.save();
    p.translate(item.at + origin);
    p.scale(1, item.scaleY);
    p.setPen(ownColours ? wordColor(item.format.color) : colour);
    // A sign stretched is filled as its outline, where the layout measured its ink: glyphs
    // drawn stretched stand on whole pixels, and at the window's scale may reach a limit.
    paintText(p, QPointF(0, 0), item.text, item.format, item.format.size, item.scaleY != 1);
    p.restore();
  }
}

void StoryPainter::paintListNumber(QPainter& p, const ListNumber& number, double x,
                                   double baseline) {
  if (number.picture) {
    // Standing on the baseline, as a character does.
    const QSizeF size = number.pictureSize;
    paintPicture(p, QRectF(QPointF(x, baseline - size.height()), size), *number.picture);
    return;
  }
  const CharFormat& f = number.format;
  p.setPen(wordColor(f.color));
  paintText(p, QPointF(x, baseline + baselineShift(f)), number.text, f, drawnSize(f));
}

// Characters set two lines in one: the first half above the second, at
// half size, spread over the room the layout gave them; kinds 2 to 5 put
// brackets round them.
void StoryPainter::paintAcross(QPainter& p, const Story& story, int from, int to, double x,
                               double end, double baseline) {
  const CharFormat& f = story.formatAt(from);
  const QString text = story.text(from, to);
  const double width = measurer_->width(text, f);
  const QPointF middle((x + end) / 2, baseline + baselineShift(f) - f.size * 0.38);
  const double pressed = f.acrossInVertical == 2 && width > f.size ? f.size / width : 1;
  const QTransform line = p.transform();
  p.setTransform(QTransform()
                     .translate(middle.x(), middle.y())
                     .rotate(-90)
                     .scale(pressed, 1)
                     .translate(-middle.x(), -middle.y()) *
                 line);
  p.setPen(wordColor(f.color));
  paintText(p, QPointF(middle.x() - width / 2, baseline + baselineShift(f)), text, f, drawnSize(f));
  p.setTransform(line);
}

void StoryPainter::paintTwoLines(QPainter& p, const Story& story, int from, int to, double x,
                                 double end, double baseline) {
  const CharFormat& f = story.formatAt(from);
  if (concealed(story, from, story.context().view)) return;
  CharFormat half = f;
  half.size = f.size / 2;
  const QString text = drawnText(story.text(from, to));
  const qsizetype top = (text.size() + 1) / 2;
  const QString rows[2] = {text.left(top), text.mid(top)};
  const double rowBaselines[2] = {baseline - f.size * 0.45, baseline + f.size * 0.05};
  p.setPen(wordColor(f.color));
  for (int r = 0; r < 2; ++r) {
    const double share = (end - x) / std::max<qsizetype>(1, rows[r].size());
    for (qsizetype i = 0; i < rows[r].size(); ++i) {
      const double w = measurer_->width(rows[r].mid(i, 1), half);
      setFont(p, fontOf(half, rows[r][i].unicode()), half, half.size);
      drawText(p, QPointF(x + share * i + (share - w) / 2, rowBaselines[r]), rows[r].mid(i, 1));
    }
  }
  static const char16_t kBrackets[][2] = {{u'(', u')'}, {u'[', u']'}, {u'<', u'>'}, {u'{', u'}'}};
  if (f.twoLinesInOne < 2 || f.twoLinesInOne > 5) return;
  const auto& pair = kBrackets[f.twoLinesInOne - 2];
  setFont(p, f.name, f, f.size);
  const double w = measurer_->width(QStringView(&pair[0], 1), f);
  drawText(p, QPointF(x - w * 0.8, baseline), QString(QChar(pair[0])));
  drawText(p, QPointF(end - w * 0.2, baseline), QString(QChar(pair[1])));
}

// A check box is a square of the text's size over the middle of its room, standing a little
// below the baseline as the text's descenders do, crossed corner to corner when checked.
void StoryPainter::paintCheckBox(QPainter& p, const QRectF& room, bool checked,
                                 const QColor& colour) {
  const double side = room.height();
  const QRectF box(room.left() + (room.width() - side) / 2, room.top() + room.height() * 0.2 - side,
                   side, side);
  const QPen pen(colour, std::max(0.5, room.height() / 20));
  drawCrispLine(p, pen, box.topLeft(), box.topRight());
  drawCrispLine(p, pen, box.bottomLeft(), box.bottomRight());
  drawCrispLine(p, pen, box.topLeft(), box.bottomLeft());
  drawCrispLine(p, pen, box.topRight(), box.bottomRight());
  if (!checked) return;
  p.setPen(pen);
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
}

void StoryPainter::paintInlineObject(QPainter& p, const InlineObject& o, const QRectF& box) {
  if (o.floating) return;  // drawn with its story's floating shapes
  if (o.picture) {
    paintPicture(p, box, o.boundPicture ? *o.boundPicture : *o.picture);
    return;
  }
  if ((o.drawing.size() == 1 && o.drawing.front()->graphic) || (o.vml && !o.drawing.empty())) {
    // A drawing of the older markup fills its box as its style sizes it, its lines reaching out;
    // one kept as read fills its extent as its frame does, what it is drawn with in place.
    const Shape& s = *o.drawing.front();
    p.save();
    p.translate(box.topLeft());
    if (s.width > 0 && s.height > 0) p.scale(box.width() / s.width, box.height() / s.height);
    p.translate(-s.left, -s.top);
    paintShapeTree(p, s);
    p.restore();
    return;
  }
  // A drawing's box is the picture of its frame (room for line ends and
  // arrowheads included), so the frame, not the bare shapes, is fitted to
  // it: a sign keeps its size and its clearance from the text beside it,
  // and a drawing that is one straight line has a frame to fit.
  std::vector<const Shape*> shapes;
  for (const auto& s : o.drawing) shapes.push_back(s.get());
  if (shapes.empty()) return;
  const QRectF frame = drawingFrame(shapes);
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / frame.width(), box.height() / frame.height());
  p.translate(-frame.topLeft());
  for (const auto& s : o.drawing) paintShapeTree(p, *s);
  p.restore();
}

void StoryPainter::paintShapeTree(QPainter& p, const Shape& shape,
                                  const std::optional<QRectF>& area) {
  if (!shape.visible) return;
  const InDrawing drawing(drawings_);
  // A kept drawing with the shapes it is drawn with (SmartArt's) is drawn as they are.
  if (shape.type == kGroup || (shape.graphic && !shape.items.empty())) {
    if (shape.graphic) paintOutline(p, shape);
    // Members turn and mirror with their group.
    p.save();
    const QPointF centre(shape.left + shape.width / 2, shape.top + shape.height / 2);
    p.translate(centre);
    p.rotate(shape.rotation);
    p.scale(shape.flipH ? -1 : 1, shape.flipV ? -1 : 1);
    p.translate(-centre);
    for (const auto& item : shape.items) paintShapeTree(p, *item, area);
    p.restore();
    return;
  }
  if (area && !p.transform().mapRect(inkOf(shape, kInkReach)).intersects(*area)) return;
  if (!shape.text) {
    paintOutline(p, shape);
    return;
  }
  if (shape.warp) {
    paintOutline(p, shape);
    paintWarpedText(p, shape);
    return;
  }
  // A box's text is clipped to the box or to the text's width: measured, a box near what is
  // repainted often turns out to lie wholly outside it.
  const double width = textBoxWidth(shape, *measurer_);
  const QRectF clip = textClip(shape, width);
  if (area && !p.transform().mapRect(textBoxInk(shape, clip)).intersects(*area)) return;
  paintOutline(p, shape);
  // Text turns with its box but is never mirrored.
  paintTextBoxText(p, shape, width, clip);
}

// The text is laid out with the painter's measurer, `width` wide, and clipped to `clip`.
void StoryPainter::paintTextBoxText(QPainter& p, const Shape& s, double width, const QRectF& clip) {
  BoxLayout& box = boxLayouts_[s.text];
  box.width = width;
  if (!box.layout) {
    box.layout = std::make_unique<Layout>(
        s.text,
        [&box] {
          return LayoutFrame{box.width, 1e9, 0, 0};
        },
        measurer_, defaultTabStop_, extentsOf(objects_, measurer_));
  }
  p.save();
  const QPointF centre(s.left + s.width / 2, s.top + s.height / 2);
  p.translate(centre);
  p.rotate(s.rotation);
  p.translate(-centre);
  const TextFrameFormat& f = s.textFrame;
  const QRectF area = textArea(s);
  std::vector<CellBox> cells = box.layout->cellsOfPage(1);
  if (!f.turned()) {
    // A table standing out past the box's sides (outdented by its cells' margin, as documents of
    // older versions place one) is cut at them, its side drawn along the box's edge: its frame
    // stays closed.
    const double left = clip.left() - area.left() - f.marginLeft;
    const double right = clip.right() - area.left() - f.marginLeft;
    for (CellBox& c : cells) {
      if (c.rect.left() < left && c.rect.right() > left) c.rect.setLeft(left);
      if (c.rect.right() > right && c.rect.left() < right) c.rect.setRight(right);
    }
  }
  // A table's borders are centred on its edges: one at the box's edge shows whole, not halved,
  // however thin (a thin one is drawn a device pixel wide).
  double reach = 1 / std::max(1e-9, p.transform().mapRect(QRectF(0, 0, 1, 1)).width());
  for (const CellBox& c : cells) {
    for (const BorderSide* side :
         {&c.frame.top, &c.frame.leftSide, &c.frame.bottom, &c.frame.rightSide})
      reach = std::max(reach, side->drawnWidth());
  }
  p.setClipRect(clip.adjusted(-reach, -reach, reach, reach), Qt::IntersectClip);
  if (f.turned()) {
    // Lines run down (or up) the box and follow one another leftward (or
    // rightward), the text's start at the top right (or bottom left).
    if (f.orientation == 3) {
      p.translate(area.right() - f.marginRight, area.top() + f.marginTop);
      p.rotate(90);
    } else {
      p.translate(area.left() + f.marginLeft, area.bottom() - f.marginBottom);
      p.rotate(-90);
    }
  } else {
    p.translate(area.left() + f.marginLeft, area.top() + f.marginTop);
  }
  const std::vector<LineBox> lines = box.layout->linesOfPage(1);
  if (f.anchor != TextFrameAnchor::Top) {
    // Text anchored lower is moved across its lines by the room they leave; text that fills the
    // room starts at its top all the same, so that its first line shows where the box begins.
    double depth = 0;
    for (const LineBox& l : lines) depth = std::max(depth, l.top + l.height);
    for (const CellBox& c : cells) depth = std::max(depth, c.rect.bottom());
    const double across = f.turned() ? area.width() - f.marginLeft - f.marginRight
                                     : area.height() - f.marginTop - f.marginBottom;
    const double room = std::max(0.0, across - depth);
    p.translate(0, f.anchor == TextFrameAnchor::Middle ? room / 2 : room);
  }
  paintTableCells(p, cells, s.text.get());
  paintLines(p, *s.text, lines);
  p.restore();
}

}  // namespace word::model
