// Hyperlinks in a paper made from Word's template, to a URL and to a bookmark, as markup round
// their runs and as fields: kept round their text, typed into and around as Word does, written
// back with their relationships, drawn with their runs' style, and listed by Document.Hyperlinks.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::elements;
using word_paper_test::lines;
using word_paper_test::spans;

const QString kLinkedPart = u"word/document.xml"_s;

const QByteArray kLinkStyle =
    R"(<w:style w:type="character" w:styleId="Hyperlink"><w:name w:val="Hyperlink"/><w:basedOn w:val="DefaultParagraphFont"/><w:uiPriority w:val="99"/><w:unhideWhenUsed/><w:rPr><w:color w:val="0000FF" w:themeColor="hyperlink"/><w:u w:val="single"/></w:rPr></w:style>)";

// A hyperlink to a URL with a tip and its history, one to a bookmark of the paper, a simple
// HYPERLINK field in the Hyperlink style and a HYPERLINK field of field characters to a place in
// a page; each in a paragraph of its own properties.
const QByteArray kLinkedBody =
    "<w:body>"
    R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t xml:space="preserve">Read </w:t></w:r><w:hyperlink r:id="rIdWeb" w:tooltip="The table of elements" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>the periodic table</w:t></w:r></w:hyperlink><w:r><w:t xml:space="preserve"> first.</w:t></w:r></w:p>)"
    R"(<w:p><w:pPr><w:ind w:left="720"/></w:pPr><w:r><w:t xml:space="preserve">Then </w:t></w:r><w:hyperlink w:anchor="q3" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>question 3</w:t></w:r></w:hyperlink><w:r><w:t>.</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Also </w:t></w:r><w:fldSimple w:instr=" HYPERLINK &quot;https://example.org/acids&quot; "><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>acids</w:t></w:r></w:fldSimple><w:r><w:t xml:space="preserve"> and </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> HYPERLINK "https://example.org/bases" \l "salts" \o "Bases and salts" </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>bases</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:t>.</w:t></w:r></w:p>)"
    R"(<w:p><w:bookmarkStart w:id="0" w:name="q3"/><w:r><w:t>3. Which is an acid?</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"
    R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>)"
    "</w:body>";

class DocxHyperlinksPaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  Document open() { return f.app.documents().open(paper_); }
  ooxml::Package saved(Document& doc, const QString& name) {
    doc.saveAs(path(name));
    return ooxml::Package::read(path(name));
  }
  Object links(const Document& doc) const { return Object(doc.object(u"Hyperlinks"_s)); }
  // Each hyperlink of the document as Word's members give it.
  QStringList described(const Document& doc) const {
    QStringList out;
    const int count = links(doc).get(u"Count"_s).toInt();
    for (int i = 1; i <= count; ++i) {
      const Object link(links(doc).object(u"Item"_s, {i}));
      out << u"%1|%2|%3|%4|%5"_s.arg(
          link.get(u"Address"_s).toString(), link.get(u"SubAddress"_s).toString(),
          link.get(u"ScreenTip"_s).toString(), link.get(u"TextToDisplay"_s).toString(),
          Range(link.object(u"Range"_s)).text());
    }
    return out;
  }
  // The hyperlinks of the saved package, markup and simple fields, with their targets.
  static QStringList savedLinks(const ooxml::Package& package) {
    return spans(package, kLinkedPart, u"hyperlink") + spans(package, kLinkedPart, u"fldSimple");
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"linked.docx"_s);
  const ooxml::Package original_ =
      (word_paper_test::writePaper(paper_, kLinkedBody,
                                   {{u"rIdWeb"_s, u"https://example.org/elements"_s}}, kLinkStyle),
       ooxml::Package::read(paper_));
  WordFixture f;
};

// Saved unchanged, both kinds come back with their attributes, relationships and runs, and each
// paragraph states what it stated; after typing inside and beside them, the same, the typed text
// inside the link it was typed in and beside the others.
TEST_F(DocxHyperlinksPaperTest, BothKindsComeBackAsRead) {
  // The paper, for looking at, when WORDHOST_SCREENSHOT_DIR names a folder.
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    QFile::copy(paper_, QDir(look).filePath(u"hyperlinks_paper.docx"_s));
  Document doc = open();
  const ooxml::Package unchanged = saved(doc, u"unchanged.docx"_s);
  EXPECT_EQ(lines(savedLinks(unchanged)), lines(savedLinks(original_)));
  EXPECT_EQ(lines(savedLinks(original_)),
            "hyperlink{id=https://example.org/elements tooltip=The table of elements history=1}"
            "\"the periodic table\"\n"
            "hyperlink{anchor=q3 history=1}\"question 3\"\n"
            "fldSimple{instr= HYPERLINK \"https://example.org/acids\" }\"acids\"");
  EXPECT_EQ(lines(elements(*unchanged.part(kLinkedPart), u"pPr")),
            lines(elements(*original_.part(kLinkedPart), u"pPr")));
  EXPECT_EQ(lines(spans(unchanged, kLinkedPart, u"p")), lines(spans(original_, kLinkedPart, u"p")));
  EXPECT_EQ(lines(word_paper_test::relationships(unchanged, kLinkedPart)),
            lines(word_paper_test::relationships(original_, kLinkedPart)));

  f.typeAfter(u"periodic"_s, u" (long)"_s);
  f.typeAfter(u"the periodic (long) table"_s, u"!"_s);
  f.typeAfter(u"question"_s, u" no."_s);
  f.typeAfter(u"Then"_s, u" read"_s);
  const ooxml::Package typed = saved(doc, u"typed.docx"_s);
  EXPECT_EQ(lines(savedLinks(typed)),
            "hyperlink{id=https://example.org/elements tooltip=The table of elements history=1}"
            "\"the periodic (long) table\"\n"
            "hyperlink{anchor=q3 history=1}\"question no. 3\"\n"
            "fldSimple{instr= HYPERLINK \"https://example.org/acids\" }\"acids\"");
  EXPECT_EQ(lines(elements(*typed.part(kLinkedPart), u"pPr")),
            lines(elements(*original_.part(kLinkedPart), u"pPr")));
  EXPECT_TRUE(spans(typed, kLinkedPart, u"p").front().contains(u"table! first."_s));
}

