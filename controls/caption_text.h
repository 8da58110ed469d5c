#pragma once

#include <QChar>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

#include "controls/text_measurer.h"

// Caption text as the button shows it: "||" breaks the line, "&&" shows one ampersand and "&"
// before another character marks that character (underlined, the access key); lines wrap at
// word boundaries within the box.
namespace controls {

// Every "||" replaced by a line break (CR LF).
QString withLineBreaks(const QString& caption);

// The access key of a caption: the last character marked with a single "&"; nullopt when no
// character is marked.
std::optional<QChar> accessKeyOf(const QString& caption);

struct ShownText {
  QString text;                // with the marks taken out
  QList<qsizetype> underline;  // positions in text of the marked characters
};

ShownText stripAccessMarks(const QString& caption);

struct TextLine {
  qsizetype start;  // into ShownText::text
  qsizetype length;
};

// Breaks shown text into lines no wider than width where it can: at line breaks, at blanks
// (which are dropped at the break) and between two CJK characters. A word wider than the box
// keeps its own line at its full width.
QList<TextLine> wrapText(const QString& text, int width, const TextMeasurer& measurer);

// The size the caption takes in a box of the given width: the widest line and the lines'
// total height (0 x 0 for empty text).
QSize measureCaption(const QString& caption, int width, const TextMeasurer& measurer);

}  // namespace controls
