// The paper of numbered lists on the Word-saved template: each paragraph's number as Word shows
// it, in the model and on the laid-out page; printed by the other word processor alike where it
// numbers as Word does; and every list element as read after a save, unchanged or after typing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/list_paper_files.h"
#include "platform/word/files/peer_print.h"
#include "platform/word/files/xpath_queries.h"
#include "platform/word/render/document_renderer.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using list_paper::ListParagraph;

// The text a laid-out line shows: its list number and what follows it, then its characters,
// the paragraph mark left out.
QString lineText(const model::Story& story, const model::LineBox& line) {
  QString out;
  if (line.number) {
    static const QString kTrailing[] = {u"\t"_s, u" "_s, QString()};
    out = line.number->text + kTrailing[std::clamp(line.number->trailing, 0, 2)];
  }
  for (const model::LineBox::Unit& u : line.units) {
    if (story.charAt(u.pos) != model::kParagraphMark) out += QChar(story.charAt(u.pos));
  }
  return out;
}

// Each paragraph's first line as laid out, by paragraph.
std::map<int, model::LineBox> firstLines(model::Document& doc) {
  model::Layout& layout = doc.layoutFor(doc.mainStory());
  const model::Story& story = *doc.mainStory();
  std::map<int, model::LineBox> out;
  for (int page = 1; page <= layout.pageCount(); ++page) {
    for (const model::LineBox& line : layout.linesOfPage(page))
      out.try_emplace(story.paragraphIndexAt(line.start), line);
  }
  return out;
}

class DocxListPaperTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"lists.docx"_s);
  const std::vector<ListParagraph> expected_ =
      (list_paper::writePaper(paper_), list_paper::paragraphs());
};

// Each paragraph's number is the one Word shows, and the page shows it so: the line starts with
// the number, then a tab, a blank or nothing, then the paragraph's text.
TEST_F(DocxListPaperTest, EachNumberIsWordsOnTheModelAndThePage) {
  const auto doc = docx::openDocx(paper_, model::ListGalleries());
  const model::Story& story = *doc->mainStory();
  ASSERT_EQ(story.paragraphCount(), int(expected_.size()));
  const std::map<int, model::LineBox> lines = firstLines(*doc);
  for (int p = 0; p < int(expected_.size()); ++p) {
    const ListParagraph& e = expected_[std::size_t(p)];
    SCOPED_TRACE(e.tag.toStdString());
    EXPECT_EQ(doc->lists.numberText(story, p).toStdString(), e.shown.toStdString());
    ASSERT_TRUE(lines.contains(p));
    EXPECT_EQ(lineText(story, lines.at(p)).toStdString(),
              (e.shown + e.suffix + e.tag + u" 题"_s).toStdString());
  }
}

// A right-aligned number ends where the level puts numbers, whatever its width: at the margin.
TEST_F(DocxListPaperTest, RightAlignedNumbersEndAtTheirPlace) {
  const auto doc = docx::openDocx(paper_, model::ListGalleries());
  const std::map<int, model::LineBox> lines = firstLines(*doc);
  int seen = 0;
  for (int p = 0; p < int(expected_.size()); ++p) {
    if (!expected_[std::size_t(p)].props.contains(
            u"w:numId w:val=\"%1\""_s.arg(list_paper::kRightAligned)))
      continue;
    const model::LineBox& line = lines.at(p);
    ASSERT_TRUE(line.number);
    const double width = doc->measurer->width(line.number->text, line.number->format);
    EXPECT_NEAR(line.numberX + width, doc->pageSetup.leftMargin, 0.01) << p;
    ++seen;
  }
  EXPECT_EQ(seen, 2);
}

// Where the topmost picture of red stands on a page pictured `scale` pixels a point, in points;
// empty where it has none.
QRectF redBox(const QImage& page, double scale) {
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    QRect row;
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) row |= QRect(x, y, 1, 1);
    }
    if (row.isEmpty() && !box.isEmpty()) break;
    box |= row;
  }
  return box.isEmpty() ? QRectF()
                       : QRectF(box.left() / scale, box.top() / scale, box.width() / scale,
                                box.height() / scale);
}

constexpr double kPictureScale = 2;  // pixels a point

// The paragraphs of the picture bullets' list.
std::vector<int> pictureBulleted(const std::vector<ListParagraph>& paragraphs) {
  std::vector<int> out;
  for (int p = 0; p < int(paragraphs.size()); ++p) {
    if (paragraphs[std::size_t(p)].props.contains(
            u"w:val=\"%1\"/></w:numPr>"_s.arg(list_paper::kPictureBullets)))
      out.push_back(p);
  }
  return out;
}

