#include "platform/word/render/eq_layout.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "platform/word/text/eq_code.h"
#include "platform/word/text/font_access.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {

void EqBox::moveBy(double dx, double dy) {
  for (EqItem& item : items) {
    item.at += QPointF(dx, dy);
    item.path.translate(dx, dy);
  }
}

void EqBox::append(EqBox other) {
  other.moveBy(width, 0);
  width += other.width;
  ascent = std::max(ascent, other.ascent);
  descent = std::max(descent, other.descent);
  items.insert(items.end(), other.items.begin(), other.items.end());
}

namespace {

using namespace Qt::StringLiterals;

constexpr double kAscent = 0.8;  // of the em
constexpr double kDescent = 0.2;

using Options = QHash<QString, double>;

class Builder {
 public:
  Builder(QStringView code, const TextMeasurer& measurer, const CharFormat& field,
          const std::vector<CharFormat>& codeFormats)
      : s_(code), eq_(parseEq(code)), m_(measurer), field_(field), codeFormats_(codeFormats) {}

  EqBox parse(const CharFormat& format) { return sequence(eq_.body, format); }

 private:
  // Text in `f`; sub- and superscripts are drawn smaller, off the baseline.
  EqBox text(const QString& run, const CharFormat& f) const {
    EqBox box;
    if (run.isEmpty()) return box;
    const QString shown = drawnText(run);
    CharFormat drawn = f;
    drawn.size = drawnSize(f);
    drawn.subscript = drawn.superscript = false;
    drawn.position = 0;
    const double shift = baselineShift(f);
    box.width = m_.width(shown, drawn);
    box.ascent = std::max(0.0, drawn.size * kAscent - shift);
    box.descent = std::max(0.0, drawn.size * kDescent + shift);
    box.items.push_back({EqItem::Text, shown, drawn, {0, shift}, 1, {}});
    return box;
  }

  // The format code character `at` is drawn in where the construct sets
  // its text in `f`: `f` itself, unless the character is formatted apart
  // from the field.
  CharFormat formatOf(qsizetype at, const CharFormat& f) const {
    if (at >= qsizetype(codeFormats_.size()) || codeFormats_[at] == field_) return f;
    CharFormat own = codeFormats_[at];
    own.size = own.size * f.size / field_.size;
    own.position -= field_.position;  // raised or lowered against the field
    if (sameFonts(own, field_)) copyFonts(own, f);
    return own;
  }

  // The code characters at `run` as text, a piece for each format.
  EqBox text(const std::vector<qsizetype>& run, const CharFormat& f) const {
    EqBox box;
    for (size_t k = 0; k < run.size();) {
      const CharFormat piece = formatOf(run[k], f);
      QString chars;
      for (; k < run.size() && formatOf(run[k], f) == piece; ++k) chars += s_[run[k]];
      box.append(text(chars, piece));
    }
    return box;
  }

  EqBox sequence(const EqSequence& seq, const CharFormat& f) {
    EqBox box;
    for (const EqNode& node : seq) {
      box.append(node.kind == EqNode::Text ? text(node.chars, f) : construct(node, f));
    }
    return box;
  }

  std::vector<EqBox> arguments(const EqNode& node, const CharFormat& f) {
    std::vector<EqBox> args;
    for (const EqSequence& a : node.args) args.push_back(sequence(a, f));
    return args;
  }

  EqBox construct(const EqNode& node, const CharFormat& f) {
    const QString& name = node.name;
    const Options& opts = node.options;
    if (name == u"f") return fraction(arguments(node, f), f);
    if (name == u"r") return radical(node, f);
    if (name == u"s") return stack(node, f);
    if (name == u"a") return array(arguments(node, f), opts, f);
    if (name == u"o") return overlay(arguments(node, f), opts);
    if (name == u"b") return brackets(arguments(node, f), opts, f);
    if (name == u"x") return boxed(arguments(node, f), opts, f);
    if (name == u"i") return integral(arguments(node, f), opts, f);
    if (name == u"l") return list(arguments(node, f), f);
    if (name == u"d") return displace(opts, f);  // a displacement has no content of its own
    // An unknown construct shows its arguments side by side.
    EqBox box;
    for (EqBox& a : arguments(node, f)) box.append(std::move(a));
    return box;
  }

