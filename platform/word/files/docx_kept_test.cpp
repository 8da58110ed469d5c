#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/kept_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using kept_test::countOf;
using kept_test::pdfLayout;

class DocxKeptTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString profile() const { return path(u"profile"_s); }
  // The other word processor's PDF of `docx`, as pages and placed words.
  QString layoutOf(const QString& docx, const QString& folder) {
    QDir().mkpath(path(folder));
    return pdfLayout(peer::convertToPdf(docx, path(folder)));
  }

  QTemporaryDir dir_;
  WordFixture f;
};

// A paper another word processor made, with a footnote, an endnote, a
// comment, a content control and a landscape page, opened and saved
// unchanged and after typing a paragraph elsewhere: each comes back with its
// part and its markup as read, and the other program lays the unchanged
// file out as it laid out the original.
TEST_F(DocxKeptTest, AnotherProgramsNotesCommentsControlsAndSectionsSurviveSaving) {
  const QString made = kept_test::makeDocx(kept_test::keptPaper(), path(u"made"_s), profile());
  const ooxml::Package original = ooxml::Package::read(made);
  const QByteArray body = *original.part(u"word/document.xml"_s);
  const QStringList kept = {u"footnoteReference"_s,
                            u"endnoteReference"_s,
                            u"commentRangeStart"_s,
                            u"commentRangeEnd"_s,
                            u"commentReference"_s,
                            u"sdt"_s,
                            u"sdtPr"_s,
                            u"pgSz w:orient=\"landscape\""_s};
  for (const QString& name : kept) ASSERT_EQ(countOf(body, name), 1) << name.toStdString();
  ASSERT_EQ(countOf(body, u"sectPr"_s), 3);  // two section ends in paragraphs, the last one's own

  Document doc = f.app.documents().open(made);
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty())
      << f.model->activeDocument()->unkept.join(u',').toStdString();
  doc.saveAs(path(u"saved.docx"_s));
  Selection sel = f.app.selection();
  sel.homeKey(wdStory);
  sel.typeText(u"A new paragraph."_s);
  sel.typeParagraph();
  doc.saveAs(path(u"edited.docx"_s));

  for (const QString& saved : {path(u"saved.docx"_s), path(u"edited.docx"_s)}) {
    SCOPED_TRACE(saved.toStdString());
    const ooxml::Package package = ooxml::Package::read(saved);
    for (const QString& part :
         {u"word/footnotes.xml"_s, u"word/endnotes.xml"_s, u"word/comments.xml"_s}) {
      ASSERT_TRUE(package.part(part)) << part.toStdString();
      EXPECT_EQ(*package.part(part), *original.part(part)) << part.toStdString();
    }
    const QByteArray savedBody = *package.part(u"word/document.xml"_s);
    for (const QString& name : kept) EXPECT_EQ(countOf(savedBody, name), 1) << name.toStdString();
    EXPECT_EQ(countOf(savedBody, u"sectPr"_s), 3);
    EXPECT_EQ(kept_test::controlText(savedBody), u"Zhang San"_s);
    EXPECT_EQ(kept_test::relatedTypes(package), kept_test::relatedTypes(original));
  }

  const QString before = layoutOf(made, u"pdf-made"_s);
  EXPECT_TRUE(before.contains(u"Footnote:"_s) && before.contains(u"Endnote:"_s))
      << before.toStdString();
  EXPECT_TRUE(before.contains(u"page 842x595"_s)) << before.toStdString();  // the landscape page
  EXPECT_EQ(layoutOf(path(u"saved.docx"_s), u"pdf-saved"_s).toStdString(), before.toStdString());
  const QString edited = layoutOf(path(u"edited.docx"_s), u"pdf-edited"_s);
  EXPECT_EQ(kept_test::pageSizes(edited).toStdString(), kept_test::pageSizes(before).toStdString());
  EXPECT_EQ(kept_test::words(edited).toStdString(),
            (u"A new paragraph. "_s + kept_test::words(before)).toStdString());
}

