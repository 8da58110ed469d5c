#include "platform/word/editing/clipboard.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/document/application_model.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/shape_render.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A numbered line with a subscript: a field, two formats and a paragraph.
void typeNumberedLine(const WordFixture& f) {
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.sel.typeText(u"．H"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  f.sel.font().setSubscript(false);
  f.sel.typeText(u"O"_s);
  f.sel.typeParagraph();
}

TEST(ClipboardTest, TextComesBackWithItsFieldsAndFormatsOrAsPlainText) {
  WordFixture f;
  typeNumberedLine(f);
  f.doc.paragraphs().item(1).range().select();
  f.sel.copy();
  f.sel.collapse(wdCollapseEnd);
  f.sel.paste();
  f.sel.pasteSpecial(wdPasteText);
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．H\" {sub}\"2\" \"O\"\n"
            u"⟨\"AUTONUM\"⟩=2 \"．H\" {sub}\"2\" \"O\"\n"
            u"\"1．H2O\"\n"_s);
}

// A copy never holds half a field: the part of a field that a span takes
// comes as its plain text, and the document keeps its fields whole.
TEST(ClipboardTest, PartOfAFieldIsCopiedAsPlainText) {
  WordFixture f;
  typeNumberedLine(f);
  f.doc.range(0, 6).select();  // the field's begin and part of its code
  f.sel.copy();
  f.sel.endKey(wdStory);
  f.sel.paste();
  EXPECT_EQ(f.dumped(), u"⟨\"AUTONUM\"⟩=1 \"．H\" {sub}\"2\" \"O\"\n\"AUTON\""_s);
}

TEST(ClipboardTest, NothingToCutOrPasteRaises) {
  WordFixture f;
  f.sel.typeText(u"abc"_s);
  EXPECT_NE(errorOf([&] { f.sel.paste(); }), 0);  // nothing was copied yet
  EXPECT_NE(errorOf([&] { f.sel.cut(); }), 0);    // an insertion point holds nothing
  EXPECT_NE(errorOf([&] { f.sel.copy(); }), 0);
  EXPECT_EQ(f.dumped(), u"\"abc\""_s);

  // Cutting moves the text; the clipboard keeps it for more pastes.
  f.doc.range(0, 1).select();
  f.sel.cut();
  f.sel.endKey(wdStory);
  f.sel.paste();
  f.sel.paste();
  EXPECT_EQ(f.dumped(), u"\"bcaa\""_s);
}

// A sign whose text boxes hold inline objects: a picture above, and below
// an embedded drawing whose own text box holds the picture again.
class NestedObjectsTest : public ::testing::Test {
 protected:
  NestedObjectsTest() {
    model::InlineObject picture;
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgb(0, 0, 255));
    picture.picture = model::Picture::fromImage(image);
    picture.width = 12;
    picture.height = 9;

    auto innerBox = textBox(u"内"_s, 0);
    doc.insertInlineObject(*innerBox->text, 1, picture, model::FormatTable::kDefault);
    model::InlineObject drawing;
    drawing.type = model::kInlineEmbeddedObject;
    drawing.width = 40;
    drawing.height = 20;
    drawing.drawing = {innerBox};

    auto upper = textBox(u"A"_s, 0);
    doc.insertInlineObject(*upper->text, 1, picture, model::FormatTable::kDefault);
    auto lower = textBox(u"BC"_s, 15);
    doc.insertInlineObject(*lower->text, 1, drawing, model::FormatTable::kDefault);
    auto sign = std::make_shared<model::Shape>();
    sign->top = 10;
    sign->width = 40;
    sign->height = 4;
    const model::TextAnchor anchor(doc.mainStory(), 0, 0);
    for (const auto& s : {upper, lower, sign}) doc.addShape(s, anchor);
    group = doc.shapes.group({upper, lower, sign});
    doc.selection().selectShapes({group}, true);
  }

  std::shared_ptr<model::Shape> textBox(const QString& text, double top) {
    auto box = std::make_shared<model::Shape>();
    box->type = model::kTextBox;
    box->top = top;
    box->width = 40;
    box->height = 12;
    box->text = doc.newStory();
    box->text->insert(0, text, model::FormatTable::kDefault);
    return box;
  }

  // The floating shapes as the dump shows them, without their own names
  // (a pasted shape takes a new one).
  static QStringList floating(const model::Document& d) {
    static const QRegularExpression name(u"^◇ (\\w+) \"[^\"]*\""_s);
    QStringList shapes = dump(d).split(u'\n').filter(name);
    shapes.replaceInStrings(name, u"\\1"_s);
    return shapes;
  }

  model::Document doc{u"d"_s};
  std::shared_ptr<model::Shape> group;
};