  static EqBox arg(std::vector<EqBox>& args, size_t i) {
    return i < args.size() ? std::move(args[i]) : EqBox{};
  }
  static double axis(const CharFormat& f) { return f.size * 0.25; }

  // Numerator over denominator, the bar on the maths axis.
  EqBox fraction(std::vector<EqBox> args, const CharFormat& f) const {
    EqBox num = arg(args, 0);
    EqBox den = arg(args, 1);
    const double pad = f.size * 0.1;
    const double gap = f.size * 0.12;
    EqBox box;
    box.width = std::max(num.width, den.width) + 2 * pad;
    const double bar = -axis(f);
    num.moveBy((box.width - num.width) / 2, bar - gap - num.descent);
    den.moveBy((box.width - den.width) / 2, bar + gap + den.ascent);
    box.ascent = -bar + gap + num.height();
    box.descent = std::max(0.0, bar + gap + den.height());
    box.items = std::move(num.items);
    box.items.insert(box.items.end(), den.items.begin(), den.items.end());
    QPainterPath line;
    line.moveTo(pad / 2, bar);
    line.lineTo(box.width - pad / 2, bar);
    box.items.push_back(stroke(line));
    return box;
  }

  // The root sign over the radicand, with its degree (a first argument of
  // two) small in the crook.
  EqBox radical(const EqNode& node, const CharFormat& f) {
    const auto& args = node.args;
    EqBox body = args.empty() ? EqBox{} : sequence(args.size() >= 2 ? args[1] : args[0], f);
    EqBox degree;
    if (args.size() >= 2) {
      CharFormat smaller = f;
      smaller.size = f.size * 0.6;
      degree = sequence(args[0], smaller);
    }
    const double em = f.size;
    const double top = -body.ascent - em * 0.12;
    const double bottom = body.descent;
    const double h = bottom - top;
    // The sign: a short rise, the long stroke down, then up to the bar.
    const double lead = std::max(0.0, degree.width - em * 0.3);
    QPainterPath sign;
    sign.moveTo(lead, bottom - h * 0.4);
    sign.lineTo(lead + em * 0.12, bottom - h * 0.48);
    sign.lineTo(lead + em * 0.3, bottom);
    sign.lineTo(lead + em * 0.5, top);
    sign.lineTo(lead + em * 0.6 + body.width + em * 0.1, top);
    EqBox box;
    box.width = lead + em * 0.6 + body.width + em * 0.15;
    box.ascent = -top + em * 0.05;
    box.descent = bottom;
    degree.moveBy(0, bottom - h * 0.5 - degree.descent);  // in the crook
    body.moveBy(lead + em * 0.6, 0);
    box.items = std::move(degree.items);
    box.items.insert(box.items.end(), body.items.begin(), body.items.end());
    box.items.push_back(stroke(sign));
    const double degreeBaseline = bottom - h * 0.5 - degree.descent;
    box.ascent = std::max(box.ascent, degree.ascent - degreeBaseline);
    return box;
  }

  // Raised or lowered by \up/\do points; without either, the elements
  // stand one above the other, left-aligned, centred on the axis.
  EqBox stack(const EqNode& node, const CharFormat& f) {
    const Options& opts = node.options;
    CharFormat inner = f;
    const bool raised = opts.contains(u"up"_s) || opts.contains(u"do"_s);
    if (raised && eq_.rubySize > 0) inner.size = eq_.rubySize;
    if (raised && !eq_.rubyFont.isEmpty()) writeFont(inner, FontProperty::Name, eq_.rubyFont);
    std::vector<EqBox> args = arguments(node, inner);
    EqBox box;
    if (raised) {
      const double shift = opts.value(u"up"_s) - opts.value(u"do"_s);
      for (EqBox& a : args) box.append(std::move(a));
      box.moveBy(0, -shift);
      box.ascent = std::max(0.0, box.ascent + shift);
      box.descent = std::max(0.0, box.descent - shift);
      return box;
    }
    return column(args, 0, f, 0);
  }

