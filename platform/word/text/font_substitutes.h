#pragma once

#include <QString>
#include <QStringView>

namespace word {

// The installed face that shows an East Asian font this machine lacks, by the kind its name
// says, as the other word processor finds one through fontconfig: a Song face for a Mincho,
// Song, 明朝 or 宋 (serif) name, a Hei face for a Gothic, Hei, ゴシック or 黑 (sans) name;
// empty for a name of neither kind, or not East Asian.
QString faceOfKind(QStringView name);

// Documents name the fonts of the systems they were written on; this maps
// those names to installed faces of the same metrics (a Song face for
// 宋体, a Hei face for 黑体, the metric-compatible Latin faces), so that
// every picture of a document is drawn as the document window draws it.
// Call once after the QGuiApplication exists.
void installFontSubstitutes();

}  // namespace word
