// A paper made in Word 2003: its drawings in the older markup are read as the shapes they draw,
// kept, written back as read when untouched and as edited when moved, sized or deleted.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/constants.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_vml_shapes.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/testing/vml_paper_files.h"
#include "platform/word/testing/word_paper_test_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// The drawings of a part (its w:pict elements) as canonical text, in order: what they name by
// relationship as the part's target, a text box's content as its text alone.
QStringList pictsOf(const ooxml::Package& package, const QString& part) {
  const auto rels = ooxml::readRelationships(package, part);
  QXmlStreamReader xml(*package.part(part));
  QStringList out;
  const std::function<QString()> element = [&]() -> QString {
    QStringList attributes;
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      QString value = a.value().toString();
      if (a.namespaceUri() == docx::kR || a.name() == u"relid") {
        const auto rel = rels.find(value);
        value = rel == rels.end() ? u"(none)"_s : rel->second.target;
      }
      attributes << u"{%1}%2=%3"_s.arg(a.namespaceUri(), a.name(), value);
    }
    attributes.sort();
    QString out = u"{%1}%2[%3]"_s.arg(xml.namespaceUri(), xml.name(), attributes.join(u' '));
    if (xml.name() == u"txbxContent") {
      QString text;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"txbxContent") break;
        if (xml.isCharacters()) text += xml.text();
        if (xml.isEndElement() && xml.name() == u"p") text += u'¶';
      }
      return out + u'"' + text + u'"';
    }
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement()) break;
      if (xml.isCharacters() && !xml.isWhitespace()) out += u'"' + xml.text().toString() + u'"';
      if (xml.isStartElement()) out += u'(' + element() + u')';
    }
    return out;
  };
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"pict") out << element();
  }
  return out;
}

class VmlPaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    vml_paper::writePaper(paper_);
  }

  model::Document& model() { return *f_.model->activeDocument(); }
  // The floating drawing whose markup gives it this shape id.
  std::shared_ptr<model::Shape> shape(const QString& spid) {
    for (const auto& s : model().shapes.all()) {
      if (!s->vml) continue;
      for (const model::KeptXml& c : s->vml->pict.children) {
        if (docx::isVmlDrawing(c) &&
            (c.attribute(u"spid"_s) == spid || c.attribute(u"id"_s) == spid))
          return s;
      }
    }
    return nullptr;
  }
  // The document's shape whose markup gives it this shape id, as a program reaches it.
  word::Shape apiShape(const Document& doc, const QString& spid) {
    const auto& all = model().shapes.all();
    const auto it = std::find(all.begin(), all.end(), shape(spid));
    return doc.shapes().item(int(it - all.begin()) + 1);
  }
  // The drawing floating from the header's objects.
  const model::Shape* watermark() {
    const model::Story& header = *model().header(1);
    for (int i = 0; i < header.length(); ++i) {
      if (header.charAt(i) != model::kInlineObject) continue;
      const model::InlineObject& o = model().inlineObjects.at(int(header.auxAt(i)));
      if (o.floating) return o.floating.get();
    }
    return nullptr;
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"paper.docx"_s);
  WordFixture f_;
};

