#include "assets/templates/template_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/word/base/value_limits.h"
#include "platform/word/render/shape_render.h"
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
  if (!ok || text.size() != 6) throw SourceError(("not a colour: " + text).toStdString());
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// key=value options and bare flags after the fixed arguments; the last
// word that is neither is the text (or the file) of the line.
struct Options {
  QStringList flags;
  QHash<QString, QString> values;
  QString text;
  bool hasText = false;
  bool has(const QString& flag) const { return flags.contains(flag); }
  bool hasValue(const QString& key) const { return values.contains(key); }
  QString value(const QString& key) const { return values.value(key); }
};

const QStringList& knownFlags() {
  static const QStringList kFlags = {QStringLiteral("autosize"), QStringLiteral("noline"),
                                     QStringLiteral("nofill"),   QStringLiteral("closed"),
                                     QStringLiteral("b"),        QStringLiteral("i"),
                                     QStringLiteral("vertical")};
  return kFlags;
}

const QStringList& knownKeys() {
  static const QStringList kKeys = {
      QStringLiteral("weight"),   QStringLiteral("color"), QStringLiteral("fill"),
      QStringLiteral("dash"),     QStringLiteral("arrow"), QStringLiteral("kind"),
      QStringLiteral("size"),     QStringLiteral("font"),  QStringLiteral("margins"),
      QStringLiteral("vertical"), QStringLiteral("align"), QStringLiteral("tracking"),
      QStringLiteral("rotate")};
  return kKeys;
}

