#include "platform/word/dump.h"

#include <QStringList>

#include "platform/word/application_object.h"

namespace word {
namespace {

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
  if (ch < 0x20) {
    out += QStringLiteral("\\x{%1}").arg(QString::number(int(ch), 16).toUpper());
  } else if (ch >= 0xE000 && ch <= 0xF8FF) {
    out += QStringLiteral("\\u{%1}").arg(QString::number(int(ch), 16).toUpper());
  } else {
    out += QChar(ch);
  }
}

}  // namespace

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
  return attrs.join(u' ');
}

QString dump(const model::Story& story) {
  QStringList lines;
  QString line;
  QString run;
  model::FormatId runFormat = 0;
  bool inRun = false;
  const auto endRun = [&] {
    if (!inRun) return;
    if (!line.isEmpty()) line += u' ';
    const QString attrs = dumpFormat(story.formats().at(runFormat));
    if (!attrs.isEmpty()) line += u'{' + attrs + u'}';
    line += u'"' + run + u'"';
    run.clear();
    inRun = false;
  };
  for (int i = 0; i < story.length(); ++i) {
    const char16_t ch = story.charAt(i);
    if (ch == model::kParagraphMark) {
      endRun();
      lines << line;
      line.clear();
      continue;
    }
    if (inRun && story.formatIdAt(i) != runFormat) endRun();
    if (!inRun) {
      runFormat = story.formatIdAt(i);
      inRun = true;
    }
    appendEscaped(run, ch);
  }
  return lines.join(u'\n');
}

QString dump(const model::Document& doc) { return dump(*doc.mainStory()); }

QString dump(const Document& doc) {
  const auto object = std::dynamic_pointer_cast<DocumentObject>(doc.dispatch());
  if (!object) raise(err::kInvalidCall, QStringLiteral("dump needs an in-process document"));
  return dump(*object->document());
}

}  // namespace word
