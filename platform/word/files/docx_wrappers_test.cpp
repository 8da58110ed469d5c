// Markup a file puts round runs (hyperlinks, revisions, smart tags, custom XML, text direction)
// stays round the text it covers, in every story, and comes back as the file gave it; text typed
// inside it joins it, text typed beside it does not.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::lines;
using word_paper_test::spans;

const QString kWrappedPart = u"word/document.xml"_s;

// A paper with markup round runs of each kind: hyperlinks to a URL and to a place in the paper,
// a smart tag and custom XML with their properties, an insertion and a deletion, a move, text
// direction, wrappers nested in one another, a field inside a hyperlink, content controls inside
// a hyperlink and round one, and hyperlinks in a table's cell and in a text box.
const QByteArray kWrappedBody = R"(<w:body>
<w:p><w:r><w:t xml:space="preserve">See </w:t></w:r><w:hyperlink r:id="rIdLink1" w:tooltip="The periodic table" w:history="1"><w:r><w:rPr><w:color w:val="0000FF"/><w:u w:val="single"/></w:rPr><w:t>the table</w:t></w:r></w:hyperlink><w:r><w:t xml:space="preserve"> and </w:t></w:r><w:hyperlink w:anchor="q2" w:history="1"><w:r><w:t>question 2</w:t></w:r></w:hyperlink><w:r><w:t>.</w:t></w:r></w:p>
<w:p><w:smartTag w:uri="urn:schemas-microsoft-com:office:smarttags" w:element="place"><w:smartTagPr><w:attr w:name="kind" w:val="city"/></w:smartTagPr><w:r><w:t>Beijing</w:t></w:r></w:smartTag><w:r><w:t xml:space="preserve"> water </w:t></w:r><w:customXml w:uri="urn:paper" w:element="answer"><w:customXmlPr><w:attr w:name="score" w:val="2"/></w:customXmlPr><w:r><w:t>H2O</w:t></w:r></w:customXml></w:p>
<w:p><w:ins w:id="11" w:author="Reviewer" w:date="2026-01-01T00:00:00Z"><w:r><w:t>Added</w:t></w:r></w:ins><w:del w:id="12" w:author="Reviewer" w:date="2026-01-01T00:00:00Z"><w:r><w:delText xml:space="preserve"> at room temperature</w:delText></w:r></w:del><w:r><w:t xml:space="preserve"> text </w:t></w:r><w:moveFrom w:id="13" w:author="Reviewer" w:date="2026-01-01T00:00:00Z"><w:r><w:t>moved</w:t></w:r></w:moveFrom><w:moveTo w:id="14" w:author="Reviewer" w:date="2026-01-01T00:00:00Z"><w:r><w:t>here</w:t></w:r></w:moveTo></w:p>
<w:p><w:dir w:val="rtl"><w:r><w:t>abc</w:t></w:r></w:dir><w:bdo w:val="ltr"><w:r><w:t>def</w:t></w:r></w:bdo><w:customXml w:element="question"><w:smartTag w:element="unit"><w:r><w:t>nested</w:t></w:r></w:smartTag><w:r><w:t xml:space="preserve"> outer</w:t></w:r></w:customXml></w:p>
<w:p><w:hyperlink w:anchor="q2"><w:r><w:t xml:space="preserve">page </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGEREF q2 \h </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:hyperlink></w:p>
<w:p><w:hyperlink w:anchor="q2"><w:sdt><w:sdtPr><w:alias w:val="Name"/></w:sdtPr><w:sdtContent><w:r><w:t>controlled link</w:t></w:r></w:sdtContent></w:sdt></w:hyperlink><w:sdt><w:sdtPr/><w:sdtContent><w:hyperlink w:anchor="q2"><w:r><w:t>linked control</w:t></w:r></w:hyperlink></w:sdtContent></w:sdt></w:p>
<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="4000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t xml:space="preserve">Cell </w:t></w:r><w:hyperlink r:id="rIdLink2"><w:r><w:t>link in a cell</w:t></w:r></w:hyperlink></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>Box:</w:t></w:r><w:r><w:drawing><wp:anchor behindDoc="0" relativeHeight="251658241"><wp:positionH relativeFrom="column"><wp:posOffset>127000</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>254000</wp:posOffset></wp:positionV><wp:extent cx="2540000" cy="635000"/><wp:wrapNone/><wp:docPr id="1" name="Box"/><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData><wps:wsp><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2540000" cy="635000"/></a:xfrm><a:prstGeom prst="rect"/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:hyperlink r:id="rIdLink1" w:tooltip="In a box"><w:r><w:t>boxed link</w:t></w:r></w:hyperlink></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>
</w:body>)";

const std::vector<std::pair<QString, QString>> kLinks = {
    {u"rIdLink1"_s, u"https://example.org/table"_s},
    {u"rIdLink2"_s, u"https://example.org/cell"_s}};

const QStringList kWrapperNames = {u"hyperlink"_s, u"smartTag"_s,   u"customXml"_s,   u"ins"_s,
                                   u"del"_s,       u"moveFrom"_s,   u"moveTo"_s,      u"dir"_s,
                                   u"bdo"_s,       u"smartTagPr"_s, u"customXmlPr"_s, u"sdt"_s};

class DocxWrappersTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens the paper, has `change` change it, saves it as `name`; the saved package.
  ooxml::Package saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return ooxml::Package::read(path(name));
  }
  // Each wrapper of the package's main part with what it holds, kind by kind.
  static QStringList wrappers(const ooxml::Package& package) {
    QStringList out;
    for (const QString& name : kWrapperNames) out << spans(package, kWrappedPart, name);
    return out;
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"wrapped.docx"_s);
  const ooxml::Package original_ =
      (word_paper_test::writePaper(paper_, kWrappedBody, kLinks), ooxml::Package::read(paper_));
  WordFixture f;
};

