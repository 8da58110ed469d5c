#include "assets/templates/template_source.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include "platform/word/render/shape_render.h"

namespace templates {
namespace {

using word::model::Document;
using word::model::Shape;

double number(const QString& text) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok) throw SourceError(("not a number: " + text).toStdString());
  return v;
}

// key=value options and bare flags after the fixed arguments.
struct Options {
  QStringList flags;
  QHash<QString, QString> values;
  QString text;
  bool has(const QString& flag) const { return flags.contains(flag); }
};

Options options(const QStringList& t, int from) {
  static const QStringList kFlags = {QStringLiteral("autosize"), QStringLiteral("noline"),
                                     QStringLiteral("nofill")};
  Options o;
  for (int i = from; i < t.size(); ++i) {
    const qsizetype eq = t[i].indexOf(u'=');
    if (eq > 0) {
      o.values[t[i].left(eq)] = t[i].mid(eq + 1);
    } else if (i == t.size() - 1 && !kFlags.contains(t[i])) {
      o.text = t[i];
    } else {
      o.flags << t[i];
    }
  }
  return o;
}

void style(Shape& s, const Options& o) {
  if (o.has(QStringLiteral("noline"))) s.line.visible = false;
  if (o.has(QStringLiteral("nofill"))) s.fill.visible = false;
  if (o.values.contains(QStringLiteral("weight")))
    s.line.weight = number(o.values[QStringLiteral("weight")]);
  if (o.values.contains(QStringLiteral("fill")))
    s.fill.color = int(number(o.values[QStringLiteral("fill")]));
}

void arrowheads(Shape& s, const Options& o) {
  const QString arrow = o.values.value(QStringLiteral("arrow"));
  if (arrow == QStringLiteral("end") || arrow == QStringLiteral("both"))
    s.line.endArrowheadStyle = 2;
  if (arrow == QStringLiteral("begin") || arrow == QStringLiteral("both"))
    s.line.beginArrowheadStyle = 2;
}

// A smooth curve (or, not smooth, a broken line) through its points, given as x y pairs after
// the name.
std::shared_ptr<Shape> parseCurve(const QStringList& t, bool smooth) {
  auto s = std::make_shared<Shape>();
  s->name = t[1];
  s->type = word::model::kFreeform;
  qsizetype i = 2;
  while (i + 1 < t.size() && !t[i].contains(u'=')) {
    word::model::ShapeNode node;
    node.x = number(t[i]);
    node.y = number(t[i + 1]);
    node.segmentType = smooth ? 1 : 0;
    s->nodes.push_back(node);
    i += 2;
  }
  if (s->nodes.size() < 3) throw SourceError((t[0] + " takes at least three points").toStdString());
  const Options o = options(t, int(i));
  s->fill.visible = false;
  arrowheads(*s, o);
  s->fitToContent();
  style(*s, o);
  return s;
}

std::shared_ptr<Shape> parseShape(const QStringList& t, Document& doc) {
  const QString kind = t[0];
  if (kind == QStringLiteral("curve") || kind == QStringLiteral("poly")) {
    if (t.size() < 2) throw SourceError(("no name for " + kind).toStdString());
    return parseCurve(t, kind == QStringLiteral("curve"));
  }
  if (t.size() < 6) throw SourceError(("too few numbers for " + kind).toStdString());
  auto s = std::make_shared<Shape>();
  s->name = t[1];
  const Options o = options(t, 6);
  if (kind == QStringLiteral("line")) {
    s->type = word::model::kLine;
    s->nodes = {{number(t[2]), number(t[3])}, {number(t[4]), number(t[5])}};
    s->fill.visible = false;
    arrowheads(*s, o);
    s->fitToContent();
  } else {
    s->left = number(t[2]);
    s->top = number(t[3]);
    s->width = number(t[4]);
    s->height = number(t[5]);
    if (kind == QStringLiteral("textbox")) {
      s->type = word::model::kTextBox;
      s->text = doc.newStory();
      s->textFrame.autoSize = o.has(QStringLiteral("autosize"));
      s->textFrame.marginLeft = s->textFrame.marginRight = 1;
      s->textFrame.marginTop = s->textFrame.marginBottom = 0;
      word::model::CharFormat f;
      if (o.values.contains(QStringLiteral("size")))
        f.size = number(o.values[QStringLiteral("size")]);
      if (o.values.contains(QStringLiteral("font"))) f.name = o.values[QStringLiteral("font")];
      if (o.values.contains(QStringLiteral("margin"))) {
        const double margin = number(o.values[QStringLiteral("margin")]);
        s->textFrame.marginLeft = s->textFrame.marginRight = margin;
      }
      if (o.values.contains(QStringLiteral("margintop")))
        s->textFrame.marginTop = number(o.values[QStringLiteral("margintop")]);
      s->text->insert(0, o.text, s->text->formats().intern(f));
      // The paragraph mark takes the text's size too: a line is as tall as
      // its mark, and a box sized for small text would cut it otherwise.
      const int mark = s->text->length() - 1;
      s->text->editFormat(mark, mark + 1, [&](word::model::CharFormat& c) { c = f; });
    } else if (kind == QStringLiteral("shape")) {
      static const QHash<QString, int> kKinds = {
          {QStringLiteral("rect"), word::model::kRectangleShape},
          {QStringLiteral("oval"), word::model::kOvalShape},
          {QStringLiteral("equals"), word::model::kEqualsShape},
          {QStringLiteral("reversible"), word::model::kReversibleShape}};
      const QString k = o.values.value(QStringLiteral("kind"), QStringLiteral("rect"));
      if (!kKinds.contains(k)) throw SourceError(("unknown shape kind " + k).toStdString());
      s->autoShapeType = kKinds[k];
    } else {
      throw SourceError(("unknown line: " + kind).toStdString());
    }
  }
  style(*s, o);
  return s;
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
      f.size = number(a.mid(5));
    else if (a.startsWith(QStringLiteral("font=")))
      f.name = a.mid(5);
    else
      throw SourceError(("unknown text attribute " + a).toStdString());
  }
  if (t.size() < 2) throw SourceError("text without its text");
  word::model::Story& story = *doc.mainStory();
  story.insert(story.length() - 1, t.back(), story.formats().intern(f));
}

