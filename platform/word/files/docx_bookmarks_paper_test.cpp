// Bookmarks of every kind in a paper made from Word's template: kept where they stand, moved and
// grown by typing as Word moves them, written back, listed by Document.Bookmarks, and the REF
// and PAGEREF fields that name them worked out again by Fields.Update.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::elements;
using word_paper_test::lines;
using word_paper_test::spans;

const QString kMarkedPart = u"word/document.xml"_s;

// A field of code `code` showing `result`.
QByteArray markedField(const QByteArray& code, const QByteArray& result) {
  return R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> )" +
         code +
         R"( </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>)" +
         result + R"(</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
}

// A heading with a hidden _Toc bookmark; a question marked in its paragraph and an empty
// bookmark where an answer goes; a bookmark over two paragraphs, begun between paragraphs; one
// in a table's cell; a figure's caption with a hidden _Ref bookmark; and REF and PAGEREF fields
// naming them, one naming a bookmark the paper lacks, with stale results.
const QByteArray kMarkedBody =
    "<w:body>"
    R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:bookmarkStart w:id="0" w:name="_Toc2001"/><w:r><w:t>Part one</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">1. </w:t></w:r><w:bookmarkStart w:id="1" w:name="q1"/><w:r><w:t>Which gas is made</w:t></w:r><w:bookmarkEnd w:id="1"/><w:r><w:t xml:space="preserve">? Answer: </w:t></w:r><w:bookmarkStart w:id="2" w:name="answer"/><w:bookmarkEnd w:id="2"/><w:r><w:t>.</w:t></w:r></w:p>)"
    R"(<w:bookmarkStart w:id="3" w:name="intro"/><w:p><w:r><w:t>First of two.</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t>Second of two.</w:t></w:r><w:bookmarkEnd w:id="3"/></w:p>)"
    R"(<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="4000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr><w:p><w:bookmarkStart w:id="4" w:name="cell"/><w:r><w:t>In a cell</w:t></w:r><w:bookmarkEnd w:id="4"/></w:p></w:tc></w:tr></w:tbl>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Figure </w:t></w:r><w:bookmarkStart w:id="5" w:name="_Ref3001"/><w:r><w:t>1</w:t></w:r><w:bookmarkEnd w:id="5"/></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">See </w:t></w:r>)" +
    markedField(R"(REF q1 \h)", "stale") +
    R"(<w:r><w:t xml:space="preserve"> on page </w:t></w:r>)" +
    markedField(R"(PAGEREF q1 \h)", "9") +
    R"(<w:r><w:t xml:space="preserve">, figure </w:t></w:r>)" +
    markedField(R"(REF _Ref3001 \h)", "0") + R"(<w:r><w:t xml:space="preserve">, </w:t></w:r>)" +
    markedField("REF gone", "lost") + "</w:p>" +
    R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>)"
    "</w:body>";

// The bookmarks of a main part, each as its name and the text between its start and its end.
QStringList markedTexts(const QByteArray& part) {
  QXmlStreamReader xml(part);
  QMap<QString, QString> names;  // id -> name
  QMap<QString, QString> open;   // id -> text so far
  QStringList out;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString id = xml.attributes().value(u"w:id"_s).toString();
    if (xml.name() == u"bookmarkStart") {
      names[id] = xml.attributes().value(u"w:name"_s).toString();
      open[id] = QString();
    } else if (xml.name() == u"bookmarkEnd" && open.contains(id)) {
      out << names[id] + u'=' + open.take(id);
    } else if (xml.name() == u"t") {
      const QString text = xml.readElementText();
      for (QString& t : open) t += text;
    } else if (xml.name() == u"p" && xml.prefix() == u"w") {
      for (QString& t : open) {
        if (!t.isEmpty()) t += u'|';
      }
    }
  }
  out.sort();
  return out;
}

class DocxBookmarksPaperTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  Document open() { return f.app.documents().open(paper_); }
  QByteArray saved(Document& doc, const QString& name) {
    doc.saveAs(path(name));
    return *ooxml::Package::read(path(name)).part(kMarkedPart);
  }
  Object bookmarks(const Document& doc) const { return Object(doc.object(u"Bookmarks"_s)); }
  Object bookmark(const Document& doc, const Variant& which) const {
    return Object(bookmarks(doc).object(u"Item"_s, {which}));
  }
  QString bookmarkText(const Document& doc, const QString& name) const {
    return Range(bookmark(doc, name).object(u"Range"_s)).text();
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"marked.docx"_s);
  const ooxml::Package original_ =
      (word_paper_test::writePaper(paper_, kMarkedBody), ooxml::Package::read(paper_));
  const QByteArray body_ = *original_.part(kMarkedPart);
  WordFixture f;
};