Options options(const QStringList& t, qsizetype from) {
  Options o;
  for (qsizetype i = from; i < t.size(); ++i) {
    const qsizetype eq = t[i].indexOf(u'=');
    if (eq > 0 && !knownKeys().contains(t[i].left(eq))) {
      throw SourceError(("unknown option " + t[i]).toStdString());
    } else if (eq > 0) {
      o.values[t[i].left(eq)] = t[i].mid(eq + 1);
    } else if (i == t.size() - 1 && !knownFlags().contains(t[i])) {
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

void style(Shape& s, const Options& o) {
  if (o.has(QStringLiteral("noline"))) s.line.visible = false;
  if (o.has(QStringLiteral("nofill"))) s.fill.visible = false;
  if (o.hasValue(QStringLiteral("weight")))
    s.line.weight = number(o.value(QStringLiteral("weight")), kExtent);
  if (o.hasValue(QStringLiteral("color"))) s.line.color = colour(o.value(QStringLiteral("color")));
  if (o.hasValue(QStringLiteral("fill"))) {
    s.fill.visible = true;
    s.fill.color = colour(o.value(QStringLiteral("fill")));
  }
  if (o.hasValue(QStringLiteral("rotate")))
    s.rotation = number(o.value(QStringLiteral("rotate")), kRotation);
  if (o.hasValue(QStringLiteral("dash"))) {
    const double dash = number(o.value(QStringLiteral("dash")), kDashStyle);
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
    if (arrow != u"begin") s.line.endArrowheadStyle = 2;
    if (arrow != u"end") s.line.beginArrowheadStyle = 2;
  }
}

// The character format of a text box's text.
word::model::CharFormat textFormat(const Options& o) {
  word::model::CharFormat f;
  if (o.hasValue(QStringLiteral("size")))
    f.size = number(o.value(QStringLiteral("size")), kFontSize);
  if (o.hasValue(QStringLiteral("font"))) f.name = o.value(QStringLiteral("font"));
  f.bold = o.has(QStringLiteral("b"));
  f.italic = o.has(QStringLiteral("i"));
  return f;
}

void textFrame(Shape& s, const Options& o) {
  word::model::TextFrameFormat& frame = s.textFrame;
  frame.autoSize = o.has(QStringLiteral("autosize"));
  frame.marginLeft = frame.marginRight = 1;
  frame.marginTop = frame.marginBottom = 0;
  if (o.hasValue(QStringLiteral("margins"))) {
    const QStringList m = o.value(QStringLiteral("margins")).split(u',');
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
  qsizetype i = from;
  bool curveNext = curved;
  while (i < t.size()) {
    if (t[i] == u"~") {
      if (s.nodes.empty()) throw SourceError("a curve mark before the first vertex");
      curveNext = true;
      ++i;
      continue;
    }
    if (!isNumber(t[i])) break;
    if (i + 1 >= t.size() || !isNumber(t[i + 1]))
      throw SourceError(("a vertex without its y: " + t[i]).toStdString());
    if (!s.nodes.empty()) s.nodes.back().segmentType = curveNext ? 1 : 0;
    s.nodes.push_back({number(t[i], kLength), number(t[i + 1], kLength), 0, 0});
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
  const double sweep = std::clamp(to - from, -360.0, 360.0);
  const int steps = std::max(2, int(std::ceil(std::abs(sweep) / 10)));
  for (int k = 0; k <= steps; ++k) {
    const double a = (from + sweep * k / steps) * std::numbers::pi / 180;
    s.nodes.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), k < steps ? 1 : 0, 0});
  }
}

struct Source {
  Document& doc;
  QDir folder;
};

word::model::Picture pictureFile(const Source& src, const QString& file) {
  QFile f(src.folder.filePath(file));
  if (!f.open(QIODevice::ReadOnly)) throw SourceError(("cannot read " + file).toStdString());
  word::model::Picture p;
  p.bytes = f.readAll();
  p.format = QFileInfo(file).suffix().toLower();
  if (p.image().isNull()) throw SourceError((file + " is not a picture").toStdString());
  return p;
}

std::shared_ptr<Shape> parseShape(const QStringList& t, const Source& src) {
  const QString kind = t[0];
  if (t.size() < 2) throw SourceError(("a " + kind + " without its name").toStdString());
  auto s = std::make_shared<Shape>();
  s->name = t[1];
  // The fixed numbers of each kind, and the box they set.
  const auto fixed = [&](std::initializer_list<ValueRange> ranges) {
    if (t.size() < 2 + qsizetype(ranges.size()))
      throw SourceError(("too few numbers for " + kind).toStdString());
    std::vector<double> v;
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
    s->nodes = {{v[0], v[1]}, {v[2], v[3]}};
    s->fill.visible = false;
    o = options(t, 6);
  } else if (kind == u"freeform" || kind == u"curve") {
    s->type = word::model::kFreeform;
    o = options(t, vertices(t, 2, kind == u"curve", *s));
  } else if (kind == u"arc") {
    // The angles may turn any number of times.
    constexpr ValueRange kAngle{-1e9, 1e9};
    const auto v = fixed({kLength, kLength, kExtent, kExtent, kAngle, kAngle});
    s->type = word::model::kFreeform;
    s->fill.visible = false;
    arcVertices(*s, v[0], v[1], v[2], v[3], v[4], v[5]);
    o = options(t, 8);
  } else if (kind == u"textbox") {
    box(fixed(kBox));
    o = options(t, 6);
    s->type = word::model::kTextBox;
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
      s->text->editParagraphs(
          0, mark + 1, [&](word::model::ParagraphFormat& pf) { pf.alignment = kAlignments[a]; });
    }
  } else if (kind == u"shape") {
    box(fixed(kBox));
    o = options(t, 6);
    static const QHash<QString, int> kKinds = {
        {QStringLiteral("rect"), word::model::kRectangleShape},
        {QStringLiteral("oval"), word::model::kOvalShape},
        {QStringLiteral("equals"), word::model::kEqualsShape},
        {QStringLiteral("reversible"), word::model::kReversibleShape}};
    const QString k = o.values.value(QStringLiteral("kind"), QStringLiteral("rect"));
    if (!kKinds.contains(k)) throw SourceError(("unknown shape kind " + k).toStdString());
    s->autoShapeType = kKinds[k];
  } else if (kind == u"texteffect") {
    const auto v = fixed({kLength, kLength});
    o = options(t, 4);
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
    s->fill.color = 0;  // the letters are filled black
    s->line.visible = false;
    word::model::sizeTextEffect(*s, word::model::FontMetricsMeasurer());
  } else if (kind == u"picture") {
    qsizetype n = 2;
    while (n < t.size() - 1 && isNumber(t[n])) ++n;
    if (n != 4 && n != 6) throw SourceError("a picture takes its left, top and maybe its size");
    const auto v = n == 6 ? fixed(kBox) : fixed({kLength, kLength});
    o = options(t, n);
    if (!o.hasText) throw SourceError("a picture without its file");
    s->type = word::model::kPicture;
    s->picture = pictureFile(src, o.text);
    const QImage image = s->picture->image();
    s->left = v[0];
    s->top = v[1];
    s->width = n == 6 ? v[2] : image.width() * 0.75;
    s->height = n == 6 ? v[3] : image.height() * 0.75;
    s->line.visible = false;
    s->fill.visible = false;
    s->lockAspectRatio = true;
  } else {
    throw SourceError(("unknown line: " + kind).toStdString());
  }
  const bool texted = kind == u"textbox" || kind == u"texteffect" || kind == u"picture";
  if (o.hasText && !texted) throw SourceError(("unknown option " + o.text).toStdString());
  if (o.has(QStringLiteral("closed"))) {
    if (s->type != word::model::kFreeform) throw SourceError("only freeforms close");
    // A curve closes with a curve, a freeform with a straight segment.
    s->nodes.back().segmentType = kind == u"curve" ? 1 : 0;
    ShapeNode back = s->nodes.front();
    back.segmentType = 0;
    s->nodes.push_back(back);
  }
  style(*s, o);
  if (!s->nodes.empty()) s->fitToContent();
  return s;
}

// A picture in the entry's text, 0.75 pt a pixel unless its size is given.
void addImage(const Source& src, const QStringList& t) {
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
  src.doc.insertInlineObject(story, story.length() - 1, std::move(object), 0);
}

void addText(Document& doc, const QStringList& t) {
  word::model::CharFormat f;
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
      f.name = a.mid(5);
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
  for (const auto& item : s.items) giveIds(doc, *item);
}

void addDrawing(Document& doc, std::vector<std::shared_ptr<Shape>> shapes) {
  word::model::InlineObject object;
  object.type = word::model::kInlineEmbeddedObject;
  std::vector<const Shape*> raw;
  for (const auto& s : shapes) {
    giveIds(doc, *s);
    raw.push_back(s.get());
  }
  const QImage picture = word::model::renderShapes(raw);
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
  if (block.shapes.size() < 2) throw SourceError("a group needs two shapes or more");
  auto g = std::make_shared<Shape>();
  g->type = word::model::kGroup;
  g->name = block.name;
  g->fill.visible = false;
  g->line.visible = false;
  int z = 0;
  for (const auto& m : block.shapes) {
    m->parent = g.get();
    m->zOrder = ++z;
    g->items.push_back(m);
  }
  g->fitToContent();
  return g;
}

}  // namespace