// A floating group of the shapes, under one name.
std::shared_ptr<Shape> makeGroup(const QString& name, std::vector<std::shared_ptr<Shape>> members,
                                 Document& doc) {
  if (members.empty()) throw SourceError("group without shapes");
  auto g = std::make_shared<Shape>();
  g->type = word::model::kGroup;
  g->name = name;
  for (const auto& m : members) {
    m->id = doc.shapes.nextId();
    m->parent = g.get();
  }
  g->items = std::move(members);
  g->fitToContent();
  return g;
}

void addDrawing(Document& doc, std::vector<std::shared_ptr<Shape>> shapes) {
  word::model::InlineObject object;
  object.type = word::model::kInlineEmbeddedObject;
  std::vector<const Shape*> raw;
  for (const auto& s : shapes) {
    s->id = doc.shapes.nextId();
    raw.push_back(s.get());
  }
  const QImage picture = word::model::renderShapes(raw);
  object.width = picture.width() / word::model::kPixelsPerPoint;
  object.height = picture.height() / word::model::kPixelsPerPoint;
  object.drawing = std::move(shapes);
  word::model::Story& story = *doc.mainStory();
  doc.insertInlineObject(story, story.length() - 1, std::move(object), 0);
}

}  // namespace

word::model::Template parseTemplateSource(const QString& source) {
  word::model::Template result;
  std::shared_ptr<Document> doc;
  std::optional<std::vector<std::shared_ptr<Shape>>> drawing;
  QString groupName;  // of a floating group being read; its shapes collect as a drawing's do
  const QStringList lines = source.split(u'\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QString line = lines[n].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    try {
      const QStringList t = assets::sourceWords(line);
      const QString& kind = t[0];
      if (kind == QStringLiteral("entry")) {
        if (drawing) throw SourceError("drawing without end");
        if (t.size() != 2) throw SourceError("entry takes one name");
        doc = std::make_shared<Document>(QString());
        result.entries.push_back({t[1], doc});
        continue;
      }
      if (!doc) throw SourceError("content before the first entry");
      if (kind == QStringLiteral("text")) {
        addText(*doc, t);
      } else if (kind == QStringLiteral("drawing") || kind == QStringLiteral("group")) {
        if (drawing) throw SourceError(("nested " + kind).toStdString());
        if (kind == QStringLiteral("group")) {
          if (t.size() != 2) throw SourceError("group takes one name");
          groupName = t[1];
        }
        drawing.emplace();
      } else if (kind == QStringLiteral("end")) {
        if (!drawing) throw SourceError("end without drawing");
        if (groupName.isEmpty()) {
          addDrawing(*doc, std::move(*drawing));
        } else {
          doc->addShape(makeGroup(groupName, std::move(*drawing), *doc),
                        word::model::TextAnchor(doc->mainStory(), 0, 0));
          groupName.clear();
        }
        drawing.reset();
      } else if (drawing) {
        drawing->push_back(parseShape(t, *doc));
      } else {
        doc->addShape(parseShape(t, *doc), word::model::TextAnchor(doc->mainStory(), 0, 0));
      }
    } catch (const SourceError& e) {
      throw SourceError(
          QStringLiteral("line %1: %2").arg(n + 1).arg(QString::fromUtf8(e.what())).toStdString());
    }
  }
  if (drawing) throw SourceError("drawing without end at the end of the file");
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
      word::model::Template part = parseTemplateSource(QString::fromUtf8(file.readAll()));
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
