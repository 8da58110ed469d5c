// A drawing dropped into a document, saved and printed by another word processor: its shapes and
// labels stand where the document draws them, however it is anchored and wrapped.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/word/base/constants.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_test_record.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/pdf_pages.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A bond and its "COOH", as the resource library keeps a group: the label a box just round its
// text, neither filled nor outlined.
std::shared_ptr<model::Shape> bondAndLabel(model::Document& doc, int anchorAt) {
  auto bond = std::make_shared<model::Shape>();
  bond->type = model::kLine;
  bond->name = u"bond"_s;
  bond->nodes = {{0, 12, 0, 0}, {60, 12, 0, 0}};
  bond->fitToContent();
  bond->line.weight = 1.5;
  auto label = std::make_shared<model::Shape>();
  label->type = model::kTextBox;
  label->name = u"label"_s;
  label->left = 62;
  label->top = 0;
  label->width = 36;
  label->height = 16;
  label->text = doc.newStory();
  test::addText(*label->text, u"COOH"_s);
  label->textFrame = {0, 0, 0, 0, true, 1};
  label->fill.visible = false;
  label->line.visible = false;
  for (const auto& s : {bond, label})
    doc.addShape(s, model::TextAnchor(doc.mainStory(), anchorAt, anchorAt));
  return doc.shapes.group({bond, label});
}

TEST(DocxGroupPlacementTest, ADroppedGroupStandsWholeWhereTheDocumentDrawsItInAnotherReader) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: no other word processor to print the file";
  // The frames the drop windows and the resource library place a drawing by: the library's
  // character and line, a drop on the page, and the column and paragraph.
  struct Case {
    int horizontal;
    int vertical;
    double left;
    double top;
    int wrap;
  };
  const Case cases[] = {
      {wdRelativeHorizontalPositionCharacter, wdRelativeVerticalPositionLine, 150, -40, wdWrapNone},
      {wdRelativeHorizontalPositionCharacter, wdRelativeVerticalPositionLine, 120, 60,
       wdWrapSquare},
      {wdRelativeHorizontalPositionCharacter, wdRelativeVerticalPositionParagraph, 150, 30,
       wdWrapBehind},
      {wdRelativeHorizontalPositionColumn, wdRelativeVerticalPositionLine, 150, 30, wdWrapTight},
      {wdRelativeHorizontalPositionPage, wdRelativeVerticalPositionPage, 300, 200, wdWrapNone},
      {wdRelativeHorizontalPositionColumn, wdRelativeVerticalPositionParagraph, 150, 30,
       wdWrapSquare},
  };
  QTemporaryDir dir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frames " << c.horizontal << "/" << c.vertical << " at "
                                    << c.left << ", " << c.top << ", wrap " << c.wrap);
    auto doc = std::make_shared<model::Document>(u"d"_s);
    // Latin text, one line to a paragraph, so that both readers break and space it alike.
    test::addText(*doc->mainStory(),
                  u"First line of the paper.\rSecond line, where it is dropped.\rThird line."_s);
    // Anchored in the first line, after "First ", which both readers start at the top margin.
    const auto group = bondAndLabel(*doc, 6);
    group->relativeHorizontalPosition = c.horizontal;
    group->relativeVerticalPosition = c.vertical;
    group->wrapType = c.wrap;
    group->behindText = c.wrap == wdWrapBehind;
    group->moveBy(c.left - group->left, c.top - group->top);

    const QString folder = dir.filePath(QString::number(n++));
    QDir().mkpath(folder);
    const QString docx = folder + u"/dropped.docx"_s;
    model::ListGalleries galleries;
    docx::saveDocx(*doc, galleries, docx);
    // Our own reader takes it back as it was.
    const auto read = docx::openDocx(docx, galleries);
    EXPECT_EQ(test::documentRecord(*read).toStdString(), test::documentRecord(*doc).toStdString());

    int page = 0;
    const QRectF frame = model::DocumentRenderer(doc).shapeBox(*group, &page);
    ASSERT_EQ(page, 1);
    const model::Shape& bond = *group->items.at(0);
    const model::Shape& label = *group->items.at(1);
    const QPointF shift = frame.topLeft() - QPointF(group->left, group->top);
    const QRectF labelBox =
        QRectF(label.left, label.top, label.width, label.height).translated(shift);
    const double bondY = bond.top + shift.y();
    const double bondLeft = bond.left + shift.x();

    const QString pdf = peer::convertToPdf(docx, folder);
    const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(pdf);
    const auto cooh = std::find_if(words.begin(), words.end(),
                                   [](const peer::PdfWord& w) { return w.text == u"COOH"_s; });
    ASSERT_NE(cooh, words.end()) << "\"COOH\" is not on the page whole";
    // The label's text at the left of its box, down its middle: the printed word's box is the
    // font's ascent and descent, which sits a little off the middle of the line it is set in.
    EXPECT_NEAR(cooh->box.left(), labelBox.left(), 1);
    EXPECT_NEAR(cooh->box.center().y(), labelBox.center().y(), 2);

    constexpr int kDpi = 144;
    std::vector<QRectF> spared;
    for (const peer::PdfWord& w : words) spared.push_back(w.box.adjusted(-1, -1, 1, 1));
    const QRectF ink = peer::inkOutside(peer::firstPage(pdf, folder, kDpi), kDpi, spared);
    EXPECT_NEAR(ink.center().y(), bondY, 1);
    EXPECT_NEAR(ink.left(), bondLeft, 1);
    EXPECT_NEAR(ink.width(), bond.width, 1);
  }
}

}  // namespace
}  // namespace word
