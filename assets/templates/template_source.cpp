/*
 * Turns line-based sources into a Template whose entries each hold a Document with text, pictures,
 * drawings and shapes. parseSource splits every line into words and acts on the first one, keeping
 * a stack of the drawings and groups still open. A "place" line only leaves an empty stand in its
 * group and a Placement in a shared list. Once all sources are read, expandPlacements swaps the
 * stands for copies, placed entries first. Faults are thrown as SourceError, which gains its line
 * number in parseSource and its file name in parseTemplateFolder.
 */
#include "assets/templates/template_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/word/base/value_limits.h"
#include "platform/word/render/shape_render.h"
#include "platform/word/text/font_access.h"
#include "platform/word/text/font_metrics_measurer.h"

namespace templates {
namespace {

using word::ValueRange;
using word::model::Document;
using word::model::Shape;
using word::model::ShapeNode;

// Lengths and sizes as the word processor takes them from automation.
constexpr ValueRange kLength = word::kLengthRange;
constexpr ValueRange kExtent = word::kExtentRange;
constexpr ValueRange kFontSize = word::kFontSizeRange;
// The line dash styles the files know.
constexpr ValueRange kDashStyle{1, 10};
// A turn in degrees, as a shape's rotation takes it.
constexpr ValueRange kRotation{-360, 360};
// How much a placed drawing is enlarged or reduced.
constexpr ValueRange kScale{0, 100};

// Only tells numbers from words, to find where a run of numbers ends; the limits are applied later
// by number().
bool isNumber(const QString& text) {
  bool ok = false;
  text.toDouble(&ok);
  return ok;
}

// A number the word processor takes, or the error naming its limits.
double number(const QString& text, ValueRange range) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) throw SourceError(("not a number: " + text).toStdString());
  if (!word::within(v, range))
    throw SourceError(QStringLiteral("%1 is outside %2 to %3")
                          .arg(text)
                          .arg(range.min)
                          .arg(range.max)
                          .toStdString());
  return v;
}

