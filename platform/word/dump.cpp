/*
 * Prints a story as text, one line for each paragraph, for reading or comparing. The overload for
 * a Document unwraps its in-process object and passes the model on; the model's main story is then
 * walked paragraph by paragraph, each line giving the paragraph's attributes, its list number and
 * then its runs and fields. Attributes at their defaults are left out, so plain text prints as
 * just a quoted string. A field prints its code, not its result.
 */
#include "platform/word/dump.h"

#include <QStringList>

#include "platform/word/application_object.h"
#include "platform/word/fields.h"

namespace word {
namespace {

// Ten significant digits hide rounding noise, and 'g' drops trailing zeros: 0.1 + 0.2 prints as
// 0.3, and 12.0 as 12.
QString number(double v) { return QString::number(v, 'g', 10); }

// Runs are printed between quotes, so quotes and backslashes in the text must be escaped to keep
// the end of a run clear. Control characters and the private use area have no agreed look and
// print as codes: 0x0B gives \x{B}.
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
  if (ch < 0x20) {
    out += QStringLiteral("\\x{%1}").arg(QString::number(int(ch), 16).toUpper());
  } else if (ch >= 0xE000 && ch <= 0xF8FF) {
    out += QStringLiteral("\\u{%1}").arg(QString::number(int(ch), 16).toUpper());
  } else {
    out += QChar(ch);
  }
}

}  // namespace

// Gives an empty string for the default format, and dumpTokens then leaves out the braces. A
// single underline prints as "u", any higher value with its number, as in "u=3".
QString dumpFormat(const model::CharFormat& f) {
  static const model::CharFormat kDefault;
  QStringList attrs;
  if (f.name != kDefault.name) attrs << QStringLiteral("font=") + f.name;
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
  return attrs.join(u' ');
}

namespace {

// Runs and fields of [from, to) as space-separated tokens.
QStringList dumpTokens(const model::Story& story, int from, int to) {
  QStringList tokens;
  QString run;
  model::FormatId runFormat = 0;
  bool inRun = false;
  // Does nothing outside a run, so it can be called at every possible boundary.
  const auto endRun = [&] {
    if (!inRun) return;
    const QString attrs = dumpFormat(story.formats().at(runFormat));
    tokens << (attrs.isEmpty() ? QString() : u'{' + attrs + u'}') + u'"' + run + u'"';
    run.clear();
    inRun = false;
  };
  for (int i = from; i < to; ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == model::kFieldBegin) {
      endRun();
      const model::FieldSpan f = model::fieldAt(story, i);
      QString token = model::showsCode(story, f) ? QStringLiteral("⟨code: ") : QStringLiteral("⟨");
      // Calls itself on the code between begin and separator, so a field nested there prints
      // inside its parent.
      token += dumpTokens(story, f.begin + 1, f.separator).join(u' ') + u'⟩';
      if (model::fieldKeyword(story, f) == QStringLiteral("AUTONUM")) {
        token += u'=' + QString::number(model::autoNumber(story, f));
      }
      tokens << token;
      // Jumps to the field's end character, which the loop's own step then passes. Text on either
      // side of a field is two runs even in one format.
      i = f.end;
      continue;
    }
    if (inRun && story.formatIdAt(i) != runFormat) endRun();
    if (!inRun) {
      runFormat = story.formatIdAt(i);
      inRun = true;
    }
    appendEscaped(run, ch);
  }
  // The last run has no change of format after it to end it.
  endRun();
  return tokens;
}

QString tabStopText(const model::TabStop& t) {
  QString out = number(t.position);
  // Alignment and leader appear together or not at all: "72" for a plain stop, "72/1/0" when only
  // the alignment is set.
  if (t.alignment != 0 || t.leader != 0)
    out += QStringLiteral("/%1/%2").arg(t.alignment).arg(t.leader);
  return out;
}

}  // namespace

QString dumpParagraphFormat(const model::ParagraphFormat& f) {
  QStringList attrs;
  if (f.alignment != 0) attrs << QStringLiteral("align=%1").arg(f.alignment);
  // An indent in character units hides the one in points: with 2 units and 21 points only cuLeft=2
  // prints. The first-line indent below follows the same rule.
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
  if (f.disableLineHeightGrid) attrs << QStringLiteral("nogrid");
  if (f.baseLineAlignment != model::kBaselineAlignAuto) {
    attrs << QStringLiteral("base=%1").arg(f.baseLineAlignment);
  }
  if (!f.tabStops.isEmpty()) {
    QStringList stops;
    for (const auto& t : f.tabStops) stops << tabStopText(t);
    attrs << QStringLiteral("tabs=") + stops.join(u',');
  }
  return attrs.join(u' ');
}

// `lists` may be null, and then no list numbers are printed.
QString dump(const model::Story& story, const model::DocumentLists* lists) {
  QStringList lines;
  for (int p = 0; p < story.paragraphCount(); ++p) {
    const int start = story.paragraphStartByIndex(p);
    const int mark = story.markPosition(p);
    QStringList tokens;
    QString attrs = dumpParagraphFormat(story.paragraphFormatAt(mark));
    if (const QString number = lists ? lists->numberText(story, p) : QString(); !number.isEmpty()) {
      attrs += (attrs.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("list=\"") +
               number + u'"';
    }
    if (!attrs.isEmpty()) tokens << QStringLiteral("¶{") + attrs + u'}';
    // The mark itself is left out, so its character format does not show. An empty paragraph
    // without attributes gives an empty line, which keeps lines and paragraphs in step.
    tokens << dumpTokens(story, start, mark);
    lines << tokens.join(u' ');
  }
  return lines.join(u'\n');
}

QString dump(const model::Document& doc) { return dump(*doc.mainStory(), &doc.lists); }

QString dump(const Document& doc) {
  // The cast gives null for any object that is not ours in this process, and that has no model to
  // read.
  const auto object = std::dynamic_pointer_cast<DocumentObject>(doc.dispatch());
  if (!object) raise(err::kInvalidCall, QStringLiteral("dump needs an in-process document"));
  return dump(*object->document());
}

}  // namespace word