// What the text boxes hold comes back with them, wherever it is pasted.
TEST_F(NestedObjectsTest, TextBoxesKeepTheirObjectsThroughCopyCutAndPaste) {
  const QStringList original = floating(doc);
  ASSERT_EQ(original.size(), 1);
  ASSERT_TRUE(original[0].contains(u"{\"A\" ⟪picture 12x9⟫}"_s)) << original[0].toStdString();
  ASSERT_TRUE(original[0].contains(u"{\"B\" ⟪drawing 40x20 [textbox"_s) &&
              original[0].contains(u"{\"内\" ⟪picture 12x9⟫}]⟫ \"C\"}"_s))
      << original[0].toStdString();

  const model::ClipboardContent copied = model::copySelection(doc);
  model::paste(doc, copied);
  EXPECT_EQ(floating(doc), original + original);

  // Into another document: the clipboard holds the objects itself.
  model::Document other(u"other"_s);
  model::paste(other, copied);
  EXPECT_EQ(floating(other), original);

  doc.selection().selectShapes({group}, true);
  const model::ClipboardContent cut = model::cutSelection(doc);
  EXPECT_EQ(floating(doc), original);
  model::paste(doc, cut);
  EXPECT_EQ(floating(doc), original + original);
}

// The picture a copy of the sign leaves on the clipboard shows what its
// text boxes hold: the picture above, and the one inside the drawing below.
TEST_F(NestedObjectsTest, PictureOfTheCopyShowsWhatItsTextBoxesHold) {
  // The lower box made room for its drawing, which it would cut off.
  model::Shape& lower = *group->items[1];
  lower.width = 80;
  lower.height = 30;
  const model::ClipboardContent copied = model::copySelectionAsPicture(doc);
  ASSERT_TRUE(copied.picture);
  const QImage picture = copied.picture->image();
  const double pixelsPerPoint = picture.width() / model::pointsOf(picture).width();
  const auto blueRows = [&](double top, double bottom) {
    int rows = 0;
    for (int y = int(top * pixelsPerPoint); y < int(bottom * pixelsPerPoint); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (y < picture.height() && picture.pixelColor(x, y) == QColor(0, 0, 255)) {
          ++rows;
          break;
        }
      }
    }
    return rows;
  };
  // The upper box stands at the top of the picture, the lower 15 pt down.
  EXPECT_GT(blueRows(0, 12), 5 * pixelsPerPoint);
  EXPECT_GT(blueRows(15, 50), 5 * pixelsPerPoint);
}