// A colour written RRGGBB, as the model keeps it: BGR.
int colour(const QString& text) {
  bool ok = false;
  const int rgb = text.toInt(&ok, 16);
  // The length is tested too, since a short form such as "FFF" is also valid hexadecimal.
  if (!ok || text.size() != 6) throw SourceError(("not a colour: " + text).toStdString());
  // Red and blue change places and green stays: FF8000 becomes 0x0080FF.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// key=value options and bare flags after the fixed arguments; the last
// word that is neither is the text (or the file) of the line.
struct Options {
  QStringList flags;
  QHash<QString, QString> values;
  QString text;
  // True also when the text is the empty word "", which an empty `text` alone could not show.
  bool hasText = false;
  bool has(const QString& flag) const { return flags.contains(flag); }
  bool hasValue(const QString& key) const { return values.contains(key); }
  QString value(const QString& key) const { return values.value(key); }
};

// One list serves every kind of shape; parseShape and style decide what a flag does. "vertical" is
// both here and among the keys: bare it belongs to a text effect, with up or down as its value to
// a text box.
const QStringList& knownFlags() {
  static const QStringList kFlags = {QStringLiteral("autosize"), QStringLiteral("noline"),
                                     QStringLiteral("nofill"),   QStringLiteral("closed"),
                                     QStringLiteral("b"),        QStringLiteral("i"),
                                     QStringLiteral("vertical")};
  return kFlags;
}

// The words allowed before "=". A new option must be added here as well as where it is read, or
// options() refuses it.
const QStringList& knownKeys() {
  static const QStringList kKeys = {
      QStringLiteral("weight"),   QStringLiteral("color"), QStringLiteral("fill"),
      QStringLiteral("dash"),     QStringLiteral("arrow"), QStringLiteral("kind"),
      QStringLiteral("size"),     QStringLiteral("font"),  QStringLiteral("margins"),
      QStringLiteral("vertical"), QStringLiteral("align"), QStringLiteral("tracking"),
      QStringLiteral("rotate"),   QStringLiteral("shade")};
  return kKeys;
}

// Sorts the words from index `from` on. In `textbox t 0 0 60 20 size=9 b "x"`, read from index 6,
// size goes to the values, b to the flags, and x, being last, is the text. With endsQuoted the
// last word is taken as text even if it spells a flag.
Options options(const QStringList& t, qsizetype from, bool endsQuoted = false) {
  Options o;
  for (qsizetype i = from; i < t.size(); ++i) {
    // A word that begins with "=" has no key, so it can still be the text; with "=" further in,
    // the part before it must be a known key.
    const qsizetype eq = t[i].indexOf(u'=');
    if (eq > 0 && !knownKeys().contains(t[i].left(eq))) {
      throw SourceError(("unknown option " + t[i]).toStdString());
    } else if (eq > 0) {
      o.values[t[i].left(eq)] = t[i].mid(eq + 1);
    } else if (i == t.size() - 1 && (endsQuoted || !knownFlags().contains(t[i]))) {
      // Any other last word lands here, a misspelt flag included; parseShape refuses it for the
      // kinds that take no text.
      o.text = t[i];
      o.hasText = true;
    } else if (knownFlags().contains(t[i])) {
      o.flags << t[i];
    } else {
      throw SourceError(("unknown option " + t[i]).toStdString());
    }
  }
  return o;
}

// Runs after parseShape has set the type and the defaults of the kind, so that what the line says
// wins over them. The arrow check relies on the type being set.
void style(Shape& s, const Options& o) {
  if (o.has(QStringLiteral("noline"))) s.line.visible = false;
  if (o.has(QStringLiteral("nofill"))) s.fill.visible = false;
  if (o.hasValue(QStringLiteral("weight")))
    s.line.weight = number(o.value(QStringLiteral("weight")), kExtent);
  if (o.hasValue(QStringLiteral("color"))) s.line.color = colour(o.value(QStringLiteral("color")));
  if (o.hasValue(QStringLiteral("fill"))) {
    // Lines, arcs and pictures start without a fill, so naming a colour has to switch it on. It
    // also wins over "nofill" on the same line.
    s.fill.visible = true;
    s.fill.color = colour(o.value(QStringLiteral("fill")));
  }
  if (o.hasValue(QStringLiteral("shade"))) {
    if (!o.hasValue(QStringLiteral("fill"))) throw SourceError("shade needs a fill");
    s.fill.shade = colour(o.value(QStringLiteral("shade")));
  }
  if (o.hasValue(QStringLiteral("rotate")))
    s.rotation = number(o.value(QStringLiteral("rotate")), kRotation);
  if (o.hasValue(QStringLiteral("dash"))) {
    const double dash = number(o.value(QStringLiteral("dash")), kDashStyle);
    // The style is stored as an integer; 2.5 lies inside the range but is refused here instead of
    // being cut to 2.
    if (dash != std::floor(dash))
      throw SourceError(("not a dash style: " + o.value(QStringLiteral("dash"))).toStdString());
    s.line.dashStyle = int(dash);
  }
  if (o.hasValue(QStringLiteral("arrow"))) {
    const QString arrow = o.value(QStringLiteral("arrow"));
    if (arrow != u"begin" && arrow != u"end" && arrow != u"both")
      throw SourceError(("unknown arrow " + arrow).toStdString());
    if (s.type != word::model::kLine && s.type != word::model::kFreeform)
      throw SourceError("only lines and freeforms have arrowheads");
    // Each end is set unless the other one alone was asked for, so "both" passes both tests.
    if (arrow != u"begin") s.line.endArrowheadStyle = 2;
    if (arrow != u"end") s.line.beginArrowheadStyle = 2;
  }
}

// The character format of a text box's text.
word::model::CharFormat textFormat(const Options& o) {
  // Size and font keep the defaults of CharFormat when the line does not name them.
  word::model::CharFormat f;
  if (o.hasValue(QStringLiteral("size")))
    f.size = number(o.value(QStringLiteral("size")), kFontSize);
  if (o.hasValue(QStringLiteral("font")))
    word::model::writeFont(f, word::model::FontProperty::Name, o.value(QStringLiteral("font")));
  f.bold = o.has(QStringLiteral("b"));
  f.italic = o.has(QStringLiteral("i"));
  return f;
}

// Sets the default margins first, 1 at the sides and 0 above and below, then lets the options
// replace them.
void textFrame(Shape& s, const Options& o) {
  word::model::TextFrameFormat& frame = s.textFrame;
  frame.autoSize = o.has(QStringLiteral("autosize"));
  frame.marginLeft = frame.marginRight = 1;
  frame.marginTop = frame.marginBottom = 0;
  if (o.hasValue(QStringLiteral("margins"))) {
    const QStringList m = o.value(QStringLiteral("margins")).split(u',');
    // "margins=2" sets all four sides; "margins=1,2,3,4" is left 1, top 2, right 3 and bottom 4.
    if (m.size() == 1) {
      frame.marginLeft = frame.marginTop = frame.marginRight = frame.marginBottom =
          number(m[0], kExtent);
    } else if (m.size() == 4) {
      frame.marginLeft = number(m[0], kExtent);
      frame.marginTop = number(m[1], kExtent);
      frame.marginRight = number(m[2], kExtent);
      frame.marginBottom = number(m[3], kExtent);
    } else {
      throw SourceError("margins take one number or four");
    }
  }
  // Only the form with a value is read here; the bare flag "vertical" leaves the orientation of a
  // text box alone.
  if (o.hasValue(QStringLiteral("vertical"))) {
    const QString v = o.value(QStringLiteral("vertical"));
    if (v == u"up") {
      frame.orientation = 2;
    } else if (v == u"down") {
      frame.orientation = 3;
    } else {
      throw SourceError(("unknown vertical text " + v).toStdString());
    }
  }
}

// The vertices of a freeform: numbers in pairs, "~" before a vertex making
// the segment that reaches it curved. Returns where the options start.
qsizetype vertices(const QStringList& t, qsizetype from, bool curved, Shape& s) {
  // In `freeform f 0 0 10 0 ~ 20 5 noline` the reading starts at index 2 and makes three vertices,
  // the second segment curved, and returns 9, the index of "noline".
  qsizetype i = from;
  bool curveNext = curved;
  while (i < t.size()) {
    if (t[i] == u"~") {
      // The mark bends the segment arriving at the next vertex, and the first vertex has none
      // arriving.
      if (s.nodes.empty()) throw SourceError("a curve mark before the first vertex");
      curveNext = true;
      ++i;
      continue;
    }
    if (!isNumber(t[i])) break;
    // Checked before the pair is read, so an odd count of numbers is reported with the x that has
    // no partner.
    if (i + 1 >= t.size() || !isNumber(t[i + 1]))
      throw SourceError(("a vertex without its y: " + t[i]).toStdString());
    // A segment's type is kept in the vertex where it starts, so it can be set only when the next
    // vertex turns up.
    if (!s.nodes.empty()) s.nodes.back().segmentType = curveNext ? 1 : 0;
    s.nodes.push_back({number(t[i], kLength), number(t[i + 1], kLength), 0, 0});
    // A mark counts for one segment; after it the default of the kind holds again, curved for
    // "curve" and straight for "freeform".
    curveNext = curved;
    i += 2;
  }
  if (s.nodes.size() < 2) throw SourceError(("too few vertices for " + s.name).toStdString());
  return i;
}

// Vertices on an ellipse, at most 10 degrees apart, joined by curved
// segments; a turn of 360 degrees or more is the closed ellipse.
void arcVertices(Shape& s, double cx, double cy, double rx, double ry, double from, double to) {
  if (rx <= 0 || ry <= 0) throw SourceError("an arc needs radii above 0");
  if (from == to) throw SourceError("an arc needs two different angles");
  // The sign is kept and gives the direction; 0 to 720 becomes a sweep of 360, one full round.
  const double sweep = std::clamp(to - from, -360.0, 360.0);
  // A sweep of 90 gives 9 steps and so 10 vertices. A sweep of 5 would give one step, but two is
  // the least, which keeps a vertex in the middle of the bow.
  const int steps = std::max(2, int(std::ceil(std::abs(sweep) / 10)));
  for (int k = 0; k <= steps; ++k) {
    // Angles start at the right of the centre and, as y grows downwards, increase clockwise.
    const double a = (from + sweep * k / steps) * std::numbers::pi / 180;
    // The last vertex starts no segment, so its type stays 0.
    s.nodes.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), k < steps ? 1 : 0, 0});
  }
}

