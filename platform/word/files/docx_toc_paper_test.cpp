// A paper with a table of contents as Word makes one: a field over three paragraphs whose
// result is the entries, each a hyperlink to its heading's hidden bookmark with the heading's page
// at a right tab with dot leaders, then the headings, one starting a page.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/word_paper_test_files.h"
#include "platform/word/text/font_substitutes.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::elements;
using word_paper_test::lines;
using word_paper_test::spans;

const QString kTocPart = u"word/document.xml"_s;

// The styles Word adds to a paper as a table of contents uses them.
const QByteArray kTocStyles =
    R"(<w:style w:type="paragraph" w:styleId="TOC1"><w:name w:val="toc 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:autoRedefine/><w:uiPriority w:val="39"/><w:unhideWhenUsed/><w:pPr><w:spacing w:after="100"/></w:pPr></w:style>)"
    R"(<w:style w:type="character" w:styleId="Hyperlink"><w:name w:val="Hyperlink"/><w:basedOn w:val="DefaultParagraphFont"/><w:uiPriority w:val="99"/><w:unhideWhenUsed/><w:rPr><w:color w:val="0000FF" w:themeColor="hyperlink"/><w:u w:val="single"/></w:rPr></w:style>)";

// The fonts the paper's runs and paragraph marks state (where it says <w:rFonts/>, and in each
// paragraph's properties): faces both word processors find alike, so that their lines come out
// alike.
QByteArray withFonts(QByteArray xml) {
  return xml.replace("</w:pPr>", "<w:rPr><w:rFonts/></w:rPr></w:pPr>")
      .replace(
          "<w:rFonts/>",
          R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="黑体" w:hint="eastAsia"/>)");
}

// One entry of the table: a hyperlink to the heading's bookmark holding its text, a tab and a
// PAGEREF field showing its page.
QByteArray tocEntry(const QByteArray& bookmark, const QByteArray& text, const QByteArray& page) {
  const QByteArray hidden = "<w:rPr><w:rFonts/><w:noProof/><w:webHidden/></w:rPr>";
  return R"(<w:hyperlink w:anchor=")" + bookmark +
         R"(" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/><w:rFonts/><w:noProof/></w:rPr><w:t>)" +
         text + "</w:t></w:r><w:r>" + hidden + "<w:tab/></w:r><w:r>" + hidden +
         R"(<w:fldChar w:fldCharType="begin"/></w:r><w:r>)" + hidden +
         R"(<w:instrText xml:space="preserve"> PAGEREF )" + bookmark +
         R"( \h </w:instrText></w:r><w:r>)" + hidden + R"(</w:r><w:r>)" + hidden +
         R"(<w:fldChar w:fldCharType="separate"/></w:r><w:r>)" + hidden + "<w:t>" + page +
         "</w:t></w:r><w:r>" + hidden + R"(<w:fldChar w:fldCharType="end"/></w:r></w:hyperlink>)";
}

const QByteArray kTocTabs =
    R"(<w:tabs><w:tab w:val="right" w:leader="dot" w:pos="8296"/></w:tabs>)";

// The texts of the paper's headings, its centred paragraph and its plain one.
struct TocTexts {
  QByteArray first, second, centred, plain;
};
const TocTexts kChinese = {"标题一", "标题二", "居中的段落", "普通段落"};
// Latin text, which both word processors set in the same faces and lines.
const TocTexts kLatin = {"Chapter One", "Chapter Two", "A centred paragraph", "Plain"};

// The table of contents over its three paragraphs (the third holds only its end), Heading 1
// `first`, a centred paragraph, a plain one with a tab stop and a page break, and Heading 1
// `second`.
QByteArray tocBody(const TocTexts& t) {
  const QByteArray run = "<w:r><w:rPr><w:rFonts/></w:rPr><w:t>";
  return withFonts(
      "<w:body>"
      R"(<w:p><w:pPr><w:pStyle w:val="TOC1"/>)" +
      kTocTabs +
      R"(</w:pPr><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> TOC \o "1-3" \h \z \u </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>)" +
      tocEntry("_Toc1001", t.first, "1") + "</w:p>" + R"(<w:p><w:pPr><w:pStyle w:val="TOC1"/>)" +
      kTocTabs + "</w:pPr>" + tocEntry("_Toc1002", t.second, "2") + "</w:p>" +
      R"(<w:p><w:pPr><w:pStyle w:val="TOC1"/>)" + kTocTabs +
      R"(</w:pPr><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"
      R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:bookmarkStart w:id="0" w:name="_Toc1001"/>)" +
      run + t.first +
      R"(</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"
      R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr>)" +
      run + t.centred + "</w:t></w:r></w:p>" +
      R"(<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="2000"/></w:tabs></w:pPr>)" + run + t.plain +
      R"(</w:t></w:r><w:r><w:rPr><w:rFonts/></w:rPr><w:tab/><w:t>after a tab</w:t><w:br w:type="page"/><w:t>Next page</w:t></w:r></w:p>)"
      R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:bookmarkStart w:id="1" w:name="_Toc1002"/>)" +
      run + t.second +
      R"(</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>)"
      R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="720"/><w:docGrid w:linePitch="360"/></w:sectPr>)"
      "</w:body>");
}

