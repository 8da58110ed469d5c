#include "engine/input_window_settings.h"

#include <cmath>

#include "engine/program_settings.h"
#include "engine/wiring.h"
#include "platform/desktop/desktop.h"

namespace engine {
namespace {

// Colours are stored as the decimal text of the signed 32-bit number: system colours are
// negative.
desktop::ColorRef vokColor(const QString& key) { return desktop::ColorRef(vokLong(key)); }

// Screen fractions round to the nearest twip, halves to the even one.
int roundHalfEven(double twips) { return int(std::nearbyint(twips)); }

}  // namespace

int InputWindowWidth(int width) {
  return width <= kInputWindowNarrowest ? kInputWindowWidened : width;
}

InputWindowSettings readInputWindowSettings() {
  const desktop::ScreenMetrics& screen = desktop::screen();
  InputWindowSettings s;
  s.fontName = vokTextOrDefault(QStringLiteral("Tefont"));
  s.fontSize = vokInt(QStringLiteral("Tefontsize"));
  s.appearance = vokInt(QStringLiteral("TeAppearance"));
  // The line is flat (0) or three-dimensional (1); any other number is as good as none.
  if (s.appearance != 0) s.appearance = 1;
  s.bold = vokBool(QStringLiteral("TefontCT"));
  s.foreColor = vokColor(QStringLiteral("TeforColor"));
  s.backColor = vokColor(QStringLiteral("TeforBacColor"));
  s.width = InputWindowWidth(
      vokPlace(QStringLiteral("WZwidth"), roundHalfEven(screen.screenWidthTwips() * 0.75)));
  s.suggestionRow = vokBool(QStringLiteral("Fcs_NY"));
  s.left = vokPlace(QStringLiteral("WZleft"),
                    roundHalfEven((screen.screenWidthTwips() - s.width) / 2.0));
  s.top = vokPlace(QStringLiteral("WZtop"), screen.screenHeightTwips() - 1888);
  return s;
}

void ApplyInputWindowSettings() {
  if (InputWindowStyle* window = wiring().TAVOStyle)
    window->applySettings(readInputWindowSettings());
}

}  // namespace engine