// Each drawing is the shape it draws: its kind, frame, place, line, fill and wrap; the text box's
// text is its story's, the picture in line is one of the cell's inline shapes, cut as its markup
// says, and the watermark floats from the header. Opening it tells of nothing lost.
TEST_F(VmlPaperTest, EachDrawingIsReadAsTheShapeItDraws) {
  QStringList told;
  f_.model->prompts.notice = [&](const QString& text) { told << text; };
  Document doc = f_.app.documents().open(paper_);
  EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
  EXPECT_EQ(doc.shapes().count(), 10);

  struct Case {
    const char* spid;
    int type;
    int autoShape;
    QRectF box;   // in its frame: from the margin and its paragraph
    int lineHue;  // -1: no line
    int dash;
    int wrap;
    int z;
  };
  const Case cases[] = {
      {"_x0000_s1026", model::kTextBox, 1, {0, 0, 130, 60}, 0, 1, wdWrapSquare, 1},
      {"_x0000_s1027", model::kLine, 1, {170, 30, 100, 0}, 120, 4, wdWrapNone, 2},
      {"_x0000_s1028", model::kAutoShape, 1, {290, 20, 100, 40}, 240, 1, wdWrapNone, 3},
      {"_x0000_s1029", model::kAutoShape, 5, {290, 75, 100, 40}, 30, 5, wdWrapNone, 4},
      {"_x0000_s1030", model::kAutoShape, 9, {170, 60, 60, 40}, 300, 1, wdWrapNone, 5},
      {"_x0000_s1031", model::kFreeform, 1, {240, 60, 40, 40}, 270, 1, wdWrapNone, 6},
      {"_x0000_s1032", model::kFreeform, 1, {170, 125, 220, 30}, 180, 1, wdWrapNone, 7},
      {"_x0000_s1033", model::kGroup, 1, {0, 20, 150, 100}, -1, 1, wdWrapNone, 8},
      {"_x0000_s1042", model::kPicture, 1, {0, 150, 80, 50}, -1, 1, wdWrapTopBottom, 9},
      {"_x0000_s1043", model::kAutoShape, 1, {230, 5, 60, 30}, 210, 1, wdWrapNone, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spid);
    const std::shared_ptr<model::Shape> s = shape(QString::fromLatin1(c.spid));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->type, c.type);
    if (c.type == model::kAutoShape) {
      EXPECT_EQ(s->autoShapeType, c.autoShape);
    }
    EXPECT_NEAR(s->left, c.box.left(), 0.01);
    EXPECT_NEAR(s->top, c.box.top(), 0.01);
    EXPECT_NEAR(s->width, c.box.width(), 0.01);
    EXPECT_NEAR(s->height, c.box.height(), 0.01);
    EXPECT_EQ(s->relativeHorizontalPosition, c.box.left() == 230
                                                 ? wdRelativeHorizontalPositionColumn
                                                 : wdRelativeHorizontalPositionMargin);
    EXPECT_EQ(s->relativeVerticalPosition, wdRelativeVerticalPositionParagraph);
    EXPECT_EQ(s->line.visible, c.lineHue >= 0);
    if (c.lineHue >= 0) {
      const QColor colour(vml_paper::colourOf(c.lineHue));
      EXPECT_EQ(s->line.color, colour.red() | colour.green() << 8 | colour.blue() << 16);
      EXPECT_EQ(s->line.dashStyle, c.dash);
    }
    EXPECT_EQ(s->wrapType, c.wrap);
    EXPECT_EQ(s->zOrder, c.z);
    EXPECT_FALSE(s->behindText);
  }
  // The text box's text, the arrow's heads, the polyline's corners, the group's members in its
  // coordinates, the picture cut to its coloured middle.
  model::Shape& box = *shape(u"_x0000_s1026"_s);
  EXPECT_EQ(box.name, u"Text Box 2"_s);
  EXPECT_EQ(doc.shapes().item(u"Text Box 2"_s).textFrame().textRange().text(), u"【答题框】\r"_s);
  const model::Shape& arrow = *shape(u"_x0000_s1032"_s);
  EXPECT_EQ(arrow.line.beginArrowheadStyle, 6);
  EXPECT_EQ(arrow.line.endArrowheadStyle, 2);
  EXPECT_EQ(arrow.line.endArrowheadWidth, 3);
  EXPECT_FALSE(arrow.fill.visible);
  ASSERT_GE(arrow.nodes.size(), 3u);
  EXPECT_NEAR(arrow.nodes.front().x, 170, 0.01);
  EXPECT_NEAR(arrow.nodes.front().y, 155, 0.01);
  EXPECT_NEAR(arrow.nodes.back().x, 390, 0.01);
  EXPECT_NEAR(arrow.nodes.back().y, 155, 0.01);
  const model::Shape& polyline = *shape(u"_x0000_s1031"_s);
  ASSERT_EQ(polyline.nodes.size(), 3u);
  EXPECT_EQ(QPointF(polyline.nodes[1].x, polyline.nodes[1].y), QPointF(260, 60));
  const model::Shape& group = *shape(u"_x0000_s1033"_s);
  ASSERT_EQ(group.items.size(), 8u);
  const model::Shape& flask = *group.items[0];
  EXPECT_EQ(flask.autoShapeType, model::kOvalShape);
  EXPECT_NEAR(flask.left, 45, 0.01);  // (1450 - 1000) / 1500 * 150
  EXPECT_NEAR(flask.top, 70, 0.01);   // 20 + (2500 - 2000) / 1000 * 100
  EXPECT_NEAR(flask.width, 50, 0.01);
  EXPECT_NEAR(flask.height, 45, 0.01);
  EXPECT_EQ(group.items[7]->type, model::kLine);
  const model::Shape& picture = *shape(u"_x0000_s1042"_s);
  ASSERT_TRUE(picture.picture);
  EXPECT_NEAR(picture.picture->cropLeft, 0.1, 0.001);
  EXPECT_NEAR(picture.picture->cropBottom, 0.1, 0.001);

  // The picture in the cell is the paper's one inline shape.
  ASSERT_EQ(doc.inlineShapes().count(), 1);
  EXPECT_EQ(doc.inlineShapes().item(1).type(), model::kInlinePicture);
  EXPECT_EQ(doc.inlineShapes().item(1).width(), 80);
  EXPECT_EQ(doc.inlineShapes().item(1).height(), 50);

  // The watermark, centred in the margins and behind the text, is not in the header's text.
  const model::Shape* mark = watermark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->type, model::kTextEffect);
  EXPECT_EQ(mark->textEffect.text, u"内部资料"_s);
  EXPECT_EQ(mark->textEffect.fontName, u"黑体"_s);
  EXPECT_EQ(mark->rotation, 315);
  EXPECT_TRUE(mark->behindText);
  EXPECT_FALSE(mark->line.visible);
  EXPECT_NEAR(mark->fill.transparency, 0.5, 1e-9);
  const model::PageSetup& page = model().pageSetup;
  EXPECT_NEAR(mark->left, (page.pageWidth - page.leftMargin - page.rightMargin - 320) / 2, 0.01);
  EXPECT_NEAR(mark->top, (page.pageHeight - page.topMargin - page.bottomMargin - 80) / 2, 0.01);
  EXPECT_EQ(model().text(*model().header(1), 0, model().header(1)->length()),
            u"2024年秋季九年级化学期中试卷\r"_s);
}

