#pragma once

#include <QImage>
#include <memory>
#include <span>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/text/font_substitutes.h"
#include "platform/word/text/word_fonts.h"

namespace word::model {

// A word processor whose document measures with the installed fonts, as
// the program's do.
struct HostFixture : word::WordFixture {
  HostFixture() {
    word::installFontSubstitutes();
    model->activeDocument()->measurer = std::make_shared<QtMeasurer>();
  }
  Document& document() const { return *model->activeDocument(); }
};

// The page a teacher reads: a centred title, a chemical equation with
// subscripts, a fraction, an automatically numbered list, and a drawing of
// two grouped text boxes joined by an arrow. Returns the fixture; the
// positions of the constructs are found again through the layout.
struct SampleDocument : HostFixture {
  int equationSubscript = 0;  // a subscript "2" in the equation
  int equationDigit = 0;      // the full-size "2" before it
  int fraction = 0;           // the EQ field's begin
  std::vector<int> numbers;   // the AUTONUM fields' begins
  QString group = QStringLiteral("反应图");

  SampleDocument();
};

// How far two pictures agree in ink (pixels whose luma is below mid grey, which a light
// watermark's is not): the share of the ink of each that the other has within a pixel of it, over
// both; 1 when neither has any. Pictures of different sizes are compared over what they share.
double inkAgreement(const QImage& a, const QImage& b);
// The same one way: the share of the ink of `a` that `b` has within a pixel of it.
double inkCoveredBy(const QImage& a, const QImage& b);

// The ink of `image` within `points`, a box of what it shows `scale` pixels a point: the darkness
// of its pixels summed, in square points, so that pictures of one thing at any scale compare.
double inkWeight(const QImage& image, const QRectF& points, double scale);

// A paper's tables as a teacher fills them in, as another word processor writes them, saved as
// a .docx at `path`. Page 1: a centred answer table (a centred cell, a cell merged across two
// columns, one merged down two rows, an empty centred cell, a right-aligned one, a tall row with
// two paragraphs "上" and "下" in a cell) and one at the margin (cells "甲", centred "乙", an
// empty centred one and an empty one). Page 2, landscape: a centred table "左格" | centred
// "右格". Pages 3 and 4: a header row "表头" | centred "表头二", drawn again on page 4, and a
// row going on over both pages: 70 paragraphs "长1" to "长70" beside a centred "短".
void writeTablePaper(const QString& path);

// A cell of that paper as a test clicks it: its box on page `page` (the `box`-th cellsOfPage
// gives), and the cell a click there reaches, `step` cells on from the one holding `in`.
struct PaperCell {
  const char* what;
  int page;
  size_t box;
  const char16_t* in;
  int step;
};
// Every cell of the paper: its kinds of cell in each table, on each page.
std::span<const PaperCell> tablePaperCells();

}  // namespace word::model
