#pragma once

namespace word {

// Documents name the fonts of the systems they were written on; this maps
// those names to installed faces of the same metrics (a Song face for
// 宋体, a Hei face for 黑体, the metric-compatible Latin faces), so that
// every picture of a document is drawn as the document window draws it.
// Call once after the QGuiApplication exists.
void installFontSubstitutes();

}  // namespace word
