#pragma once

// Papers as Word's own template writes them, for the tests: Word's styles (Normal spaced 1.15
// lines with 10 points after, headings followed by Normal, List Number on a numbered list with
// contextual spacing, Header and Footer with a centre and a right stop), a compatibility mode,
// and a body and header of the test's own.

#include <QString>
#include <functional>
#include <optional>

#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"

namespace word::word_paper {

inline const QString kMain = QStringLiteral(
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")");

inline const QString kStyles = QStringLiteral(
                                   R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles )") + kMain + QStringLiteral(R"(>
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="200" w:line="276" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:latentStyles w:defLockedState="0" w:defUIPriority="99" w:defSemiHidden="1" w:defUnhideWhenUsed="1" w:defQFormat="0" w:count="267"><w:lsdException w:name="Normal" w:semiHidden="0" w:uiPriority="0" w:unhideWhenUsed="0" w:qFormat="1"/></w:latentStyles>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="480" w:after="0"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:sz w:val="32"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="200" w:after="0"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:sz w:val="28"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="ListNumber"><w:name w:val="List Number"/><w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="1"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Header"><w:name w:val="header"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs><w:tab w:val="center" w:pos="4680"/><w:tab w:val="right" w:pos="9360"/></w:tabs><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Footer"><w:name w:val="footer"/><w:basedOn w:val="Normal"/><w:pPr><w:tabs><w:tab w:val="center" w:pos="4680"/><w:tab w:val="right" w:pos="9360"/></w:tabs><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
</w:styles>)");

// Word's List Number: "1." hanging a quarter of an inch at a quarter of an inch.
inline const QString kNumbering = QStringLiteral(
                                      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:numbering )") + kMain + QStringLiteral(R"(>
<w:abstractNum w:abstractNumId="0"><w:multiLevelType w:val="singleLevel"/><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:pStyle w:val="ListNumber"/><w:lvlText w:val="%1."/><w:lvlJc w:val="left"/><w:pPr><w:tabs><w:tab w:val="num" w:pos="360"/></w:tabs><w:ind w:left="360" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>
<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>
</w:numbering>)");

// A paragraph of style `style` ("" for Normal) whose text is `text`, tabs as w:tab; `props`
// go into its w:pPr after the style.
inline QString styledParagraph(const QString& style, const QString& text,
                               const QString& props = {}) {
  QString runs;
  const QStringList pieces = text.split(u'\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0) runs += QStringLiteral("<w:r><w:tab/></w:r>");
    if (!pieces[i].isEmpty()) {
      runs += QStringLiteral(R"(<w:r><w:t xml:space="preserve">%1</w:t></w:r>)").arg(pieces[i]);
    }
  }
  const QString styleProp =
      style.isEmpty() ? QString() : QStringLiteral(R"(<w:pStyle w:val="%1"/>)").arg(style);
  return QStringLiteral("<w:p><w:pPr>%1%2</w:pPr>%3</w:p>").arg(styleProp, props, runs);
}

struct Paper {
  QString body;                               // the body's paragraphs and tables
  std::optional<int> compatibilityMode = 14;  // none: the settings name no mode
  QString header;                             // the primary header's paragraphs, if any
  QString defaults{};  // a w:docDefaults of its own in place of the template's, if any
  // The kind of package: its main part's type, and parts of its own beside the template's (its
  // macros) added and related by `parts`, given the builder and the main part's name.
  QString mainType = docx::kTypeMain;
  std::function<void(ooxml::PackageBuilder&, const QString&)> parts{};
};

// Writes `paper` as a .docx at `path`: an A4 page with margins of an inch, Word's styles and
// `styles` of its own.
inline void writePaper(const QString& path, const Paper& paper, const QString& styles = {}) {
  using namespace docx;
  ooxml::PackageBuilder b;
  const QString main = QStringLiteral("word/document.xml");
  const QString start =
      QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
  QString headerReference;
  if (!paper.header.isEmpty()) {
    const QString header = QStringLiteral("word/header1.xml");
    b.add(header, kTypeHeader,
          (start + QStringLiteral("<w:hdr ") + kMain + u'>' + paper.header +
           QStringLiteral("</w:hdr>"))
              .toUtf8());
    headerReference = QStringLiteral(R"(<w:headerReference w:type="default" r:id="%1"/>)")
                          .arg(b.relate(main, kRelHeader, header));
  }
  const QString compat =
      paper.compatibilityMode
          ? QStringLiteral(
                R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="%1"/></w:compat>)")
                .arg(*paper.compatibilityMode)
          : QString();
  b.add(QStringLiteral("word/settings.xml"), kTypeSettings,
        (start + QStringLiteral("<w:settings ") + kMain +
         QStringLiteral(R"(><w:defaultTabStop w:val="720"/>)") + compat +
         QStringLiteral("</w:settings>"))
            .toUtf8());
  b.relate(main, kRelSettings, QStringLiteral("word/settings.xml"));
  QString styled = QString(kStyles).replace(QStringLiteral("</w:styles>"),
                                            styles + QStringLiteral("</w:styles>"));
  if (!paper.defaults.isEmpty()) {
    const qsizetype from = styled.indexOf(QStringLiteral("<w:docDefaults>"));
    const QString end = QStringLiteral("</w:docDefaults>");
    styled.replace(from, styled.indexOf(end) + end.size() - from, paper.defaults);
  }
  b.add(QStringLiteral("word/styles.xml"), kTypeStyles, styled.toUtf8());
  b.relate(main, kRelStyles, QStringLiteral("word/styles.xml"));
  b.add(QStringLiteral("word/numbering.xml"), kTypeNumbering, kNumbering.toUtf8());
  b.relate(main, kRelNumbering, QStringLiteral("word/numbering.xml"));
  if (paper.parts) paper.parts(b, main);
  b.add(
      main, paper.mainType,
      (start + QStringLiteral("<w:document ") + kMain + QStringLiteral("><w:body>") + paper.body +
       QStringLiteral("<w:sectPr>") + headerReference +
       QStringLiteral(
           R"(<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr></w:body></w:document>)"))
          .toUtf8());
  b.relate(QString(), kRelOfficeDocument, main);
  b.finish().write(path);
}

}  // namespace word::word_paper