// Made anew for each line by parseSource. It refers to the entry's document without owning it, so
// it must not be kept beyond the line.
struct Source {
  Document& doc;
  QDir folder;
  // The line ends in a quoted word, which is then a text even when it reads like a flag ("b").
  bool endsQuoted = false;
};

word::model::Picture pictureFile(const Source& src, const QString& file) {
  QFile f(src.folder.filePath(file));
  if (!f.open(QIODevice::ReadOnly)) throw SourceError(("cannot read " + file).toStdString());
  word::model::Picture p;
  p.bytes = f.readAll();
  // The format is the file's suffix in lower case, so "a.PNG" gives "png".
  p.format = QFileInfo(file).suffix().toLower();
  // The bytes are decoded once here, so that a damaged or wrong file fails at the line that names
  // it and not when the template is used.
  if (p.image().isNull()) throw SourceError((file + " is not a picture").toStdString());
  return p;
}

// Reads one shape line: the kind, the name, the fixed numbers, then the options. Each branch sets
// the type, the geometry and the defaults of its kind; the shared end deals with stray text,
// closing, style and the final box. The shape returned has no parent and no anchor yet; the caller
// puts it into a block or a document.
std::shared_ptr<Shape> parseShape(const QStringList& t, const Source& src) {
  const QString kind = t[0];
  if (t.size() < 2) throw SourceError(("a " + kind + " without its name").toStdString());
  auto s = std::make_shared<Shape>();
  s->name = t[1];
  // The fixed numbers of each kind, and the box they set.
  const auto fixed = [&](std::initializer_list<ValueRange> ranges) {
    // The count is tested first, because the loop below indexes the words without looking at their
    // number.
    if (t.size() < 2 + qsizetype(ranges.size()))
      throw SourceError(("too few numbers for " + kind).toStdString());
    std::vector<double> v;
    // The count of numbers read so far gives the next word: t[2] for the first, t[3] for the
    // second.
    for (const ValueRange& range : ranges) v.push_back(number(t[2 + v.size()], range));
    return v;
  };
  // Anywhere the word processor lets a shape be, and a size it takes.
  const std::initializer_list<ValueRange> kBox = {kLength, kLength, kExtent, kExtent};
  const auto box = [&](const std::vector<double>& v) {
    s->left = v[0];
    s->top = v[1];
    s->width = v[2];
    s->height = v[3];
  };
  Options o;
  if (kind == u"line") {
    const auto v = fixed({kLength, kLength, kLength, kLength});
    s->type = word::model::kLine;
    // Only the end points are set here; the box of a line is worked out from them by fitToContent
    // at the end.
    s->nodes = {{v[0], v[1]}, {v[2], v[3]}};
    s->fill.visible = false;
    o = options(t, 6, src.endsQuoted);
  } else if (kind == u"freeform" || kind == u"curve") {
    s->type = word::model::kFreeform;
    // vertices() fills the shape and also returns the index of the first word that is no vertex,
    // where the options begin.
    o = options(t, vertices(t, 2, kind == u"curve", *s), src.endsQuoted);
  } else if (kind == u"arc") {
    // The angles may turn any number of times.
    constexpr ValueRange kAngle{-1e9, 1e9};
    const auto v = fixed({kLength, kLength, kExtent, kExtent, kAngle, kAngle});
    s->type = word::model::kFreeform;
    s->fill.visible = false;
    arcVertices(*s, v[0], v[1], v[2], v[3], v[4], v[5]);
    // Kind, name and six numbers come first, so the options start at 8; the kinds with four
    // numbers start theirs at 6.
    o = options(t, 8, src.endsQuoted);
  } else if (kind == u"textbox") {
    box(fixed(kBox));
    o = options(t, 6, src.endsQuoted);
    s->type = word::model::kTextBox;
    // The text goes into a story of the entry's own document, which is why placedCopy refuses
    // shapes that hold text.
    s->text = src.doc.newStory();
    textFrame(*s, o);
    const word::model::CharFormat f = textFormat(o);
    s->text->insert(0, o.text, s->text->formats().intern(f));
    // The paragraph mark takes the text's format too: a line is as tall as
    // its mark, and a box sized for small text would cut it otherwise.
    const int mark = s->text->length() - 1;
    s->text->editFormat(mark, mark + 1, [&](word::model::CharFormat& c) { c = f; });
    if (o.hasValue(QStringLiteral("align"))) {
      static const QHash<QString, int> kAlignments = {
          {QStringLiteral("left"), 0}, {QStringLiteral("center"), 1}, {QStringLiteral("right"), 2}};
      const QString a = o.value(QStringLiteral("align"));
      if (!kAlignments.contains(a)) throw SourceError(("unknown alignment " + a).toStdString());
      // The range runs over the mark as well, so a box with empty text gets its alignment too.
      s->text->editParagraphs(
          0, mark + 1, [&](word::model::ParagraphFormat& pf) { pf.alignment = kAlignments[a]; });
    }
  } else if (kind == u"shape") {
    box(fixed(kBox));
    o = options(t, 6, src.endsQuoted);
    static const QHash<QString, int> kKinds = {
        {QStringLiteral("rect"), word::model::kRectangleShape},
        {QStringLiteral("oval"), word::model::kOvalShape},
        {QStringLiteral("equals"), word::model::kEqualsShape},
        {QStringLiteral("reversible"), word::model::kReversibleShape}};
    // Without "kind=" the shape is a rectangle.
    const QString k = o.values.value(QStringLiteral("kind"), QStringLiteral("rect"));
    if (!kKinds.contains(k)) throw SourceError(("unknown shape kind " + k).toStdString());
    s->autoShapeType = kKinds[k];
  } else if (kind == u"texteffect") {
    // A text effect gives only its corner; width and height follow from its letters.
    const auto v = fixed({kLength, kLength});
    o = options(t, 4, src.endsQuoted);
    if (!o.hasText) throw SourceError("a text effect without its text");
    s->type = word::model::kTextEffect;
    s->left = v[0];
    s->top = v[1];
    word::model::TextEffectFormat& te = s->textEffect;
    te.text = o.text;
    te.fontName = o.values.value(QStringLiteral("font"), QStringLiteral("宋体"));
    if (o.hasValue(QStringLiteral("size")))
      te.fontSize = number(o.value(QStringLiteral("size")), kFontSize);
    te.bold = o.has(QStringLiteral("b"));
    te.italic = o.has(QStringLiteral("i"));
    te.presetShape = 1;  // plain text
    if (o.hasValue(QStringLiteral("tracking")))
      te.tracking = number(o.value(QStringLiteral("tracking")), kExtent);
    te.vertical = o.has(QStringLiteral("vertical"));
    // Set before style runs, so "fill=" on the line can still replace the black.
    s->fill.color = 0;  // the letters are filled black
    s->line.visible = false;
    // Measures the text, so text, font, size, tracking and direction must all be set before this
    // call.
    word::model::sizeTextEffect(*s, word::model::FontMetricsMeasurer());
  } else if (kind == u"picture") {
    // Counts the leading numbers but stops short of the last word, so a file named "12" is still
    // the file. `picture p 10 20 a.png` ends at 4, and with a width and height it ends at 6.
    qsizetype n = 2;
    while (n < t.size() - 1 && isNumber(t[n])) ++n;
    if (n != 4 && n != 6) throw SourceError("a picture takes its left, top and maybe its size");
    const auto v = n == 6 ? fixed(kBox) : fixed({kLength, kLength});
    o = options(t, n, src.endsQuoted);
    if (!o.hasText) throw SourceError("a picture without its file");
    s->type = word::model::kPicture;
    s->picture = pictureFile(src, o.text);
    const QImage image = s->picture->image();
    s->left = v[0];
    s->top = v[1];
    // Without a size the pixels decide: an image 200 pixels wide becomes 150 points wide.
    s->width = n == 6 ? v[2] : image.width() * 0.75;
    s->height = n == 6 ? v[3] : image.height() * 0.75;
    s->line.visible = false;
    s->fill.visible = false;
    s->lockAspectRatio = true;
  } else {
    throw SourceError(("unknown line: " + kind).toStdString());
  }
  const bool texted = kind == u"textbox" || kind == u"texteffect" || kind == u"picture";
  // For the other kinds a last word that options() took as text is a mistake: "nolin" at the end
  // of a line is reported here instead of being lost.
  if (o.hasText && !texted) throw SourceError(("unknown option " + o.text).toStdString());
  if (o.has(QStringLiteral("closed"))) {
    if (s->type != word::model::kFreeform) throw SourceError("only freeforms close");
    // A curve closes with a curve, a freeform with a straight segment.
    s->nodes.back().segmentType = kind == u"curve" ? 1 : 0;
    // Closing repeats the first vertex at the end; the vertex before it holds the type of the
    // closing segment. A closed arc is thus joined by a straight line between its two ends.
    ShapeNode back = s->nodes.front();
    back.segmentType = 0;
    s->nodes.push_back(back);
  }
  style(*s, o);
  // Shapes built from vertices get their box from them; the others keep the box read or measured
  // above.
  if (!s->nodes.empty()) s->fitToContent();
  return s;
}

