// Small pieces of a paper the model has no use for come back from a save as they were read: a
// comment mark's style, a picture or a kept drawing whose proportions are locked. A mark's style
// the paper names but lacks is defined as Word defines it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/story_markup_files.h"
#include "platform/word/testing/word_paper_test_files.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

const QByteArray kComment =
    R"(<w:p><w:commentRangeStart w:id="0"/><w:r><w:t>氧化还原</w:t></w:r><w:commentRangeEnd w:id="0"/><w:r><w:rPr><w:rStyle w:val="CommentReference"/></w:rPr><w:commentReference w:id="0"/></w:r></w:p>)";
const QByteArray kCommentStyle =
    R"(<w:style w:type="character" w:styleId="CommentReference"><w:name w:val="annotation reference"/><w:basedOn w:val="DefaultParagraphFont"/><w:rPr><w:sz w:val="21"/><w:szCs w:val="21"/></w:rPr></w:style>)";

// A numbered question whose numbering was added as a tracked change, on a list the paper's
// numbering does not hold.
const QByteArray kNumberingRevision =
    R"(<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="99"/><w:ins w:id="5" w:author="李老师" w:date="2026-03-01T08:00:00Z"/></w:numPr></w:pPr><w:r><w:t>配平下列方程式</w:t></w:r></w:p>)";

// A structure picture locked to its proportions, in line and floating.
QByteArray picture(bool floating) {
  const QByteArray graphic =
      R"(<wp:docPr id="%1" name="结构 %1"/><wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" noChangeAspect="1"/></wp:cNvGraphicFramePr><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="0" name="s.png"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" r:embed="rIdPic"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="952500" cy="635000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>)";
  const QByteArray wp =
      R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")";
  const QByteArray frame =
      floating
          ? R"(<wp:anchor )" + wp +
                R"( distT="0" distB="0" distL="114300" distR="114300" simplePos="0" relativeHeight="2" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>1270000</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx="952500" cy="635000"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapSquare wrapText="bothSides"/>)" +
                QByteArray(graphic).replace("%1", "2") + "</wp:anchor>"
          : R"(<wp:inline )" + wp +
                R"( distT="0" distB="0" distL="0" distR="0"><wp:extent cx="952500" cy="635000"/><wp:effectExtent l="0" t="0" r="0" b="0"/>)" +
                QByteArray(graphic).replace("%1", "1") + "</wp:inline>";
  return "<w:p><w:r><w:t>乙醇的结构：</w:t></w:r><w:r><w:drawing>" + frame +
         "</w:drawing></w:r></w:p>";
}

// A drawing of a kind the model keeps as read (ink here), in line, locked to its proportions.
const QByteArray kLockedInk =
    R"(<w:p><w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" distT="0" distB="0" distL="0" distR="0"><wp:extent cx="952500" cy="635000"/><wp:docPr id="3" name="墨迹 3"/><wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" noChangeAspect="1"/></wp:cNvGraphicFramePr><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingInk"><w14:contentPart xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" bwMode="auto"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>)";

// The template with `body` and `styles`, a comments part and the pictures' part.
void writePaper(const QString& path, const QByteArray& body, const QByteArray& styles) {
  word_paper_test::writePaper(path, "<w:body>" + body + "</w:body>", {}, styles);
  ooxml::Package package = ooxml::Package::read(path);
  const auto append = [&](const QString& name, const QByteArray& end, const QByteArray& added) {
    package.add(name, QByteArray(*package.part(name)).replace(end, added + end));
  };
  package.add(
      u"word/comments.xml"_s,
      R"(<w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:comment w:id="0" w:author="李老师" w:date="2026-03-01T08:00:00Z"><w:p><w:r><w:t>注意配平。</w:t></w:r></w:p></w:comment></w:comments>)");
  package.add(u"word/media/structure.png"_s, story_markup::picture(Qt::white));
  append(
      u"word/_rels/document.xml.rels"_s, "</Relationships>",
      R"(<Relationship Id="rIdComments" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments" Target="comments.xml"/><Relationship Id="rIdPic" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/structure.png"/>)");
  append(
      u"[Content_Types].xml"_s, "</Types>",
      R"(<Default Extension="png" ContentType="image/png"/><Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/>)");
  package.write(path);
}

class DocxKeptAsReadTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens `from` and saves it as `to` unchanged.
  // Opens `from` and saves it as `to` unchanged; the revisions it had open.
  int resave(const QString& from, const QString& to) {
    Document doc = f.app.documents().open(path(from));
    const int revisions = doc.revisions().count();
    doc.saveAs(path(to));
    doc.close(wdDoNotSaveChanges);
    return revisions;
  }

  QTemporaryDir dir_;
  WordFixture f;
};

// Each piece comes back as read, saved once and saved again, the second save as the first, the
// revisions counted alike each time.
TEST_F(DocxKeptAsReadTest, PiecesTheModelDoesNotUseComeBackAsRead) {
  const struct {
    const char* name;
    QByteArray body;
    QByteArray styles;
    std::vector<xpath::Query> queries;
    int revisions = 0;
  } cases[] = {
      {"a comment mark's style",
       kComment,
       kCommentStyle,
       {{u"document"_s, u"//w:r[w:commentReference]/w:rPr"_s}}},
      {"a numbering revision on a list the paper lacks",
       kNumberingRevision,
       {},
       {{u"document"_s, u"//w:numPr/w:ins"_s}},
       1},
      {"a picture's locked proportions",
       picture(false) + picture(true) + kLockedInk,
       {},
       {{u"document"_s, u"//wp:cNvGraphicFramePr"_s}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writePaper(path(u"paper.docx"_s), c.body, c.styles);
    EXPECT_EQ(resave(u"paper.docx"_s, u"once.docx"_s), c.revisions);
    EXPECT_EQ(resave(u"once.docx"_s, u"twice.docx"_s), c.revisions);
    xpath::expectAsRead(path(u"paper.docx"_s), path(u"once.docx"_s), c.queries);
    xpath::expectAsRead(path(u"paper.docx"_s), path(u"twice.docx"_s), c.queries);
    xpath::expectAsRead(path(u"once.docx"_s), path(u"twice.docx"_s),
                        {{u"document"_s, u"//w:body"_s}});
  }
}

// The comment mark names a style the paper lacks, in a styles part without it and in a paper
// with no styles part at all: the mark keeps its style, and the saved styles part defines it
// once, as Word does, saved once and again.
TEST_F(DocxKeptAsReadTest, AMarkStyleThePaperLacksIsDefinedAsWordDefinesIt) {
  const std::vector<xpath::Query> queries = {
      {u"document"_s, u"//w:r[w:commentReference]/w:rPr/w:rStyle[@w:val='CommentReference']"_s},
      {u"styles"_s,
       u"//w:style[@w:type='character'][@w:styleId='CommentReference']"
       u"[w:name/@w:val='annotation reference'][w:basedOn/@w:val='DefaultParagraphFont']"
       u"[w:semiHidden][w:unhideWhenUsed]/w:rPr[w:sz/@w:val='16'][w:szCs/@w:val='16']"_s},
  };
  for (const bool stylesPart : {true, false}) {
    SCOPED_TRACE(stylesPart ? "styles part without it" : "no styles part");
    writePaper(path(u"paper.docx"_s), kComment, {});
    if (!stylesPart) {
      ooxml::Package package = ooxml::Package::read(path(u"paper.docx"_s));
      const QString rels = u"word/_rels/document.xml.rels"_s;
      package.add(
          rels,
          QByteArray(*package.part(rels))
              .replace(
                  R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)",
                  ""));
      package.write(path(u"paper.docx"_s));
    }
    resave(u"paper.docx"_s, u"once.docx"_s);
    resave(u"once.docx"_s, u"twice.docx"_s);
    for (const QString& saved : {u"once.docx"_s, u"twice.docx"_s}) {
      SCOPED_TRACE(saved.toStdString());
      const std::map<QString, QStringList> found = xpath::found(path(saved), queries);
      for (const xpath::Query& q : queries)
        EXPECT_EQ(found.at(q.line()).size(), 1) << q.line().toStdString();
    }
  }
}

}  // namespace
}  // namespace word
