#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/table_model.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

QByteArray documentWith(const QByteArray& body) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:v="urn:schemas-microsoft-com:vml"><w:body><w:p><w:r><w:t>1.题甲</w:t></w:r></w:p>)" +
         body + R"(<w:p><w:r><w:t>2.题乙</w:t></w:r></w:p></w:body></w:document>)";
}

// Tables `depth` deep, each in the one cell of the table round it, the innermost holding "x".
QByteArray nestedTables(int depth) {
  return QByteArray("<w:tbl><w:tr><w:tc>").repeated(depth) + "<w:p>x</w:p>" +
         QByteArray("<w:p/></w:tc></w:tr></w:tbl>").repeated(depth);
}

// A document holding what the word processor cannot keep tells the user so
// once, when it opens, naming what will be lost; its text still opens.
TEST(DocxUnkeptTest, TheUserIsToldOnceOnOpeningWhatSavingLoses) {
  const struct {
    const char* name;
    QByteArray body;
    QString told;  // "" when nothing is lost
  } cases[] = {
      {"footnote",
       R"(<w:p><w:r><w:t>脚注处</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>)",
       QString()},
      {"endnote", R"(<w:p><w:r><w:endnoteReference w:id="1"/></w:r></w:p>)", QString()},
      {"comment",
       R"(<w:p><w:commentRangeStart w:id="0"/><w:r><w:t>评</w:t></w:r><w:commentRangeEnd w:id="0"/><w:r><w:commentReference w:id="0"/></w:r></w:p>)",
       QString()},
      {"content control",
       R"(<w:sdt><w:sdtPr><w:alias w:val="姓名"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t>控件</w:t></w:r></w:p></w:sdtContent></w:sdt>)",
       QString()},
      {"section break with another page size",
       R"(<w:p><w:pPr><w:sectPr><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/></w:sectPr></w:pPr></w:p>)",
       QString()},
      // Notes, comments, content controls, sections, embedded objects and tracked changes
      // are kept: nothing to tell.
      {"embedded object", R"(<w:p><w:r><w:object><v:shape id="o1"/></w:object></w:r></w:p>)",
       QString()},
      {"embedded object in a text box",
       R"(<w:txbxContent><w:p><w:r><w:object><v:shape id="o1"/></w:object></w:r></w:p></w:txbxContent>)",
       u"嵌入对象"_s},
      // Drawings of the older markup are kept, in line or floating.
      {"older drawing markup", R"(<w:p><w:r><w:pict><v:rect/></w:pict></w:r></w:p>)", QString()},
      // Equations in paragraphs are kept; one outside any paragraph is not read.
      {"equations",
       R"(<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath><m:oMathPara><m:oMath><m:r><m:t>y</m:t></m:r></m:oMath></m:oMathPara></w:p>)",
       QString()},
      {"equation outside any paragraph", R"(<m:oMath><m:r><m:t>x</m:t></m:r></m:oMath>)",
       u"公式"_s},
      {"tracked change",
       R"(<w:p><w:del w:id="1" w:author="李老师"><w:r><w:delText>删</w:delText></w:r></w:del><w:r><w:rPr><w:b/><w:rPrChange w:id="2" w:author="李老师"><w:rPr/></w:rPrChange></w:rPr><w:t>改</w:t></w:r></w:p>)",
       QString()},
      {"bookmark",
       R"(<w:p><w:bookmarkStart w:id="0" w:name="答案"/><w:bookmarkEnd w:id="0"/></w:p>)",
       QString()},
      {"hyperlink",
       R"(<w:p><w:hyperlink w:anchor="答案"><w:r><w:t>链</w:t></w:r></w:hyperlink></w:p>)",
       QString()},
      {"tables in tables deeper than are kept", nestedTables(model::kMaxTableDepth + 1),
       u"表格中的表格"_s},
      // What is kept tells nothing: a table, tables in tables as deep as
      // they are kept, one in a text box in a cell that deep, a drawing's
      // fallback markup, a program's own bookmark, a footer.
      {"tables in tables", nestedTables(model::kMaxTableDepth), QString()},
      {"a table in a text box in a table's cell",
       nestedTables(model::kMaxTableDepth)
           .replace("<w:p>x</w:p>",
                    "<w:p><w:r><w:txbxContent>" + nestedTables(1) + "</w:txbxContent></w:r></w:p>"),
       QString()},
      {"kept",
       R"(<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p><w:bookmarkStart w:id="0" w:name="_GoBack"/><w:r><mc:AlternateContent><mc:Choice Requires="wps"/><mc:Fallback><w:pict/></mc:Fallback></mc:AlternateContent></w:r></w:p><w:sectPr><w:footerReference w:type="default" r:id="rId9" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/></w:sectPr>)",
       QString()},
  };
  QTemporaryDir dir;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordFixture f;
    QStringList told;
    f.model->prompts.notice = [&](const QString& text) { told << text; };
    const QString path = dir.filePath(QStringLiteral("doc%1.docx").arg(++n));
    ooxml::Package package;
    package.add(u"word/document.xml"_s, documentWith(c.body));
    package.write(path);

    Document doc = f.app.documents().open(path);
    EXPECT_TRUE(doc.range().text().startsWith(u"1.题甲"_s));
    f.app.documents().open(path);  // already open: shown again, not told again
    if (c.told.isEmpty()) {
      EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
      continue;
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(c.told)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("doc%1.docx").arg(n))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(u"保存时"_s)) << told[0].toStdString();
  }
}

}  // namespace
}  // namespace word