// A picture in the entry's text, 0.75 pt a pixel unless its size is given.
void addImage(const Source& src, const QStringList& t) {
  // Two words are "image" and the file, four have the width and height between them; three would
  // give a width without a height.
  if (t.size() != 2 && t.size() != 4)
    throw SourceError("image takes maybe its size, then its file");
  word::model::InlineObject object;
  object.type = word::model::kInlinePicture;
  if (t.size() == 4) {
    object.width = number(t[1], kExtent);
    object.height = number(t[2], kExtent);
  }
  object.picture = pictureFile(src, t.back());
  if (t.size() == 2) {
    const QImage image = object.picture->image();
    object.width = image.width() * 0.75;
    object.height = image.height() * 0.75;
  }
  word::model::Story& story = *src.doc.mainStory();
  // Inserted before the final paragraph mark, so texts, images and drawings follow one another in
  // the order of the source.
  src.doc.insertInlineObject(story, story.length() - 1, std::move(object), 0);
}

void addText(Document& doc, const QStringList& t) {
  word::model::CharFormat f;
  // Only the words between the first and the last are attributes. The last is the text whatever it
  // says, so `text b` inserts the letter b in plain type.
  for (int i = 1; i + 1 < t.size(); ++i) {
    const QString& a = t[i];
    if (a == QStringLiteral("b"))
      f.bold = true;
    else if (a == QStringLiteral("i"))
      f.italic = true;
    else if (a == QStringLiteral("sub"))
      f.subscript = true;
    else if (a == QStringLiteral("sup"))
      f.superscript = true;
    else if (a.startsWith(QStringLiteral("size=")))
      f.size = number(a.mid(5), kFontSize);
    else if (a.startsWith(QStringLiteral("font=")))
      word::model::writeFont(f, word::model::FontProperty::Name, a.mid(5));
    else
      throw SourceError(("unknown text attribute " + a).toStdString());
  }
  if (t.size() < 2) throw SourceError("text without its text");
  word::model::Story& story = *doc.mainStory();
  story.insert(story.length() - 1, t.back(), story.formats().intern(f));
}