// Document.Hyperlinks lists both kinds as Word does, adds hyperlinks to a URL and to a bookmark
// (the new one to a URL related from the part that is saved), changes a link's text and takes a
// link away, its text staying.
TEST_F(DocxHyperlinksPaperTest, TheHyperlinksCollectionAsWordHasIt) {
  Document doc = open();
  EXPECT_EQ(lines(described(doc)),
            "https://example.org/elements||The table of elements|the periodic table|"
            "the periodic table\n"
            "|q3||question 3|question 3\n"
            "https://example.org/acids|||acids|acids\n"
            "https://example.org/bases|salts|Bases and salts|bases|bases");

  ASSERT_TRUE(f.selectFirst(u"Which is an acid"_s));
  links(doc).run(u"Add"_s, {Variant(f.app.selection().range().dispatch()),
                            u"https://example.org/quiz"_s, Variant::missing(), u"A quiz"_s});
  const Range end = doc.paragraphs().item(4).range();
  end.collapse(wdCollapseEnd);
  end.move(wdCharacter, -1);
  links(doc).run(u"Add"_s, {Variant(end.dispatch()), QString(), u"q3"_s, Variant::missing(),
                            u" (back to question 3)"_s});
  Object(links(doc).object(u"Item"_s, {2})).put(u"TextToDisplay"_s, u"Q3"_s);
  Object(links(doc).object(u"Item"_s, {3})).run(u"Delete"_s);
  EXPECT_EQ(lines(described(doc)),
            "https://example.org/elements||The table of elements|the periodic table|"
            "the periodic table\n"
            "|q3||Q3|Q3\n"
            "https://example.org/bases|salts|Bases and salts|bases|bases\n"
            "https://example.org/quiz||A quiz|Which is an acid|Which is an acid\n"
            "|q3|| (back to question 3)| (back to question 3)");
  EXPECT_EQ(doc.paragraphs().item(3).range().text(), u"Also acids and bases\x15.\r"_s);

  const ooxml::Package package = saved(doc, u"added.docx"_s);
  EXPECT_EQ(lines(spans(package, kLinkedPart, u"hyperlink")),
            "hyperlink{id=https://example.org/elements tooltip=The table of elements history=1}"
            "\"the periodic table\"\n"
            "hyperlink{anchor=q3 history=1}\"Q3\"\n"
            "hyperlink{id=https://example.org/quiz tooltip=A quiz history=1}\"Which is an acid\"\n"
            "hyperlink{anchor=q3 history=1}\" (back to question 3)\"");
  EXPECT_TRUE(elements(*package.part(kLinkedPart), u"fldSimple").isEmpty());
  // The new links take the Hyperlink style.
  EXPECT_EQ(spans(package, kLinkedPart, u"rStyle").size(), 6);
}

// A simple HYPERLINK field is drawn as its runs are formatted, blue and underlined by the
// Hyperlink style, not in the format of the field's start; its code never shows.
TEST_F(DocxHyperlinksPaperTest, ASimpleFieldIsDrawnInItsRunsStyle) {
  Document doc = open();
  const model::Story& story = *f.model->activeDocument()->mainStory();
  // The result, before the field's end (the code names the link's target, which ends in it too).
  const int acids = int(story.text(0, story.length()).indexOf(u"acids\x15"_s));
  ASSERT_GT(acids, 0);
  const model::CharFormat& format = story.formatAt(acids);
  EXPECT_EQ(format.underline, 1);
  EXPECT_EQ(format.color, 0xFF0000);  // blue
  EXPECT_EQ(doc.paragraphs().item(3).range().text(), u"Also acids\x15 and bases\x15.\r"_s);
  model::Layout& layout =
      f.model->activeDocument()->layoutFor(f.model->activeDocument()->mainStory());
  // "acids" stands right after "Also ", the code taking no room.
  const double also = layout.place(story.paragraphStartByIndex(2)).x;
  const double word = layout.place(acids).x;
  EXPECT_LT(word - also, 40);
  const QImage page = model::DocumentRenderer(f.model->activeDocument()).renderPage(1, 100);
  // Blue ink where "acids" is drawn.
  const model::Place at = layout.place(acids);
  bool blue = false;
  for (int x = int(at.x); x < int(at.x) + 20; ++x) {
    for (int y = int(at.y); y < int(at.y) + 14; ++y) {
      const QColor c = page.pixelColor(x * page.width() / 595, y * page.width() / 595);
      blue = blue || (c.blue() > 150 && c.red() < 100 && c.green() < 100);
    }
  }
  EXPECT_TRUE(blue);
}

}  // namespace
}  // namespace word
