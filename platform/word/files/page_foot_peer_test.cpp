// What stands at a page's foot, laid out here and printed by another word processor from the same
// papers made from the Word-saved template: a picture anchored near the foot kept on the page, the
// lines above it wrapped round it; the footnotes of a section in two columns at the foot of the
// column citing them.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/vml_paper_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

constexpr int kPictureHue = 200;

// Questions of two lines down an A4 page, the one on its 41st and 42nd lines anchoring a picture
// 200 pt tall at its top, right in the column: it would reach 54 pt past the page's foot.
struct FootPicturePaper {
  static constexpr const char* kName = "foot_picture";
  static void write(const QString& path) {
    QString body;
    for (int q = 1; q <= 20; ++q) body += column_paper::paragraph(kStem);
    body += column_paper::paragraph(
        kStem, {}, column_paper::floatingPicture(u"rIdPicture"_s, 300, 0, 100, 200));
    for (int q = 1; q <= 8; ++q) body += column_paper::paragraph(kStem);
    body += u"<w:sectPr>"_s + column_paper::kA4 + u"</w:sectPr>"_s;
    column_paper::writePaper(path, body, vml_paper::framedPicture(kPictureHue));
  }
  static inline const QString kStem =
      u"下列关于物质的分类性质和用途的说法中正确的是哪一项请说明理由并写出有关的化学方程式"
      "以及反应的条件和现象并指出其中的氧化剂和还原剂各是什么物质"_s;
};

class FootPictureTest : public PeerPrintTest<FootPicturePaper> {
 protected:
  // The paper is printed in the faces this word processor sets its fonts in.
  static void SetUpTestSuite() {
    const column_paper::PeerFontSubstitutes fonts;
    PeerPrintTest<FootPicturePaper>::SetUpTestSuite();
  }
};

// The box of a picture drawn from framedPicture() whose hue fills `hue` on a page.
QRectF pictureBox(const QRectF& hue) {
  return hue.adjusted(-hue.width() / 8, -hue.height() / 8, hue.width() / 8, hue.height() / 8);
}

// The picture is pulled up to end at the page's foot, where the other program prints it, and
// each line on the page stands where it prints it, those beside the picture ending before it.
// (The other program keeps it inside the page, not the text area: a picture crossing only the
// bottom margin stays where its paragraph puts it, in both.)
TEST_F(FootPictureTest, APictureNearTheFootEndsAtThePagesFootWithTheLinesAboveRoundIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  const QImage ours =
      renderer.pagePicture(1, kDrawingDpi / 72.0, false).convertToFormat(QImage::Format_RGB32);
  ours.save(print_->picture(u"foot_picture_ours"_s));
  const QImage theirs = print_->theirPage(1, kDrawingDpi);
  const QRectF mine = pictureBox(vml_paper::hueBox(ours, kPictureHue, kDrawingDpi));
  const QRectF printed = pictureBox(vml_paper::hueBox(theirs, kPictureHue, kDrawingDpi));
  ASSERT_FALSE(printed.isEmpty());
  ASSERT_FALSE(mine.isEmpty());
  EXPECT_NEAR(printed.bottom(), 841.9, 2);
  EXPECT_NEAR(mine.left(), printed.left(), 2);
  EXPECT_NEAR(mine.top(), printed.top(), 2);
  EXPECT_NEAR(mine.right(), printed.right(), 2);
  EXPECT_NEAR(mine.bottom(), printed.bottom(), 2);

  model::Layout& layout = doc->layoutFor(doc->mainStory());
  const std::vector<model::LineBox> lines = layout.linesOfPage(1);
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(print_->pdf());
  ASSERT_EQ(lines.size(), words.size());
  const column_paper::PrintedFaces faces = column_paper::printedFaces(print_->pdf());
  int beside = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i].baseline, words[i].box.top() + faces.song, 2);
    if (lines[i].top + lines[i].height > printed.top() + 0.5) {
      ++beside;
      EXPECT_LT(lines[i].units.back().x, printed.left());
      EXPECT_LT(words[i].box.right(), printed.left());
    }
  }
  EXPECT_GE(beside, 8);
  EXPECT_EQ(layout.pageCount(), print_->theirPages());
}