// Every shape of a drawing or group gets its id from the entry's document,
// members included.
void giveIds(Document& doc, Shape& s) {
  s.id = doc.shapes.nextId();
  // Stands for placed drawings are numbered here as well; the copy that later replaces one takes a
  // new id of its own.
  for (const auto& item : s.items) giveIds(doc, *item);
}

// Called at the "end" of a drawing, when its shapes are complete. They are rendered once to learn
// the size of the whole, and the shapes themselves are then moved into the inline object.
void addDrawing(Document& doc, std::vector<std::shared_ptr<Shape>> shapes) {
  word::model::InlineObject object;
  object.type = word::model::kInlineEmbeddedObject;
  std::vector<const Shape*> raw;
  for (const auto& s : shapes) {
    giveIds(doc, *s);
    // Borrowed pointers for the renderer; `shapes` keeps the objects alive until it is moved
    // below.
    raw.push_back(s.get());
  }
  const QImage picture = word::model::renderShapes(raw);
  // The rendered size is in pixels, the object's in points.
  object.width = picture.width() / word::model::kPixelsPerPoint;
  object.height = picture.height() / word::model::kPixelsPerPoint;
  object.drawing = std::move(shapes);
  word::model::Story& story = *doc.mainStory();
  doc.insertInlineObject(story, story.length() - 1, std::move(object), 0);
}

// A drawing or a group being read: the shapes up to its "end".
struct Block {
  bool drawing = false;
  QString name;  // of a group
  std::vector<std::shared_ptr<Shape>> shapes;
};