  // Elements under one another, aligned per `align` (0 left, 1 centre,
  // 2 right) in a column as wide as the widest, centred on the axis.
  EqBox column(std::vector<EqBox>& rows, int align, const CharFormat& f, double spacing) const {
    EqBox box;
    for (const EqBox& r : rows) box.width = std::max(box.width, r.width);
    double y = 0;
    for (EqBox& r : rows) {
      y += r.ascent;
      r.moveBy((box.width - r.width) * align / 2, y);
      y += r.descent + spacing;
      box.items.insert(box.items.end(), r.items.begin(), r.items.end());
    }
    const double total = rows.empty() ? 0 : y - spacing;
    const double top = -axis(f) - total / 2;
    box.moveBy(0, top);
    box.ascent = -top;
    box.descent = std::max(0.0, top + total);
    return box;
  }

  // Elements in rows of \co columns; \vs and \hs add room between them.
  EqBox array(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    const int cols = std::max(1, int(opts.value(u"co"_s, 1)));
    const int align = opts.contains(u"al"_s) ? 0 : opts.contains(u"ar"_s) ? 2 : 1;
    const double vs = opts.value(u"vs"_s);
    const double hs = opts.value(u"hs"_s) + f.size * 0.5;
    const int rowCount = (int(args.size()) + cols - 1) / cols;
    std::vector<double> widths(cols, 0), asc(rowCount, 0), desc(rowCount, 0);
    for (int k = 0; k < int(args.size()); ++k) {
      widths[k % cols] = std::max(widths[k % cols], args[k].width);
      asc[k / cols] = std::max(asc[k / cols], args[k].ascent);
      desc[k / cols] = std::max(desc[k / cols], args[k].descent);
    }
    EqBox box;
    std::vector<double> left(cols, 0);
    for (int c = 0; c < cols; ++c) {
      left[c] = box.width;
      box.width += widths[c] + (c + 1 < cols ? hs : 0);
    }
    double y = 0;
    for (int r = 0; r < rowCount; ++r) {
      y += asc[r];
      for (int c = 0; c < cols && r * cols + c < int(args.size()); ++c) {
        EqBox& e = args[r * cols + c];
        e.moveBy(left[c] + (widths[c] - e.width) * align / 2, y);
        box.items.insert(box.items.end(), e.items.begin(), e.items.end());
      }
      y += desc[r] + (r + 1 < rowCount ? vs + f.size * 0.1 : 0);
    }
    const double top = -axis(f) - y / 2;
    box.moveBy(0, top);
    box.ascent = -top;
    box.descent = std::max(0.0, top + y);
    return box;
  }

  // Elements drawn over one another: left, centred, right, or spread
  // (\ad) over the widest one character by character.
  EqBox overlay(std::vector<EqBox> args, Options opts) const {
    if (eq_.rubyAlign >= 0) {
      static const char16_t* kByJc[] = {u"ac", u"ad", u"ad", u"al", u"ar"};
      opts.remove(u"al"_s), opts.remove(u"ar"_s), opts.remove(u"ad"_s), opts.remove(u"ac"_s);
      opts[QString::fromUtf16(kByJc[std::clamp(eq_.rubyAlign, 0, 4)])] = 0;
    }
    EqBox box;
    for (const EqBox& a : args) {
      box.width = std::max(box.width, a.width);
      box.ascent = std::max(box.ascent, a.ascent);
      box.descent = std::max(box.descent, a.descent);
    }
    for (EqBox& a : args) {
      if (opts.contains(u"ad"_s)) {
        spread(a, box.width);
      } else {
        const int align = opts.contains(u"al"_s) ? 0 : opts.contains(u"ar"_s) ? 2 : 1;
        a.moveBy((box.width - a.width) * align / 2, 0);
      }
      box.items.insert(box.items.end(), a.items.begin(), a.items.end());
    }
    return box;
  }

  // Spreads the characters of `b`'s text evenly over `width`, each in the
  // middle of its share.
  void spread(EqBox& b, double width) const {
    int chars = 0;
    for (const EqItem& item : b.items) chars += item.kind == EqItem::Text ? item.text.size() : 0;
    if (chars == 0 || b.width >= width) {
      b.moveBy((width - b.width) / 2, 0);
      return;
    }
    const double extra = (width - b.width) / chars;
    std::vector<EqItem> out;
    double shift = 0;
    for (const EqItem& item : b.items) {
      if (item.kind != EqItem::Text) {
        out.push_back(item);
        continue;
      }
      double x = item.at.x();
      for (const QChar c : item.text) {
        EqItem one = item;
        one.text = QString(c);
        one.at.setX(x + shift + extra / 2);
        out.push_back(one);
        x += m_.width(one.text, item.format);
        shift += extra;
      }
    }
    b.items = std::move(out);
    b.width = width;
  }