// A picture bullet stands where its number would, on the baseline, as large as its file says;
// its text goes on at the hanging indent.
TEST_F(DocxListPaperTest, PictureBulletsStandOnTheirLines) {
  const auto doc = docx::openDocx(paper_, model::ListGalleries());
  const std::map<int, model::LineBox> lines = firstLines(*doc);
  const std::vector<int> bulleted = pictureBulleted(expected_);
  ASSERT_EQ(bulleted.size(), 2u);
  const model::LineBox& first = lines.at(bulleted.front());
  const model::LineBox& second = lines.at(bulleted.back());
  ASSERT_TRUE(second.number && second.number->picture);
  ASSERT_TRUE(first.number && first.number->picture);
  EXPECT_EQ(first.number->pictureSize, QSizeF(9, 9));
  EXPECT_EQ(first.page, second.page);
  EXPECT_NEAR(first.units.front().x, doc->pageSetup.leftMargin + 90, 0.01);
  model::DocumentRenderer renderer(doc);
  const QRectF red = redBox(renderer.pagePicture(first.page, kPictureScale, false), kPictureScale);
  EXPECT_NEAR(red.left(), doc->pageSetup.leftMargin, 1);
  EXPECT_NEAR(red.width(), 9, 1);
  EXPECT_NEAR(red.height(), 9, 1);
  EXPECT_NEAR(red.bottom(), first.baseline, 1);
  EXPECT_EQ(doc->lists.listType(*doc->mainStory(),
                                doc->mainStory()->paragraphStartByIndex(bulleted.front())),
            6);  // wdListPictureBullet
}

// Saved unchanged, and saved after typing in numbered paragraphs and headings, the file states
// every list as it read it: the definitions and lists of the numbering part, the headings'
// numbering in their styles and each paragraph's numbering; the numbers stay Word's.
TEST_F(DocxListPaperTest, EveryListElementComesBackAsRead) {
  const std::vector<xpath::Query> queries = {
      {u"numbering"_s, u"/w:numbering/w:abstractNum"_s}, {u"numbering"_s, u"/w:numbering/w:num"_s},
      {u"styles"_s, u"//w:style[w:pPr/w:numPr]"_s},      {u"document"_s, u"//w:p/w:pPr/w:numPr"_s},
      {u"document"_s, u"//w:p/w:pPr/w:pStyle"_s},
  };
  WordFixture f;
  {
    Document doc = f.app.documents().open(paper_);
    doc.saveAs(dir_.filePath(u"unchanged.docx"_s));
    doc.close(wdDoNotSaveChanges);
  }
  xpath::expectAsRead(paper_, dir_.filePath(u"unchanged.docx"_s), queries);

  Document doc = f.app.documents().open(paper_);
  for (const char16_t* tag : {u"L001", u"L005", u"L020", u"L114", u"L118", u"L127"})
    f.typeBefore(QString::fromUtf16(tag), u"新"_s);
  doc.saveAs(dir_.filePath(u"typed.docx"_s));
  doc.close(wdDoNotSaveChanges);
  xpath::expectAsRead(paper_, dir_.filePath(u"typed.docx"_s), queries);
  const auto typed = docx::openDocx(dir_.filePath(u"typed.docx"_s), model::ListGalleries());
  for (int p = 0; p < int(expected_.size()); ++p) {
    SCOPED_TRACE(expected_[std::size_t(p)].tag.toStdString());
    EXPECT_EQ(typed->lists.numberText(*typed->mainStory(), p), expected_[std::size_t(p)].shown);
  }
}

// The add-in turns list numbers into text before it looks for question numbers: each paragraph
// then starts with the number Word shows and what follows it, and none is left in a list.
TEST_F(DocxListPaperTest, NumbersTurnedToTextReadAsWordShowsThem) {
  WordFixture f;
  Document doc = f.app.documents().open(paper_);
  doc.content().listFormat().convertNumbersToText();
  const Paragraphs paragraphs = doc.paragraphs();
  ASSERT_EQ(paragraphs.count(), int(expected_.size()));
  for (int i = 1; i <= paragraphs.count(); ++i) {
    const ListParagraph& e = expected_[std::size_t(i - 1)];
    SCOPED_TRACE(e.tag.toStdString());
    const Range range = paragraphs.item(i).range();
    EXPECT_EQ(range.text().toStdString(), (e.shown + e.suffix + e.tag + u" 题\r"_s).toStdString());
    EXPECT_EQ(range.listFormat().listType(), 0);
  }
}

struct ListPaper {
  static constexpr const char* kName = "list_paper";
  static void write(const QString& path) { list_paper::writePaper(path); }
};
using ListPaperPeerTest = PeerPrintTest<ListPaper>;