std::shared_ptr<Shape> makeGroup(Block block) {
  // A stand from a "place" line counts as a shape here, as it will be replaced by exactly one.
  if (block.shapes.size() < 2) throw SourceError("a group needs two shapes or more");
  auto g = std::make_shared<Shape>();
  g->type = word::model::kGroup;
  g->name = block.name;
  g->fill.visible = false;
  g->line.visible = false;
  int z = 0;
  for (const auto& m : block.shapes) {
    // The parent is a plain pointer while the group owns its members through items, so the two do
    // not keep each other alive.
    m->parent = g.get();
    // Numbered from 1 in the order of the source; putInPlace passes the number of a stand on to
    // its copy.
    m->zOrder = ++z;
    g->items.push_back(m);
  }
  // A stand is still empty at this point; putInPlace fits the group again when the real drawing is
  // in.
  g->fitToContent();
  return g;
}

// A "place" line: another entry's drawing to stand in a group, put in when
// every source has been read, so that an entry may place one written later or
// in another file.
struct Placement {
  std::shared_ptr<Shape> stand;  // the empty member it replaces
  // The document of the owning entry, which gives the copies their ids.
  std::shared_ptr<Document> doc;
  QString owner;  // the entry whose group holds it
  QString entry;  // the entry placed
  double x = 0, y = 0, scale = 1;
  bool flipH = false, flipV = false;
  double turn = 0;  // degrees clockwise, round x, y
  QString where;    // "line N", with the file in front once it is known
};

Placement parsePlacement(const QStringList& t) {
  // place NAME ENTRY X Y [scale=N] [flip=h|v|hv] [turn=DEGREES]
  if (t.size() < 5) throw SourceError("place takes a name, an entry, x and y");
  // In `place arm flask 10 20 scale=0.5 flip=h` the member is called arm and shows entry flask at
  // half size, mirrored left to right, with its corner at 10, 20. The document, owner and line are
  // filled in by parseSource.
  Placement p;
  p.entry = t[2];
  p.x = number(t[3], kLength);
  p.y = number(t[4], kLength);
  for (qsizetype i = 5; i < t.size(); ++i) {
    if (t[i].startsWith(u"scale=")) {
      p.scale = number(t[i].mid(6), kScale);
      // The range lets 0 through, and a drawing scaled by 0 would shrink to a point.
      if (p.scale <= 0) throw SourceError("a scale above 0");
    } else if (t[i].startsWith(u"turn=")) {
      p.turn = number(t[i].mid(5), kRotation);
    } else if (t[i].startsWith(u"flip=")) {
      const QString f = t[i].mid(5);
      if (f != u"h" && f != u"v" && f != u"hv")
        throw SourceError(("unknown flip " + f).toStdString());
      p.flipH = f.contains(u'h');
      p.flipV = f.contains(u'v');
    } else {
      throw SourceError(("unknown option " + t[i]).toStdString());
    }
  }
  // An empty group keeps the member's position among its neighbours, and the name for the copy,
  // until the placed entry is known.
  p.stand = std::make_shared<Shape>();
  p.stand->type = word::model::kGroup;
  p.stand->name = t[1];
  p.stand->left = p.x;
  p.stand->top = p.y;
  return p;
}

// Where a placed drawing's points go: its top-left corner to x, y, scaled,
// mirrored inside its own box.
struct PlaceFrame {
  double left, top, width, height;  // of the drawing placed
  // A reference, so the frame must not outlive the placement it is made from.
  const Placement& p;
  // With left 10, width 40, place x 100 and scale 2, the point 10 goes to 100. Flipped, 10 goes to
  // 180 and 50 to 100, so the box covers the same span either way.
  double x(double v) const { return p.x + p.scale * (p.flipH ? left + width - v : v - left); }
  double y(double v) const { return p.y + p.scale * (p.flipV ? top + height - v : v - top); }
  // A point moved, scaled and mirrored, then turned round the place's corner.
  QPointF map(double vx, double vy) const {
    const double a = p.turn * std::numbers::pi / 180;
    const double dx = x(vx) - p.x, dy = y(vy) - p.y;
    // With a turn of 90 a point 10 to the right of the corner ends 10 below it, which is clockwise
    // as y grows downwards.
    return {p.x + dx * std::cos(a) - dy * std::sin(a), p.y + dx * std::sin(a) + dy * std::cos(a)};
  }
};

// A deep copy of a placed shape, moved into its place; members are named
// after the place so that two placed copies of one piece keep apart.
std::shared_ptr<Shape> placedCopy(const Shape& s, const PlaceFrame& f, Document& doc,
                                  const QString& name, const QString& place) {
  if (s.text) throw SourceError(("cannot place " + f.p.entry + ": it holds text").toStdString());
  auto c = std::make_shared<Shape>(s);
  c->id = doc.shapes.nextId();
  c->name = name;
  // The copied fields still tie the shape to its old group and text position; the caller sets the
  // new parent.
  c->parent = nullptr;
  c->anchor.reset();
  for (ShapeNode& n : c->nodes) {
    const QPointF to = f.map(n.x, n.y);
    n.x = to.x();
    n.y = to.y();
  }
  // A box keeps its size and turns round its middle, which goes where the
  // turn takes it.
  const double w = s.width * f.p.scale, h = s.height * f.p.scale;
  const QPointF middle = f.map(s.left + s.width / 2, s.top + s.height / 2);
  // Set back from the mapped middle by half the scaled size, since left and top describe the box
  // before it is turned.
  c->left = middle.x() - w / 2;
  c->top = middle.y() - h / 2;
  c->width = w;
  c->height = h;
  // The copy still lists the members of the original. They are dropped and copied one by one, or
  // moving them would change the entry being placed.
  c->items.clear();
  for (const auto& item : s.items) {
    // With the place "arm" a member "tube" becomes "arm.tube". Deeper members get the same prefix,
    // not the names of the groups between.
    auto m = placedCopy(*item, f, doc, place + u'.' + item->name, place);
    m->parent = c.get();
    c->items.push_back(m);
  }
  if (!c->nodes.empty() || !c->items.empty()) {
    // The vertices or members have been turned already, so the box is taken from them and no
    // rotation is added.
    c->fitToContent();
  } else if (f.p.turn != 0) {
    // Adding 360 first brings a small negative turn into the positive range: 0 turned by -30 gives
    // 330, and 350 turned by 20 gives 10.
    c->rotation = std::fmod(c->rotation + f.p.turn + 360, 360);
  }
  return c;
}

