/*
 * Turns a document model into text that a test can compare. dumpStory writes one line per
 * paragraph: the paragraph's attributes, then the tokens dumpTokens cuts its text into. Shapes,
 * floating or in the text, go through shapeLine, which calls dumpStory again for a text box, so
 * the functions recurse as deep as the shapes nest. The table of inline objects is handed down the
 * whole way, because a story holds just an object's id.
 */
#include "platform/word/api/dump.h"

#include <QStringList>

#include "platform/word/automation/application_object.h"
#include "platform/word/text/fields.h"
#include "platform/word/text/kept_lists.h"

namespace word {
namespace {

// Ten significant digits hide binary rounding noise and drop trailing zeros: 0.1 + 0.2 shows as
// 0.3, and 12.0 as 12.
QString number(double v) { return QString::number(v, 'g', 10); }

void appendEscaped(QString& out, char16_t ch) {
  switch (ch) {
    case u'\\':
      out += QStringLiteral("\\\\");
      return;
    case u'"':
      out += QStringLiteral("\\\"");
      return;
    case u'\t':
      out += QStringLiteral("\\t");
      return;
  }
  // Tab has returned above. A line feed comes here and shows as \x{A}, so no raw line break in a
  // run can pass for the one dumpStory puts between paragraphs.
  if (ch < 0x20) {
    out += QStringLiteral("\\x{%1}").arg(QString::number(int(ch), 16).toUpper());
  } else if (ch >= 0xE000 && ch <= 0xF8FF) {
    out += QStringLiteral("\\u{%1}").arg(QString::number(int(ch), 16).toUpper());
  } else {
    // Surrogate halves lie outside both ranges and are copied one after the other, so a character
    // beyond U+FFFF comes out whole.
    out += QChar(ch);
  }
}

}  // namespace

namespace {

// Kept markup in short: each element's name, its attributes' values and its children.
QString keptText(const model::KeptXml& e) {
  // An element b with the values 1 and 2 and a child c holding the text x gives b{1 2}(c"x").
  QString out = e.name;
  QStringList values;
  for (const auto& a : e.attributes) values << a.value;
  if (!values.isEmpty()) out += u'{' + values.join(u' ') + u'}';
  if (!e.text.isEmpty()) out += u'"' + e.text + u'"';
  for (const model::KeptXml& child : e.children) out += u'(' + keptText(child) + u')';
  return out;
}

// An element a format keeps for what it draws (a border, shading, a frame).
QString keptText(model::KeptId id) {
  // An id that finds no element gives an empty string; the caller's attribute name still shows,
  // with nothing after its equals sign.
  const model::KeptXml* e = model::keptElement(id);
  return e ? keptText(*e) : QString();
}

}  // namespace

QString dumpFormat(const model::CharFormat& f) {
  // Built once; the fields compared with it follow the model's defaults when those change.
  static const model::CharFormat kDefault;
  QStringList attrs;
  if (f.name != kDefault.name) attrs << QStringLiteral("font=") + f.name;
  // The other fonts show where they are not what setting the font's name gives.
  if (f.nameOther != f.name) attrs << QStringLiteral("other=") + f.nameOther;
  // Left out when it equals either the default or the main font: with both name and nameFarEast
  // set to A, the list has font=A and no fe=.
  if (f.nameFarEast != kDefault.nameFarEast && f.nameFarEast != f.name)
    attrs << QStringLiteral("fe=") + f.nameFarEast;
  if (f.nameBi != kDefault.nameBi && f.nameBi != f.name) attrs << QStringLiteral("bi=") + f.nameBi;
  if (!(f.themes == kDefault.themes)) {
    // One differing theme font shows all four, empty ones as nothing between the slashes. The
    // four-argument arg() fills the places in one pass, so a percent sign in a value is not taken
    // for a place.
    attrs << QStringLiteral("themes=%1/%2/%3/%4")
                 .arg(f.themes.ascii, f.themes.other, f.themes.farEast, f.themes.bi);
  }
  if (!f.hint.isEmpty()) attrs << QStringLiteral("hint=") + f.hint;
  if (f.size != kDefault.size) attrs << QStringLiteral("size=") + number(f.size);
  if (f.bold) attrs << QStringLiteral("b");
  if (f.italic) attrs << QStringLiteral("i");
  if (f.underline == 1) attrs << QStringLiteral("u");
  if (f.underline > 1) attrs << QStringLiteral("u=%1").arg(f.underline);
  if (f.color != kDefault.color) attrs << QStringLiteral("color=%1").arg(f.color);
  if (f.hidden) attrs << QStringLiteral("hidden");
  if (f.subscript) attrs << QStringLiteral("sub");
  if (f.superscript) attrs << QStringLiteral("sup");
  if (f.spacing != 0) attrs << QStringLiteral("spacing=") + number(f.spacing);
  if (f.position != 0) attrs << QStringLiteral("pos=") + number(f.position);
  if (f.twoLinesInOne != 0) attrs << QStringLiteral("twolines=%1").arg(f.twoLinesInOne);
  if (f.acrossInVertical != 0) attrs << QStringLiteral("across=%1").arg(f.acrossInVertical);
  if (!(f.lang == kDefault.lang))
    attrs << QStringLiteral("lang=%1/%2/%3").arg(f.lang.latin, f.lang.farEast, f.lang.bi);
  if (f.strike) attrs << QStringLiteral("strike");
  if (f.doubleStrike) attrs << QStringLiteral("dstrike");
  if (f.allCaps) attrs << QStringLiteral("caps");
  if (f.smallCaps) attrs << QStringLiteral("smallcaps");
  if (f.emphasis != 0) attrs << QStringLiteral("em=%1").arg(f.emphasis);
  // The neutral value here is 100, not 0, so a scaling of 0 would show as w=0.
  if (f.scaling != 100) attrs << QStringLiteral("w=%1").arg(f.scaling);
  if (f.highlight != 0) attrs << QStringLiteral("highlight=%1").arg(f.highlight);
  if (f.border) attrs << QStringLiteral("bdr=") + keptText(f.border);
  if (f.shading) attrs << QStringLiteral("shd=") + keptText(f.shading);
  if (f.ruby) {  // its guide's text
    QString guide;
    // The lookup goes from the kept element to its RubyText child, then to the Text child of that
    // one's children, joining what it finds: pieces "ka" and "n" give ruby=kan. Where a level is
    // absent the guide stays empty, but ruby= still shows.
    const model::KeptXml* ruby = model::keptElement(f.ruby);
    if (const model::KeptXml* rt = ruby ? ruby->child(model::KeptKind::RubyText) : nullptr) {
      for (const model::KeptXml& r : rt->children) {
        if (const model::KeptXml* t = r.child(model::KeptKind::Text)) guide += t->text;
      }
    }
    attrs << QStringLiteral("ruby=") + guide;
  }
  if (!f.style.isEmpty()) attrs << QStringLiteral("style=") + f.style;
  return attrs.join(u' ');
}

// Declared ahead because shapeLine calls it, and outside the unnamed namespaces because the
// definition below is outside them too; within one, this would declare a different function.
QString dumpStory(const model::Story& story, const model::DocumentLists* lists,
                  const std::map<int, model::InlineObject>* objects);

namespace {

using Objects = std::map<int, model::InlineObject>;

// Needed before its definition: inlineObjectToken calls shapeLine, which comes back to
// inlineObjectToken by way of dumpStory and dumpTokens.
QString shapeLine(const model::Shape& s, const Objects* objects);

QString inlineObjectToken(const std::map<int, model::InlineObject>* objects, std::uint32_t id) {
  // Without a table, or with an id it lacks, a placeholder stands in; testing first also keeps
  // at() from throwing.
  if (!objects || !objects->count(int(id))) return QStringLiteral("⟪object⟫");
  const model::InlineObject& o = objects->at(int(id));
  if (o.kept) {
    return QStringLiteral("⟪kept %1%2⟫")
        .arg(o.kept->name, o.shown.isEmpty() ? QString() : u' ' + o.shown);
  }
  QString token =
      o.type == model::kInlinePicture ? QStringLiteral("⟪picture ") : QStringLiteral("⟪drawing ");
  token += number(o.width) + u'x' + number(o.height);
  for (const auto& s : o.drawing) token += QStringLiteral(" [") + shapeLine(*s, objects) + u']';
  return token + u'⟫';
}

// Runs, fields and inline objects of [from, to) as space-separated tokens.
QStringList dumpTokens(const model::Story& story, int from, int to,
                       const std::map<int, model::InlineObject>* objects = nullptr) {
  QStringList tokens;
  QString run;
  model::FormatId runFormat = 0;
  bool inRun = false;
  // Does nothing when no run is open, so it can be called ahead of any other token, even for two
  // objects side by side.
  const auto endRun = [&] {
    if (!inRun) return;
    const QString attrs = dumpFormat(story.formats().at(runFormat));
    tokens << (attrs.isEmpty() ? QString() : u'{' + attrs + u'}') + u'"' + run + u'"';
    run.clear();
    inRun = false;
  };
  for (int i = from; i < to; ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == model::kInlineObject) {
      endRun();
      tokens << inlineObjectToken(objects, story.auxAt(i));
      continue;
    }
    if (ch == model::kFieldBegin) {
      endRun();
      const model::FieldSpan f = model::fieldAt(story, i);
      QString token = model::showsCode(story, f) ? QStringLiteral("⟨code: ") : QStringLiteral("⟨");
      // The code is dumped by a nested call, so fields and objects within it get tokens of their
      // own. The range stops before the separator: the field's result does not appear, whichever
      // of the two the field shows.
      token += dumpTokens(story, f.begin + 1, f.separator, objects).join(u' ') + u'⟩';
      if (model::fieldKeyword(story, f) == QStringLiteral("AUTONUM")) {
        token += u'=' + QString::number(model::autoNumber(story, f));
      }
      tokens << token;
      // The loop's own increment then steps past the end: a field from 4 to 12 resumes the scan at
      // 13.
      i = f.end;
      continue;
    }
    // Runs are split by format id, read from the story at every character; the attributes are
    // worked out once per run, when it ends.
    if (inRun && story.formatIdAt(i) != runFormat) endRun();
    if (!inRun) {
      runFormat = story.formatIdAt(i);
      inRun = true;
    }
    appendEscaped(run, ch);
  }
  // The last run has no following token or format change to close it.
  endRun();
  return tokens;
}

// `objects` is the table its text boxes' stories refer to.
QString shapeLine(const model::Shape& s, const Objects* objects) {
  static const QHash<int, QString> kKinds = {{model::kAutoShape, QStringLiteral("shape")},
                                             {model::kFreeform, QStringLiteral("freeform")},
                                             {model::kGroup, QStringLiteral("group")},
                                             {model::kEmbeddedObject, QStringLiteral("object")},
                                             {model::kLine, QStringLiteral("line")},
                                             {model::kPicture, QStringLiteral("picture")},
                                             {model::kTextEffect, QStringLiteral("texteffect")},
                                             {model::kTextBox, QStringLiteral("textbox")}};
  QString line = kKinds.value(s.type) + QStringLiteral(" \"") + s.name + QStringLiteral("\" ") +
                 number(s.left) + u',' + number(s.top) + u' ' + number(s.width) + u'x' +
                 number(s.height);
  if (!s.visible) line += QStringLiteral(" hidden");
  if (s.rotation != 0) line += QStringLiteral(" rot=") + number(s.rotation);
  if (s.type == model::kTextEffect) line += QStringLiteral(" \"") + s.textEffect.text + u'"';
  if (s.text) {
    // The paragraphs' line breaks become bars so that a shape stays on one line: two plain
    // paragraphs a and b show as {"a"|"b"}. No lists are passed, so a numbered paragraph in a text
    // box shows no number.
    line += QStringLiteral(" {") + dumpStory(*s.text, nullptr, objects).replace(u'\n', u'|') + u'}';
  }
  // Just the number of nodes is written, not their positions; a line's nodes are left out.
  if (!s.nodes.empty() && s.type != model::kLine)
    line += QStringLiteral(" nodes=%1").arg(s.nodes.size());
  // Group members are written by the same function, so groups within groups nest their brackets.
  for (const auto& item : s.items) line += QStringLiteral(" [") + shapeLine(*item, objects) + u']';
  return line;
}

QString tabStopText(const model::TabStop& t) {
  QString out = number(t.position);
  // One non-zero value brings out both, which keeps their places fixed: position 36, alignment 1
  // and leader 0 give 36/1/0, while 36 with two zeros is plain 36.
  if (t.alignment != 0 || t.leader != 0)
    out += QStringLiteral("/%1/%2").arg(t.alignment).arg(t.leader);
  return out;
}

}  // namespace

