#include "shell/index_samples.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace shell {
namespace {

// "SO" with "2-" over "4" after it; the stacked pair is `pairPoints` big and spreads
// `spreadPixels` beyond the letters' height.
QImage stackedIonSample(int pairPoints, int spreadPixels) {
  QFont letters(QStringLiteral("Times New Roman"));
  letters.setPixelSize(15);
  QFont pair = letters;
  pair.setPointSizeF(pairPoints);
  const QFontMetrics lm(letters);
  const QFontMetrics pm(pair);
  const QString base = QStringLiteral("SO");
  const int baseWidth = lm.horizontalAdvance(base);
  const int pairWidth = std::max(pm.horizontalAdvance(QStringLiteral("2\u2212")),
                                 pm.horizontalAdvance(QStringLiteral("4")));
  const int height = lm.height() + 2 * spreadPixels;
  QImage image(baseWidth + pairWidth + 3, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  const int baseline = spreadPixels + lm.ascent();
  p.setFont(letters);
  p.drawText(0, baseline, base);
  p.setFont(pair);
  const int x = baseWidth + 1;
  // The charge's baseline a little above the middle of the letters, the count's at their foot.
  p.drawText(x, spreadPixels + lm.ascent() / 2, QStringLiteral("2\u2212"));
  p.drawText(x, baseline + spreadPixels, QStringLiteral("4"));
  return image;
}

}  // namespace

QImage twoLinesInOneSample() { return stackedIonSample(6, 0); }

QImage fieldSample() { return stackedIonSample(8, 4); }

}  // namespace shell