// The number the other program prints before each paragraph: the words before its tag on its
// line, and what stands before the tag in the tag's own word.
std::map<QString, QString> printedNumbers(const QString& pdf) {
  std::map<QString, QString> out;
  for (const std::vector<engine::PdfWord>& page : engine::wordsOfPages(pdf)) {
    for (std::size_t i = 0; i < page.size(); ++i) {
      const qsizetype at = page[i].text.indexOf(u'L');
      if (at < 0 || page[i].text.size() - at < 4 || !page[i].text.at(at + 1).isDigit()) continue;
      QString number;
      for (std::size_t j = 0; j < i; ++j) {
        if (std::abs(page[j].box.center().y() - page[i].box.center().y()) < 3)
          number += page[j].text;
      }
      out[page[i].text.mid(at, 4)] = number + page[i].text.left(at);
    }
  }
  return out;
}

// Why the other program prints paragraph `p`'s number otherwise than Word; "" where it prints
// it alike.
QString unlikeWord(const ListParagraph& p) {
  const auto inList = [&](int list) {
    return p.props.contains(u"w:val=\"%1\"/></w:numPr>"_s.arg(list));
  };
  const auto inFormatList = [&](const char* format) {
    for (int i = 0; i < int(std::size(list_paper::kFormats)); ++i) {
      if (qstrcmp(list_paper::kFormats[i].format, format) == 0)
        return inList(list_paper::kFirstFormatList + i);
    }
    return false;
  };
  if (p.props.contains(u"Heading2"_s)) return u"it takes no w:isLgl: sections read 一.A"_s;
  if (inFormatList("decimalFullWidth") || inFormatList("decimalEnclosedParen") ||
      inFormatList("decimalEnclosedFullstop"))
    return u"it writes these formats in plain digits"_s;
  if (inFormatList("decimalEnclosedCircle") && p.shown.contains(u"21"_s))
    return u"past twenty it writes ㉑ where Word writes 21"_s;
  if (inFormatList("chineseCounting") && p.shown.contains(u'○'))
    return u"from a hundred on it counts 一百 where Word writes the digits 一○○"_s;
  if (inFormatList("ideographDigital") && p.shown.size() > 2)
    return u"it counts 十 where Word writes the digits 一〇"_s;
  if (inList(list_paper::kRestarts) && (p.shown == u"(2)"_s || p.shown == u"c)"_s))
    return u"it takes no w:lvlRestart: each level starts again after the one above"_s;
  return {};
}

// Where the other program numbers as Word does, it prints each paragraph's number as the table
// has it; where it does not (unlikeWord says why), it prints another.
TEST_F(ListPaperPeerTest, TheOtherProgramPrintsWordsNumbers) {
  const std::map<QString, QString> printed = printedNumbers(print_->pdf());
  int unlike = 0;
  for (const ListParagraph& e : list_paper::paragraphs()) {
    SCOPED_TRACE(e.tag.toStdString());
    ASSERT_TRUE(printed.contains(e.tag));
    QString shown = e.shown;
    shown.remove(u' ');
    if (const QString why = unlikeWord(e); !why.isEmpty()) {
      EXPECT_NE(printed.at(e.tag).toStdString(), shown.toStdString()) << why.toStdString();
      ++unlike;
      continue;
    }
    EXPECT_EQ(printed.at(e.tag).toStdString(), shown.toStdString());
  }
  EXPECT_EQ(unlike, 28);
  // The picture bullets stand where the other program prints them, as large.
  const auto doc = print_->opened();
  const std::vector<int> bulleted = pictureBulleted(list_paper::paragraphs());
  const std::map<int, model::LineBox> lines = firstLines(*doc);
  const int page = lines.at(bulleted.front()).page;
  model::DocumentRenderer renderer(doc);
  const QRectF ours = redBox(renderer.pagePicture(page, kPictureScale, false), kPictureScale);
  QRectF theirs;
  for (int p = 1; p <= print_->theirPages() && theirs.isEmpty(); ++p)
    theirs = redBox(print_->theirPage(p, int(72 * kPictureScale)), kPictureScale);
  ASSERT_FALSE(ours.isEmpty());
  ASSERT_FALSE(theirs.isEmpty());
  EXPECT_NEAR(ours.left(), theirs.left(), 1);
  EXPECT_NEAR(ours.width(), theirs.width(), 1);
  EXPECT_NEAR(ours.height(), theirs.height(), 1);
  // The paper as laid out here, for looking at beside the other's print.
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
    model::DocumentRenderer renderer(print_->opened());
    for (int page = 1; page <= renderer.pageCount(); ++page)
      renderer.renderPage(page, 100).save(print_->picture(u"list_paper_ours%1"_s.arg(page)));
  }
}

}  // namespace
}  // namespace word