// Saved unchanged, every bookmark comes back over the text it marked, and every paragraph states
// what it stated: the marks take no place in the text Word's Text shows or in paragraphs.
TEST_F(DocxBookmarksPaperTest, EveryBookmarkComesBackOverItsText) {
  Document doc = open();
  EXPECT_EQ(doc.paragraphs().item(2).range().text(), u"1. Which gas is made? Answer: .\r"_s);
  EXPECT_EQ(doc.paragraphs().count(), 7);
  const QByteArray part = saved(doc, u"unchanged.docx"_s);
  EXPECT_EQ(lines(markedTexts(part)), lines(markedTexts(body_)));
  EXPECT_EQ(lines(markedTexts(body_)),
            "_Ref3001=1\n_Toc2001=Part one\nanswer=\ncell=In a cell\n"
            "intro=First of two.|Second of two.\nq1=Which gas is made");
  EXPECT_EQ(lines(elements(part, u"pPr")), lines(elements(body_, u"pPr")));
  EXPECT_EQ(lines(spans(ooxml::Package::read(path(u"unchanged.docx"_s)), kMarkedPart, u"p")),
            lines(spans(original_, kMarkedPart, u"p")));
}

// Typed inside a bookmark, or at its start, text joins it; typed at its end, it stays out; an
// empty bookmark stays empty. Deleting part of a bookmark's text shrinks it, deleting all of it
// with its marks takes it away.
TEST_F(DocxBookmarksPaperTest, TypingMovesAndGrowsBookmarksAsWordDoes) {
  Document doc = open();
  f.typeAfter(u"Which"_s, u" colourless"_s);
  f.typeAfter(u"gas is made"_s, u" here"_s);
  f.typeAfter(u"Answer: "_s, u"O2"_s);
  f.typeAfter(u"Second of"_s, u" the"_s);
  f.typeAfter(u"In a"_s, u" table's"_s);
  doc.paragraphs().item(1).range().insertBefore(u"Now "_s);
  EXPECT_EQ(bookmarkText(doc, u"q1"_s), u"Which colourless gas is made"_s);
  EXPECT_EQ(bookmarkText(doc, u"answer"_s), QString());
  EXPECT_EQ(bookmarkText(doc, u"intro"_s), u"First of two.\rSecond of the two."_s);
  EXPECT_EQ(bookmarkText(doc, u"cell"_s), u"In a table's cell"_s);
  const QByteArray part = saved(doc, u"typed.docx"_s);
  EXPECT_EQ(lines(markedTexts(part)),
            "_Ref3001=1\n_Toc2001=Part one\nanswer=\ncell=In a table's cell\n"
            "intro=First of two.|Second of the two.\nq1=Which colourless gas is made");
  EXPECT_EQ(lines(elements(part, u"pPr")), lines(elements(body_, u"pPr")));
  const QString text = QString::fromUtf8(part);
  EXPECT_TRUE(text.contains(u"gas is made</w:t></w:r><w:bookmarkEnd"_s)) << text.toStdString();

  // Deleting from inside the bookmark to past its end shrinks it; deleting all it holds with its
  // marks removes it.
  ASSERT_TRUE(f.selectFirst(u"gas is made here"_s));
  f.app.selection().remove();
  EXPECT_EQ(bookmarkText(doc, u"q1"_s), u"Which colourless "_s);
  const Range cell(bookmark(doc, u"cell"_s).object(u"Range"_s));
  doc.range(cell.start() - 1, cell.end() + 1).remove();
  EXPECT_FALSE(bookmarks(doc).call(u"Exists"_s, {u"cell"_s}).toBool());
  // Deleting the text typed at an empty bookmark, its marks with it, leaves the bookmark where it
  // stood: it marks a place beside the text, not text.
  ASSERT_TRUE(f.selectFirst(u"O2"_s));
  const int typed = f.app.selection().end();
  const Range answer(bookmark(doc, u"answer"_s).object(u"Range"_s));
  ASSERT_LT(answer.end(), typed);
  doc.range(answer.start() - 1, typed).remove();
  EXPECT_TRUE(bookmarks(doc).call(u"Exists"_s, {u"answer"_s}).toBool());
  EXPECT_EQ(bookmarkText(doc, u"answer"_s), QString());
  EXPECT_EQ(doc.paragraphs().item(2).range().text(), u"1. Which colourless ? Answer: .\r"_s);
}