// An A4 paper in two columns: a question in the left column cites note 1, one in the right column
// (after a column break) note 2; each note is long enough to take two lines of a column, one
// across the page.
struct ColumnNotesPaper {
  static constexpr const char* kName = "column_notes";
  static void write(const QString& path) {
    const auto cites = [](const QString& text, int note) {
      return column_paper::paragraph(text).replace(
          u"</w:p>"_s,
          uR"(<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="%1"/></w:r></w:p>)"_s
              .arg(note));
    };
    QString body;
    for (int q = 0; q < 6; ++q) body += column_paper::paragraph(kStem);
    body += cites(u"甲题"_s + kStem, 1);
    body += column_paper::afterColumnBreak(u"乙题"_s + kStem);
    body += cites(u"丙题"_s + kStem, 2);
    body +=
        u"<w:sectPr>"_s + column_paper::kA4 + u"<w:cols w:num=\"2\" w:space=\"425\"/></w:sectPr>"_s;
    column_paper::writePaper(path, body);
    ooxml::Package package = ooxml::Package::read(path);
    const auto note = [](int id, const QString& text) {
      return uR"(<w:footnote w:id="%1"><w:p><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteRef/></w:r>)"_s
                 .arg(id) +
             column_paper::run(text) + u"</w:p></w:footnote>"_s;
    };
    package.add(
        u"word/footnotes.xml"_s,
        (uR"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:footnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote><w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>)"_s +
         note(1, kNotes[0]) + note(2, kNotes[1]) + u"</w:footnotes>"_s)
            .toUtf8());
    // Related to the document and typed as Word relates and types its notes.
    const auto insert = [&](const QString& part, const QByteArray& before, const char* text) {
      package.add(part, QByteArray(*package.part(part)).replace(before, text + before));
    };
    insert(
        u"word/_rels/document.xml.rels"_s, "</Relationships>",
        R"(<Relationship Id="rIdNotes" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/>)");
    insert(
        u"[Content_Types].xml"_s, "</Types>",
        R"(<Override PartName="/word/footnotes.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"/>)");
    package.write(path);
  }
  static inline const QString kStem = FootPicturePaper::kStem;
  static inline const QString kNotes[] = {u"甲注氯气与水反应生成盐酸和次氯酸次氯酸见光易分解"_s,
                                          u"丙注钠与水反应生成氢氧化钠和氢气并放出大量的热"_s};
};

class ColumnNotesTest : public PeerPrintTest<ColumnNotesPaper> {
 protected:
  static void SetUpTestSuite() {
    const column_paper::PeerFontSubstitutes fonts;
    PeerPrintTest<ColumnNotesPaper>::SetUpTestSuite();
  }
};

// Each note stands at the foot of the column citing it, broken for that column's width (two lines
// where across the page it would take one), its lines where the other program prints them. Its
// first line is left out: the other program draws the note's own number at full size where the
// file sets it as a superscript, which Word raises as this word processor does, and that moves
// the rest of the line.
TEST_F(ColumnNotesTest, EachNoteStandsAtTheFootOfTheColumnCitingIt) {
  const auto doc = print_->opened();
  model::DocumentRenderer renderer(doc);
  renderer.pagePicture(1, kDrawingDpi / 72.0, false).save(print_->picture(u"column_notes_ours"_s));
  print_->theirPage(1, kDrawingDpi);
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  EXPECT_EQ(layout.pageCount(), print_->theirPages());
  const model::PageNotes notes = layout.notesOfPage(1);
  ASSERT_EQ(notes.parts.size(), 2u);
  ASSERT_EQ(notes.rules.size(), 2u);
  const std::vector<peer::PdfWord> words = peer::wordsOfFirstPage(print_->pdf());
  const column_paper::PrintedFaces faces = column_paper::printedFaces(print_->pdf());
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const model::NotePart& part = notes.parts[k];
    const auto note = std::find_if(doc->footnotes.begin(), doc->footnotes.end(),
                                   [&](const auto& n) { return n.second.get() == part.key; });
    ASSERT_NE(note, doc->footnotes.end());
    const model::Story& story = *note->second;
    EXPECT_TRUE(story.text(0, story.length()).contains(ColumnNotesPaper::kNotes[k]));
    model::Layout& noteLayout = doc->layoutFor(note->second);
    const std::vector<model::LineBox> lines = noteLayout.linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    const double dx = part.left - noteLayout.pageFrame(1).left;
    const double dy = part.top - lines.front().top;
    for (size_t i = 1; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      const int from = lines[i].start;
      const QString begins = story.text(from, from + 3);
      const auto printed = std::find_if(words.begin(), words.end(), [&](const peer::PdfWord& w) {
        return w.text.startsWith(begins);
      });
      ASSERT_NE(printed, words.end()) << begins.toStdString();
      EXPECT_NEAR(dx + lines[i].units.front().x, printed->box.left(), 2);
      EXPECT_NEAR(dy + lines[i].baseline, printed->box.top() + faces.song, 2);
    }
  }
}

}  // namespace
}  // namespace word
