#pragma once

// Papers of each kind of package Word writes from its template: a document carrying macros
// (.docm: its vbaProject.bin and vbaData.xml), a template (.dotx), and a paper with a picture, a
// field and a numbered list together with its Strict Open XML copy, as Word saves one as "Strict
// Open XML 文档".

#include <QByteArray>
#include <QString>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/word_paper_files.h"

namespace word::package_paper {

inline const QString kBody =
    word_paper::styledParagraph(QString(), QStringLiteral("第一题 称取 5 g 氯化钠。")) +
    word_paper::styledParagraph(QStringLiteral("ListNumber"), QStringLiteral("溶解")) +
    word_paper::styledParagraph(QStringLiteral("ListNumber"), QStringLiteral("过滤")) +
    QStringLiteral(
        R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t xml:space="preserve">共 </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> = 2 + 3 </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>5</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:t xml:space="preserve"> 步</w:t></w:r></w:p>)") +
    QStringLiteral("<w:p>") +
    column_paper::floatingPicture(QStringLiteral("rIdPicture"), 300, 0, 90, 120)
        .replace(QStringLiteral("<wp:anchor "),
                 QStringLiteral(R"(<wp:anchor xmlns:wp="%1" )").arg(docx::kWp)) +
    QStringLiteral("<w:r><w:t>装置如图。</w:t></w:r></w:p>");

// The picture the papers hold, related from the main part as "rIdPicture".
inline void addPicture(ooxml::PackageBuilder& b, const QString& main) {
  b.add(QStringLiteral("word/media/image1.png"), QStringLiteral("image/png"),
        column_paper::flaskPicture(120, 160));
  b.relateAs(main, {QStringLiteral("rIdPicture"), docx::kRelImage,
                    QStringLiteral("media/image1.png"), false});
}

inline void writePaper(const QString& path) {
  word_paper::Paper paper{kBody, 15, {}};
  paper.parts = addPicture;
  word_paper::writePaper(path, paper);
}

// The macros of the .docm: Word's project and the data it keeps beside it, binary as Word writes
// the project.
inline QByteArray vbaProject() {
  QByteArray out("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  for (int i = 0; i < 1024; ++i) out.append(char((i * 13 + 5) & 0xFF));
  return out;
}
inline const QByteArray kVbaData = QByteArrayLiteral(
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><wne:vbaSuppData xmlns:wne="http://schemas.microsoft.com/office/word/2006/wordml"><wne:mcds><wne:mcd wne:macroName="PROJECT.NEWMACROS.称量" wne:name="Project.NewMacros.称量" wne:bEncrypt="00" wne:cmg="56"/></wne:mcds></wne:vbaSuppData>)");

inline void writeMacroPaper(const QString& path) {
  word_paper::Paper paper{kBody, 15, {}};
  paper.mainType = docx::kTypeMacroMain;
  paper.parts = [](ooxml::PackageBuilder& b, const QString& main) {
    addPicture(b, main);
    b.add(QStringLiteral("word/vbaProject.bin"),
          QStringLiteral("application/vnd.ms-office.vbaProject"), vbaProject());
    b.relate(main,
             QStringLiteral("http://schemas.microsoft.com/office/2006/relationships/vbaProject"),
             QStringLiteral("word/vbaProject.bin"));
    b.add(QStringLiteral("word/vbaData.xml"), QStringLiteral("application/vnd.ms-word.vbaData+xml"),
          kVbaData);
    b.relate(QStringLiteral("word/vbaProject.bin"),
             QStringLiteral("http://schemas.microsoft.com/office/2006/relationships/wordVbaData"),
             QStringLiteral("word/vbaData.xml"));
  };
  word_paper::writePaper(path, paper);
}

inline void writeTemplatePaper(const QString& path) {
  word_paper::Paper paper{kBody, 15, {}};
  paper.mainType = docx::kTypeTemplateMain;
  paper.parts = addPicture;
  word_paper::writePaper(path, paper);
}

// Writes at `strict` the copy of the paper at `transitional` that Word saves as Strict Open XML:
// the same markup under Strict's namespaces and relationship types, a paragraph's right and left
// as its end and start.
inline void writeStrictCopy(const QString& transitional, const QString& strict) {
  static const std::pair<const char*, const char*> kStrict[] = {
      {"http://schemas.openxmlformats.org/wordprocessingml/2006/main",
       "http://purl.oclc.org/ooxml/wordprocessingml/main"},
      {"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
       "http://purl.oclc.org/ooxml/officeDocument/relationships"},
      {"http://schemas.openxmlformats.org/drawingml/2006/main",
       "http://purl.oclc.org/ooxml/drawingml/main"},
      {"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
       "http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing"},
      {"http://schemas.openxmlformats.org/drawingml/2006/picture",
       "http://purl.oclc.org/ooxml/drawingml/picture"},
      {R"(w:jc w:val="right")", R"(w:jc w:val="end")"},
  };
  const ooxml::Package from = ooxml::Package::read(transitional);
  ooxml::Package to;
  for (const QString& name : from.names()) {
    QByteArray data = *from.part(name);
    if (name.endsWith(u".xml") || name.endsWith(u".rels")) {
      for (const auto& [was, is] : kStrict) data.replace(was, is);
    }
    to.add(name, data);
  }
  to.write(strict);
}

}  // namespace word::package_paper