// Swaps the stand for a copy of the other entry's shape. The stand must already have its parent,
// which makeGroup sets and the parser ensures by refusing "place" outside a group.
void putInPlace(const Placement& p, const Document& placed) {
  const auto& shapes = placed.shapes.all();
  // An entry with several loose shapes has no single box to place by; such shapes must be grouped
  // in their source first.
  if (shapes.size() != 1)
    throw SourceError(("cannot place " + p.entry + ": it is not one shape").toStdString());
  const Shape& s = *shapes.front();
  const PlaceFrame frame{s.left, s.top, s.width, s.height, p};
  auto copy = placedCopy(s, frame, *p.doc, p.stand->name, p.stand->name);
  Shape* group = p.stand->parent;
  copy->parent = group;
  // The copy takes over the stand's number and, with the replace below, its index, so it is
  // stacked where the "place" line stood.
  copy->zOrder = p.stand->zOrder;
  std::replace(group->items.begin(), group->items.end(), p.stand, copy);
  // From the inner group outwards, because the box of an outer group depends on those inside it.
  for (Shape* g = group; g; g = g->parent) g->fitToContent();
}

// Puts every placed drawing in, each after the placements of the entry it
// places, refusing an entry that is missing or that places itself, directly
// or through others.
void expandPlacements(const word::model::Template& t, const std::vector<Placement>& placements) {
  QHash<QString, const Document*> entries;
  for (const auto& e : t.entries) entries.insert(e.name, e.content.get());
  QHash<QString, std::vector<const Placement*>> byOwner;
  // These pointers lead into the caller's vector, which must not grow while they are in use.
  for (const auto& p : placements) byOwner[p.owner].push_back(&p);
  enum State { Open, Done };
  QHash<QString, State> state;
  // The entries being resolved at this moment, from the outermost to the current one; meeting one
  // of them again means a circle.
  QStringList chain;
  std::function<void(const QString&)> resolve = [&](const QString& name) {
    // An entry placed by several others is filled in once, by whichever reaches it first.
    if (state.value(name, Open) == Done) return;
    chain << name;
    for (const Placement* p : byOwner.value(name)) {
      const auto fail = [&](const QString& message) {
        throw SourceError((p->where + ": " + message).toStdString());
      };
      if (!entries.contains(p->entry)) fail("no entry " + p->entry + " to place");
      if (chain.contains(p->entry)) {
        if (p->entry == name) fail("entry " + name + " places itself");
        // If A places B and B places A, resolving A leads to B with the chain A, B. The part from
        // A on, without its last name, gives "entry B places itself through A".
        const QStringList through = chain.mid(chain.indexOf(p->entry));
        fail("entry " + name + " places itself through " +
             through.mid(0, through.size() - 1).join(u" → "));
      }
      // Goes before the copy is made: a copy taken earlier would carry the empty stands of the
      // placed entry.
      resolve(p->entry);
      // Only the swap is inside the try. Errors from resolve above already name their place and
      // would otherwise get a second one.
      try {
        putInPlace(*p, *entries.value(p->entry));
      } catch (const SourceError& e) {
        fail(QString::fromUtf8(e.what()));
      }
    }
    chain.removeLast();
    state.insert(name, Done);
  };
  // Starts from every entry, so those that nobody places get their own placements too.
  for (const auto& e : t.entries) resolve(e.name);
}

