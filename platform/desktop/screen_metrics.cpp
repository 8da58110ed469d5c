/*
 * Answers the screen questions from Qt's primary screen, asked afresh on each call, with fixed
 * values when there is none.
 */
#include "platform/desktop/screen_metrics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace desktop {

namespace {

// An inch has 1440 twips: 96 dots per inch give 15, 120 give 12. Callers pass 0 for a missing
// screen, which selects the fallback and avoids dividing by zero.
int twipsPerPixel(qreal dotsPerInch) {
  return dotsPerInch > 0 ? qRound(1440.0 / dotsPerInch) : kTwipsPerPixel;
}

}  // namespace

int QtScreenMetrics::twipsPerPixelX() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 0);
}

int QtScreenMetrics::twipsPerPixelY() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return twipsPerPixel(screen ? screen->logicalDotsPerInchY() : 0);
}

QSize QtScreenMetrics::screenSizePixels() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

QStringList QtScreenMetrics::screenFonts() const {
  QStringList names = QFontDatabase::families();
  names.sort();
  return names;
}

}  // namespace desktop