// A picture that stands for a drawing or for text prints as sharply as they
// would: at least 600 dots per inch of the size it takes on the page. It is
// set on the line as it is, not in the script of the text before it.
TEST(ClipboardTest, PictureOfADrawingOrTextIsMadeAtPrintResolutionAndTakesNoScript) {
  struct Case {
    const char* what;
    std::function<void(const WordFixture&)> select;
  };
  const Case cases[] = {
      {"a sign cut and pasted as a picture",
       [](const WordFixture& f) {
         Shape box = f.doc.shapes().addTextbox(1, 0, 0, 30, 12);
         box.textFrame().textRange().setText(u"MnO2"_s);
         box.setName(u"text"_s);
         f.doc.shapes().addLine(0, 14, 30, 14).setName(u"sign"_s);
         f.doc.shapes().range(QStringList{u"text"_s, u"sign"_s}).select();
         f.sel.cut();
       }},
      {"text copied as a picture",
       [](const WordFixture& f) {
         f.doc.range(0, 4).select();
         f.sel.copyAsPicture();
         f.sel.endKey(wdLine);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WordFixture f;
    f.sel.typeText(u"KClO"_s);
    f.sel.font().setSubscript(true);
    f.sel.typeText(u"3"_s);
    c.select(f);
    f.sel.pasteSpecial(wdPasteMetafilePicture, wdInLine);

    const auto doc = f.model->activeDocument();
    ASSERT_EQ(doc->inlineObjects.size(), 1u);
    const model::InlineObject& object = doc->inlineObjects.begin()->second;
    ASSERT_TRUE(object.picture);
    const QImage picture = object.picture->image();
    EXPECT_GE(picture.width(), object.width * 600 / 72 - 1);
    EXPECT_GE(picture.height(), object.height * 600 / 72 - 1);
    EXPECT_GT(object.width, 10);
    // The picture's run has no script of its own.
    const model::Story& text = *doc->mainStory();
    const int at = int(text.text(0, text.length()).indexOf(QChar(model::kInlineObject)));
    ASSERT_EQ(at, 5) << f.dumped().toStdString();
    EXPECT_TRUE(text.formatAt(at - 1).subscript);
    EXPECT_FALSE(text.formatAt(at).subscript);
    EXPECT_FALSE(text.formatAt(at).superscript);
  }
}

// Text copied as a picture with a shape anchored in it behind the text: the shape shows whole,
// though it reaches past the line, and the text stays dark over it.
TEST(ClipboardTest, PictureOfTextShowsABehindTextShapeWholeAndUnderTheText) {
  WordFixture f;
  f.sel.typeText(u"HHHH"_s);
  f.sel.homeKey(wdLine);
  const Shape box = f.doc.shapes().addShape(1, 0, 0, 200, 8);
  box.fill().foreColor().setRgb(kRed);
  box.line().setVisible(false);
  box.zOrder(5);  // behind the text
  f.doc.range(0, 4).select();
  const model::ClipboardContent copied = model::copySelectionAsPicture(*f.model->activeDocument());
  ASSERT_TRUE(copied.picture);
  const QImage picture = copied.picture->image();
  const double pixelsPerPoint = picture.width() / model::pointsOf(picture).width();
  EXPECT_GE(picture.width(), 200 * pixelsPerPoint - 1);
  int red = 0;
  int dark = 0;
  for (int y = 0; y < int(6 * pixelsPerPoint); ++y) {
    for (int x = 0; x < int(20 * pixelsPerPoint); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60) ++red;
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(dark, 0);  // the letters' strokes over the red
}

// A sign set in line and cut comes back as one inline drawing holding the
// objects; copied as text, that drawing keeps them too.
TEST_F(NestedObjectsTest, InlineDrawingKeepsTheObjectsOfItsTextBoxes) {
  const QString shape = dump(doc).section(u"◇ "_s, 1);
  group->wrapType = 7;
  const model::ClipboardContent cut = model::cutSelection(doc);
  model::paste(doc, cut);
  const QRegularExpression drawing(u"^⟪drawing [\\d.]+x[\\d.]+ \\[(.*)\\]⟫$"_s);
  const QRegularExpressionMatch m = drawing.match(dump(doc));
  ASSERT_TRUE(m.hasMatch()) << dump(doc).toStdString();
  EXPECT_EQ(m.captured(1), shape);

  doc.selection().setRange(0, 1);
  const model::ClipboardContent copied = model::copySelection(doc);
  doc.selection().setRange(1, 1);
  model::paste(doc, copied);
  EXPECT_EQ(dump(doc), m.captured(0) + u' ' + m.captured(0));
}

// Text copied and pasted as a picture is laid out as wide as the text where it is pasted, its
// paragraph's alignment kept: a centred heading stands in the middle of its picture.
TEST(ClipboardTest, TextPastedAsAPictureKeepsItsPlaceInTheLine) {
  WordFixture f;
  f.sel.paragraphFormat().setAlignment(1);
  f.sel.typeText(u"答题表"_s);
  f.sel.typeParagraph();
  f.doc.paragraphs().item(1).range().select();
  f.sel.copy();
  f.sel.endKey(wdStory);
  f.sel.paragraphFormat().setAlignment(0);
  f.sel.pasteSpecial(wdPasteMetafilePicture);

  const auto doc = f.model->activeDocument();
  ASSERT_EQ(doc->inlineObjects.size(), 1u);
  const model::InlineObject& object = doc->inlineObjects.begin()->second;
  ASSERT_TRUE(object.picture);
  const model::LayoutFrame frame = doc->layoutFor(doc->mainStory()).pageFrame(1);
  EXPECT_NEAR(object.width, frame.width, 1);
  const QImage picture = object.picture->image();
  int left = picture.width();
  int right = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qGray(picture.pixel(x, y)) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, left);
  EXPECT_NEAR((left + right) / 2.0, picture.width() / 2.0, picture.width() / 50.0);
}

// Pages pictured one after another, each pasted into a new document and followed by a new
// paragraph: each picture stands on a page of its own, as large and turned as the page it shows,
// where that page's text stood. A picture of part of a page is a picture and no more.
TEST(ClipboardTest, PicturesOfWholePagesEachStandOnAPageLikeTheirOwn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"paper.docx"_s);
  const auto section = [](int width, int height, int margin) {
    return u"<w:sectPr><w:pgSz w:w=\"%1\" w:h=\"%2\"/><w:pgMar w:top=\"%3\" w:bottom=\"%3\" "
           u"w:left=\"%3\" w:right=\"%3\"/></w:sectPr>"_s.arg(width)
               .arg(height)
               .arg(margin);
  };
  const auto paragraph = [](const QString& text, const QString& properties = {}) {
    return u"<w:p><w:pPr>%1</w:pPr><w:r><w:t>%2</w:t></w:r></w:p>"_s.arg(properties, text);
  };
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      (uR"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"_s +
       paragraph(u"一、选择题"_s) +
       paragraph(u"1．下列说法正确的是"_s, section(11906, 16838, 1800)) +
       paragraph(u"二、实验题"_s, section(16838, 11906, 1440)) + paragraph(u"三、计算题"_s) +
       section(11906, 16838, 1000) + u"</w:body></w:document>"_s)
          .toUtf8());
  package.write(path);

  WordFixture f;
  const Document copy = f.doc;
  const Document paper = f.app.documents().open(path);
  auto& source = *f.model->activeDocument();
  model::Layout& pages = source.layoutFor(source.mainStory());
  ASSERT_EQ(pages.pageCount(), 3);
  for (int page = 1; page <= 3; ++page) {
    paper.activate();
    const int end = page < 3 ? pages.pageStart(page + 1) : paper.content().end();
    paper.range(pages.pageStart(page), end).select();
    f.app.selection().copyAsPicture();
    copy.activate();
    f.app.selection().pasteSpecial(wdPasteMetafilePicture);
    f.app.selection().collapse(wdCollapseEnd);
    f.app.selection().typeParagraph();
  }

  auto& made = *f.model->activeDocument();
  model::Layout& madePages = made.layoutFor(made.mainStory());
  ASSERT_EQ(madePages.pageCount(), 3);
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const model::LayoutFrame was = pages.pageFrame(page);
    const model::LayoutFrame is = madePages.pageFrame(page);
    EXPECT_NEAR(is.pageWidth, was.pageWidth, 0.01);
    EXPECT_NEAR(is.pageHeight, was.pageHeight, 0.01);
    const std::vector<model::LineBox> lines = madePages.linesOfPage(page);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(made.mainStory()->charAt(lines.front().units.front().pos), model::kInlineObject);
    EXPECT_NEAR(lines.front().units.front().x, was.left, 0.1);
    EXPECT_NEAR(lines.front().top, was.top, 0.1);
  }

  // Part of the first page's line, pasted into a document of its own.
  const Document other = f.app.documents().add();
  const model::PageSetup plain = f.model->activeDocument()->pageSetup;
  paper.activate();
  paper.range(pages.pageStart(1), pages.pageStart(1) + 2).select();
  f.app.selection().copyAsPicture();
  other.activate();
  f.app.selection().pasteSpecial(wdPasteMetafilePicture);
  f.app.selection().typeParagraph();
  f.app.selection().pasteSpecial(wdPasteMetafilePicture);
  auto& pieces = *f.model->activeDocument();
  EXPECT_EQ(pieces.layoutFor(pieces.mainStory()).pageCount(), 1);
  EXPECT_EQ(static_cast<const model::SectionSetup&>(pieces.pageSetup),
            static_cast<const model::SectionSetup&>(plain));
}

}  // namespace
}  // namespace word
