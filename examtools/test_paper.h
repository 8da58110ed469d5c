#pragma once

#include <QStringList>

#include "platform/word/api/application.h"

namespace examtools {

// Writes a test paper at the selection, one paragraph a line: "#" is a question-number field
// and its "．", "[...]" an answer in green, "{...}" text in blue, the rest in the automatic
// colour.
inline void writePaper(const word::Selection& sel, const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) sel.typeParagraph();
    int colour = word::wdColorAutomatic;
    QString run;
    const auto flush = [&] {
      if (run.isEmpty()) return;
      sel.font().setColor(colour);
      sel.typeText(run);
      run.clear();
    };
    for (const QChar c : lines.at(i)) {
      if (c == u'#') {
        flush();
        sel.font().setColor(word::wdColorAutomatic);
        sel.fields().add(sel.range(), QStringLiteral("AUTONUM"));
        sel.typeText(QStringLiteral("．"));
      } else if (c == u'[' || c == u'{') {
        flush();
        colour = c == u'[' ? 0x8000 : 0xFF0000;
      } else if (c == u']' || c == u'}') {
        flush();
        colour = word::wdColorAutomatic;
      } else {
        run += c;
      }
    }
    flush();
  }
  sel.font().setColor(word::wdColorAutomatic);
}

}  // namespace examtools