// One source, its placements left for the caller to put in.
word::model::Template parseSource(const QString& source, const QString& folder,
                                  std::vector<Placement>& placements) {
  word::model::Template result;
  std::shared_ptr<Document> doc;
  // Nested groups push and pop here; a drawing can only be at the bottom, since it is refused
  // inside another block.
  std::vector<Block> open;  // the drawing or groups being read, innermost last
  const QStringList lines = source.split(u'\n');
  for (int n = 0; n < lines.size(); ++n) {
    // Trimming allows indented lines and also removes the carriage return of a Windows line end.
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    try {
      // A trimmed line that is not empty gives at least one word, so t[0] exists.
      const QStringList t = assets::sourceWords(line);
      const QString& kind = t[0];
      if (kind == QStringLiteral("entry")) {
        // A block cannot run on into the next entry, as its shapes would end up in another
        // document.
        if (!open.empty())
          throw SourceError(open.back().drawing ? "drawing without end" : "group without end");
        if (t.size() != 2) throw SourceError("entry takes one name");
        doc = std::make_shared<Document>(QString());
        // The template and the local pointer share the document, so the lines that follow fill the
        // entry already in the list.
        result.entries.push_back({t[1], doc});
        continue;
      }
      if (!doc) throw SourceError("content before the first entry");
      const Source src{*doc, QDir(folder.isEmpty() ? QStringLiteral(".") : folder),
                       line.endsWith(u'"')};
      if (kind == QStringLiteral("text")) {
        if (!open.empty()) throw SourceError("text inside a drawing or group");
        addText(*doc, t);
      } else if (kind == QStringLiteral("image")) {
        if (!open.empty()) throw SourceError("image inside a drawing or group");
        addImage(src, t);
      } else if (kind == QStringLiteral("drawing")) {
        if (!open.empty()) throw SourceError("a drawing inside a drawing or group");
        if (t.size() != 1) throw SourceError("drawing takes no name");
        open.push_back({true, {}, {}});
      } else if (kind == QStringLiteral("group")) {
        if (t.size() != 2) throw SourceError("group takes one name");
        open.push_back({false, t[1], {}});
      } else if (kind == QStringLiteral("place")) {
        if (open.empty()) throw SourceError("place outside a group");
        // A drawing is rendered and measured at its "end", before any placement is put in. Testing
        // the outermost block also covers groups nested in a drawing.
        if (open.front().drawing) throw SourceError("place inside a drawing");
        Placement p = parsePlacement(t);
        p.doc = doc;
        p.owner = result.entries.back().name;
        p.where = QStringLiteral("line %1").arg(n + 1);
        // The stand is shared by the group and the placement, which is how putInPlace finds the
        // member to replace.
        open.back().shapes.push_back(p.stand);
        placements.push_back(std::move(p));
      } else if (kind == QStringLiteral("end")) {
        if (open.empty()) throw SourceError("end without drawing");
        // Taken off the stack first, so that the block left on top is the one the finished group
        // belongs to.
        Block block = std::move(open.back());
        open.pop_back();
        if (block.drawing) {
          addDrawing(*doc, std::move(block.shapes));
          continue;
        }
        std::shared_ptr<Shape> g = makeGroup(std::move(block));
        if (!open.empty()) {
          // An inner group gets no ids yet; they are given with those of the outermost block,
          // whose giveIds call reaches all members.
          open.back().shapes.push_back(g);
        } else {
          giveIds(*doc, *g);
          // A finished outer group floats in the entry, anchored at the start of its text, as
          // single shapes outside a block are.
          doc->addShape(g, word::model::TextAnchor(doc->mainStory(), 0, 0));
        }
      } else if (!open.empty()) {
        open.back().shapes.push_back(parseShape(t, src));
      } else {
        doc->addShape(parseShape(t, src), word::model::TextAnchor(doc->mainStory(), 0, 0));
      }
    } catch (const SourceError& e) {
      // Every fault raised while handling a line passes through here once and gains its number,
      // counted from 1.
      throw SourceError(
          QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(e.what())).toStdString());
    }
  }
  // Reached when the lines run out, so this message has no line number.
  if (!open.empty())
    throw SourceError(open.back().drawing ? "drawing without end at the end of the file"
                                          : "group without end at the end of the file");
  for (auto& e : result.entries) e.content->setSaved(true);
  return result;
}

}  // namespace

word::model::Template parseTemplateSource(const QString& source, const QString& folder) {
  // The single source has its own list, so its "place" lines can name only entries of that same
  // source.
  std::vector<Placement> placements;
  word::model::Template result = parseSource(source, folder, placements);
  expandPlacements(result, placements);
  return result;
}

word::model::Template parseTemplateFolder(const QString& folder) {
  const QDir dir(folder);
  // Sorted by name, so the entries come in the same order on every run: by file, then as written.
  const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) throw SourceError(("no sources in " + folder).toStdString());
  word::model::Template result;
  QSet<QString> names;
  // Shared by all files and expanded after the last, so an entry can place one from a later file.
  std::vector<Placement> placements;
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      throw SourceError(("cannot read " + file.fileName()).toStdString());
    try {
      // The list already holds the placements of earlier files; only those added from this index
      // on get this file's name.
      const size_t firstPlacement = placements.size();
      word::model::Template part =
          parseSource(QString::fromUtf8(file.readAll()), dir.path(), placements);
      for (size_t i = firstPlacement; i < placements.size(); ++i)
        placements[i].where = file.fileName() + ": " + placements[i].where;
      for (auto& entry : part.entries) {
        // Placements look entries up by name, so a name must be unique across the folder.
        if (names.contains(entry.name))
          throw SourceError(("entry " + entry.name + " is defined twice").toStdString());
        names.insert(entry.name);
        result.entries.push_back(std::move(entry));
      }
    } catch (const SourceError& e) {
      throw SourceError((file.fileName() + ": " + QString::fromUtf8(e.what())).toStdString());
    }
  }
  // Outside the try, because these errors can concern any file and already carry their file and
  // line in `where`.
  expandPlacements(result, placements);
  return result;
}

}  // namespace templates
