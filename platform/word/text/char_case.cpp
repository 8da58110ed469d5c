/*
 * Cuts text into stretches drawn at one size and hands them to the callback in order.
 */
#include "platform/word/text/char_case.h"

namespace word::model {

void forEachCasePiece(QStringView text, const CharFormat& format, double size,
                      const std::function<void(const QString& shown, double size)>& piece) {
  if (!format.smallCaps) {
    piece(format.allCaps ? text.toString().toUpper() : text.toString(), size);
    return;
  }
  // "Word 1" at size 10 gives "W" at 10, "ORD" at 8 and " 1" at 10: digits and spaces are not
  // lower case.
  qsizetype from = 0;
  while (from < text.size()) {
    const bool lower = text[from].isLower();
    qsizetype to = from + 1;
    while (to < text.size() && text[to].isLower() == lower) ++to;
    const QStringView stretch = text.mid(from, to - from);
    piece(stretch.toString().toUpper(), lower ? size * kSmallCapsScale : size);
    from = to;
  }
}

}  // namespace word::model
