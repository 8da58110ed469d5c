/*
 * Turns the marked lines of the input tests into fake text boxes and back, so that a case can
 * state the line before and after a key as text, and turns typed keys into codes.
 */
#include "input/line_notation.h"

#include "platform/desktop/cp936.h"

namespace input {

engine::FakeTextBox lineFrom(const QString& notation) {
  QString text = notation;
  const qsizetype caret = text.indexOf(u'|');
  if (caret >= 0) {
    text.remove(caret, 1);
    return engine::FakeTextBox(text, int(caret));
  }
  const qsizetype start = text.indexOf(u'‹');
  const qsizetype end = text.indexOf(u'›');
  // The end mark goes first, so that `start` still points at its own mark. In a‹bc› the marks are
  // at 1 and 4, which gives a selection of 4 - 1 - 1 = 2 characters from 1.
  text.remove(end, 1);
  text.remove(start, 1);
  return engine::FakeTextBox(text, int(start), int(end - start - 1));
}

QString notationOf(const engine::ChemTextBox& line) {
  QString text = line.text();
  const int start = line.selStart();
  const int length = int(line.selText().size());
  if (length == 0) return text.insert(start, u'|');
  // Inserted before the start mark, which would shift this position by one.
  text.insert(start + length, u'›');
  return text.insert(start, u'‹');
}

std::vector<int> keyCodesOf(const QString& keys) {
  std::vector<int> codes;
  for (QChar key : keys) {
    switch (key.unicode()) {
      case u'⎋':
        codes.push_back(27);
        break;
      case u'⌫':
        codes.push_back(8);
        break;
      case u'↵':
        codes.push_back(13);
        break;
      case u'⇥':
        codes.push_back(9);
        break;
      default:
        codes.push_back(desktop::cp936Code(key.unicode()));
    }
  }
  return codes;
}

}  // namespace input
