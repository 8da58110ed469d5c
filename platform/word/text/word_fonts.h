#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

#include "platform/word/text/char_format.h"

namespace word::model {

// The text as it is drawn: Symbol-font private-use characters (U+F020 to
// U+F0FF) become their Unicode equivalents, field marks the braces a field
// code is shown in.
QString drawnText(QStringView text);

// The face a font name is shown in. A font list ("Times New Roman;宋体", as
// another word processor writes a style's fonts) is shown in the first of its
// first four faces this machine has or substitutes, else its first; any other
// name is itself.
QString shownFace(const QString& name);

// The Qt font of a character format's face `face` (one of its slots' fonts)
// at `pointSize` points on a device of `dpi` dots per inch: sized so that
// one painter unit is one point there. A font list gives its shown face.
QFont qtFont(const QString& face, const CharFormat& format, double pointSize, double dpi);
// The same for its Latin font.
inline QFont qtFont(const CharFormat& format, double pointSize, double dpi) {
  return qtFont(format.name, format, pointSize, dpi);
}

// Whether a font a document names is an East Asian face (宋体, SimHei, ...):
// their lines are spaced wider than Latin faces'.
bool isEastAsianFont(QStringView name);

// The size a character is drawn at: sub- and superscripts are two thirds.
double drawnSize(const CharFormat& format);

}  // namespace word::model
