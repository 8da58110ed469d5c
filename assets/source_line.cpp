/*
 * Splits a source line into words in one pass, where a quote only switches blank splitting off or
 * on, so quoted and bare parts can join in one word.
 */
#include "assets/source_line.h"

namespace assets {

QStringList sourceWords(const QString& line) {
  QStringList out;
  QString current;
  bool quoted = false;
  // Tells a written "" from no word at all.
  bool any = false;
  for (const QChar c : line) {
    if (c == u'"') {
      quoted = !quoted;
      any = true;
    } else if (c.isSpace() && !quoted) {
      if (any) out << current;
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (quoted) throw SourceError("unterminated quotes");
  if (any) out << current;
  return out;
}

}  // namespace assets