// Document.Bookmarks lists the bookmarks by name, the hidden ones only when asked to, finds any
// by name, adds one over a range (replacing one of its name) and deletes one, its text staying.
TEST_F(DocxBookmarksPaperTest, TheBookmarksCollectionAsWordHasIt) {
  Document doc = open();
  const Object list = bookmarks(doc);
  EXPECT_EQ(list.get(u"Count"_s).toInt(), 4);
  QStringList names;
  for (int i = 1; i <= 4; ++i) names << bookmark(doc, i).get(u"Name"_s).toString();
  EXPECT_EQ(names.join(u' '), u"answer cell intro q1"_s);
  EXPECT_TRUE(list.call(u"Exists"_s, {u"_Toc2001"_s}).toBool());
  EXPECT_TRUE(list.call(u"Exists"_s, {u"Q1"_s}).toBool());
  EXPECT_FALSE(list.call(u"Exists"_s, {u"gone"_s}).toBool());
  list.put(u"ShowHidden"_s, true);
  EXPECT_EQ(list.get(u"Count"_s).toInt(), 6);
  EXPECT_EQ(bookmark(doc, 1).get(u"Name"_s).toString(), u"_Ref3001"_s);
  EXPECT_EQ(bookmarkText(doc, u"_Toc2001"_s), u"Part one"_s);
  EXPECT_EQ(errorOf([&] { bookmark(doc, u"gone"_s); }), err::kNoSuchMember);

  ASSERT_TRUE(f.selectFirst(u"Second of two"_s));
  list.run(u"Add"_s, {u"second"_s, Variant(f.app.selection().range().dispatch())});
  EXPECT_EQ(bookmarkText(doc, u"second"_s), u"Second of two"_s);
  EXPECT_EQ(errorOf([&] {
              list.run(u"Add"_s, {u"2nd"_s, Variant(f.app.selection().range().dispatch())});
            }),
            err::kBadBookmarkName);
  // A name given again moves the bookmark.
  list.run(u"Add"_s, {u"q1"_s, Variant(doc.paragraphs().item(1).range().dispatch())});
  EXPECT_EQ(bookmarkText(doc, u"q1"_s), u"Part one\r"_s);
  bookmark(doc, u"answer"_s).run(u"Delete"_s);
  EXPECT_FALSE(list.call(u"Exists"_s, {u"answer"_s}).toBool());
  const QByteArray part = saved(doc, u"added.docx"_s);
  EXPECT_EQ(lines(markedTexts(part)),
            "_Ref3001=1\n_Toc2001=Part one\ncell=In a cell\n"
            "intro=First of two.|Second of two.\nq1=Part one|\nsecond=Second of two");
  // Each bookmark's id is its own.
  QStringList ids = elements(part, u"bookmarkStart");
  for (QString& id : ids) id = id.section(u"}id="_s, 1).section(u' ', 0, 0);
  ids.removeDuplicates();
  EXPECT_EQ(ids.size(), 6);
}

// Fields.Update shows each bookmark's text in the REF fields that name it and its page in the
// PAGEREF ones, and Word's error in a REF naming none; it gives the place of that field.
TEST_F(DocxBookmarksPaperTest, FieldsUpdateWorksReferencesOutFromTheirBookmarks) {
  Document doc = open();
  Object fields(doc.object(u"Fields"_s));
  EXPECT_EQ(fields.call(u"Update"_s).toInt(), 4);
  const Range last = doc.paragraphs().item(7).range();
  EXPECT_EQ(last.text(),
            u"See Which gas is made\x15 on page 1\x15, figure 1\x15, 错误！未找到引用源。\x15\r"_s);
  const QByteArray part = saved(doc, u"updated.docx"_s);
  const QStringList paragraphs =
      spans(ooxml::Package::read(path(u"updated.docx"_s)), kMarkedPart, u"p");
  EXPECT_EQ(paragraphs.back().toStdString(),
            "p{}\"See { REF q1 \\h |Which gas is made} on page { PAGEREF q1 \\h |1}, "
            "figure { REF _Ref3001 \\h |1}, { REF gone |错误！未找到引用源。}\"");
}

}  // namespace
}  // namespace word
