/*
 * Builds papers for tests and measures the ink of rendered pictures. The string helpers nest from
 * paragraph to cell, row and table into one body, which writeTablePaper wraps and writes as a
 * package. tablePaperCells lists where cells of that paper are looked for, by page and place, so a
 * change to the body has to be carried into the list. SampleDocument instead types into a live
 * document and notes positions as it goes. inkAgreement and inkCoveredBy both rest on inkNear,
 * which forgives a shift of one pixel.
 */
#include "platform/word/testing/test_document.h"

#include <algorithm>

#include "platform/word/base/constants.h"
#include "platform/word/files/ooxml_package.h"

using namespace Qt::StringLiterals;

namespace word::model {

namespace {

const QString kPortrait = u"<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"_s;
// Width and height are swapped as well as the orientation named, since `w:orient` alone does not
// turn the page.
const QString kLandscape = u"<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>"_s;

// A paragraph of `text`, aligned by `jc` when given; the last of a section when given its page.
QString para(const QString& text, const QString& jc = {}, const QString& section = {}) {
  // The text goes into the markup as it is, so callers pass none that needs XML escaping.
  // Properties keep the schema's order, `jc` before `sectPr`.
  QString props;
  if (!jc.isEmpty()) props += u"<w:jc w:val=\""_s + jc + u"\"/>"_s;
  // A section's properties in a paragraph describe the section ending there, so the page given
  // applies to what stands before this paragraph, not after it.
  if (!section.isEmpty()) props += u"<w:sectPr>"_s + section + u"</w:sectPr>"_s;
  if (!props.isEmpty()) props = u"<w:pPr>"_s + props + u"</w:pPr>"_s;
  const QString run = text.isEmpty() ? QString() : u"<w:r><w:t>"_s + text + u"</w:t></w:r>"_s;
  return u"<w:p>"_s + props + run + u"</w:p>"_s;
}

// A cell of `columns` grid columns, 1500 twips each; `merge` "restart" or "continue" for a
// vertical merge.
QString cell(const QString& paragraphs, int columns = 1, const QString& merge = {}) {
  // The width follows the span: two columns give 3000 twips and a `gridSpan` of 2.
  QString props = u"<w:tcW w:w=\"%1\" w:type=\"dxa\"/>"_s.arg(1500 * columns);
  if (columns > 1) props += u"<w:gridSpan w:val=\"%1\"/>"_s.arg(columns);
  if (merge == u"restart") props += u"<w:vMerge w:val=\"restart\"/>"_s;
  // `vMerge` without a value means "continue". Such a cell still needs a paragraph of its own, so
  // callers pass an empty one.
  if (merge == u"continue") props += u"<w:vMerge/>"_s;
  return u"<w:tc><w:tcPr>"_s + props + u"</w:tcPr>"_s + paragraphs + u"</w:tc>"_s;
}

QString row(const QString& cells, const QString& props = {}) {
  return u"<w:tr>"_s + (props.isEmpty() ? QString() : u"<w:trPr>"_s + props + u"</w:trPr>"_s) +
         cells + u"</w:tr>"_s;
}

// A framed table of `columns` columns 1500 twips wide, aligned by `jc` when given.
QString table(const QString& jc, int columns, const QString& rows) {
  QString out = u"<w:tbl><w:tblPr>"_s;
  if (!jc.isEmpty()) out += u"<w:jc w:val=\""_s + jc + u"\"/>"_s;
  out +=
      uR"(<w:tblBorders><w:top w:val="single" w:sz="4"/><w:left w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/><w:right w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr><w:tblGrid>)"_s;
  // Each row's cells have to add up to this many grid columns, a spanning cell counting as its
  // span.
  for (int c = 0; c < columns; ++c) out += u"<w:gridCol w:w=\"1500\"/>"_s;
  return out + u"</w:tblGrid>"_s + rows + u"</w:tbl>"_s;
}

// The body of the paper writeTablePaper writes.
QString paperBody() {
  // Seventy one-line paragraphs make the row too tall for one page, so that it goes on to the next
  // and the header row is drawn again there.
  QString longCell;
  for (int n = 1; n <= 70; ++n) longCell += para(u"长%1"_s.arg(n));
  // Two tables stand in the first, portrait section, one in the landscape section and one in the
  // last, whose properties writeTablePaper adds at the end of the body.
  return para(u"前言"_s) +
         table(u"center"_s, 3,
               row(cell(para(u"题号"_s)) + cell(para(u"答案"_s, u"center"_s)) +
                   cell(para(u"合"_s, u"center"_s), 1, u"restart"_s)) +
                   row(cell(para(u"横跨"_s, u"center"_s), 2) +
                       cell(para(QString()), 1, u"continue"_s)) +
                   row(cell(para(QString(), u"center"_s)) + cell(para(u"右"_s, u"right"_s)) +
                           cell(para(u"上"_s) + para(u"下"_s)),
                       u"<w:trHeight w:val=\"1600\"/>"_s)) +
         para(u"间"_s) +
         table(QString(), 2,
               row(cell(para(u"甲"_s)) + cell(para(u"乙"_s, u"center"_s))) +
                   row(cell(para(QString(), u"center"_s)) + cell(para(QString())))) +
         para(u"竖页完"_s, {}, kPortrait) + para(u"横"_s) +
         table(u"center"_s, 2, row(cell(para(u"左格"_s)) + cell(para(u"右格"_s, u"center"_s)))) +
         para(u"横页完"_s, {}, u"<w:type w:val=\"nextPage\"/>"_s + kLandscape) +
         table(QString(), 2,
               row(cell(para(u"表头"_s)) + cell(para(u"表头二"_s, u"center"_s)),
                   u"<w:tblHeader/>"_s) +
                   row(cell(longCell) + cell(para(u"短"_s, u"center"_s)))) +
         para(u"完"_s);
}

}  // namespace

void writeTablePaper(const QString& path) {
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      (uR"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"_s +
       paperBody() + u"<w:sectPr><w:type w:val=\"nextPage\"/>"_s + kPortrait +
       u"</w:sectPr></w:body></w:document>"_s)
          .toUtf8());
  package.write(path);
}