// A footnote's reference shows the note's number, raised, after its words in
// a teacher's paper another program made; the page is kept for looking at
// (with the saved file) when WORDHOST_SCREENSHOT_DIR names a folder.
TEST_F(DocxKeptTest, AFootnoteReferenceShowsItsNumberRaised) {
  const QString made = kept_test::makeDocx(kept_test::chinesePaper(), path(u"made"_s), profile());
  Document doc = f.app.documents().open(made);
  model::Document& d = *f.model->activeDocument();
  const model::Story& story = *d.mainStory();
  int at = -1;
  for (int i = 0; i < story.length(); ++i) {
    if (story.charAt(i) != model::kInlineObject) continue;
    const auto it = d.inlineObjects.find(int(story.auxAt(i)));
    if (it != d.inlineObjects.end() && it->second.kept &&
        it->second.kept->name == u"footnoteReference")
      at = i;
  }
  ASSERT_GE(at, 0);
  const model::InlineObject& mark = d.inlineObjects.at(int(story.auxAt(at)));
  EXPECT_EQ(mark.shown, u"1"_s);
  EXPECT_EQ(story.text(at - 2, at), u"氧气"_s);

  model::Layout& layout = d.layoutFor(d.mainStory());
  const model::Place place = layout.place(at);
  const model::Place next = layout.place(at + 1);
  EXPECT_GT(next.x - place.x, 2);  // the number takes room in the line
  model::DocumentRenderer renderer(f.model->activeDocument());
  const QImage page = renderer.renderPage(1, 100);
  const double scale = page.width() / renderer.pageSize(1).width();
  // Ink in the upper part of the number's room, none in the lower.
  const auto ink = [&](double top, double bottom) {
    int n = 0;
    for (int y = int(top * scale); y < int(bottom * scale); ++y) {
      for (int x = int(place.x * scale); x < int(next.x * scale); ++x)
        n += qGray(page.pixel(x, y)) < 128;
    }
    return n;
  };
  const model::LineBox line = layout.linesOfPage(1)[1];
  EXPECT_GT(ink(line.top, line.baseline - mark.height / 2), 0);
  EXPECT_EQ(ink(line.baseline - mark.height * 0.3, line.baseline), 0);

  // The note, under a short line, at the foot of the text area.
  ASSERT_EQ(d.footnotes.size(), 1u);
  const std::shared_ptr<model::Story> note = d.footnotes.begin()->second;
  EXPECT_TRUE(note->text(0, note->length()).contains(u"加热时要均匀。"_s));
  // The paper's first page is portrait; its last section is landscape.
  const model::LayoutFrame ps = layout.pageFrame(1);
  ASSERT_LT(ps.pageWidth, ps.pageHeight);
  const double foot = ps.top + ps.height;
  const auto inkIn = [&](const QRectF& box) {  // pixels darker than the paper's
    int n = 0;
    for (int y = int(box.top() * scale); y < int(box.bottom() * scale); ++y) {
      for (int x = int(box.left() * scale); x < int(box.right() * scale); ++x)
        n += qGray(page.pixel(x, y)) < 220;
    }
    return n;
  };
  const double textWidth = ps.width;
  EXPECT_GT(inkIn(QRectF(ps.left, foot - 20, textWidth, 20)), 0);
  EXPECT_GT(inkIn(QRectF(ps.left, foot - 40, textWidth / 8, 20)), 0);  // the line
  EXPECT_EQ(inkIn(QRectF(ps.left, foot - 200, textWidth, 150)), 0);

  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
    page.save(QDir(look).filePath(u"kept_paper_page1.png"_s));
    renderer.renderPage(2, 100).save(QDir(look).filePath(u"kept_paper_page2.png"_s));
    doc.saveAs(QDir(look).filePath(u"kept_paper_saved.docx"_s));
    QFile::copy(made, QDir(look).filePath(u"kept_paper_made.docx"_s));
  }

  // Text that fills the page stops above the note; the line with the
  // reference stays on the page with its note.
  Selection sel = f.app.selection();
  sel.homeKey(wdStory);
  sel.find().setText(u"反应很快。"_s);
  ASSERT_TRUE(sel.find().execute());
  sel.collapse(wdCollapseEnd);
  for (int i = 0; i < 60; ++i) {
    sel.typeParagraph();
    sel.typeText(u"填满这一页的文字。"_s);
  }
  ASSERT_GE(layout.pageCount(), 2);
  const int notePage = layout.place(at).page;
  EXPECT_EQ(notePage, 1);
  double lowest = 0;
  for (const model::LineBox& l : layout.linesOfPage(notePage))
    lowest = std::max(lowest, l.top + l.height);
  double noteHeight = model::kNoteSeparatorRoom;
  for (const model::LineBox& l : d.layoutFor(note).linesOfPage(1)) noteHeight += l.height;
  EXPECT_LE(lowest, foot - noteHeight + 0.01);
  EXPECT_GT(lowest, foot - noteHeight - 30);  // the page is full up to the note
}