  // A bracket character stretched to the height of `body`.
  EqBox bracket(QChar ch, const EqBox& body, const CharFormat& f) const {
    EqBox b = text(QString(ch), f);
    const double stretch = std::max(1.0, (body.height() + f.size * 0.1) / f.size);
    EqItem& item = b.items.front();
    item.scaleY = stretch;
    // The glyph's em box runs from 0.8 em above to 0.2 em below its baseline.
    item.at.setY(std::max(body.descent, f.size * kDescent) - f.size * kDescent * stretch);
    b.ascent = -item.at.y() + f.size * kAscent * stretch;
    b.descent = item.at.y() + f.size * kDescent * stretch;
    return b;
  }

  EqBox brackets(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    EqBox body = arg(args, 0);
    const auto [left, right] = eqBrackets(opts);
    EqBox box;
    EqBox closer = right.isSpace() ? EqBox{} : bracket(right, body, f);
    if (!left.isSpace()) box.append(bracket(left, body, f));
    box.append(std::move(body));
    box.append(std::move(closer));
    return box;
  }

  // A border round the element: all sides, or those of \to \bo \le \ri.
  EqBox boxed(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    EqBox body = arg(args, 0);
    const double pad = f.size * 0.15;
    body.moveBy(pad, 0);
    EqBox box;
    box.width = body.width + 2 * pad;
    box.ascent = body.ascent + pad;
    box.descent = body.descent + pad;
    box.items = std::move(body.items);
    const bool all = !opts.contains(u"to"_s) && !opts.contains(u"bo"_s) &&
                     !opts.contains(u"le"_s) && !opts.contains(u"ri"_s);
    const auto side = [&](const char16_t* name) {
      return all || opts.contains(QString::fromUtf16(name));
    };
    box.items.push_back(stroke(frameSides(QRectF(0, -box.ascent, box.width, box.height()),
                                          {side(u"to"), side(u"bo"), side(u"le"), side(u"ri")})));
    return box;
  }

  // Where a box puts ink, from its origin: its strokes, and its text as the
  // measurer finds it, or else as the em box.
  QRectF ink(const EqBox& box) const {
    QRectF all;
    for (const EqItem& i : box.items) {
      if (i.kind == EqItem::Stroke) {
        all |= i.path.boundingRect();
        continue;
      }
      const QRectF glyphs = m_.inkBox(i.text, i.format)
                                .value_or(QRectF(0, -i.format.size * kAscent,
                                                 m_.width(i.text, i.format), i.format.size));
      all |= QRectF(i.at.x() + glyphs.left(), i.at.y() + glyphs.top() * i.scaleY, glyphs.width(),
                    glyphs.height() * i.scaleY);
    }
    return all;
  }