QString dumpParagraphFormat(const model::ParagraphFormat& f) {
  QStringList attrs;
  if (!f.style.isEmpty()) attrs << QStringLiteral("style=") + f.style;
  if (f.alignment != 0) attrs << QStringLiteral("align=%1").arg(f.alignment);
  // An indent in character units hides the one in points: 2 units beside a left indent of 21 show
  // as cuLeft=2 alone. The first-line indent below follows the same rule.
  if (f.characterUnitLeftIndent != 0) {
    attrs << QStringLiteral("cuLeft=") + number(f.characterUnitLeftIndent);
  } else if (f.leftIndent != 0) {
    attrs << QStringLiteral("left=") + number(f.leftIndent);
  }
  if (f.rightIndent != 0) attrs << QStringLiteral("right=") + number(f.rightIndent);
  if (f.characterUnitFirstLineIndent != 0) {
    attrs << QStringLiteral("cuFirst=") + number(f.characterUnitFirstLineIndent);
  } else if (f.firstLineIndent != 0) {
    attrs << QStringLiteral("first=") + number(f.firstLineIndent);
  }
  if (f.spaceBefore != 0) attrs << QStringLiteral("before=") + number(f.spaceBefore);
  if (f.spaceAfter != 0) attrs << QStringLiteral("after=") + number(f.spaceAfter);
  // The spacing value depends on its rule, so under single spacing neither shows, whatever
  // lineSpacing holds; rule 4 with 12 gives line=4/12.
  if (f.lineSpacingRule != model::kLineSpaceSingle) {
    attrs << QStringLiteral("line=%1/").arg(f.lineSpacingRule) + number(f.lineSpacing);
  }
  if (f.disableLineHeightGrid) attrs << QStringLiteral("nogrid");
  if (f.baseLineAlignment != model::kBaselineAlignAuto) {
    attrs << QStringLiteral("base=%1").arg(f.baseLineAlignment);
  }
  if (!f.tabStops.isEmpty()) {
    QStringList stops;
    for (const auto& t : f.tabStops) stops << tabStopText(t);
    attrs << QStringLiteral("tabs=") + stops.join(u',');
  }
  if (f.borders) attrs << QStringLiteral("pBdr=") + keptText(f.borders);
  if (f.shading) attrs << QStringLiteral("shd=") + keptText(f.shading);
  if (f.frame) attrs << QStringLiteral("frame=") + keptText(f.frame);
  return attrs.join(u' ');
}

