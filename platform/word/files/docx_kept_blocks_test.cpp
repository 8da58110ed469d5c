// Markup a file puts round paragraphs, rows and cells (custom XML, a repeating section and its
// items) and the editable ranges of a restricted paper stay where they stood and come back as
// the file gave them, unchanged or after typing inside them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/word_paper_test_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::lines;

const QString kBlocksPart = u"word/document.xml"_s;

// Custom XML round a paragraph, an editable range in a paragraph and one round a paragraph,
// a smart tag, text direction, a table whose first two rows are the items of a repeating
// section, whose third row is custom XML and whose last cell is custom XML in turn.
const QByteArray kBlocksBody =
    R"(<w:body xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml">
<w:customXml w:uri="urn:paper" w:element="question"><w:customXmlPr><w:attr w:name="n" w:val="1"/></w:customXmlPr><w:p><w:r><w:t>Block custom XML</w:t></w:r></w:p></w:customXml>
<w:p><w:permStart w:id="1" w:edGrp="everyone"/><w:r><w:t>editable</w:t></w:r><w:permEnd w:id="1"/><w:r><w:t xml:space="preserve"> fixed</w:t></w:r></w:p>
<w:permStart w:id="2" w:ed="school\teacher"/>
<w:p><w:r><w:t>Block range</w:t></w:r></w:p>
<w:permEnd w:id="2"/>
<w:p><w:smartTag w:uri="urn:schemas-microsoft-com:office:smarttags" w:element="place"><w:r><w:t>Beijing</w:t></w:r></w:smartTag><w:dir w:val="rtl"><w:r><w:t>abc</w:t></w:r></w:dir><w:bdo w:val="ltr"><w:r><w:t>def</w:t></w:r></w:bdo></w:p>
<w:tbl><w:tblPr><w:tblW w:w="4000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>
<w:sdt><w:sdtPr><w:alias w:val="Rows"/><w:id w:val="100"/><w15:repeatingSection/></w:sdtPr><w:sdtContent>
<w:sdt><w:sdtPr><w:id w:val="101"/><w15:repeatingSectionItem/></w:sdtPr><w:sdtContent><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>row 1a</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>row 1b</w:t></w:r></w:p></w:tc></w:tr></w:sdtContent></w:sdt>
<w:sdt><w:sdtPr><w:id w:val="102"/><w15:repeatingSectionItem/></w:sdtPr><w:sdtContent><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>row 2a</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>row 2b</w:t></w:r></w:p></w:tc></w:tr></w:sdtContent></w:sdt>
</w:sdtContent></w:sdt>
<w:customXml w:element="row"><w:tr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>row 3a</w:t></w:r></w:p></w:tc><w:customXml w:element="cell"><w:customXmlPr><w:attr w:name="score" w:val="5"/></w:customXmlPr><w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>row 3b</w:t></w:r></w:p></w:tc></w:customXml></w:tr></w:customXml>
</w:tbl>
<w:p><w:r><w:t>After</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>
</w:body>)";

// Each element of these names in a part, as the path of element names from the body down to it
// with its attributes: where it stands and what it says.
QStringList placedElements(const QByteArray& data, const QStringList& names) {
  QXmlStreamReader xml(data);
  QStringList path;
  QStringList out;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && !path.isEmpty()) path.removeLast();
    if (!xml.isStartElement()) continue;
    path << xml.name().toString();
    if (!names.contains(xml.name().toString())) continue;
    QStringList attributes;
    for (const QXmlStreamAttribute& a : xml.attributes())
      attributes << a.name().toString() + u'=' + a.value().toString();
    const qsizetype body = path.indexOf(u"body"_s);
    out << path.mid(body + 1).join(u'/') + u'[' + attributes.join(u' ') + u']';
  }
  return out;
}

// The kept markup, and the rows, cells and paragraphs it stands round.
const QStringList kBlockMarkupNames = {u"customXml"_s,
                                       u"customXmlPr"_s,
                                       u"attr"_s,
                                       u"permStart"_s,
                                       u"permEnd"_s,
                                       u"smartTag"_s,
                                       u"dir"_s,
                                       u"bdo"_s,
                                       u"sdt"_s,
                                       u"alias"_s,
                                       u"repeatingSection"_s,
                                       u"id"_s,
                                       u"tr"_s,
                                       u"tc"_s,
                                       u"t"_s,
                                       u"repeatingSectionItem"_s};

class DocxKeptBlocksTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  ooxml::Package saved(const QString& name, const std::function<void()>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change();
    doc.saveAs(path(name));
    doc.close(wdDoNotSaveChanges);
    return ooxml::Package::read(path(name));
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"blocks.docx"_s);
  const ooxml::Package original_ =
      (word_paper_test::writePaper(paper_, kBlocksBody), ooxml::Package::read(paper_));
  WordFixture f;
};

// Saved unchanged, every element stands where it stood with all it said, and every other part
// comes back; the editable range between paragraphs starts and ends its paragraph, as Word reads
// it.
TEST_F(DocxKeptBlocksTest, SavedUnchangedEverythingComesBackWhereItStood) {
  const ooxml::Package package = saved(u"unchanged.docx"_s);
  QStringList read = placedElements(*original_.part(kBlocksPart), kBlockMarkupNames);
  read.replaceInStrings(QRegularExpression(u"^perm(Start|End)\\[(.*id=2.*)\\]$"_s),
                        u"p/perm\\1[\\2]"_s);
  ASSERT_EQ(read.size(), 47) << lines(read);
  EXPECT_EQ(lines(placedElements(*package.part(kBlocksPart), kBlockMarkupNames)), lines(read));
  EXPECT_EQ(lines(word_paper_test::differences(original_, package, {kBlocksPart})), "");

  // Opened again, it reads as it did.
  Document again = f.app.documents().open(path(u"unchanged.docx"_s));
  again.saveAs(path(u"again.docx"_s));
  EXPECT_EQ(lines(placedElements(*ooxml::Package::read(path(u"again.docx"_s)).part(kBlocksPart),
                                 kBlockMarkupNames)),
            lines(read));
}

// Text typed inside each piece of markup stays inside it; the markup stays where it stood.
TEST_F(DocxKeptBlocksTest, TypedTextStaysInsideTheMarkupItIsTypedIn) {
  const ooxml::Package package = saved(u"typed.docx"_s, [&] {
    f.typeAfter(u"Block custom"_s, u" typed"_s);
    f.typeAfter(u"edit"_s, u"-"_s);
    f.typeAfter(u"Block r"_s, u"!"_s);
    f.typeAfter(u"row 2"_s, u"+"_s);
    f.typeAfter(u"row 3b"_s, u"*"_s);
  });
  const QByteArray main = *package.part(kBlocksPart);
  const QStringList structure = {u"customXml"_s, u"sdt"_s,       u"tr"_s,
                                 u"tc"_s,        u"permStart"_s, u"permEnd"_s};
  QStringList read = placedElements(*original_.part(kBlocksPart), structure);
  read.replaceInStrings(QRegularExpression(u"^perm(Start|End)\\[(.*id=2.*)\\]$"_s),
                        u"p/perm\\1[\\2]"_s);
  EXPECT_EQ(lines(placedElements(main, structure)), lines(read));
  const auto spans = [&](const QString& name) {
    return lines(word_paper_test::spans(package, kBlocksPart, name));
  };
  EXPECT_EQ(spans(u"customXml"_s),
            "customXml{uri=urn:paper element=question}\"Block custom typed XML\"\n"
            "customXml{element=row}\"row 3arow 3b*\"");
  EXPECT_EQ(spans(u"sdtContent"_s), "sdtContent{}\"row 1arow 1brow 2+arow 2b\"");
  // What is typed in an editable range is within it.
  const QString text = QString::fromUtf8(main);
  const auto between = [&](const QString& id) {
    const qsizetype from = text.indexOf(uR"(<w:permStart w:id=")"_s + id);
    const qsizetype to = text.indexOf(uR"(<w:permEnd w:id=")"_s + id);
    QXmlStreamReader xml(u"<x xmlns:w=\"w\">"_s + text.mid(from, to - from) + u"</x>"_s);
    QString out;
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::Characters) out += xml.text();
    }
    return out.toStdString();
  };
  EXPECT_EQ(between(u"1"_s), "edit-able");
  EXPECT_EQ(between(u"2"_s), "Block r!ange");
}

}  // namespace
}  // namespace word
