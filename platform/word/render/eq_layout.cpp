#include "platform/word/render/eq_layout.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "platform/word/render/formula_kit.h"
#include "platform/word/text/eq_code.h"
#include "platform/word/text/font_access.h"
#include "platform/word/text/font_slots.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {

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
    return word::model::fraction(arg(args, 0), arg(args, 1),
                                 {axis(f), 0, f.size * 0.12, f.size * 0.1}, {});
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
    RadicalShape shape;
    shape.em = em;
    shape.top = -body.ascent - em * 0.12;
    shape.bottom = body.descent;
    shape.over = em * 0.05;
    shape.rise = 0.4;
    shape.crook = 0.48;
    shape.stem = 0.5;
    shape.overhang = 0.1;
    shape.degreeLift = 0.5;
    return word::model::radical(std::move(body), std::move(degree), shape, {});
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
    return column(std::move(args), 0, 0, axis(f));
  }

  // Elements in rows of \co columns; \vs and \hs add room between them.
  EqBox array(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    const size_t cols = size_t(std::max(1, int(opts.value(u"co"_s, 1))));
    const int align = opts.contains(u"al"_s) ? 0 : opts.contains(u"ar"_s) ? 2 : 1;
    std::vector<std::vector<EqBox>> cells;
    for (size_t k = 0; k < args.size(); ++k) {
      if (k % cols == 0) cells.emplace_back();
      cells.back().push_back(std::move(args[k]));
    }
    const double hs = opts.value(u"hs"_s) + f.size * 0.5;
    const double vs = opts.value(u"vs"_s) + f.size * 0.1;
    return column(gridRows(std::move(cells), hs, align, cols), vs, 0, axis(f));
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

  // A bracket character stretched to the height of `body`, its em box's
  // foot at the body's.
  EqBox bracket(QChar ch, const EqBox& body, const CharFormat& f) const {
    EqBox b = text(QString(ch), f);
    const double stretch = std::max(1.0, (body.height() + f.size * 0.1) / f.size);
    const double y = std::max(body.descent, f.size * kDescent) - f.size * kDescent * stretch;
    stretchGlyph(b, stretch, y, emBox(f));
    return b;
  }

  // The glyphs' em box, from their baseline: 0.8 em above it and 0.2 below.
  static QRectF emBox(const CharFormat& f) { return QRectF(0, -f.size * kAscent, 0, f.size); }

  EqBox brackets(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    EqBox body = arg(args, 0);
    const auto [left, right] = eqBrackets(opts);
    std::optional<EqBox> open;
    std::optional<EqBox> close;
    if (!left.isSpace()) open = bracket(left, body, f);
    if (!right.isSpace()) close = bracket(right, body, f);
    std::vector<EqBox> content;
    content.push_back(std::move(body));
    return delimited(std::move(open), std::move(content), std::nullopt, std::move(close));
  }

  // A border round the element: all sides, or those of \to \bo \le \ri.
  EqBox boxed(std::vector<EqBox> args, const Options& opts, const CharFormat& f) const {
    const bool all = !opts.contains(u"to"_s) && !opts.contains(u"bo"_s) &&
                     !opts.contains(u"le"_s) && !opts.contains(u"ri"_s);
    const auto side = [&](const char16_t* name) {
      return all || opts.contains(QString::fromUtf16(name));
    };
    FrameShape shape;
    shape.pad = f.size * 0.15;
    shape.sides = {side(u"to"), side(u"bo"), side(u"le"), side(u"ri")};
    return framed(arg(args, 0), shape, {});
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
    sign.ascent = std::max(-signTop, -drawn.top());
    sign.descent = std::max(signBottom, drawn.bottom());
    const double clear = std::max(1.25, f.size * 0.12);  // points between a limit and the sign
    NaryShape shape;
    shape.beside = opts.contains(u"in"_s);
    shape.gap = clear;
    shape.upperX = shape.lowerX = std::max(sign.width, drawn.right() + clear);
    const QRectF upperInk = ink(upper);
    const QRectF lowerInk = ink(lower);
    EqBox box = naryLimits(std::move(sign), drawn, {std::move(upper), upperInk},
                           {std::move(lower), lowerInk}, shape);
    // Beside the sign the limits' room is kept even where they are empty.
    if (shape.beside) box.width = std::max(box.width, shape.upperX);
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
      box.items.push_back(strokeItem(line, {}));
    }
    return box;
  }

  QStringView s_;
  const EqCode eq_;
  const TextMeasurer& m_;
  const CharFormat& field_;
  const std::vector<CharFormat>& codeFormats_;
};

}  // namespace

EqBox layoutEq(QStringView code, const CharFormat& format, const TextMeasurer& measurer,
               const std::vector<CharFormat>& codeFormats) {
  CharFormat f = format;
  f.subscript = f.superscript = false;
  f.position = 0;
  return Builder(code, measurer, format, codeFormats).parse(f);
}

}  // namespace word::model