QString dumpStory(const model::Story& story, const model::DocumentLists* lists,
                  const std::map<int, model::InlineObject>* objects) {
  QStringList lines;
  for (int p = 0; p < story.paragraphCount(); ++p) {
    const int start = story.paragraphStartByIndex(p);
    // The paragraph's format is read at its mark, and the mark also ends the range of tokens, so
    // it never shows as text. An empty paragraph without attributes gives an empty line, which
    // keeps the count of lines equal to that of paragraphs.
    const int mark = story.markPosition(p);
    QStringList tokens;
    QString attrs = dumpParagraphFormat(story.paragraphFormatAt(mark));
    if (const QString number = lists ? lists->numberText(story, p) : QString(); !number.isEmpty()) {
      attrs += (attrs.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("list=\"") +
               number + u'"';
    }
    if (!attrs.isEmpty()) tokens << QStringLiteral("¶{") + attrs + u'}';
    tokens << dumpTokens(story, start, mark, objects);
    lines << tokens.join(u' ');
  }
  return lines.join(u'\n');
}

// With no object table at hand, inline objects show as the bare placeholder.
QString dump(const model::Story& story, const model::DocumentLists* lists) {
  return dumpStory(story, lists, nullptr);
}

QString dump(const model::Document& doc) {
  QString out = dumpStory(*doc.mainStory(), &doc.lists, &doc.inlineObjects);
  for (const auto& s : doc.shapes.all()) {
    out += QStringLiteral("\n◇ ") + shapeLine(*s, &doc.inlineObjects);
  }
  return out;
}

QString dump(const Document& doc) {
  // The cast succeeds just for a document object of this process; a wrapper around nothing or
  // around a document elsewhere gives null and raises.
  const auto object = std::dynamic_pointer_cast<DocumentObject>(doc.dispatch());
  if (!object) raise(err::kInvalidCall, QStringLiteral("只能列出本进程中的文档"));
  return dump(*object->document());
}

}  // namespace word