std::span<const PaperCell> tablePaperCells() {
  // Cells count from 0 on each page, through all its tables, and a cell continuing a vertical
  // merge counts too. The last number is the distance in cells from the one holding the text: the
  // empty cell 5 stands one before 右 in cell 6, hence -1, and cells 10 and 11 stand 1 and 2 after
  // 乙 in cell 9.
  static const PaperCell cells[] = {
      {"centred table, left-aligned", 1, 0, u"题号", 0},
      {"centred table, centred", 1, 1, u"答案", 0},
      {"centred table, merged down, its first row", 1, 2, u"合", 0},
      {"centred table, merged across", 1, 3, u"横跨", 0},
      {"centred table, merged down, the row it continues", 1, 4, u"合", 0},
      {"centred table, empty and centred", 1, 5, u"右", -1},
      {"centred table, right-aligned", 1, 6, u"右", 0},
      {"centred table, two paragraphs", 1, 7, u"上", 0},
      {"left-aligned table, left-aligned", 1, 8, u"甲", 0},
      {"left-aligned table, centred", 1, 9, u"乙", 0},
      {"left-aligned table, empty and centred", 1, 10, u"乙", 1},
      {"left-aligned table, empty", 1, 11, u"乙", 2},
      {"landscape, left-aligned", 2, 0, u"左格", 0},
      {"landscape, centred", 2, 1, u"右格", 0},
      {"header row, centred", 3, 1, u"表头二", 0},
      {"a row going on over pages", 3, 3, u"短", 0},
      {"the header row drawn again", 4, 0, u"表头", 0},
      {"the header row drawn again, centred", 4, 1, u"表头二", 0},
      {"a row gone on, a cell with lines here", 4, 2, u"长70", 0},
      {"a row gone on, a centred cell whose text ended before", 4, 3, u"短", 0},
  };
  // The span only views the array, which is static so that it outlives the call.
  return cells;
}

