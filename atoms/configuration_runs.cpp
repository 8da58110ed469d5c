#include "atoms/configuration_runs.h"

namespace atoms {

QList<TypedPiece> ConfigurationPieces(const QString& text) {
  static const QStringList kTwoDigitF = {QStringLiteral("f11"), QStringLiteral("f12"),
                                         QStringLiteral("f13"), QStringLiteral("f14")};
  static const QString kLetters = QStringLiteral("spdf");
  QList<TypedPiece> pieces;
  const qsizetype length = text.size();
  qsizetype i = 0;
  while (i < length) {
    const QChar c = text[i];
    if (kTwoDigitF.contains(text.mid(i, 3))) {
      pieces << TypedPiece{QStringLiteral("f"), false} << TypedPiece{text.mid(i + 1, 2), true};
      i += 3;
    } else if (kLetters.contains(c)) {
      // The count after the letter; at the end of the text there is none, and an empty raised
      // piece is typed, which leaves nothing in the document.
      pieces << TypedPiece{QString(c), false} << TypedPiece{text.mid(i + 1, 1), true};
      i += 2;
    } else if (c == u'0') {
      pieces << TypedPiece{QStringLiteral("0"), true};
      ++i;
    } else {
      pieces << TypedPiece{QString(c), false};
      ++i;
    }
  }
  return pieces;
}

}  // namespace atoms
