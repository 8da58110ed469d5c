#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "coords/coords_fixture.h"
#include "coords/coords_windows.h"
#include "coords/shape_dr_lll.h"
#include "engine/both_providers.h"
#include "engine/qstring_printer.h"
#include "platform/word/testing/pdf_pages.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

// Every kind of system with the type's defaults, pressed into the word processor one under the
// other, as a teacher builds a worksheet.
class CoordsEndToEndTest : public engine::BothWays<CoordsTest> {
 protected:
  CoordsEndToEndTest() { defineCoordsWindows(forms.registry()); }

  static constexpr int kTypes[] = {0, 1, 2, 4, 5, 6, 7, 8};
  // The pieces of each type's defaults: its ticks, the axes and origin pieces, the names.
  static constexpr int kPieces[] = {44, 44, 44, 44, 44, 44, 23, 23};

  void insertEveryType() {
    shapeDrLLL* w = shell::touch<shapeDrLLL>();
    ASSERT_NE(w, nullptr);
    const word::Selection sel = engine::shared().WordApp.selection();
    for (const int type : kTypes) {
      Q_EMIT w->ucButtH1(type).MouseDown(1, 0, 0, 0);
      Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
      for (int i = 0; i < 16; ++i) sel.typeParagraph();
    }
  }
};

TEST_P(CoordsEndToEndTest, EveryTypeBecomesOneGroupOfItsPieces) {
  insertEveryType();
  const word::Shapes shapes = document().shapes();
  ASSERT_EQ(shapes.count(), 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(kTypes[i]);
    EXPECT_EQ(shapes.item(i + 1).groupItems().count(), kPieces[i]);
  }
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Providers, CoordsEndToEndTest, engine::kBothProviders,
                         engine::ProviderName());

// The saved document of a word processor in its own process, read by another word processor:
// every system keeps its labels, the axes' two-figure ticks whole, and the axes their
// arrowheads.
class CoordsPeerTest : public CoordsTest {
 protected:
  CoordsPeerTest() : CoordsTest(engine::Provider::Wordhost) {}
};

TEST_F(CoordsPeerTest, AnotherWordProcessorShowsTheLabelsAndArrowheads) {
  defineCoordsWindows(forms.registry());
  shapeDrLLL* w = shell::touch<shapeDrLLL>();
  ASSERT_NE(w, nullptr);
  const word::Selection sel = engine::shared().WordApp.selection();
  // Each system makes room for itself: one paragraph mark apart, they stand one under the
  // other on the first page.
  for (const int type : {0, 2, 6, 7}) {
    Q_EMIT w->ucButtH1(type).MouseDown(1, 0, 0, 0);
    Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
    sel.typeParagraph();
  }
  QTemporaryDir folder;
  const QString docx = folder.filePath(u"axes.docx"_s);
  document().saveAs(docx);
  const QString pdf = peer::convertToPdf(docx, folder.path());
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(pdf);
  int names = 0, fives = 0, negatives = 0, tens = 0;
  for (const peer::PdfWord& word : words) {
    names += word.text == u"x"_s || word.text == u"y"_s;
    fives += word.text == u"5"_s;
    negatives += word.text == u"-5"_s;
    tens += word.text == u"10"_s;
  }
  // Both axes of types 0 and 6: the y axes' stand at the group's left edge, and grow beyond it.
  EXPECT_EQ(tens, 4);
  EXPECT_EQ(names, 6);      // types 0, 2 and 6 name their axes; 7 has no names
  EXPECT_EQ(fives, 7);      // on both axes of three systems, and on the lone axis
  EXPECT_EQ(negatives, 3);  // type 2 on both axes, type 7 once
  // Each axis ends in its arrowhead: both ends of the first-quadrant and top-origin frames,
  // the two axes of the crossing frame (whose group carries its members' line too), the lone
  // axis.
  const QString xml = peer::run(u"unzip"_s, {u"-p"_s, docx, u"word/document.xml"_s});
  EXPECT_GE(
      xml.count(u"<a:tailEnd type=\"triangle\""_s) + xml.count(u"<a:headEnd type=\"triangle\""_s),
      7);
}

// The grid of a first-quadrant system is made of lines stood on end and turned; another word
// processor takes in what a group's members cover, and would stretch the system to its frame,
// the tick labels of the y axis sliding off their lines. Its cells stay square: the y axis's
// labels are as far apart as the x axis's.
TEST_F(CoordsPeerTest, AGridSystemKeepsItsSquareCells) {
  defineCoordsWindows(forms.registry());
  shapeDrLLL* w = shell::touch<shapeDrLLL>();
  ASSERT_NE(w, nullptr);
  Q_EMIT w->ucButtH1(1).MouseDown(1, 0, 0, 0);
  Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
  QTemporaryDir folder;
  const QString docx = folder.filePath(u"grid.docx"_s);
  document().saveAs(docx);
  const std::vector<peer::PdfWord> words =
      peer::wordsOfFirstPage(peer::convertToPdf(docx, folder.path()));
  // Each of 1-10 labels both axes; the x axis's stand in one row, below the y axis's.
  std::map<int, std::vector<QRectF>> labels;
  for (const peer::PdfWord& word : words) {
    bool ok = false;
    const int value = word.text.toInt(&ok);
    if (ok && value >= 1 && value <= 10) labels[value].push_back(word.box);
  }
  ASSERT_EQ(labels.size(), 10u);
  std::vector<QRectF> onX, onY;
  for (auto& [value, boxes] : labels) {
    ASSERT_EQ(boxes.size(), 2u) << value;
    std::sort(boxes.begin(), boxes.end(),
              [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    onY.push_back(boxes[0]);
    onX.push_back(boxes[1]);
  }
  for (int i = 1; i + 1 < 10; ++i) {  // the one-figure labels
    SCOPED_TRACE(i);
    EXPECT_NEAR(onY[i - 1].center().y() - onY[i].center().y(),
                onX[i].center().x() - onX[i - 1].center().x(), 0.5);
  }
}

}  // namespace
}  // namespace coords
