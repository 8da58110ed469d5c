/*
 * Checks the docx reader and writer by saving documents and opening them again, and by opening
 * packages put together by hand with foreign, odd or damaged content. richDocument fills a
 * document through Builder, and expectSameDocument compares two documents by their dumps and then
 * setting by setting. The hand-made packages wrap a short word/document.xml, so they test the
 * reader on markup that our writer had no part in. The last test turns this round and lets a
 * Python script read a file we saved.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/word/api/dump.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_writer.h"
#include "platform/word/text/fields.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using model::CharFormat;
using model::ParagraphFormat;

// Everything a story holds, character by character: text, format, the
// paragraph format and list of each mark, the view of each field.
QString exactDump(const model::Story& story) {
  QStringList out;
  for (int i = 0; i < story.length(); ++i) {
    const char16_t ch = story.charAt(i);
    // The character goes out as its hex code, four wide, so control characters and lone surrogates
    // stay visible and comparable: an H begins its line with two spaces and 48.
    QString line = QStringLiteral("%1 {%2}").arg(int(ch), 4, 16).arg(dumpFormat(story.formatAt(i)));
    if (ch == model::kParagraphMark) {
      const ParagraphFormat& f = story.paragraphFormatAt(i);
      // A paragraph's format and list are looked up at its mark, so they are printed there only.
      // The level counts as 0 without a list, so a level left over in a paragraph that has no list
      // makes no difference between two dumps.
      line += QStringLiteral(" ¶{%1} list=%2/%3")
                  .arg(dumpParagraphFormat(f))
                  .arg(f.listId)
                  .arg(f.listId ? f.listLevel : 0);
    }
    if (ch == model::kFieldBegin && story.fieldShowsCode(i)) line += QStringLiteral(" code");
    out << line;
  }
  return out.join(u'\n');
}

// Fills a story from front to back: text goes in ahead of the closing paragraph mark, so
// successive calls to add append in order. It holds a reference, so the story has to outlive it.
struct Builder {
  model::Story& story;
  // Appends `text` before the final mark in the default format changed by `edit`.
  void add(const QString& text, const std::function<void(CharFormat&)>& edit = {}) {
    CharFormat f;
    if (edit) edit(f);
    // The final mark stands at length() - 1. The format is interned in the story's own table, for
    // insert takes a format by its entry there.
    story.insert(story.length() - 1, text, story.formats().intern(f));
  }
  void paragraph(int index, const std::function<void(ParagraphFormat&)>& edit) {
    // Paragraphs count from 0. The range holds the mark alone, which is enough to reach the
    // paragraph's format and leaves its neighbours untouched.
    const int mark = story.markPosition(index);
    story.editParagraphs(mark, mark + 1, edit);
  }
};

// A document that uses every format and construct the model holds.
std::shared_ptr<model::Document> richDocument(const model::ListGalleries& galleries) {
  // Each \r added below ends a paragraph, and later steps name paragraphs by index: 0 holds the
  // formatted runs, 1 the fields, 2 the odd characters, 3 and 4 the list items, 5 the last text. A
  // further \r in between would shift the formats and lists onto other paragraphs.
  auto doc = std::make_shared<model::Document>(u"文档1"_s);
  model::Story& s = *doc->mainStory();
  Builder b{s};
  b.add(u"H"_s);
  b.add(u"2"_s, [](CharFormat& f) { f.subscript = true; });
  b.add(u"O  "_s, [](CharFormat& f) { f.color = 255; });
  b.add(u"x"_s, [](CharFormat& f) {
    f.superscript = true;
    f.color = 0x123456;
  });
  b.add(u"宋体加粗"_s, [](CharFormat& f) {
    f.name = u"宋体"_s;
    f.size = 12;
    f.bold = f.italic = true;
    f.underline = 3;
  });
  b.add(u"\todd"_s, [](CharFormat& f) {
    f.underline = 99;      // no name in the file format
    f.color = -603914241;  // a theme colour number
    f.spacing = 0.013;     // finer than a twip
    f.position = -3.25;
    f.hidden = true;
  });
  // This run and the next differ in twoLinesInOne alone, so joining them into one run would lose a
  // value.
  b.add(u"两行"_s, [](CharFormat& f) { f.twoLinesInOne = 3; });
  b.add(u"合一"_s, [](CharFormat& f) { f.twoLinesInOne = 1; });
  b.add(u"\r"_s);
  // Fields: one showing its result, one its code, an empty one, a nested one.
  model::insertField(s, s.length() - 1, u"AUTONUM"_s, model::FormatTable::kDefault);
  // The field's end stands just before the final mark, at length() - 2, so text inserted there
  // lands between the field's separator and its end.
  s.insert(s.length() - 2, u"1."_s, model::FormatTable::kDefault);  // its result
  b.add(u" "_s);
  const auto code = model::insertField(s, s.length() - 1, u"EQ \\o(A,→)"_s,
                                       s.formats().intern(CharFormat{.size = 14}));
  s.setFieldShowsCode(code.begin, true);
  model::insertField(s, s.length() - 1, QString(), model::FormatTable::kDefault);
  const auto outer = model::insertField(s, s.length() - 1, u"IF "_s, 0);
  // Inserting at the outer field's separator pushes the separator back, so the PAGE field ends up
  // inside the code of the IF field, not in its result.
  model::insertField(s, outer.separator, u"PAGE"_s, 0);
  b.add(u"\r"_s);
  // Characters XML cannot carry, stray field characters, surrogates, symbols.
  b.add(
      QString(u"a\x0B"
              "b\x0C"
              "c\x1E"
              "d\x1F"
              "e\x01"
              "f\x13"
              "g\x15"
              "h"_s));
  // The \x13 in the text above is closed by its \x15 before this call, so the separator and end
  // added here really belong to no field. The literals are split because a hex escape swallows the
  // hex digits after it: \x0B followed directly by b would be one character.
  b.add(
      QString(u"i\x14"
              "j\x15"
              "k"_s));  // a separator and an end outside any field
  // The first character is a surrogate pair that must stay together; 0xD800 is half a pair, which
  // well-formed XML cannot hold. U+F02D lies in the private use area, where symbol fonts keep
  // their characters.
  b.add(u"\U0001F600"_s + QChar(0xD800) + u"z"_s + QChar(0xF02D) + u"  "_s);
  b.add(u"\r"_s);
  b.add(u"列表一\r列表二\r"_s);
  b.add(u"last"_s);
  // A field begin typed into the code of a field that shows its code takes
  // that field's end: the field it was typed into ends nowhere, and still
  // shows its code.
  const auto unended = model::insertField(s, s.length() - 1, u"EQ \\a(x,y)"_s, 0);
  s.setFieldShowsCode(unended.begin, true);
  // Three places after the field's begin is still inside its code. The field was set to show its
  // code beforehand, while it still had an end.
  s.insert(unended.begin + 3, u"\x13"_s, 0);
  // Paragraph formats.
  b.paragraph(0, [](ParagraphFormat& f) {
    f.alignment = 3;
    // 0.74 cm is 20.976 points or 419.53 twips; rounded to 420 twips it would come back as 21
    // points.
    f.leftIndent = 72 / 2.54 * 0.74;  // not a whole number of twips
    f.rightIndent = 9;
    f.firstLineIndent = -18;
    f.spaceBefore = 6;
    f.spaceAfter = 3.5;
    f.disableLineHeightGrid = true;
    f.baseLineAlignment = 1;
    f.tabStops = {{21, 0, 0}, {100.5, 2, 1}, {200, 3, 5}};
  });
  b.paragraph(1, [](ParagraphFormat& f) {
    // Indents in characters are held beside those in points, and neither may replace the other:
    // this paragraph has 2 characters and 21 points on the left, while the next one has a
    // first-line indent in characters only.
    f.characterUnitLeftIndent = 2;
    f.leftIndent = 21;
    f.characterUnitFirstLineIndent = -1.5;
    f.alignment = 1;
  });
  b.paragraph(2, [](ParagraphFormat& f) { f.characterUnitFirstLineIndent = 2; });
  // Formats the paragraph mark itself, which carries a character format of its own apart from the
  // text before it.
  s.editFormat(s.markPosition(2), s.markPosition(2) + 1, [](CharFormat& f) { f.bold = true; });
  // The last argument is false here and in the call below, which starts a new list each time, so
  // the document holds two lists taken from different galleries.
  doc->lists.apply(s, s.paragraphStartByIndex(3), s.markPosition(4), galleries.galleries[1][2],
                   false);
  doc->lists.apply(s, s.paragraphStartByIndex(5), s.length(), galleries.galleries[0][0], false);
  // Headers, page set-up, settings.
  Builder{*doc->header(1)}.add(u"页眉"_s, [](CharFormat& f) { f.size = 9; });
  Builder{*doc->header(2)}.add(u"首页"_s);
  doc->pageSetup.differentFirstPageHeaderFooter = true;
  // 500.33 points are 10006.6 twips, so a width kept in whole twips would not come back equal.
  doc->pageSetup.pageWidth = 500.33;
  doc->pageSetup.leftMargin = 54;
  doc->pageSetup.gridType = model::DocGridType::LinesAndChars;
  doc->pageSetup.linePitch = 15.6;
  doc->defaultTabStop = 24;
  doc->view().zoom = 150;
  // The folder name has Chinese characters and a space, which a URI can hold only in escaped form;
  // the path has to come back unescaped.
  doc->attachedTemplate = u"/opt/化学 模板/tavo.dot"_s;
  doc->updateStylesOnOpen = true;
  return doc;
}

// Differences are mostly reported with EXPECT, so one call can show several. Only the count of
// lists stops it early, and that ends this function, not the test that called it.
void expectSameDocument(model::Document& a, model::Document& b) {
  EXPECT_EQ(dump(a), dump(b));
  EXPECT_EQ(exactDump(*a.mainStory()), exactDump(*b.mainStory()));
  for (int kind = 1; kind <= 3; ++kind) {
    EXPECT_EQ(exactDump(*a.header(kind)), exactDump(*b.header(kind))) << "header " << kind;
  }
  const auto& pa = a.pageSetup;
  const auto& pb = b.pageSetup;
  // The tuples compare exactly, doubles included, so a rounded measure counts as a difference.
  // charSpace is not among them; the test of document grids checks it.
  EXPECT_EQ(std::tie(pa.pageWidth, pa.pageHeight, pa.topMargin, pa.bottomMargin, pa.leftMargin,
                     pa.rightMargin, pa.differentFirstPageHeaderFooter, pa.gridType, pa.linePitch),
            std::tie(pb.pageWidth, pb.pageHeight, pb.topMargin, pb.bottomMargin, pb.leftMargin,
                     pb.rightMargin, pb.differentFirstPageHeaderFooter, pb.gridType, pb.linePitch));
  EXPECT_EQ(a.defaultTabStop, b.defaultTabStop);
  EXPECT_EQ(a.view().zoom, b.view().zoom);
  EXPECT_EQ(a.attachedTemplate, b.attachedTemplate);
  EXPECT_EQ(a.updateStylesOnOpen, b.updateStylesOnOpen);
  ASSERT_EQ(a.lists.all().size(), b.lists.all().size());
  for (const auto& [id, list] : a.lists.all()) {
    // Looking the list up by the first document's id makes the ids part of the comparison: at()
    // throws when the second document has no list of that id.
    const model::DocumentList& other = b.lists.all().at(id);
    EXPECT_EQ(list.source, other.source) << "list " << id;
    EXPECT_EQ(list.levels.outline, other.levels.outline);
    for (int i = 0; i < 9; ++i) {
      const model::ListLevel& x = list.levels.levels[i];
      const model::ListLevel& y = other.levels.levels[i];
      EXPECT_EQ(std::tie(x.numberFormat, x.trailingCharacter, x.numberStyle, x.numberPosition,
                         x.alignment, x.textPosition, x.tabPosition, x.resetOnHigher, x.startAt,
                         x.linkedStyle),
                std::tie(y.numberFormat, y.trailingCharacter, y.numberStyle, y.numberPosition,
                         y.alignment, y.textPosition, y.tabPosition, y.resetOnHigher, y.startAt,
                         y.linkedStyle))
          << "list " << id << " level " << i;
    }
  }
}

class DocxTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString dir() const { return dir_.path(); }
  model::ListGalleries galleries_;

 private:
  QTemporaryDir dir_;
};

TEST_F(DocxTest, EverythingTheModelHoldsSurvivesASaveAndAnOpen) {
  const auto doc = richDocument(galleries_);
  docx::saveDocx(*doc, galleries_, path(u"rich.docx"_s));
  const auto read = docx::openDocx(path(u"rich.docx"_s), galleries_);
  // An opened document is named after its file, not 文档1 as the one saved was, and
  // expectSameDocument does not compare names.
  EXPECT_EQ(read->name(), u"rich.docx"_s);
  EXPECT_TRUE(read->saved());
  expectSameDocument(*doc, *read);

  // A second round trip writes the same bytes' worth of content.
  docx::saveDocx(*read, galleries_, path(u"again.docx"_s));
  expectSameDocument(*doc, *docx::openDocx(path(u"again.docx"_s), galleries_));
}

TEST_F(DocxTest, ListsContinueAfterReopening) {
  const auto doc = std::make_shared<model::Document>(u"d"_s);
  Builder{*doc->mainStory()}.add(u"a\rb"_s);
  const auto numbers = galleries_.galleries[1][0];
  // The range covers the letter a but not its mark at 1; touching a paragraph is enough to put it
  // in the list, as the dump below shows.
  doc->lists.apply(*doc->mainStory(), 0, 1, numbers, false);
  docx::saveDocx(*doc, galleries_, path(u"l.docx"_s));

  const auto read = docx::openDocx(path(u"l.docx"_s), galleries_);
  model::Story& s = *read->mainStory();
  // With true the paragraph joins the list made from the same gallery entry. That list is known
  // only from the file here, so its source must have been saved with it: otherwise b would start
  // again at 1.
  read->lists.apply(s, s.paragraphStartByIndex(1), s.length(), numbers, true);
  EXPECT_EQ(dump(*read),
            u"¶{left=18 first=-18 list=\"1.\"} \"a\"\n"
            u"¶{left=18 first=-18 list=\"2.\"} \"b\""_s);
  // A new list after reopening takes a fresh id.
  read->lists.apply(s, 0, 1, galleries_.galleries[1][1], false);
  // b stays in the first list, so there are two only if the new list got an id of its own; a
  // reused id would leave one entry in the map.
  EXPECT_EQ(read->lists.all().size(), 2u);
}

TEST_F(DocxTest, EmptyDocumentRoundTrips) {
  model::Document doc(u"e"_s);
  docx::saveDocx(doc, galleries_, path(u"e.docx"_s));
  const auto read = docx::openDocx(path(u"e.docx"_s), galleries_);
  expectSameDocument(doc, *read);
  // What is left of an empty story is its closing paragraph mark.
  EXPECT_EQ(read->mainStory()->length(), 1);
}

// Grids as other programs write them: read, and written back as they were.
TEST_F(DocxTest, DocumentGridsAreReadAndKept) {
  struct Case {
    const char* docGrid;
    model::DocGridType type;
    double linePitch;
    int charSpace;
  };
  // The file states the pitch in twentieths of a point, so 312 is 15.6 points and 326 is 16.3. A
  // grid without a type, or of type default, reads as None, yet its pitch is still read: 360 gives
  // 18.
  const Case cases[] = {
      {R"(<w:docGrid w:type="lines" w:linePitch="312"/>)", model::DocGridType::Lines, 15.6, 0},
      {R"(<w:docGrid w:type="linesAndChars" w:linePitch="326" w:charSpace="-2048"/>)",
       model::DocGridType::LinesAndChars, 16.3, -2048},
      {R"(<w:docGrid w:type="snapToChars" w:linePitch="290" w:charSpace="1638"/>)",
       model::DocGridType::SnapToChars, 14.5, 1638},
      {R"(<w:docGrid w:linePitch="360"/>)", model::DocGridType::None, 18, 0},
      {R"(<w:docGrid w:type="default"/>)", model::DocGridType::None, 0, 0},
      {"", model::DocGridType::None, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.docGrid);
    // Only the main part is added, with no relationships or styles, and the reader has to manage
    // with that.
    ooxml::Package package;
    package.add(
        u"word/document.xml"_s,
        QByteArray(
            R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p/><w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)") +
            c.docGrid + "</w:sectPr></w:body></w:document>");
    package.write(path(u"grid.docx"_s));
    const auto doc = docx::openDocx(path(u"grid.docx"_s), galleries_);
    EXPECT_EQ(doc->pageSetup.gridType, c.type);
    EXPECT_DOUBLE_EQ(doc->pageSetup.linePitch, c.linePitch);
    EXPECT_EQ(doc->pageSetup.charSpace, c.charSpace);
    // A grid changed by the document is stated again with its character spacing.
    doc->pageSetup.linePitch += 1;
    // One point more is 20 twips, so the first case goes from 312 to 332. The last two cases go
    // from 0 to 1, so a pitch must be written even when the grid has no type.
    docx::saveDocx(*doc, galleries_, path(u"again.docx"_s));
    const auto again = docx::openDocx(path(u"again.docx"_s), galleries_);
    EXPECT_EQ(again->pageSetup.gridType, c.type);
    EXPECT_EQ(again->pageSetup.linePitch, c.linePitch + 1);
    EXPECT_EQ(again->pageSetup.charSpace, c.charSpace);
  }
}

// A file that cannot be opened gives no bytes, the same as an empty one; the caller has to check
// the size, as the test of bad files does before it cuts the data up.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly empties an existing file first, so loops can reuse one name with shorter data. The
// file is closed on return, so a reader that opens it next sees the whole content.
void writeAll(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// The kind of error opening `path` raises; Kind(-1) when it opens.
ooxml::PackageError::Kind openError(const QString& path, QString* message = nullptr) {
  // Only PackageError is turned into a result. Another exception passes through and fails the
  // test, so a damaged file that raises the wrong type is noticed even where the returned kind is
  // ignored.
  try {
    docx::openDocx(path, model::ListGalleries());
  } catch (const ooxml::PackageError& e) {
    if (message) *message = e.message();
    return e.kind();
  }
  return ooxml::PackageError::Kind(-1);
}

const QByteArray kMinimalDocument =
    R"(<?xml version="1.0"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:r><w:t>hi</w:t></w:r></w:p></w:body></w:document>)";

TEST_F(DocxTest, BadFilesRaiseAClearErrorAndNeverCrash) {
  model::Document doc(u"d"_s);
  Builder{*doc.mainStory()}.add(u"正文 text"_s);
  docx::saveDocx(doc, galleries_, path(u"good.docx"_s));
  const QByteArray good = readAll(path(u"good.docx"_s));
  ASSERT_GT(good.size(), 500);

  using Kind = ooxml::PackageError::Kind;
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    QString inMessage;
  };
  // Returns a function that writes a package of just these parts when its case comes up. It keeps
  // its own copy of them, since the argument is gone by then.
  const auto zip = [](std::map<QString, QByteArray> parts) {
    return [parts](const QString& p) {
      ooxml::Package package;
      for (const auto& [name, data] : parts) package.add(name, data);
      package.write(p);
    };
  };
  const Case cases[] = {
      {"empty", [](const QString& p) { writeAll(p, {}); }, {}},
      {"garbage", [](const QString& p) { writeAll(p, QByteArray(3000, 'x')); }, {}},
      {"first bytes", [&](const QString& p) { writeAll(p, good.left(40)); }, {}},
      {"half", [&](const QString& p) { writeAll(p, good.left(good.size() / 2)); }, {}},
      {"all but one byte", [&](const QString& p) { writeAll(p, good.chopped(1)); }, {}},
      {"no document part", zip({{u"word/other.xml"_s, kMinimalDocument}}), u"word/document.xml"_s},
      {"malformed document",
       zip({{u"word/document.xml"_s, kMinimalDocument.chopped(20) + "<w:p>"}}),
       u"word/document.xml 第 1 行"_s},
      {"malformed relationships",
       zip({{u"word/document.xml"_s, kMinimalDocument}, {u"_rels/.rels"_s, "<Relationships"}}),
       u"_rels/.rels"_s},
      {"malformed numbering",
       zip({{u"word/document.xml"_s, kMinimalDocument},
            {u"word/_rels/document.xml.rels"_s,
             R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/></Relationships>)"},
            {u"word/numbering.xml"_s, "<w:numbering><w:num>"}}),
       u"word/numbering.xml"_s},
  };
  for (const Case& c : cases) {
    const QString file = path(QString::fromLatin1(c.name) + u".docx"_s);
    c.make(file);
    QString message;
    EXPECT_EQ(openError(file, &message), Kind::Corrupt) << c.name;
    // Each message has to name the file, and where the case gives one, the part that is broken.
    EXPECT_TRUE(message.contains(file)) << c.name << ": " << message.toStdString();
    EXPECT_TRUE(message.contains(c.inMessage)) << c.name << ": " << message.toStdString();
  }
  EXPECT_EQ(openError(path(u"missing.docx"_s)), Kind::NotFound);
  EXPECT_EQ(openError(dir()), Kind::NotFound);  // a folder is no file

  // Every truncation and a damaged byte anywhere: an error or a document, never a crash.
  for (qsizetype n = 0; n < good.size(); n += 7) {
    // The loop stops short of the full size, so each file written here lacks at least its last
    // byte and with it the end of the zip's directory.
    writeAll(path(u"cut.docx"_s), good.left(n));
    EXPECT_EQ(openError(path(u"cut.docx"_s)), Kind::Corrupt) << "cut at " << n;
  }
  for (qsizetype i = 0; i < good.size(); i += 5) {
    QByteArray damaged = good;
    // XOR with a value other than 0 changes the byte whatever it was, so no pass tests the
    // undamaged file.
    damaged[i] = char(damaged[i] ^ 0x5A);
    writeAll(path(u"damaged.docx"_s), damaged);
    // The result is not checked, since a changed byte may lie where it does no harm and the
    // document then opens.
    openError(path(u"damaged.docx"_s));
  }
}

TEST_F(DocxTest, ForeignMarkupIsReadAndDeepNestingIsNoProblem) {
  // Text inside markup round runs, a simple field, a symbol, a line break,
  // deleted text, which is kept as the deletion's, and a drawing that we skip.
  const QByteArray body =
      R"(<w:p><w:hyperlink><w:r><w:t>link</w:t></w:r></w:hyperlink><w:fldSimple w:instr="PAGE"><w:r><w:t>3</w:t></w:r></w:fldSimple><w:r><w:sym w:font="Symbol" w:char="F02D"/><w:cr/></w:r><w:del><w:r><w:delText>gone</w:delText></w:r></w:del><w:r><w:drawing><w:p><w:r><w:t>shape</w:t></w:r></w:p></w:drawing></w:r></w:p>)"
      R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t xml:space="preserve">cell </w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";
  QByteArray deep;
  // A reader that called itself for each level would need 20000 nested calls here and could run
  // out of stack.
  for (int i = 0; i < 20000; ++i) deep += "<w:smartTag>";
  deep += "<w:r><w:t>deep</w:t></w:r>";
  for (int i = 0; i < 20000; ++i) deep += "</w:smartTag>";
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
          body + "<w:p>" + deep + "</w:p></w:body></w:document>");
  package.write(path(u"foreign.docx"_s));
  // In the dump, w:cr has become the character \x{B} and w:sym its private-use character in the
  // font it names. The word "shape" is missing, for paragraphs inside a drawing are not read as
  // the body's text.
  const auto doc = docx::openDocx(path(u"foreign.docx"_s), galleries_);
  // Without styles, text shows in 10 points, as the file format means it.
  EXPECT_EQ(dump(*doc),
            u"{size=10}\"link\" ⟨{size=10}\"PAGE\"⟩ {font=Symbol size=10}\"\\u{F02D}\" "
            u"{size=10}\"\\x{B}\" {size=10}\"gone\"\n"
            u"{size=10}\"cell \"\n"
            u"{size=10}\"deep\""_s);
}

// Word nests fields at most 20 deep: those a file nests deeper, by field characters or as
// simple fields, are read as their text, their codes and results standing as they are, and the
// fields after them are fields again.
TEST_F(DocxTest, FieldsNestedDeeperThanWordNestsThemAreReadAsTheirText) {
  // Two levels past the limit, so there is also a too-deep field inside another too-deep one. With
  // a limit of 20, C1 to C20 become fields, and C21 and C22 stand as text in the code of the
  // twentieth.
  const int depth = model::kDeepestField + 2;
  QByteArray paragraph = "<w:p><w:r><w:t>a</w:t></w:r>";
  QString expected = u"a"_s;
  for (int k = 1; k <= depth; ++k) {
    const QByteArray code = "C" + QByteArray::number(k) + " ";
    paragraph +=
        R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve">)" +
        code + "</w:instrText></w:r>";
    expected += (k <= model::kDeepestField ? u"{"_s : QString()) + QString::fromUtf8(code);
  }
  // A simple field at the deepest point is over the limit too, so its code S and its result s
  // simply follow each other as "Ss".
  paragraph += R"(<w:fldSimple w:instr="S"><w:r><w:t>s</w:t></w:r></w:fldSimple>)";
  expected += u"Ss"_s;
  // Fields close from the inside out. Those past the limit add their result alone, with no
  // separator or end, as a stray one would close a field further out.
  for (int k = depth; k >= 1; --k) {
    const QByteArray result = "r" + QByteArray::number(k);
    paragraph += R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>)" + result +
                 R"(</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
    expected += k <= model::kDeepestField ? u"|"_s + QString::fromUtf8(result) + u"}"_s
                                          : QString::fromUtf8(result);
  }
  // Stands after the outermost end, so it becomes a field only if the reader's count of open
  // fields, the too-deep ones included, is back at zero.
  paragraph += R"(<w:fldSimple w:instr="PAGE"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>)";
  expected += u"{PAGE|1}\r"_s;
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
          paragraph + "</w:body></w:document>");
  package.write(path(u"nested.docx"_s));
  const auto doc = docx::openDocx(path(u"nested.docx"_s), galleries_);
  const model::Story& story = *doc->mainStory();
  QString text = story.text(0, story.length());
  // The field characters are swapped for visible ones, which the test's own text does not use, so
  // the nesting can be compared and read as a string.
  text.replace(QChar(model::kFieldBegin), u'{')
      .replace(QChar(model::kFieldSeparator), u'|')
      .replace(QChar(model::kFieldEnd), u'}');
  EXPECT_EQ(text, expected);
}

// What another program reads from our files.
TEST_F(DocxTest, AnotherReaderSeesTheRunsAndTheirFormats) {
  WordFixture f;
  f.sel.typeText(u"H"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  f.sel.font().setSubscript(false);
  // Colours in the model have blue in the high byte, while the file has red first: 255 is 0x0000FF
  // and must be written as FF0000, and the 0xFF0000 set below as 0000FF. Nothing is selected, so a
  // font change applies to what is typed next and starts a new run.
  f.sel.font().setColor(255);  // BGR: red
  f.sel.typeText(u"O"_s);
  f.sel.font().setSuperscript(true);
  f.sel.font().setColor(0xFF0000);  // blue
  f.sel.typeText(u"2-"_s);
  f.sel.font().setSuperscript(false);
  f.sel.font().setColor(wdColorAutomatic);
  f.sel.typeText(u" 编号"_s);
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.doc.headerRange(1, 1).setText(u"页眉"_s);
  f.doc.saveAs(path(u"runs.docx"_s));

  QProcess python;
  python.start(u"/usr/bin/python3"_s, {QStringLiteral(DOCX_CHECK_SCRIPT), path(u"runs.docx"_s)});
  // False when Python could not be started as well as when it took over a minute, so the exit code
  // and output are looked at only after a finished run.
  ASSERT_TRUE(python.waitForFinished(60000)) << "/usr/bin/python3 did not run";
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
            u"0\tH\t-\tauto\n"
            u"0\t2\tsub\tauto\n"
            u"0\tO\t-\tFF0000\n"
            u"0\t2-\tsup\t0000FF\n"
            u"0\t 编号\t-\tauto\n"
            u"header\t页眉\n"
            u"inline shapes\t0\n"_s);
}

}  // namespace
}  // namespace word