// Question 2 starts beside the answer box, past its right side and the room text keeps from it.
TEST_F(VmlPaperTest, TextWrapsRoundTheAnswerBox) {
  f_.app.documents().open(paper_);
  model::Document& doc = model();
  const model::Story& story = *doc.mainStory();
  const int question = story.text(0, story.length()).indexOf(u"2．"_s);
  ASSERT_GT(question, 0);
  const model::Place at = doc.layoutFor(doc.mainStory()).place(question);
  const model::Shape& box = *shape(u"_x0000_s1026"_s);
  EXPECT_NEAR(at.x, doc.pageSetup.leftMargin + box.left + box.width + box.wrapDistanceRight, 0.5);
}

// Saved untouched, every drawing is written back as it was read, in the body, the cell and the
// header, its pictures in their parts; and so it is after typing in the body and in the box, whose
// new text is saved with it and read back.
TEST_F(VmlPaperTest, SavedTheDrawingsAreWrittenBackAsRead) {
  Document doc = f_.app.documents().open(paper_);
  const ooxml::Package original = ooxml::Package::read(paper_);
  const QString main = u"word/document.xml"_s;
  const QString header = u"word/header1.xml"_s;
  const QStringList body = pictsOf(original, main);
  const QStringList top = pictsOf(original, header);
  ASSERT_EQ(body.size(), 11);
  ASSERT_EQ(top.size(), 1);

  const QString saved = dir_.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  const ooxml::Package copy = ooxml::Package::read(saved);
  EXPECT_EQ(pictsOf(copy, main), body);
  EXPECT_EQ(pictsOf(copy, header), top);
  EXPECT_EQ(word_paper_test::differences(
                original, copy, {main, header, u"word/styles.xml"_s, u"word/settings.xml"_s}),
            QStringList());

  // Typed into the text and into the answer box.
  ASSERT_TRUE(f_.selectFirst(u"5．"_s));
  f_.app.selection().collapse(wdCollapseEnd);
  f_.app.selection().typeText(u"（4分）"_s);
  const Range answer = doc.shapes().item(u"Text Box 2"_s).textFrame().textRange();
  answer.insertAfter(u"B"_s);
  const QString typed = dir_.filePath(u"typed.docx"_s);
  doc.saveAs(typed);
  const ooxml::Package after = ooxml::Package::read(typed);
  QStringList expected = body;
  expected[0].replace(u"【答题框】¶"_s, u"【答题框】B¶"_s);
  EXPECT_EQ(pictsOf(after, main), expected);
  EXPECT_EQ(pictsOf(after, header), top);
  EXPECT_EQ(word_paper_test::differences(
                original, after, {main, header, u"word/styles.xml"_s, u"word/settings.xml"_s}),
            QStringList());

  doc.close(wdDoNotSaveChanges);
  Document reopened = f_.app.documents().open(typed);
  EXPECT_EQ(reopened.shapes().item(u"Text Box 2"_s).textFrame().textRange().text(),
            u"【答题框】B\r"_s);
  EXPECT_TRUE(reopened.range().text().contains(u"5．（4分）"_s));
}