word::model::Template parseTemplateSource(const QString& source, const QString& folder) {
  word::model::Template result;
  std::shared_ptr<Document> doc;
  std::vector<Block> open;  // the drawing or groups being read, innermost last
  const QStringList lines = source.split(u'\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    try {
      const QStringList t = assets::sourceWords(line);
      const QString& kind = t[0];
      if (kind == QStringLiteral("entry")) {
        if (!open.empty())
          throw SourceError(open.back().drawing ? "drawing without end" : "group without end");
        if (t.size() != 2) throw SourceError("entry takes one name");
        doc = std::make_shared<Document>(QString());
        result.entries.push_back({t[1], doc});
        continue;
      }
      if (!doc) throw SourceError("content before the first entry");
      const Source src{*doc, QDir(folder.isEmpty() ? QStringLiteral(".") : folder)};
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
      } else if (kind == QStringLiteral("end")) {
        if (open.empty()) throw SourceError("end without drawing");
        Block block = std::move(open.back());
        open.pop_back();
        if (block.drawing) {
          addDrawing(*doc, std::move(block.shapes));
          continue;
        }
        std::shared_ptr<Shape> g = makeGroup(std::move(block));
        if (!open.empty()) {
          open.back().shapes.push_back(g);
        } else {
          giveIds(*doc, *g);
          doc->addShape(g, word::model::TextAnchor(doc->mainStory(), 0, 0));
        }
      } else if (!open.empty()) {
        open.back().shapes.push_back(parseShape(t, src));
      } else {
        doc->addShape(parseShape(t, src), word::model::TextAnchor(doc->mainStory(), 0, 0));
      }
    } catch (const SourceError& e) {
      throw SourceError(
          QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(e.what())).toStdString());
    }
  }
  if (!open.empty())
    throw SourceError(open.back().drawing ? "drawing without end at the end of the file"
                                          : "group without end at the end of the file");
  for (auto& e : result.entries) e.content->setSaved(true);
  return result;
}

word::model::Template parseTemplateFolder(const QString& folder) {
  const QDir dir(folder);
  const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  if (files.isEmpty()) throw SourceError(("no sources in " + folder).toStdString());
  word::model::Template result;
  QSet<QString> names;
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      throw SourceError(("cannot read " + file.fileName()).toStdString());
    try {
      word::model::Template part =
          parseTemplateSource(QString::fromUtf8(file.readAll()), dir.path());
      for (auto& entry : part.entries) {
        if (names.contains(entry.name))
          throw SourceError(("entry " + entry.name + " is defined twice").toStdString());
        names.insert(entry.name);
        result.entries.push_back(std::move(entry));
      }
    } catch (const SourceError& e) {
      throw SourceError((file.fileName() + ": " + QString::fromUtf8(e.what())).toStdString());
    }
  }
  return result;
}

}  // namespace templates
