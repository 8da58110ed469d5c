#include <gtest/gtest.h>

#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

// How much ink each character of "字W" leaves on the page, typed in a run
// whose Latin font is `latin` and whose East Asian font is `eastAsian`.
std::pair<int, int> inkOfEach(const QString& latin, const QString& eastAsian) {
  HostFixture f;
  f.sel.font().setName(latin);
  f.sel.font().setNameFarEast(eastAsian);
  f.sel.font().setSize(20);
  f.sel.typeText(u"字W"_s);
  constexpr int kZoom = 400;
  DocumentRenderer renderer(f.model->activeDocument());
  const QImage page = renderer.renderPage(1, kZoom);
  const double scale = page.width() / renderer.pageSize(1).width();
  const LineBox line = f.document().layoutFor(f.document().mainStory()).linesOfPage(1).front();
  const auto ink = [&](double from, double to) {
    int dark = 0;
    for (int y = int((line.baseline - 20) * scale); y < int((line.baseline + 6) * scale); ++y) {
      for (int x = int(from * scale); x < int(to * scale); ++x)
        dark += qGray(page.pixel(x, y)) < 128;
    }
    return dark;
  };
  return {ink(line.units[0].x, line.units[1].x), ink(line.units[1].x, line.units[1].x + 20)};
}

// Each character is drawn in its script's font: the Chinese one in the
// East Asian font (a Hei face inks far more than a Song one), the Latin one
// in the Latin font, whatever the other.
TEST(ScriptFontsTest, EachCharacterIsDrawnInItsScriptsFont) {
  const auto [heiChar, arialW] = inkOfEach(u"Arial"_s, u"黑体"_s);
  const auto [heiAlone, heiW] = inkOfEach(u"黑体"_s, u"黑体"_s);
  const auto [songChar, arialBesideSong] = inkOfEach(u"Arial"_s, u"宋体"_s);
  EXPECT_NEAR(heiChar, heiAlone, heiAlone * 0.05);
  EXPECT_GT(heiChar, songChar * 1.3);
  EXPECT_NEAR(arialW, arialBesideSong, arialBesideSong * 0.05);
  EXPECT_GT(std::abs(arialW - heiW), arialW * 0.1);
}

}  // namespace
}  // namespace word::model
