/*
 * Builds a sample document, paints a page of it to an image and measures how well two images
 * match. The constructor types at the selection from top to bottom, noting positions as it goes,
 * then adds the grouped drawing.
 */
#include "platform/word/render/test_document.h"

#include <QPainter>
#include <cmath>

#include "platform/word/base/constants.h"

namespace word::model {

SampleDocument::SampleDocument() {
  auto& s = document().selection();
  // Character and paragraph formatting carry over to what is typed next, so the title's settings
  // are undone after its paragraph ends.
  const auto title = [&](const QString& text) {
    sel.font().setBold(true);
    sel.font().setSize(16);
    sel.paragraphFormat().setAlignment(1);
    sel.typeText(text);
    sel.typeParagraph();
    sel.font().setBold(false);
    sel.font().setSize(12);
    sel.paragraphFormat().setAlignment(0);
  };
  const auto sub = [&](const QString& text) {
    sel.font().setSubscript(true);
    sel.typeText(text);
    sel.font().setSubscript(false);
  };
  title(QStringLiteral("化学方程式练习"));
  sel.typeText(QStringLiteral("电解水："));
  // Read before typing, the selection's start is the position of the character about to be typed;
  // the subscript noted next is two further on, after "2H".
  equationDigit = s.start();
  sel.typeText(QStringLiteral("2H"));
  equationSubscript = s.start();
  sub(QStringLiteral("2"));
  sel.typeText(QStringLiteral("O ＝ 2H"));
  sub(QStringLiteral("2"));
  sel.typeText(QStringLiteral("↑ ＋ O"));
  sub(QStringLiteral("2"));
  sel.typeText(QStringLiteral("↑"));
  sel.typeParagraph();
  sel.typeText(QStringLiteral("生成的氢气与氧气的体积比约为 "));
  fraction = s.start();
  s.addField(QStringLiteral("EQ \\f(2,1)"));
  sel.typeText(QStringLiteral("，即 2∶1。"));
  sel.typeParagraph();
  for (const QString& item : {QStringLiteral("写出反应物与生成物。"),
                              QStringLiteral("配平方程式。"), QStringLiteral("注明反应条件。")}) {
    numbers.push_back(s.start());
    s.addField(QStringLiteral("AUTONUM"));
    sel.typeText(QStringLiteral(" ") + item);
    sel.typeParagraph();
  }
  const word::Shapes shapes = doc.shapes();
  const word::Shape left = shapes.addTextbox(1, 20, 20, 90, 30);
  left.setName(QStringLiteral("反应物"));
  left.textFrame().textRange().setText(QStringLiteral("水"));
  const word::Shape right = shapes.addTextbox(1, 200, 20, 110, 30);
  right.setName(QStringLiteral("生成物"));
  right.textFrame().textRange().setText(QStringLiteral("氢气和氧气"));
  // The left box ends at 20 + 90 = 110 and the right one starts at 200, so the arrow keeps 5
  // points from each; 35 is their mid-height, 20 + 30 / 2.
  const word::Shape arrow = shapes.addLine(115, 35, 195, 35);
  arrow.setName(QStringLiteral("箭头"));
  arrow.line().setEndArrowheadStyle(2);
  arrow.line().setWeight(1.5);
  // The shapes are looked up by the names set above, so naming must come first.
  shapes.range({QStringLiteral("反应物"), QStringLiteral("生成物"), QStringLiteral("箭头")})
      .group()
      .setName(group);
}

QImage printedPage(DocumentRenderer& renderer, int page, double scale) {
  const QSizeF size = renderer.pageSize(page) * scale;
  // Rounding up keeps a partly covered last row or column of pixels: 595.3 points at scale 2 need
  // 1191 pixels.
  QImage image(int(std::ceil(size.width())), int(std::ceil(size.height())),
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are uninitialised until filled.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  renderer.paintPage(p, page, false);
  return image;
}

double inkAgreement(const QImage& a, const QImage& b) {
  const QImage grey[] = {a.convertToFormat(QImage::Format_Grayscale8),
                         b.convertToFormat(QImage::Format_Grayscale8)};
  const int width = std::min(a.width(), b.width());
  const int height = std::min(a.height(), b.height());
  // Points outside the shared area count as blank, so the neighbour search below may step past an
  // edge.
  const auto ink = [&](int k, int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && grey[k].constScanLine(y)[x] < 128;
  };
  long total = 0;
  long matched = 0;
  // Each picture is checked against the other, so extra ink in either lowers the result: 10 pixels
  // against the same 10 plus 10 distant ones give 20 / 30.
  for (int k = 0; k < 2; ++k) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!ink(k, x, y)) continue;
        ++total;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
          for (int dx = -1; dx <= 1 && !near; ++dx) near = ink(1 - k, x + dx, y + dy);
        }
        matched += near;
      }
    }
  }
  return total ? double(matched) / double(total) : 1;
}

}  // namespace word::model
