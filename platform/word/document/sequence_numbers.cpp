#include "platform/word/document/sequence_numbers.h"

#include <map>

#include "platform/word/document/field_update.h"
#include "platform/word/text/number_formats.h"

namespace word::model {
namespace {

// The sequence a SEQ field's arguments name, as Word tells sequences apart: regardless of case.
QString sequenceName(const QStringList& args) { return args.value(1).toLower(); }

// The number a SEQ field of arguments `args` gives after the one before it in its sequence.
int nextNumber(const QStringList& args, int before) {
  for (qsizetype i = 2; i < args.size(); ++i) {
    if (args[i].compare(u"\\r", Qt::CaseInsensitive) == 0 && i + 1 < args.size()) {
      bool ok = false;
      const int n = args[i + 1].toInt(&ok);
      if (ok) return n;
    }
  }
  for (qsizetype i = 2; i < args.size(); ++i) {
    if (args[i].compare(u"\\c", Qt::CaseInsensitive) == 0) return before;
  }
  return before + 1;
}

}  // namespace

std::optional<QString> sequenceFieldText(const Story& story, const FieldSpan& field) {
  if (fieldKeyword(story, field) != u"SEQ") return std::nullopt;
  const QString code = fieldCode(story, field);
  const QStringList args = fieldArguments(code);
  const QString name = sequenceName(args);
  int number = 0;
  for (const int i : story.fieldCharacters()) {
    if (i > field.begin) break;
    if (story.charAt(i) != kFieldBegin) continue;
    const FieldSpan f = fieldAt(story, i);
    if (fieldKeyword(story, f) != u"SEQ") continue;
    const QStringList fArgs = fieldArguments(fieldCode(story, f));
    if (sequenceName(fArgs) == name) number = nextNumber(fArgs, number);
  }
  if (args.contains(QStringLiteral("\\h"), Qt::CaseInsensitive)) return QString();
  return fieldNumber(number, code);
}

}  // namespace word::model
