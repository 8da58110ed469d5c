#include "platform/word/render/omml_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/word/render/formula_kit.h"
#include "platform/word/text/math_text.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

// Proportions of the em of the text an element is set at, as Word's math fonts give them.
constexpr double kAxis = 0.25;         // the maths axis above the baseline: bars, signs' middles
constexpr double kRule = 0.055;        // a fraction's bar, a root's overbar
constexpr double kScriptScale = 0.71;  // a script against its base
constexpr double kScriptScriptScale = 0.55;
constexpr double kBinarySpace = 0.22;    // each side of + − ×
constexpr double kRelationSpace = 0.28;  // each side of = < →
constexpr double kCommaSpace = 0.17;     // after a comma

const KeptXml* mathChild(const KeptXml& e, QStringView name) {
  for (const KeptXml& c : e.children) {
    if (c.ns == kMathNamespace && c.name == name) return &c;
  }
  return nullptr;
}

// The m:val of property `name` among the properties `props` of `e` (fPr, naryPr, ...):
// nullopt when the property is not given; "" when given without a value.
std::optional<QString> property(const KeptXml& e, QStringView props, QStringView name) {
  const KeptXml* pr = mathChild(e, props);
  const KeptXml* p = pr ? mathChild(*pr, name) : nullptr;
  if (!p) return std::nullopt;
  for (const KeptXml::Attribute& a : p->attributes) {
    if (a.name == u"val") return a.value;
  }
  return QString();
}

// An on-off property: given without a value it is on.
bool isOn(const std::optional<QString>& value, bool otherwise) {
  if (!value) return otherwise;
  return !(*value == u"0" || *value == u"off" || *value == u"false");
}

// A character property's character: the default where it is not given, none where it is
// given empty.
QString charOf(const std::optional<QString>& value, QStringView otherwise) {
  return value ? *value : otherwise.toString();
}

// The attribute `name` of the WordprocessingML element `name` in a run's w:rPr, if given.
std::optional<QString> runProperty(const KeptXml* rPr, QStringView element, QStringView attr) {
  if (!rPr) return std::nullopt;
  for (const KeptXml& c : rPr->children) {
    if (c.name != element) continue;
    for (const KeptXml::Attribute& a : c.attributes) {
      if (a.name == attr) return a.value;
    }
    return QString();
  }
  return std::nullopt;
}

bool isMathFace(const QString& face) { return face.contains(u"Math"); }

bool isLatin(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isGreekLower(char32_t c) { return c >= 0x3B1 && c <= 0x3C9; }
bool isGreekUpper(char32_t c) { return c >= 0x391 && c <= 0x3A9; }

// A letter in the mathematical alphabets: italic, bold or both.
char32_t mathLetter(char32_t c, bool bold, bool italic) {
  if (!bold && !italic) return c;
  if (isLatin(c)) {
    const bool upper = c <= 'Z';
    const char32_t offset = upper ? c - 'A' : c - 'a';
    if (italic && !bold && c == 'h') return 0x210E;
    const char32_t base = bold && italic ? (upper ? 0x1D468 : 0x1D482)
                          : bold         ? (upper ? 0x1D400 : 0x1D41A)
                                         : (upper ? 0x1D434 : 0x1D44E);
    return base + offset;
  }
  if (isGreekLower(c)) {
    return (bold && italic ? 0x1D736 : bold ? 0x1D6C2 : 0x1D6FC) + (c - 0x3B1);
  }
  if (isGreekUpper(c)) {
    return (bold && italic ? 0x1D71C : bold ? 0x1D6A8 : 0x1D6E2) + (c - 0x391);
  }
  if (bold && c >= '0' && c <= '9') return 0x1D7CE + (c - '0');
  return c;
}

bool isBinary(char32_t c) {
  static const char32_t kBinary[] = {u'+',   u'-',   0x2212, 0x00B1, 0x2213, 0x00D7,
                                     0x00F7, 0x00B7, 0x22C5, 0x2219, 0x2217, 0x2218,
                                     0x2295, 0x2297, 0x222A, 0x2229};
  return std::find(std::begin(kBinary), std::end(kBinary), c) != std::end(kBinary);
}

bool isRelation(char32_t c) {
  static const char32_t kRelation[] = {
      u'=',   u'<',   u'>',   0x2260, 0x2264, 0x2265, 0x2248, 0x2261, 0x223C, 0x2245,
      0x221D, 0x2192, 0x2190, 0x2194, 0x21CC, 0x21C4, 0x21D2, 0x21D0, 0x21D4, 0x2208,
      0x2209, 0x2282, 0x2283, 0x2286, 0x2287, 0x226A, 0x226B, 0x2225, 0x22A5, 0x2550};
  return std::find(std::begin(kRelation), std::end(kRelation), c) != std::end(kRelation);
}

bool isFunctionName(const QString& text) {
  static const char16_t* const kNames[] = {
      u"sin",    u"cos",    u"tan",    u"cot", u"sec", u"csc", u"sinh", u"cosh", u"tanh", u"coth",
      u"arcsin", u"arccos", u"arctan", u"log", u"lg",  u"ln",  u"exp",  u"lim",  u"max",  u"min",
      u"sup",    u"inf",    u"det",    u"dim", u"ker", u"deg", u"gcd",  u"arg",  u"mod",  u"Pr"};
  const QString t = text.trimmed();
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char16_t* n) { return t == QStringView(n); });
}