SampleDocument::SampleDocument() {
  auto& s = document().selection();
  const auto title = [&](const QString& text) {
    sel.font().setBold(true);
    sel.font().setSize(16);
    sel.paragraphFormat().setAlignment(1);
    sel.typeText(text);
    sel.typeParagraph();
    // The paragraph just begun would carry on the title's formatting, so it is set back before the
    // body is typed.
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
  // Positions are read just before the typing, so each marks the character about to come: here the
  // 2 of "2H", and below the subscript 2 after it.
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
    // Taken before the field is added, so that it marks where the item's number begins; the loop
    // leaves one position for each item, in order.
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
  // The boxes span 20 to 110 and 200 to 310 across and 20 to 50 down, so the line runs at their
  // mid-height, 35, with a gap of 5 at either end.
  const word::Shape arrow = shapes.addLine(115, 35, 195, 35);
  arrow.setName(QStringLiteral("箭头"));
  arrow.line().setEndArrowheadStyle(2);
  arrow.line().setWeight(1.5);
  // The shapes are looked up by name, so the names above have to be set before this.
  shapes.range({QStringLiteral("反应物"), QStringLiteral("生成物"), QStringLiteral("箭头")})
      .group()
      .setName(group);
}

double inkWeight(const QImage& picture, const QRectF& points, double scale) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  // Rounded outwards, so that pixels the rectangle only partly covers count whole.
  const QRect px = QRectF(points.topLeft() * scale, points.size() * scale).toAlignedRect();
  double dark = 0;
  // `bottom()` and `right()` are the last pixels inside, hence `<=`. Parts of the rectangle beyond
  // the picture add nothing.
  for (int y = std::max(0, px.top()); y <= std::min(image.height() - 1, px.bottom()); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = std::max(0, px.left()); x <= std::min(image.width() - 1, px.right()); ++x)
      dark += (255 - qGray(row[x])) / 255.0;
  }
  // Dividing by the pixels in a square point makes the result independent of scale: a black square
  // of one point at scale 2 is 4 pixels, and 4 / 4 gives 1. `scale` must not be zero.
  return dark / (scale * scale);
}

namespace {

// How many of the ink pixels of `a` (pixels whose luma is below mid grey) `b` has ink within a
// pixel of, and how many there are, over the part of the pictures both cover.
std::pair<long, long> inkNear(const QImage& a, const QImage& b) {
  const QImage rgb[] = {a.convertToFormat(QImage::Format_RGB32),
                        b.convertToFormat(QImage::Format_RGB32)};
  const int width = std::min(a.width(), b.width());
  const int height = std::min(a.height(), b.height());
  // By its luma, a coloured line is ink as it is on paper.
  const auto ink = [&](int k, int x, int y) {
    // The bounds are tested first, since the search below asks for neighbours beyond the edges;
    // those count as blank.
    return x >= 0 && y >= 0 && x < width && y < height &&
           qGray(reinterpret_cast<const QRgb*>(rgb[k].constScanLine(y))[x]) < 128;
  };
  long total = 0;
  long matched = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!ink(0, x, y)) continue;
      ++total;
      bool near = false;
      // Looks through the 3 by 3 pixels around the place and stops at the first ink.
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) near = ink(1, x + dx, y + dy);
      }
      matched += near;
    }
  }
  return {matched, total};
}

}  // namespace

double inkAgreement(const QImage& a, const QImage& b) {
  const auto [matchedA, totalA] = inkNear(a, b);
  const auto [matchedB, totalB] = inkNear(b, a);
  // Both directions are pooled, so ink missing from either picture lowers the result. If all 100
  // ink pixels of `a` are matched but only 100 of the 300 in `b`, it is 200 / 400 = 0.5. Two blank
  // pictures agree fully, and a blank one against one with ink gives 0.
  const long total = totalA + totalB;
  return total ? double(matchedA + matchedB) / double(total) : 1;
}

double inkCoveredBy(const QImage& a, const QImage& b) {
  // One direction only: extra ink in `b` costs nothing, so the same example gives 1 here, as does
  // a blank `a`.
  const auto [matched, total] = inkNear(a, b);
  return total ? double(matched) / double(total) : 1;
}

}  // namespace word::model
