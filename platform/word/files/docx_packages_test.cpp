// Each kind of package Word writes comes back as the kind it went: a .docm with its macros, a
// .dotx as a template, a Strict Open XML paper read as its transitional copy reads and saved
// back as Strict.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/package_paper_files.h"
#include "platform/word/testing/pdf_pages.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

const QString kMain = u"word/document.xml"_s;
const QString kVbaProject = u"word/vbaProject.bin"_s;
const QString kVbaData = u"word/vbaData.xml"_s;

class PackagesTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Opens `file`, types a line at its start and saves it over itself.
  void typeAndSave(const QString& file) {
    Document doc = f.app.documents().open(file);
    Selection sel = f.app.selection();
    sel.homeKey(wdStory);
    sel.typeText(u"姓名：\r"_s);
    doc.save();
    doc.close(wdDoNotSaveChanges);
  }
  QString text(const QString& file) {
    Document doc = f.app.documents().open(file);
    const QString out = doc.content().text();
    doc.close(wdDoNotSaveChanges);
    return out;
  }

  QTemporaryDir dir_;
  WordFixture f;
};

// Saved over itself, a .docm keeps its macros byte for byte, related as they were, and stays a
// document that carries macros; saved as a .docx it leaves them out, as Word does, and is a
// plain document.
TEST_F(PackagesTest, ADocumentWithMacrosKeepsThemUnderItsOwnName) {
  const QString docm = path(u"称量.docm"_s);
  package_paper::writeMacroPaper(docm);
  typeAndSave(docm);
  const ooxml::Package saved = ooxml::Package::read(docm);
  EXPECT_EQ(saved.contentType(kMain), docx::kTypeMacroMain);
  ASSERT_NE(saved.part(kVbaProject), nullptr);
  EXPECT_EQ(*saved.part(kVbaProject), package_paper::vbaProject());
  EXPECT_EQ(saved.contentType(kVbaProject), u"application/vnd.ms-office.vbaProject"_s);
  ASSERT_NE(saved.part(kVbaData), nullptr);
  EXPECT_EQ(*saved.part(kVbaData), package_paper::kVbaData);
  const auto related = [&](const QString& from, const QString& to) {
    for (const auto& [id, r] : ooxml::readRelationships(saved, from)) {
      if (r.target == to) return r.type.section(u'/', -1);
    }
    return QString();
  };
  EXPECT_EQ(related(kMain, kVbaProject), u"vbaProject"_s);
  EXPECT_EQ(related(kVbaProject, kVbaData), u"wordVbaData"_s);
  EXPECT_TRUE(text(docm).startsWith(u"姓名：\r第一题"_s));

  Document doc = f.app.documents().open(docm);
  doc.saveAs(path(u"称量.docx"_s));
  doc.close(wdDoNotSaveChanges);
  const ooxml::Package plain = ooxml::Package::read(path(u"称量.docx"_s));
  EXPECT_EQ(plain.contentType(kMain), docx::kTypeMain);
  EXPECT_EQ(plain.part(kVbaProject), nullptr);
  EXPECT_EQ(plain.part(kVbaData), nullptr);
}

// A template opened for editing and saved stays a template.
TEST_F(PackagesTest, ATemplateSavedStaysATemplate) {
  const QString dotx = path(u"试卷模板.dotx"_s);
  package_paper::writeTemplatePaper(dotx);
  typeAndSave(dotx);
  EXPECT_EQ(ooxml::Package::read(dotx).contentType(kMain), docx::kTypeTemplateMain);
  EXPECT_TRUE(text(dotx).startsWith(u"姓名：\r第一题"_s));
}

// A Strict paper opens with the text, list numbers, field, alignment and picture of its
// transitional copy; saved over itself it stays Strict, and the other word processor reads the
// same text from it.
TEST_F(PackagesTest, AStrictPaperReadsAsItsTransitionalCopyAndIsSavedBackAsStrict) {
  const QString transitional = path(u"paper.docx"_s);
  const QString strict = path(u"strict.docx"_s);
  package_paper::writePaper(transitional);
  package_paper::writeStrictCopy(transitional, strict);
  // The text, then the floating pictures and each field's code, then each paragraph's
  // alignment and kind of list.
  const auto look = [&](const QString& file) {
    Document doc = f.app.documents().open(file);
    QStringList out{doc.content().text(), QString::number(doc.shapes().count())};
    for (int i = 1; i <= doc.fields().count(); ++i) out << doc.fields().item(i).code().text();
    for (int i = 1; i <= doc.paragraphs().count(); ++i) {
      const Paragraph p = doc.paragraphs().item(i);
      out << QString::number(p.alignment()) + u'|' +
                 QString::number(p.range().listFormat().listType());
    }
    doc.close(wdDoNotSaveChanges);
    return out;
  };
  const QStringList read = look(transitional);
  EXPECT_EQ(look(strict), read);
  EXPECT_EQ(read.at(1), u"1"_s);                               // the picture
  EXPECT_EQ(read.at(2), u" = 2 + 3 "_s);                       // the field
  EXPECT_EQ(read.mid(3, 4).join(u' '), u"0|0 0|3 0|3 2|0"_s);  // a list; the field's at the right

  typeAndSave(strict);
  const ooxml::Package saved = ooxml::Package::read(strict);
  const QByteArray main = *saved.part(kMain);
  EXPECT_TRUE(main.contains("http://purl.oclc.org/ooxml/wordprocessingml/main"));
  EXPECT_FALSE(main.contains("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
  EXPECT_TRUE(
      saved.part(u"_rels/.rels"_s)
          ->contains("http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument"));
  QStringList typed = read;
  typed[0] = u"姓名：\r"_s + typed[0];
  typed.insert(3, u"0|0"_s);
  EXPECT_EQ(look(strict), typed);
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) return;
  const QString pdf = peer::convertToPdf(strict, dir_.path());
  // Blanks beside a field's result come and go in the other program's PDF text.
  const QString theirs =
      peer::run(u"pdftotext"_s, {pdf, u"-"_s}).remove(QRegularExpression(u"[ \\t]"_s));
  for (const QString& line : {u"姓名："_s, u"第一题 称取 5 g 氯化钠。"_s, u"溶解"_s, u"过滤"_s,
                              u"共 5 步"_s, u"装置如图。"_s})
    EXPECT_TRUE(theirs.contains(QString(line).remove(u' '))) << line.toStdString() << "\n"
                                                             << theirs.toStdString();
}

}  // namespace
}  // namespace word