// An embedded object (a spreadsheet, with the picture other programs show
// of it) in a package written by hand: the other word processor here makes
// none. Saved unchanged and after typing, the object keeps its markup, its
// data and its picture, related anew; the page shows its picture; and the
// margins' zero distances to header and footer stay zero.
TEST_F(DocxKeptTest, AnEmbeddedObjectKeepsItsDataAndPicture) {
  QImage red(100, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  const QByteArray sheet = "PK-not-really-a-spreadsheet";
  ooxml::Package package;
  package.add(u"[Content_Types].xml"_s, kept_test::kObjectTypes);
  package.add(u"_rels/.rels"_s, kept_test::kObjectPackageRels);
  package.add(u"word/_rels/document.xml.rels"_s, kept_test::kObjectRels);
  package.add(u"word/document.xml"_s, kept_test::kObjectDocument);
  package.add(u"word/styles.xml"_s, kept_test::kObjectStyles);
  package.add(u"word/media/image1.png"_s, png);
  package.add(u"word/embeddings/sheet1.xlsx"_s, sheet);
  package.write(path(u"object.docx"_s));

  Document doc = f.app.documents().open(path(u"object.docx"_s));
  EXPECT_TRUE(f.model->activeDocument()->unkept.isEmpty());
  EXPECT_EQ(doc.inlineShapes().count(), 1);
  model::DocumentRenderer renderer(f.model->activeDocument());
  const QImage page = renderer.renderPage(1, 100);
  int reds = 0;
  for (int y = 0; y < page.height(); y += 2) {
    for (int x = 0; x < page.width(); x += 2) reds += page.pixelColor(x, y) == QColor(Qt::red);
  }
  EXPECT_GT(reds, 150 * 60 / 4 / 2);  // 113 by 42 points at 100 dpi, every fourth pixel
  doc.saveAs(path(u"saved.docx"_s));
  Selection sel = f.app.selection();
  sel.endKey(wdStory);
  sel.typeText(u"More text."_s);
  doc.saveAs(path(u"edited.docx"_s));

  for (const QString& saved : {path(u"saved.docx"_s), path(u"edited.docx"_s)}) {
    SCOPED_TRACE(saved.toStdString());
    const ooxml::Package p = ooxml::Package::read(saved);
    const QByteArray body = *p.part(u"word/document.xml"_s);
    EXPECT_EQ(countOf(body, u"object w:dxaOrig=\"2268\""_s), 1);
    EXPECT_EQ(
        countOf(
            body,
            u"pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"0\" w:footer=\"0\""_s),
        1)
        << body.toStdString();
    const auto rels = ooxml::readRelationships(p, u"word/document.xml"_s);
    const auto target = [&](const QString& attribute) {
      const QRegularExpression id(attribute + uR"re( r:id="([^"]+)")re"_s);
      const auto it = rels.find(id.match(QString::fromUtf8(body)).captured(1));
      return it == rels.end() ? QString() : it->second.target;
    };
    const QString picture = target(u"<v:imagedata"_s);
    const QString data = target(u"ObjectID=\"_1\""_s);
    ASSERT_TRUE(p.part(picture) && p.part(data)) << body.toStdString();
    EXPECT_EQ(*p.part(picture), png);
    EXPECT_EQ(*p.part(data), sheet);
    EXPECT_EQ(p.contentType(data),
              u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s);
  }
  EXPECT_EQ(layoutOf(path(u"saved.docx"_s), u"pdf-saved"_s).toStdString(),
            layoutOf(path(u"object.docx"_s), u"pdf-made"_s).toStdString());
  EXPECT_EQ(peer::firstPage(path(u"pdf-saved/saved.pdf"_s), path(u"pdf-saved"_s), 50),
            peer::firstPage(path(u"pdf-made/object.pdf"_s), path(u"pdf-made"_s), 50));
}

}  // namespace
}  // namespace word