  // A sign with its limits (under and over it, or beside it with \in) and
  // the expression after it: ∑ with \su, ∏ with \pr, else ∫. The sign
  // stands 1.6 ems tall round the maths axis; the integral's stroke is
  // stretched to reach that whole height, from the lower limit's line to
  // the upper one's, however short a face draws it. The limits keep clear of
  // the sign's ink.
  EqBox integral(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    EqBox lower = arg(args, 0);
    EqBox upper = arg(args, 1);
    EqBox body = arg(args, 2);
    const bool sum = opts.contains(u"su"_s);
    const bool product = opts.contains(u"pr"_s);
    const QChar symbol = sum ? QChar(0x2211) : product ? QChar(0x220F) : QChar(0x222B);
    EqBox sign = text(QString(symbol), f);
    EqItem& item = sign.items.front();
    item.scaleY = 1.6;
    item.at.setY(-axis(f) + f.size * 0.5 * 1.6 - f.size * kDescent * 1.6 - f.size * 0.05);
    const double signTop = item.at.y() - f.size * kAscent * 1.6;
    const double signBottom = item.at.y() + f.size * kDescent * 1.6;
    if (!sum && !product) {
      const QRectF glyph = ink(text(QString(symbol), f));
      if (glyph.height() > 0) {
        item.scaleY = (signBottom - signTop) / glyph.height();
        item.at.setY(signTop - glyph.top() * item.scaleY);
      }
    }
    const QRectF drawn = ink(sign);
    const double clear = std::max(1.25, f.size * 0.12);  // points between a limit and the sign
    // Moves a limit right by `x` and down until its ink's top (or foot) is
    // at `y`; where it is, as its baseline.
    const auto place = [this](EqBox& limit, double x, double y, bool byTop) {
      const QRectF r = ink(limit);
      const double baseline = r.isNull() ? 0 : y - (byTop ? r.top() : r.bottom());
      limit.moveBy(x, baseline);
      return baseline;
    };
    EqBox box;
    double upperBaseline = 0;
    double lowerBaseline = 0;
    if (opts.contains(u"in"_s)) {
      // Beside the sign: the upper limit's top level with the sign's, the
      // lower one's foot level with the sign's foot.
      box.append(std::move(sign));
      const double x = std::max(box.width, drawn.right() + clear);
      upperBaseline = place(upper, x, drawn.top(), true);
      lowerBaseline = place(lower, x, drawn.bottom(), false);
      box.width = x + std::max(upper.width, lower.width);
    } else {
      const double w = std::max({sign.width, upper.width, lower.width});
      sign.moveBy((w - sign.width) / 2, 0);
      upperBaseline = place(upper, (w - upper.width) / 2, drawn.top() - clear, false);
      lowerBaseline = place(lower, (w - lower.width) / 2, drawn.bottom() + clear, true);
      box.width = w;
      box.items = std::move(sign.items);
    }
    box.ascent = std::max(
        {-signTop, -drawn.top(), upper.ascent - upperBaseline, lower.ascent - lowerBaseline});
    box.descent = std::max(
        {signBottom, drawn.bottom(), upper.descent + upperBaseline, lower.descent + lowerBaseline});
    box.items.insert(box.items.end(), upper.items.begin(), upper.items.end());
    box.items.insert(box.items.end(), lower.items.begin(), lower.items.end());
    box.append(std::move(body));
    return box;
  }

  EqBox list(std::vector<EqBox> args, const CharFormat& f) const {
    EqBox box;
    for (size_t k = 0; k < args.size(); ++k) {
      if (k > 0) box.append(text(QStringLiteral(","), f));
      box.append(std::move(args[k]));
    }
    return box;
  }

  // Moves what follows right (\fo) or left (\ba) by points; \li draws a
  // line over the distance.
  EqBox displace(const Options& opts, const CharFormat& f) const {
    EqBox box;
    box.width = opts.value(u"fo"_s) - opts.value(u"ba"_s);
    if (opts.contains(u"li"_s)) {
      QPainterPath line;
      line.moveTo(std::min(0.0, box.width), f.size * 0.1);
      line.lineTo(std::max(0.0, box.width), f.size * 0.1);
      box.items.push_back(stroke(line));
    }
    return box;
  }

  static EqItem stroke(QPainterPath path) {
    EqItem item;
    item.kind = EqItem::Stroke;
    item.path = std::move(path);
    return item;
  }

  QStringView s_;
  const EqCode eq_;
  const TextMeasurer& m_;
  const CharFormat& field_;
  const std::vector<CharFormat>& codeFormats_;
};

}  // namespace

QPainterPath frameSides(const QRectF& r, const std::array<bool, 4>& drawn) {
  const std::array<std::pair<QPointF, QPointF>, 4> sides = {{{r.topLeft(), r.topRight()},
                                                             {r.bottomLeft(), r.bottomRight()},
                                                             {r.topLeft(), r.bottomLeft()},
                                                             {r.topRight(), r.bottomRight()}}};
  QPainterPath path;
  for (size_t i = 0; i < sides.size(); ++i) {
    if (!drawn[i]) continue;
    path.moveTo(sides[i].first);
    path.lineTo(sides[i].second);
  }
  return path;
}

EqBox layoutEq(QStringView code, const CharFormat& format, const TextMeasurer& measurer,
               const std::vector<CharFormat>& codeFormats) {
  CharFormat f = format;
  f.subscript = f.superscript = false;
  f.position = 0;
  return Builder(code, measurer, format, codeFormats).parse(f);
}

}  // namespace word::model