// What the test compares of each paragraph: its properties as canonical text.
QStringList paragraphProperties(const QByteArray& part) { return elements(part, u"pPr"); }

// The field, hyperlink and bookmark markup of the part in order, each as canonical text.
QStringList markup(const QByteArray& part) {
  QStringList out;
  QXmlStreamReader xml(part);
  static const QStringList kNames = {u"fldChar"_s, u"instrText"_s, u"hyperlink"_s,
                                     u"bookmarkStart"_s, u"bookmarkEnd"_s};
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (!kNames.contains(xml.name().toString())) continue;
    if (xml.name() == u"hyperlink") {
      QStringList attributes;
      for (const QXmlStreamAttribute& a : xml.attributes())
        attributes << a.name().toString() + u'=' + a.value().toString();
      out << u"hyperlink "_s + attributes.join(u' ');
    } else {
      out << word_paper_test::canonical(xml);
    }
  }
  return out;
}

class DocxTocPaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens the paper, has `change` change it, saves it as `name`; the saved main part.
  QByteArray saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return *ooxml::Package::read(path(name)).part(kTocPart);
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"toc.docx"_s);
  const ooxml::Package original_ =
      (word_paper_test::writePaper(paper_, tocBody(kChinese), {}, kTocStyles),
       ooxml::Package::read(paper_));
  const QByteArray body_ = *original_.part(kTocPart);
  WordFixture f;
};

// Opened, every paragraph is one with its own properties, the table's three among them, and its
// entries read as Word reads them.
TEST_F(DocxTocPaperTest, EachParagraphKeepsItsOwnProperties) {
  Document doc = f.app.documents().open(paper_);
  const Paragraphs paragraphs = doc.paragraphs();
  ASSERT_EQ(paragraphs.count(), 7);
  const auto style = [&](int i) { return paragraphs.item(i).range().get(u"Style"_s).toString(); };
  const auto format = [&](int i) { return paragraphs.item(i).range().paragraphFormat(); };
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(style(i), u"toc 1"_s) << i;
    EXPECT_EQ(format(i).tabStops().count(), 1) << i;
  }
  EXPECT_EQ(style(4), u"Heading 1"_s);
  EXPECT_EQ(format(5).alignment(), 1);  // centred
  EXPECT_EQ(style(6), u"Normal"_s);
  EXPECT_EQ(format(6).alignment(), wdAlignParagraphLeft);
  EXPECT_EQ(format(6).tabStops().count(), 1);
  EXPECT_EQ(style(7), u"Heading 1"_s);
  // Each shows its entry, the page field's result ending in the field's end, as fields do.
  EXPECT_EQ(paragraphs.item(1).range().text(), u"标题一\t1\x15\r"_s);
  EXPECT_EQ(paragraphs.item(2).range().text(), u"标题二\t2\x15\r"_s);
  EXPECT_EQ(paragraphs.item(3).range().text(), u"\x15\r"_s);
  EXPECT_EQ(paragraphs.item(4).range().text(), u"标题一\r"_s);
  EXPECT_EQ(doc.fields().count(), 3);
}