// Moved, sized, turned, hidden or deleted through Shapes, and a picture in line sized through
// InlineShapes, the drawings are written back in their own markup, which says so, and read back as
// edited; one whose fill was changed, which that markup's style cannot say, is written as a drawing
// of our own.
TEST_F(VmlPaperTest, EditedDrawingsAreWrittenAsEdited) {
  Document doc = f_.app.documents().open(paper_);
  apiShape(doc, u"_x0000_s1026"_s).incrementLeft(20);
  apiShape(doc, u"_x0000_s1026"_s).incrementTop(10);
  apiShape(doc, u"_x0000_s1027"_s).incrementLeft(15);
  apiShape(doc, u"_x0000_s1028"_s).setWidth(120);
  apiShape(doc, u"_x0000_s1030"_s).setRotation(30);
  apiShape(doc, u"_x0000_s1033"_s).setVisible(false);
  apiShape(doc, u"_x0000_s1031"_s).remove();
  apiShape(doc, u"_x0000_s1029"_s).fill().foreColor().setRgb(0x00FF00);
  doc.inlineShapes().item(1).put(u"Width"_s, 100);
  EXPECT_EQ(doc.shapes().count(), 9);
  const QString path = dir_.filePath(u"edited.docx"_s);
  doc.saveAs(path);

  const ooxml::Package saved = ooxml::Package::read(path);
  const QString body = QString::fromUtf8(*saved.part(u"word/document.xml"_s));
  const QStringList picts = pictsOf(saved, u"word/document.xml"_s);
  EXPECT_EQ(picts.size(), 9);  // one deleted, one written as a drawing of our own
  EXPECT_EQ(body.count(u"<w:drawing>"_s), 1);
  const auto styleOf = [&](const QString& spid) {
    for (const QString& pict : picts) {
      if (pict.contains(spid)) return pict;
    }
    return QString();
  };
  EXPECT_TRUE(styleOf(u"_x0000_s1026"_s).contains(u"margin-left:20pt;margin-top:10pt"_s));
  EXPECT_TRUE(styleOf(u"_x0000_s1027"_s).contains(u"from=185pt,30pt"_s));
  EXPECT_TRUE(styleOf(u"_x0000_s1027"_s).contains(u"to=285pt,30pt"_s));
  EXPECT_TRUE(styleOf(u"_x0000_s1028"_s).contains(u"width:120pt"_s));
  EXPECT_TRUE(styleOf(u"_x0000_s1030"_s).contains(u"rotation:30"_s));
  EXPECT_TRUE(styleOf(u"_x0000_s1033"_s).contains(u"visibility:hidden"_s));
  EXPECT_TRUE(styleOf(u"_x0000_i1025"_s).contains(u"width:100pt"_s));
  EXPECT_TRUE(styleOf(u"_x0000_s1031"_s).isEmpty());
  // Untouched, the others are as they were.
  const QStringList before = pictsOf(ooxml::Package::read(paper_), u"word/document.xml"_s);
  for (const QString& spid : {u"_x0000_s1032"_s, u"_x0000_s1042"_s, u"_x0000_s1043"_s}) {
    const auto was = std::find_if(before.begin(), before.end(),
                                  [&](const QString& p) { return p.contains(spid); });
    ASSERT_NE(was, before.end());
    EXPECT_EQ(styleOf(spid), *was) << spid.toStdString();
  }

  doc.close(wdDoNotSaveChanges);
  Document reopened = f_.app.documents().open(path);
  EXPECT_EQ(reopened.shapes().count(), 9);
  EXPECT_EQ(shape(u"_x0000_s1026"_s)->left, 20);
  EXPECT_EQ(shape(u"_x0000_s1026"_s)->top, 10);
  EXPECT_EQ(shape(u"_x0000_s1027"_s)->nodes.front().x, 185);
  EXPECT_EQ(shape(u"_x0000_s1028"_s)->width, 120);
  EXPECT_EQ(shape(u"_x0000_s1030"_s)->rotation, 30);
  EXPECT_FALSE(shape(u"_x0000_s1033"_s)->visible);
  EXPECT_FALSE(shape(u"_x0000_s1031"_s));
  EXPECT_EQ(reopened.inlineShapes().item(1).width(), 100);
  const auto roundRect = std::find_if(
      model().shapes.all().begin(), model().shapes.all().end(),
      [](const auto& s) { return !s->vml && s->autoShapeType == model::kRoundedRectangleShape; });
  ASSERT_NE(roundRect, model().shapes.all().end());
  EXPECT_EQ((*roundRect)->fill.color, 0x00FF00);
  EXPECT_EQ((*roundRect)->left, 290);
  EXPECT_EQ((*roundRect)->top, 75);
  EXPECT_EQ((*roundRect)->line.dashStyle, 5);
}

}  // namespace
}  // namespace word