bool isIntegral(char32_t c) { return (c >= 0x222B && c <= 0x2233) || c == 0x2A0C; }

// How an element is set: at which script level, in a displayed equation or in line, and
// what the runs in it are.
struct Style {
  int level = 0;
  bool display = false;
  bool functionName = false;  // in a function's name, set upright
  bool array = false;         // in an equation array, whose "&" marks where rows align

  Style script(int by = 1) const {
    Style s = *this;
    s.level += by;
    s.functionName = false;
    return s;
  }
};

// Where a row stands: what its last piece was, for the room round operators.
struct RowState {
  bool operand = false;  // something a binary operator may follow
};

class EquationBuilder {
 public:
  EquationBuilder(const CharFormat& format, const TextMeasurer& measurer)
      : m_(measurer), base_(format) {
    base_.subscript = base_.superscript = false;
    base_.position = 0;
    base_.spacing = 0;
    base_.underline = 0;
    base_.twoLinesInOne = 0;
    base_.hidden = false;
    base_.bold = base_.italic = false;
    base_.themes = {};
    base_.hint.clear();
    math_ = base_;
    math_.name = math_.nameOther = math_.nameBi = kMathFace;
    control_ = math_;
  }

  EqBox equation(const KeptXml& e) {
    if (e.kind != KeptKind::EquationParagraph) return row(e, {});
    const int jc = equationJustification(e);
    const bool group =
        property(e, u"oMathParaPr", u"jc").value_or(u"centerGroup"_s) == u"centerGroup";
    std::vector<EqBox> rows;
    for (const KeptXml& c : e.children) {
      if (c.kind == KeptKind::Equation) rows.push_back(row(c, {0, true}));
    }
    EqBox box;
    double width = 0;
    for (const EqBox& r : rows) width = std::max(width, r.width);
    double y = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) y += rows[i - 1].descent + size(0) * 0.3 + rows[i].ascent;
      const double x = group ? 0 : (width - rows[i].width) * jc / 2;
      box.place(std::move(rows[i]), x, y);
    }
    box.width = width;
    return box;
  }

 private:
  double size(int level) const {
    static constexpr std::array<double, 3> kScale{1, kScriptScale, kScriptScriptScale};
    return base_.size * kScale[std::min(level, 2)];
  }

  // The structure's own marks (bars, signs, brackets, accents) in the format its control
  // properties give them.
  CharFormat mathFormat(double size) const {
    CharFormat f = control_;
    f.size = size;
    return f;
  }

  EqItem stroke(QPainterPath path) const { return strokeItem(std::move(path), control_); }

  // Where text in `f` puts ink, from its baseline's left end; the em box where the
  // measurer does not know.
  QRectF inkOf(const QString& text, const CharFormat& f) const {
    return m_.inkBox(text, f).value_or(QRectF(0, -f.size * 0.75, m_.width(text, f), f.size));
  }

  // Text on the baseline: as wide as the measurer makes it, as tall as its ink.
  EqBox glyphs(const QString& text, const CharFormat& f) const {
    EqBox box;
    if (text.isEmpty()) return box;
    box.width = m_.width(text, f);
    const QRectF ink = text.trimmed().isEmpty() ? QRectF() : inkOf(text, f);
    box.ascent = std::max(0.0, -ink.top());
    box.descent = std::max(0.0, ink.bottom());
    box.items.push_back({EqItem::Text, text, f, {0, 0}, 1, {}});
    return box;
  }

  // The children of `e` one after another: runs and structures, set smaller or larger as its
  // argument properties (m:argPr) say.
  EqBox row(const KeptXml& e, const Style& given) {
    Style st = given;
    bool ok = false;
    const int argSize = property(e, u"argPr", u"argSz").value_or(QString()).toInt(&ok);
    if (ok) st.level = std::clamp(st.level - argSize, 0, 2);
    EqBox box;
    RowState state;
    for (const KeptXml& c : e.children) {
      if (c.ns != kMathNamespace || c.name.endsWith(u"Pr")) continue;
      if (c.name == u"r") {
        box.append(run(c, st, state));
        continue;
      }
      EqBox part = construct(c, st);
      if (part.width > 0 || !part.items.empty()) state.operand = true;
      box.append(std::move(part));
    }
    return box;
  }

  // A run's text: each character in the style its run and the element it is in give it,
  // with room round operators as Word sets them in the text's own size.
  EqBox run(const KeptXml& r, const Style& st, RowState& state) {
    const KeptXml* mathProps = mathChild(r, u"rPr");
    const KeptXml* rPr = nullptr;
    for (const KeptXml& c : r.children) {
      if (c.name == u"rPr" && c.ns != kMathNamespace) rPr = &c;
    }
    QString text;
    for (const KeptXml& c : r.children) {
      if (c.name == u"t") text += c.text;
    }
    if (text.isEmpty()) return {};
    const bool normal = mathProps && isOn(property(r, u"rPr", u"nor"), false);
    const std::optional<QString> sty = property(r, u"rPr", u"sty");
    CharFormat f = normal ? base_ : math_;
    f.size = size(st.level);
    if (const auto ascii = runProperty(rPr, u"rFonts", u"ascii"); ascii && !ascii->isEmpty())
      f.name = *ascii;
    if (const auto other = runProperty(rPr, u"rFonts", u"hAnsi"); other && !other->isEmpty())
      f.nameOther = f.nameBi = *other;
    if (const auto farEast = runProperty(rPr, u"rFonts", u"eastAsia");
        farEast && !farEast->isEmpty())
      f.nameFarEast = *farEast;
    if (const auto sz = runProperty(rPr, u"sz", u"val")) {
      bool ok = false;
      const double half = sz->toDouble(&ok);
      if (ok && half >= 2 && half <= 3276) f.size = half / 2 * size(st.level) / size(0);
    }
    stateColour(rPr, f);
    const bool statedBold = isOn(runProperty(rPr, u"b", u"val"), false);
    const bool statedItalic = isOn(runProperty(rPr, u"i", u"val"), false);
    const bool upright = st.functionName && isFunctionName(text);
    const bool mathFace = isMathFace(f.name);

    EqBox box;
    QString piece;
    CharFormat pieceFormat = f;
    const auto flush = [&] {
      box.append(glyphs(piece, pieceFormat));
      piece.clear();
    };
    const auto space = [&](double ems) {
      flush();
      box.width += ems * f.size;
    };
    const QList<uint> chars = text.toUcs4();
    for (const uint u : chars) {
      char32_t c = u;
      if (st.array && c == u'&') continue;  // an alignment mark shows nothing
      bool bold = statedBold;
      bool italic = statedItalic;
      if (!normal) {
        if (sty) {
          bold = *sty == u"b" || *sty == u"bi";
          italic = *sty == u"i" || *sty == u"bi";
        } else {
          italic = !upright && (isLatin(c) || isGreekLower(c));
        }
        if (c == u'-') c = 0x2212;
      }
      CharFormat cf = f;
      if (mathFace && !normal) {
        c = mathLetter(c, bold, italic);
      } else {
        cf.bold = bold;
        cf.italic = italic;
      }
      double before = 0;
      double after = 0;
      if (!normal && st.level == 0) {
        if (isRelation(c)) {
          before = after = kRelationSpace;
        } else if (isBinary(c) && state.operand) {
          before = after = kBinarySpace;
        } else if (c == u',') {
          after = kCommaSpace;
        }
      }
      if (before > 0) space(before);
      if (!(cf == pieceFormat)) flush();
      pieceFormat = cf;
      piece += QString::fromUcs4(&c, 1);
      if (after > 0) space(after);
      state.operand = !(isRelation(c) || isBinary(c) || c == u'(' || c == u'[' || c == u'{');
    }
    flush();
    return box;
  }

  // The colour a run's or a structure's w:rPr states, into `f`.
  static void stateColour(const KeptXml* rPr, CharFormat& f) {
    if (const std::optional<int> colour = statedColour(rPr)) f.color = *colour;
  }

  // The format of a structure's marks: the maths face in the colour and weight its control
  // properties (m:ctrlPr in its properties, a formatted equation's) state.
  CharFormat controlFormat(const KeptXml& e) const {
    CharFormat f = math_;
    const KeptXml* props = nullptr;
    for (const KeptXml& c : e.children) {
      if (c.ns == kMathNamespace && c.name == e.name + u"Pr"_s) props = &c;
    }
    const KeptXml* control = props ? mathChild(*props, u"ctrlPr") : nullptr;
    if (!control) return f;
    const KeptXml* rPr = nullptr;
    for (const KeptXml& c : control->children) {
      if (c.name == u"rPr" && c.ns != kMathNamespace) rPr = &c;
    }
    stateColour(rPr, f);
    f.bold = isOn(runProperty(rPr, u"b", u"val"), false);
    return f;
  }

  EqBox argument(const KeptXml& e, QStringView name, const Style& st) {
    const KeptXml* a = mathChild(e, name);
    return a ? row(*a, st) : EqBox{};
  }

  // A structure, its marks in its own control format while it is laid out.
  EqBox construct(const KeptXml& e, const Style& st) {
    const CharFormat outer = control_;
    control_ = controlFormat(e);
    EqBox box = structure(e, st);
    control_ = outer;
    return box;
  }

  EqBox structure(const KeptXml& e, const Style& st) {
    const QString& n = e.name;
    if (n == u"f") return fraction(e, st);
    if (n == u"sSub" || n == u"sSup" || n == u"sSubSup") return scripts(e, st, false);
    if (n == u"sPre") return scripts(e, st, true);
    if (n == u"rad") return radical(e, st);
    if (n == u"d") return delimited(e, st);
    if (n == u"nary") return nary(e, st);
    if (n == u"acc") return accent(e, st);
    if (n == u"bar") return bar(e, st);
    if (n == u"groupChr") return groupCharacter(e, st);
    if (n == u"limLow" || n == u"limUpp") return limit(e, st, n == u"limLow");
    if (n == u"func") return function(e, st);
    if (n == u"eqArr") return equationArray(e, st);
    if (n == u"m") return matrix(e, st);
    if (n == u"borderBox") return borderBox(e, st);
    if (n == u"phant") return phantom(e, st);
    return row(e, st);  // a box, an argument, or what is not known: its content
  }

  // Numerator over denominator, the bar on the maths axis; skewed, in a row, or without a bar
  // as its type says.
  EqBox fraction(const KeptXml& e, const Style& st) {
    const QString type = property(e, u"fPr", u"type").value_or(u"bar"_s);
    EqBox num = argument(e, u"num", st);
    EqBox den = argument(e, u"den", st);
    const double s = size(st.level);
    if (type == u"lin") {
      // The text's own slash: the math face's reaches well below the line.
      CharFormat slash = base_;
      slash.size = s;
      slash.color = control_.color;
      num.width += s * 0.1;
      num.append(glyphs(QStringLiteral("/"), slash));
      num.width += s * 0.1;
      num.append(std::move(den));
      return num;
    }
    EqBox box;
    if (type == u"skw") {
      const double slash = s * 0.45;
      box.place(std::move(num), 0, -s * 0.3);
      const double x = box.width;
      const double top = -box.ascent;
      box.place(std::move(den), x + slash, s * 0.1);
      QPainterPath line;
      line.moveTo(x + s * 0.05, box.descent);
      line.lineTo(x + slash - s * 0.05, top);
      box.items.push_back(stroke(line));
      return box;
    }
    // Without a bar the two stand further apart, and nothing reaches past them.
    const bool barred = type != u"noBar";
    const FractionShape shape{s * kAxis, s * kRule, s * (barred ? (st.display ? 0.2 : 0.18) : 0.3),
                              barred ? s * 0.12 : s * 0.02, barred};
    return word::model::fraction(std::move(num), std::move(den), shape, control_);
  }

  // Sub- and superscripts after their base, or before it (`pre`).
  EqBox scripts(const KeptXml& e, const Style& st, bool pre) {
    EqBox base = argument(e, u"e", st);
    const bool hasSub = mathChild(e, u"sub");
    const bool hasSup = mathChild(e, u"sup");
    EqBox sub = argument(e, u"sub", st.script());
    EqBox sup = argument(e, u"sup", st.script());
    const double s = size(st.level);
    const double ss = size(st.level + 1);
    double up = std::max({s * 0.36, base.ascent - ss * 0.45, sup.descent + s * 0.22});
    double down = std::max({s * 0.18, base.descent - ss * 0.3, sub.ascent - s * 0.55});
    if (hasSub && hasSup) {
      const double clear = (down - sub.ascent) - (sup.descent - up);
      if (clear < s * 0.15) down += s * 0.15 - clear;
    }
    const double scriptsWidth = std::max(hasSub ? sub.width : 0.0, hasSup ? sup.width : 0.0);
    const double kern = s * 0.04;
    EqBox box;
    const double baseX = pre ? scriptsWidth + kern : 0;
    const double scriptX = pre ? 0 : base.width + kern;
    const double baseWidth = base.width;
    const double subWidth = sub.width;
    const double supWidth = sup.width;
    box.place(std::move(base), baseX, 0);
    // Before the base, scripts stand against it, at their right.
    if (hasSup) box.place(std::move(sup), scriptX + (pre ? scriptsWidth - supWidth : 0), -up);
    if (hasSub) box.place(std::move(sub), scriptX + (pre ? scriptsWidth - subWidth : 0), down);
    box.width = (pre ? baseX + baseWidth : scriptX + scriptsWidth) + s * 0.05;
    return box;
  }

  // The root sign over its radicand, with its degree small in the crook.
  EqBox radical(const KeptXml& e, const Style& st) {
    EqBox body = argument(e, u"e", st);
    const bool hide = isOn(property(e, u"radPr", u"degHide"), false);
    EqBox degree = hide ? EqBox{} : argument(e, u"deg", st.script(2));
    const double s = size(st.level);
    RadicalShape shape;
    shape.em = s;
    shape.top = -std::max(body.ascent, s * 0.55) - s * 0.14;
    shape.bottom = std::max(body.descent, s * 0.05) + s * 0.05;
    shape.over = s * kRule;
    shape.rise = 0.42;
    shape.crook = 0.5;
    shape.stem = 0.52;
    shape.overhang = 0.08;
    shape.degreeLift = 0.55;
    shape.degreeReach = 0.3;
    return word::model::radical(std::move(body), std::move(degree), shape, control_);
  }

  // A bracket character stretched round content reaching `ascent` above and `descent` below
  // the baseline: centred on the axis, made larger, then drawn taller. A glyph that falls short
  // of the height needed by a twentieth at most serves as it is: drawn taller by so little, it
  // would only be drawn otherwise than the characters beside it, as an outline.
  EqBox delimiter(const QString& ch, double ascent, double descent, const Style& st) const {
    constexpr double kShortfall = 1.05;
    const double s = size(st.level);
    CharFormat f = mathFormat(s);
    QRectF ink = inkOf(ch, f);
    const double axis = s * kAxis;
    const double need = 2 * (std::max(ascent - axis, descent + axis) + s * 0.06);
    static const QString kGrowing =
        QStringLiteral("()[]{}|\u2016\u27E8\u27E9\u2308\u2309\u230A\u230B\u3014\u3015");
    if (ink.height() <= 0 || need <= ink.height() * kShortfall || !kGrowing.contains(ch))
      return glyphs(ch, f);
    const double grow = std::min(need / ink.height(), 1.2);
    f.size = s * grow;
    ink = inkOf(ch, f);
    EqBox box = glyphs(ch, f);
    const double taller = need / ink.height();
    const double scaleY = taller <= kShortfall ? 1 : taller;
    stretchGlyph(box, scaleY, -axis - (ink.top() + ink.bottom()) / 2 * scaleY, ink);
    return box;
  }

  // Arguments between a begin and an end character, parted by the separator.
  EqBox delimited(const KeptXml& e, const Style& st) {
    const QString begin = charOf(property(e, u"dPr", u"begChr"), u"(");
    const QString end = charOf(property(e, u"dPr", u"endChr"), u")");
    const QString separator = charOf(property(e, u"dPr", u"sepChr"), u"|");
    const bool grow = isOn(property(e, u"dPr", u"grow"), true);
    std::vector<EqBox> args;
    double ascent = 0;
    double descent = 0;
    for (const KeptXml& c : e.children) {
      if (c.ns != kMathNamespace || c.name != u"e") continue;
      args.push_back(row(c, st));
      ascent = std::max(ascent, args.back().ascent);
      descent = std::max(descent, args.back().descent);
    }
    if (!grow) ascent = descent = 0;
    const auto sign = [&](const QString& ch) -> std::optional<EqBox> {
      if (ch.isEmpty()) return std::nullopt;
      return delimiter(ch, ascent, descent, st);
    };
    EqBox box = word::model::delimited(sign(begin), std::move(args), sign(separator), sign(end));
    if (begin.isEmpty() || end.isEmpty()) box.width += size(st.level) * 0.05;
    return box;
  }

  // A sum, product or integral sign with its limits under and over it or beside it as
  // scripts, then its expression.
  EqBox nary(const KeptXml& e, const Style& st) {
    const QString chr = charOf(property(e, u"naryPr", u"chr"), u"\u222B");
    const QList<uint> code = chr.toUcs4();
    const bool integral = !code.isEmpty() && isIntegral(code.front());
    const QString location =
        property(e, u"naryPr", u"limLoc").value_or(integral ? u"subSup"_s : u"undOvr"_s);
    const bool hideSub = isOn(property(e, u"naryPr", u"subHide"), false);
    const bool hideSup = isOn(property(e, u"naryPr", u"supHide"), false);
    const double s = size(st.level);
    const double axis = s * kAxis;
    EqBox sub = hideSub ? EqBox{} : argument(e, u"sub", st.script());
    EqBox sup = hideSup ? EqBox{} : argument(e, u"sup", st.script());
    EqBox body = argument(e, u"e", st);
    EqBox box;
    if (!chr.isEmpty()) {
      // Displayed, the signs are set larger, an integral the most, as the math face's display
      // forms are.
      const CharFormat f = mathFormat(s * (st.display ? (integral ? 1.8 : 1.3) : 1.15));
      const QRectF ink = inkOf(chr, f);
      const double y = -axis - (ink.top() + ink.bottom()) / 2;
      const double gap = s * 0.1;
      const double top = y + ink.top();
      const double bottom = y + ink.bottom();
      EqBox sign = glyphs(chr, f);
      sign.moveBy(0, y);
      sign.ascent = -top;
      sign.descent = bottom;
      NaryShape shape;
      shape.beside = location != u"undOvr";
      shape.gap = gap;
      shape.upperX = sign.width + s * 0.05;
      shape.lowerX = (integral ? sign.width - ink.width() * 0.3 : sign.width) + s * 0.05;
      const auto extent = [](const EqBox& b) { return QRectF(0, -b.ascent, b.width, b.height()); };
      const QRectF signExtent(0, top, sign.width, bottom - top);
      const QRectF supExtent = extent(sup);
      const QRectF subExtent = extent(sub);
      box = naryLimits(std::move(sign), signExtent, {std::move(sup), supExtent},
                       {std::move(sub), subExtent}, shape);
      box.width += s * 0.12;
    }
    box.append(std::move(body));
    return box;
  }

  // A mark over its base: an arrow or a bar across it, or an accent character centred on it.
  EqBox accent(const KeptXml& e, const Style& st) {
    const QString chr = charOf(property(e, u"accPr", u"chr"), u"\u0302");
    EqBox box = argument(e, u"e", st);
    const double s = size(st.level);
    const double top = -std::max(box.ascent, s * 0.45) - s * 0.1;
    const char16_t c = chr.isEmpty() ? 0 : chr.front().unicode();
    QPainterPath path;
    const double w = std::max(box.width, s * 0.4);
    if (c == 0x20D7 || c == 0x2192 || c == 0x20D1) {
      const double y = top - s * 0.12;
      path.moveTo(0, y);
      path.lineTo(w, y);
      path.moveTo(w - s * 0.16, y - s * 0.09);
      path.lineTo(w, y);
      path.lineTo(w - s * 0.16, y + s * 0.09);
      box.ascent = std::max(box.ascent, -y + s * 0.12);
    } else if (c == 0x0305 || c == 0x0304 || c == 0x00AF || c == 0x203E) {
      path.moveTo(0, top - s * 0.05);
      path.lineTo(w, top - s * 0.05);
      box.ascent = std::max(box.ascent, -top + s * 0.1);
    } else if ((c == 0x0302 || c == u'^' || c == 0x02C6) && box.width > s * 0.8) {
      path.moveTo(0, top);
      path.lineTo(w / 2, top - s * 0.2);
      path.lineTo(w, top);
      box.ascent = std::max(box.ascent, -top + s * 0.25);
    } else if (c) {
      static const std::pair<char16_t, char16_t> kSpacing[] = {
          {0x0302, 0x02C6}, {0x0303, 0x02DC}, {0x0307, 0x02D9}, {0x0308, 0x00A8},
          {0x0300, 0x0060}, {0x0301, 0x00B4}, {0x030C, 0x02C7}, {0x0306, 0x02D8}};
      char16_t shown = c;
      for (const auto& [combining, spacing] : kSpacing) {
        if (combining == c) shown = spacing;
      }
      EqBox mark = glyphs(QString(QChar(shown)), mathFormat(s));
      const QRectF ink = inkOf(QString(QChar(shown)), mathFormat(s));
      const double x = (box.width - ink.width()) / 2 - ink.left();
      box.place(std::move(mark), x, top + s * 0.05 - ink.bottom());
    }
    if (!path.isEmpty()) box.items.push_back(stroke(path));
    box.width = std::max(box.width, w);
    return box;
  }

  // A line over or under its base.
  EqBox bar(const KeptXml& e, const Style& st) {
    const bool over = property(e, u"barPr", u"pos").value_or(u"bot"_s) == u"top";
    EqBox box = argument(e, u"e", st);
    const double s = size(st.level);
    const double y = over ? -std::max(box.ascent, s * 0.45) - s * 0.1
                          : std::max(box.descent, s * 0.05) + s * 0.1;
    QPainterPath line;
    line.moveTo(0, y);
    line.lineTo(box.width, y);
    box.items.push_back(stroke(line));
    if (over) {
      box.ascent = std::max(box.ascent, -y + s * kRule);
    } else {
      box.descent = std::max(box.descent, y + s * kRule);
    }
    return box;
  }

  // A character stretched along `width`, on the axis of a line whose baseline is its origin:
  // arrows, double lines and braces drawn, other characters set centred.
  EqBox stretched(const QString& chr, double width, const Style& st) const {
    const double s = size(st.level);
    const double axis = -s * kAxis;
    const char16_t c = chr.isEmpty() ? 0 : chr.front().unicode();
    EqBox box;
    box.width = width;
    QPainterPath path;
    const double head = s * 0.18;
    const auto arrow = [&](double y, bool right, bool left, bool half) {
      path.moveTo(0, y);
      path.lineTo(width, y);
      if (right) {
        path.moveTo(width - head, y - head * 0.5);
        path.lineTo(width, y);
        if (!half) path.lineTo(width - head, y + head * 0.5);
      }
      if (left) {
        path.moveTo(head, y + (half ? head * 0.5 : -head * 0.5));
        path.lineTo(0, y);
        if (!half) path.lineTo(head, y + head * 0.5);
      }
    };
    if (c == 0x2192 || c == 0x2190 || c == 0x2194) {
      arrow(axis, c != 0x2190, c != 0x2192, false);
    } else if (c == 0x21CC || c == 0x21C4) {
      // Two arrows one over the other, as a reversible reaction is written.
      const double d = s * 0.08;
      path.moveTo(0, axis - d);
      path.lineTo(width, axis - d);
      path.lineTo(width - head, axis - d - head * 0.5);
      path.moveTo(width, axis + d);
      path.lineTo(0, axis + d);
      path.lineTo(head, axis + d + head * 0.5);
    } else if (c == u'=' || c == 0x2550 || c == 0x21D2) {
      const double d = s * 0.08;
      path.moveTo(0, axis - d);
      path.lineTo(width, axis - d);
      path.moveTo(0, axis + d);
      path.lineTo(width, axis + d);
    } else if (c == 0x23DF || c == 0x23DE) {
      // A brace: its tips towards the base, its point away from it.
      const bool under = c == 0x23DF;
      const double tip = under ? -s * 0.15 : s * 0.15;
      const double mid = width / 2;
      path.moveTo(0, tip);
      path.quadTo(0, 0, s * 0.2, 0);
      path.lineTo(mid - s * 0.2, 0);
      path.quadTo(mid, 0, mid, -tip);
      path.quadTo(mid, 0, mid + s * 0.2, 0);
      path.lineTo(width - s * 0.2, 0);
      path.quadTo(width, 0, width, tip);
      path.translate(0, under ? s * 0.15 : -s * 0.1);
    } else if (c) {
      EqBox glyph = glyphs(chr, mathFormat(s));
      const double w = glyph.width;
      box.place(std::move(glyph), (width - w) / 2, 0);
      box.width = std::max(width, w);
      return box;
    }
    box.items.push_back(stroke(path));
    const QRectF r = path.boundingRect();
    box.ascent = std::max(0.0, -r.top()) + s * kRule;
    box.descent = std::max(0.0, r.bottom()) + s * kRule;
    return box;
  }

  // A character over or under its base, stretched along it: a condition over an arrow.
  EqBox groupCharacter(const KeptXml& e, const Style& st) {
    const QString chr = charOf(property(e, u"groupChrPr", u"chr"), u"\u23DF");
    const bool charOnTop = property(e, u"groupChrPr", u"pos").value_or(u"bot"_s) == u"top";
    const bool bottomOnBaseline =
        property(e, u"groupChrPr", u"vertJc").value_or(u"top"_s) == u"bot";
    EqBox base = argument(e, u"e", st);
    const double s = size(st.level);
    const bool arrowLike =
        !chr.isEmpty() && chr.front() != QChar(0x23DF) && chr.front() != QChar(0x23DE);
    const double width = arrowLike ? std::max(base.width + s * 0.5, s * 1.2) : base.width;
    EqBox mark = stretched(chr, width, st);
    EqBox& top = charOnTop ? mark : base;
    EqBox& bottom = charOnTop ? base : mark;
    const double gap = s * 0.06;
    const double topBase = bottomOnBaseline ? -(bottom.ascent + gap + top.descent) : 0;
    const double bottomBase = bottomOnBaseline ? 0 : top.descent + gap + bottom.ascent;
    std::vector<Layer> layers;
    layers.push_back({std::move(top), topBase});
    layers.push_back({std::move(bottom), bottomBase});
    return centred(std::move(layers));
  }

  // A base with a limit under (limLow) or over it, in script size.
  EqBox limit(const KeptXml& e, const Style& st, bool low) {
    EqBox base = argument(e, u"e", st);
    EqBox lim = argument(e, u"lim", st.script());
    const double gap = size(st.level) * 0.06;
    const double y = low ? base.descent + gap + lim.ascent : -(base.ascent + gap + lim.descent);
    std::vector<Layer> layers;
    layers.push_back({std::move(base), 0});
    layers.push_back({std::move(lim), y});
    return centred(std::move(layers));
  }

  // A function's name, upright, then its argument.
  EqBox function(const KeptXml& e, const Style& st) {
    Style name = st;
    name.functionName = true;
    EqBox box = argument(e, u"fName", name);
    box.width += size(st.level) * kCommaSpace;
    box.append(argument(e, u"e", st));
    return box;
  }

  EqBox equationArray(const KeptXml& e, const Style& st) {
    Style inside = st;
    inside.array = true;
    std::vector<EqBox> rows;
    for (const KeptXml& c : e.children) {
      if (c.ns == kMathNamespace && c.name == u"e") rows.push_back(row(c, inside));
    }
    return column(std::move(rows), size(st.level) * 0.4, 0, size(st.level) * kAxis);
  }

  // Rows of cells, each column as wide as its widest cell, the cells centred in it.
  EqBox matrix(const KeptXml& e, const Style& st) {
    const double s = size(st.level);
    std::vector<std::vector<EqBox>> cells;
    for (const KeptXml& mr : e.children) {
      if (mr.ns != kMathNamespace || mr.name != u"mr") continue;
      cells.emplace_back();
      for (const KeptXml& c : mr.children) {
        if (c.ns == kMathNamespace && c.name == u"e") cells.back().push_back(row(c, st));
      }
    }
    return column(gridRows(std::move(cells), s * 0.6, 1), s * 0.7, 1, s * kAxis);
  }

  // Its content in a frame, each side drawn unless hidden.
  EqBox borderBox(const KeptXml& e, const Style& st) {
    const double s = size(st.level);
    const auto side = [&](QStringView hide) {
      return !isOn(property(e, u"borderBoxPr", hide), false);
    };
    FrameShape shape;
    shape.pad = s * 0.12;
    shape.minAscent = s * 0.5;
    shape.minDescent = s * 0.1;
    shape.sides = {side(u"hideTop"), side(u"hideBot"), side(u"hideLeft"), side(u"hideRight")};
    EqBox box = framed(argument(e, u"e", st), shape, control_);
    box.width += s * 0.05;
    return box;
  }

  // Its content, shown or only taking its room, whose sides it may leave out.
  EqBox phantom(const KeptXml& e, const Style& st) {
    EqBox box = argument(e, u"e", st);
    if (!isOn(property(e, u"phantPr", u"show"), true)) box.items.clear();
    if (isOn(property(e, u"phantPr", u"zeroWid"), false)) box.width = 0;
    if (isOn(property(e, u"phantPr", u"zeroAsc"), false)) box.ascent = 0;
    if (isOn(property(e, u"phantPr", u"zeroDesc"), false)) box.descent = 0;
    return box;
  }

  const TextMeasurer& m_;
  CharFormat base_;     // the text's format, for normal text
  CharFormat math_;     // the same in the math face
  CharFormat control_;  // the marks of the structure being laid out
};

}  // namespace

EqBox layoutEquation(const KeptXml& equation, const CharFormat& format,
                     const TextMeasurer& measurer) {
  if (!isEquation(equation)) return {};
  return EquationBuilder(format, measurer).equation(equation);
}

int equationJustification(const KeptXml& equation) {
  const std::optional<QString> jc = property(equation, u"oMathParaPr", u"jc");
  if (jc == u"left") return 0;
  if (jc == u"right") return 2;
  return 1;
}

Extent equationExtent(const KeptXml& equation, const EqBox& box, const CharFormat& format) {
  const double margin = format.size * 0.05;
  Extent extent{box.width, box.height() + 2 * margin, box.ascent + margin};
  if (isDisplayedEquation(equation)) extent.ownLine = equationJustification(equation);
  return extent;
}

}  // namespace word::model