// Saved unchanged, each paragraph states what it stated and the field, hyperlink and bookmark
// markup comes back in its order; saved after typing before the table, inside an entry, at a
// heading's start and in the centred paragraph, the same, with the text where it was typed.
TEST_F(DocxTocPaperTest, TheTableOfContentsComesBackAsRead) {
  const QByteArray unchanged = saved(u"unchanged.docx"_s);
  // The saved paper, for looking at, when WORDHOST_SCREENSHOT_DIR names a folder.
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    QFile::copy(path(u"unchanged.docx"_s), QDir(look).filePath(u"toc_saved.docx"_s));
  EXPECT_EQ(lines(paragraphProperties(unchanged)), lines(paragraphProperties(body_)));
  EXPECT_EQ(lines(markup(unchanged)), lines(markup(body_)));
  EXPECT_EQ(lines(spans(ooxml::Package::read(path(u"unchanged.docx"_s)), kTocPart, u"p")),
            lines(spans(original_, kTocPart, u"p")));

  const QByteArray typed = saved(u"typed.docx"_s, [&](Document& doc) {
    Selection sel = f.app.selection();
    sel.homeKey(wdStory);
    sel.typeText(u"目录"_s);
    sel.typeParagraph();
    ASSERT_TRUE(f.selectFirst(u"居中"_s));
    sel.collapse(wdCollapseEnd);
    sel.typeText(u"地"_s);
    doc.paragraphs().item(5).range().insertBefore(u"第一章 "_s);
    // Inside the first entry's text, in the field's result, which the caret does not enter.
    const model::Story& story = *f.model->activeDocument()->mainStory();
    const int entry = int(story.text(0, story.length()).indexOf(u"标题一"_s));
    doc.range(entry + 1, entry + 1).insertAfter(u"*"_s);
  });
  QStringList expected = paragraphProperties(body_);
  expected.prepend(paragraphProperties(typed).front());  // the new paragraph's, the first's
  EXPECT_EQ(lines(paragraphProperties(typed)), lines(expected));
  EXPECT_EQ(lines(markup(typed)), lines(markup(body_)));
  const QStringList paragraphs = spans(ooxml::Package::read(path(u"typed.docx"_s)), kTocPart, u"p");
  ASSERT_EQ(paragraphs.size(), 8);
  EXPECT_EQ(paragraphs[0].toStdString(), "p{}\"目录\"");
  EXPECT_EQ(paragraphs[5].toStdString(), "p{}\"居中地的段落\"");
  EXPECT_EQ(paragraphs[4].toStdString(), "p{}\"第一章 标题一\"");
  EXPECT_TRUE(paragraphs[1].startsWith(u"p{}\"{ TOC \\o \"1-3\" \\h \\z \\u |标*题一\t{ PAGEREF"_s))
      << paragraphs[1].toStdString();
}

// Laid out, the entries stand on their own lines with their page numbers at the right tab stop
// and dot leaders, the codes hidden; the paper takes the pages the other word processor prints
// and each paragraph stands on the page and at the height it prints it. (In Latin text: how
// tall each word processor sets a line of Chinese in its fallback face is another matter.)
TEST_F(DocxTocPaperTest, TheTableOfContentsIsLaidOutAsTheOtherProgramPrintsIt) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) GTEST_SKIP() << "no soffice";
  const QString latin = path(u"latin.docx"_s);
  word_paper_test::writePaper(latin, tocBody(kLatin), {}, kTocStyles);
  installFontSubstitutes();
  auto doc = docx::openDocx(latin, model::ListGalleries());
  doc->measurer = std::make_shared<model::QtMeasurer>();
  model::Layout& layout = doc->layoutFor(doc->mainStory());
  const model::Story& story = *doc->mainStory();
  QDir().mkpath(path(u"pdf"_s));
  const QString pdf = peer::convertToPdf(latin, path(u"pdf"_s));
  const auto printed = peer::wordsOfPages(pdf);
  // The files and pages, for looking at, when WORDHOST_SCREENSHOT_DIR names a folder.
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty()) {
    for (const QString& file : {paper_, latin, pdf})
      QFile::copy(file, QDir(look).filePath(u"toc_"_s + QFileInfo(file).fileName()));
    model::DocumentRenderer renderer(doc);
    for (int page = 1; page <= renderer.pageCount(); ++page)
      renderer.renderPage(page, 100).save(QDir(look).filePath(u"toc_latin_%1.png"_s.arg(page)));
  }
  EXPECT_EQ(model::DocumentRenderer(doc).pageCount(), int(printed.size()));
  // Each paragraph's first word as printed: its page and the top of its glyphs.
  const QStringList firsts = {u"Chapter"_s, u"Chapter"_s, u"Chapter"_s,
                              u"A"_s,       u"Plain"_s,   u"Chapter"_s};
  const std::vector<int> paragraphOf = {0, 1, 3, 4, 5, 6};
  std::vector<std::pair<int, double>> theirs;
  for (std::size_t page = 0; page < printed.size(); ++page) {
    for (const peer::PdfWord& w : printed[page]) {
      if (theirs.size() < std::size_t(firsts.size()) && w.text == firsts[qsizetype(theirs.size())])
        theirs.emplace_back(int(page) + 1, w.box.top());
    }
  }
  ASSERT_EQ(theirs.size(), std::size_t(firsts.size()));
  for (std::size_t i = 0; i < paragraphOf.size(); ++i) {
    SCOPED_TRACE(i);
    const int start = story.paragraphStartByIndex(paragraphOf[i]);
    const model::Place place = layout.place(start);
    EXPECT_EQ(place.page, theirs[i].first);
    // Where the glyphs of the paragraph's first line reach up to, as the PDF gives a word's top.
    for (const model::LineBox& line : layout.linesOfPage(place.page)) {
      if (line.start > start || start >= line.end) continue;
      const int first = line.units.front().pos;
      const double ascent = doc->measurer->ascent(story.formatAt(first), story.charAt(first));
      EXPECT_NEAR(line.baseline - ascent, theirs[i].second, 2);
    }
  }
  // The entries' page numbers stand at the right tab stop, 8296 twips from the margin, with
  // dots before them.
  const auto& words = printed.front();
  const auto number = std::find_if(words.begin(), words.end(),
                                   [](const peer::PdfWord& w) { return w.text.endsWith(u"1"_s); });
  ASSERT_NE(number, words.end());
  EXPECT_NEAR(number->box.right(), 90 + 8296 / 20.0, 1);
  EXPECT_TRUE(number->text.contains(u"....."_s)) << number->text.toStdString();
  // Here too: the entry's line shows its text, the tab and the number, the codes taking no
  // room, and the number ends at the stop.
  const model::LineBox entry = layout.linesOfPage(1).front();
  QString shown;
  double numberEnd = 0;
  for (std::size_t k = 0; k < entry.units.size(); ++k) {
    const char16_t ch = story.charAt(entry.units[k].pos);
    if (ch == model::kFieldBegin || ch == model::kFieldEnd || ch == model::kParagraphMark) continue;
    shown += QChar(ch);
    if (ch == u'1') numberEnd = entry.units[k + 1].x;
  }
  EXPECT_EQ(shown, u"Chapter One\t1"_s);
  EXPECT_NEAR(numberEnd, 90 + 8296 / 20.0, 1);
}