// Saved unchanged, every wrapper comes back with its attributes, its properties and the runs it
// held, a hyperlink to a URL relating to it again, in the body, a cell and a text box.
TEST_F(DocxWrappersTest, EveryWrapperComesBackAsRead) {
  const ooxml::Package package = saved(u"unchanged.docx"_s);
  const QStringList read = wrappers(original_);
  ASSERT_EQ(read.size(), 21) << lines(read);
  EXPECT_EQ(lines(wrappers(package)), lines(read));
  EXPECT_EQ(lines(word_paper_test::relationships(package, kWrappedPart)),
            lines(word_paper_test::relationships(original_, kWrappedPart)));
  // The deleted text stays deleted text, text moved away text as Word writes it, the field
  // inside its hyperlink a field.
  EXPECT_EQ(spans(package, kWrappedPart, u"del").join(u' ').toStdString(),
            "del{id=12 author=Reviewer date=2026-01-01T00:00:00Z}\" at room temperature\"");
  EXPECT_EQ(spans(package, kWrappedPart, u"hyperlink")[2].toStdString(),
            "hyperlink{anchor=q2}\"page { PAGEREF q2 \\h |1}\"");
  EXPECT_EQ(word_paper_test::elements(*package.part(kWrappedPart), u"t").filter(u"moved"_s).size(),
            1);

  // Opened again, it reads as it did.
  Document again = f.app.documents().open(path(u"unchanged.docx"_s));
  again.saveAs(path(u"again.docx"_s));
  EXPECT_EQ(lines(wrappers(ooxml::Package::read(path(u"again.docx"_s)))), lines(read));
}

// Text typed inside a wrapper joins it; typed just before or after it, or at a paragraph's end
// after it, it stands outside; typed inside another's revision it stays out of it.
TEST_F(DocxWrappersTest, TypedTextJoinsTheWrapperItIsTypedIn) {
  const ooxml::Package package = saved(u"typed.docx"_s, [&](Document& doc) {
    const Range boxed = doc.shapes().item(1).textFrame().textRange();
    boxed.collapse(wdCollapseStart);
    boxed.move(wdCharacter, 5);
    boxed.insertAfter(u" blue"_s);          // inside the text box's hyperlink
    f.typeAfter(u"the"_s, u" periodic"_s);  // inside the first hyperlink
    f.typeAfter(u"table"_s, u"!"_s);        // just after it
    f.typeAfter(u"See"_s, u"*"_s);          // before it, after a blank outside
    f.typeAfter(u"nest"_s, u"-"_s);         // inside two nested wrappers
    f.typeAfter(u"H2O"_s, u" ok"_s);        // at the paragraph's end, after custom XML
    f.typeAfter(u"Add"_s, u"+"_s);          // inside another's insertion
  });
  const QStringList links = spans(package, kWrappedPart, u"hyperlink");
  ASSERT_EQ(links.size(), 7);
  EXPECT_EQ(links[0].toStdString(),
            "hyperlink{id=https://example.org/table tooltip=The periodic table history=1}"
            "\"the periodic table\"");
  EXPECT_EQ(lines(spans(package, kWrappedPart, u"sdtContent")),
            "sdtContent{}\"controlled link\"\nsdtContent{}\"linked control\"");
  EXPECT_EQ(links[6].toStdString(),
            "hyperlink{id=https://example.org/table tooltip=In a box}\"boxed blue link\"");
  EXPECT_EQ(lines(spans(package, kWrappedPart, u"customXml")),
            "customXml{uri=urn:paper element=answer}\"H2O\"\n"
            "customXml{element=question}\"nest-ed outer\"");
  EXPECT_EQ(lines(spans(package, kWrappedPart, u"smartTag")),
            "smartTag{uri=urn:schemas-microsoft-com:office:smarttags element=place}\"Beijing\"\n"
            "smartTag{element=unit}\"nest-ed\"");
  // The typist's text never joins the reviewer's insertion: it splits it.
  EXPECT_EQ(lines(spans(package, kWrappedPart, u"ins")),
            "ins{id=11 author=Reviewer date=2026-01-01T00:00:00Z}\"Add\"\n"
            "ins{id=11 author=Reviewer date=2026-01-01T00:00:00Z}\"ed\"");
  const QString body = QString::fromUtf8(*package.part(kWrappedPart));
  for (const QString& typed : {u"See*"_s, u"!"_s, u" ok"_s, u"+"_s}) {
    EXPECT_TRUE(body.contains(typed)) << typed.toStdString();
  }
  Document again = f.app.documents().open(path(u"typed.docx"_s));
  EXPECT_TRUE(again.content().text().startsWith(u"See* the periodic table! and question 2."_s))
      << again.content().text().toStdString();
}

// Text copied with its hyperlink and pasted into another document keeps it there.
TEST_F(DocxWrappersTest, CopiedTextTakesItsWrappersAlong) {
  Document doc = f.app.documents().open(paper_);
  ASSERT_TRUE(f.selectFirst(u"the table"_s));
  f.app.selection().copy();
  Document other = f.app.documents().add();
  f.app.selection().paste();
  other.saveAs(path(u"pasted.docx"_s));
  const ooxml::Package package = ooxml::Package::read(path(u"pasted.docx"_s));
  EXPECT_EQ(lines(spans(package, kWrappedPart, u"hyperlink")),
            "hyperlink{id=https://example.org/table tooltip=The periodic table history=1}"
            "\"the table\"");
}

}  // namespace
}  // namespace word
