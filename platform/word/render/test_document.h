#pragma once

#include <QImage>
#include <memory>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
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

// Page `page` of `renderer`'s document painted as printed (no selection shown), `scale` pixels a
// point.
QImage printedPage(DocumentRenderer& renderer, int page, double scale);

// How far two pictures agree in ink (pixels darker than mid grey, which a light watermark is
// not): the share of the ink of each that the other has within a pixel of it, over both; 1 when
// neither has any. Pictures of different sizes are compared over what they share.
double inkAgreement(const QImage& a, const QImage& b);

}  // namespace word::model