// A REF field whose result holds three paragraphs, the first and third numbered, the last ending
// a section; after it, a numbered paragraph and a right-aligned one of the second section.
// Opened, each paragraph keeps its numbering and its section, inside the field and after it;
// saved, each states what it stated.
TEST(DocxFieldOverParagraphsTest, NumberingAndSectionsStayWithTheirParagraphs) {
  QTemporaryDir dir;
  const QString paper = dir.filePath(u"ref.docx"_s);
  const QByteArray numbered =
      R"(<w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="5"/></w:numPr></w:pPr>)";
  const QByteArray body =
      "<w:body>"
      R"(<w:p><w:r><w:t xml:space="preserve">See </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> REF steps \h </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r></w:p>)"
      "<w:p>" +
      numbered +
      R"(<w:r><w:t>Weigh it</w:t></w:r></w:p>)"
      R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>then</w:t></w:r></w:p>)"
      "<w:p>" +
      numbered.chopped(8) +
      R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:pPr><w:r><w:t>Heat it</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"
      "<w:p>" +
      numbered +
      R"(<w:r><w:t>Collect it</w:t></w:r></w:p>)"
      R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>Last</w:t></w:r></w:p>)"
      R"(<w:sectPr><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr>)"
      "</w:body>";
  word_paper_test::writePaper(paper, body);
  WordFixture f;
  Document doc = f.app.documents().open(paper);
  const Paragraphs paragraphs = doc.paragraphs();
  ASSERT_EQ(paragraphs.count(), 6);
  QStringList numbers;
  std::vector<int> pages;  // the second section starts a page
  for (int i = 1; i <= 6; ++i) {
    const Range range = paragraphs.item(i).range();
    numbers << range.listFormat().get(u"ListString"_s).toString();
    range.select();
    f.app.selection().collapse(wdCollapseStart);
    pages.push_back(f.app.selection().information(wdActiveEndPageNumber).toInt());
  }
  EXPECT_EQ(numbers, QStringList({u""_s, u"1."_s, u""_s, u"2."_s, u"3."_s, u""_s}));
  EXPECT_EQ(pages, std::vector<int>({1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(paragraphs.item(3).range().paragraphFormat().alignment(), 1);
  EXPECT_EQ(paragraphs.item(6).range().paragraphFormat().alignment(), 2);
  EXPECT_EQ(doc.fields().count(), 1);
  const QString saved = dir.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  EXPECT_EQ(lines(elements(*ooxml::Package::read(saved).part(kTocPart), u"pPr")),
            lines(elements(*ooxml::Package::read(paper).part(kTocPart), u"pPr")));
}

}  // namespace
}  // namespace word
