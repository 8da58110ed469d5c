#pragma once

// A paper reviewed with its changes tracked, as Word writes one, for the tests: every kind of
// revision, in the text and in a table's cells, by two reviewers.

#include <QByteArray>
#include <QString>
#include <utility>

#include "platform/word/testing/word_paper_test_files.h"

namespace word::revision_paper_test {

// Insertions and deletions (a deleted field among them, and text one reviewer inserted and the
// other deleted), a change of a run's and of a paragraph's properties, a move with its range
// marks, a paragraph whose numbering and mark were inserted, a deleted paragraph mark, a table
// whose properties changed with a row whose properties changed, an inserted and a deleted row,
// inserted, deleted and merged cells, a cell whose properties changed and text changed in
// cells, and a change of the section's properties. Tracking is on in the settings
// (kTrackedSettings).
inline const QByteArray kBody = R"(<w:body>
<w:p><w:r><w:t xml:space="preserve">1．氧气在</w:t></w:r><w:del w:id="101" w:author="李老师" w:date="2026-03-01T08:00:00Z"><w:r><w:delText>常温常压下</w:delText></w:r></w:del><w:ins w:id="102" w:author="李老师" w:date="2026-03-01T08:00:00Z"><w:r><w:t>通常状况下</w:t></w:r></w:ins><w:r><w:t>是无色无味的气体。</w:t></w:r></w:p>
<w:p><w:pPr><w:jc w:val="center"/><w:pPrChange w:id="103" w:author="李老师" w:date="2026-03-01T08:01:00Z"><w:pPr/></w:pPrChange></w:pPr><w:r><w:rPr><w:b/><w:rPrChange w:id="104" w:author="李老师" w:date="2026-03-01T08:01:00Z"><w:rPr/></w:rPrChange></w:rPr><w:t>实验一 氧气的制取</w:t></w:r></w:p>
<w:p><w:r><w:t xml:space="preserve">2．</w:t></w:r><w:moveToRangeStart w:id="105" w:author="王老师" w:date="2026-03-02T09:00:00Z" w:name="move1"/><w:moveTo w:id="106" w:author="王老师" w:date="2026-03-02T09:00:00Z"><w:r><w:t>先检查装置的气密性，</w:t></w:r></w:moveTo><w:moveToRangeEnd w:id="105"/><w:r><w:t>再装入药品，</w:t></w:r><w:moveFromRangeStart w:id="107" w:author="王老师" w:date="2026-03-02T09:00:00Z" w:name="move1"/><w:moveFrom w:id="108" w:author="王老师" w:date="2026-03-02T09:00:00Z"><w:r><w:t>先检查装置的气密性，</w:t></w:r></w:moveFrom><w:moveFromRangeEnd w:id="107"/><w:r><w:t>然后加热。</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="5"/><w:ins w:id="109" w:author="李老师" w:date="2026-03-01T08:02:00Z"/></w:numPr><w:rPr><w:ins w:id="110" w:author="李老师" w:date="2026-03-01T08:02:00Z"/></w:rPr></w:pPr><w:ins w:id="111" w:author="李老师" w:date="2026-03-01T08:02:00Z"><w:r><w:t>用带火星的木条检验。</w:t></w:r></w:ins></w:p>
<w:p><w:pPr><w:rPr><w:del w:id="112" w:author="王老师" w:date="2026-03-02T09:01:00Z"/></w:rPr></w:pPr><w:r><w:t>收集方法：</w:t></w:r></w:p>
<w:p><w:r><w:t>向上排空气法，见第</w:t></w:r><w:del w:id="113" w:author="王老师" w:date="2026-03-02T09:02:00Z"><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:delInstrText xml:space="preserve"> PAGE </w:delInstrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:delText>1</w:delText></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:del><w:r><w:t>页</w:t></w:r><w:ins w:id="114" w:author="李老师" w:date="2026-03-01T08:03:00Z"><w:del w:id="115" w:author="王老师" w:date="2026-03-02T09:03:00Z"><w:r><w:delText>图示</w:delText></w:r></w:del></w:ins><w:r><w:t>。</w:t></w:r></w:p>
<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="dxa"/><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:tblBorders><w:tblPrChange w:id="116" w:author="王老师" w:date="2026-03-02T09:04:00Z"><w:tblPr><w:tblW w:w="4000" w:type="dxa"/></w:tblPr></w:tblPrChange></w:tblPr><w:tblGrid><w:gridCol w:w="2500"/><w:gridCol w:w="2500"/></w:tblGrid>
<w:tr><w:trPr><w:trHeight w:val="400"/><w:trPrChange w:id="117" w:author="王老师" w:date="2026-03-02T09:04:00Z"><w:trPr/></w:trPrChange></w:trPr><w:tc><w:tcPr><w:tcW w:w="2500" w:type="dxa"/><w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/><w:tcPrChange w:id="118" w:author="王老师" w:date="2026-03-02T09:04:00Z"><w:tcPr><w:tcW w:w="2500" w:type="dxa"/></w:tcPr></w:tcPrChange></w:tcPr><w:p><w:r><w:t>反应物</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2500" w:type="dxa"/></w:tcPr><w:p><w:r><w:t>高锰酸钾</w:t></w:r><w:ins w:id="119" w:author="李老师" w:date="2026-03-01T08:04:00Z"><w:r><w:t>（KMnO4）</w:t></w:r></w:ins><w:del w:id="120" w:author="李老师" w:date="2026-03-01T08:04:00Z"><w:r><w:delText>粉末</w:delText></w:r></w:del></w:p></w:tc></w:tr>
<w:tr><w:trPr><w:ins w:id="121" w:author="李老师" w:date="2026-03-01T08:05:00Z"/></w:trPr><w:tc><w:tcPr><w:tcW w:w="2500" w:type="dxa"/><w:cellIns w:id="122" w:author="李老师" w:date="2026-03-01T08:05:00Z"/></w:tcPr><w:p><w:pPr><w:rPr><w:ins w:id="123" w:author="李老师" w:date="2026-03-01T08:05:00Z"/></w:rPr></w:pPr><w:ins w:id="124" w:author="李老师" w:date="2026-03-01T08:05:00Z"><w:r><w:t>生成物</w:t></w:r></w:ins></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2500" w:type="dxa"/><w:cellDel w:id="125" w:author="李老师" w:date="2026-03-01T08:05:00Z"/></w:tcPr><w:p/></w:tc></w:tr>
<w:tr><w:trPr><w:del w:id="126" w:author="王老师" w:date="2026-03-02T09:05:00Z"/></w:trPr><w:tc><w:tcPr><w:tcW w:w="2500" w:type="dxa"/><w:cellMerge w:id="127" w:author="王老师" w:date="2026-03-02T09:05:00Z" w:vMerge="cont" w:vMergeOrig="rest"/></w:tcPr><w:p><w:del w:id="128" w:author="王老师" w:date="2026-03-02T09:05:00Z"><w:r><w:delText>旧行</w:delText></w:r></w:del></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="2500" w:type="dxa"/></w:tcPr><w:p/></w:tc></w:tr>
</w:tbl>
<w:p><w:r><w:t>完。</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="425"/><w:sectPrChange w:id="129" w:author="王老师" w:date="2026-03-02T09:06:00Z"><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="425"/></w:sectPr></w:sectPrChange></w:sectPr>
</w:body>)";

// The elements that record revisions, each compared as the file gave it.
inline const QStringList kRecords = {QStringLiteral("ins"),
                                     QStringLiteral("del"),
                                     QStringLiteral("moveFrom"),
                                     QStringLiteral("moveTo"),
                                     QStringLiteral("moveFromRangeStart"),
                                     QStringLiteral("moveFromRangeEnd"),
                                     QStringLiteral("moveToRangeStart"),
                                     QStringLiteral("moveToRangeEnd"),
                                     QStringLiteral("rPrChange"),
                                     QStringLiteral("pPrChange"),
                                     QStringLiteral("sectPrChange"),
                                     QStringLiteral("tblPrChange"),
                                     QStringLiteral("trPrChange"),
                                     QStringLiteral("tcPrChange"),
                                     QStringLiteral("cellIns"),
                                     QStringLiteral("cellDel"),
                                     QStringLiteral("cellMerge"),
                                     QStringLiteral("delText"),
                                     QStringLiteral("delInstrText")};

// The paper's text once every revision is accepted, and once every one is rejected, as Word
// leaves it: the row deleted or inserted gone with its text, paragraph marks as ¶, a field
// showing its result as that and }.
inline const QString kAcceptedText = QStringLiteral(
    "1．氧气在通常状况下是无色无味的气体。¶实验一 氧气的制取¶"
    "2．先检查装置的气密性，再装入药品，然后加热。¶用带火星的木条检验。¶"
    "收集方法：向上排空气法，见第页。¶反应物¶高锰酸钾（KMnO4）¶生成物¶¶完。¶");
inline const QString kRejectedText = QStringLiteral(
    "1．氧气在常温常压下是无色无味的气体。¶实验一 氧气的制取¶"
    "2．再装入药品，先检查装置的气密性，然后加热。¶收集方法：¶"
    "向上排空气法，见第1}页。¶反应物¶高锰酸钾粉末¶旧行¶¶完。¶");

// The Word-saved template with the reviewed paper's body, its settings tracking changes, at `path`.
inline void writePaper(const QString& path) {
  word_paper_test::writePaper(path, kBody);
  ooxml::Package package = ooxml::Package::read(path);
  const QString settings = QStringLiteral("word/settings.xml");
  QByteArray data = *package.part(settings);
  data.replace("<w:defaultTabStop", "<w:trackRevisions/><w:defaultTabStop");
  package.add(settings, data);
  package.write(path);
}

// Text as Range.Text gives it, its paragraph marks as ¶, a field's characters as {, | and },
// and the marks kept in the text as ◆.
inline QString shown(QString text) {
  const std::pair<char16_t, char16_t> kShown[] = {
      {u'\r', u'¶'}, {0x13, u'{'}, {0x14, u'|'}, {0x15, u'}'}, {0x01, u'◆'}};
  for (const auto& [from, to] : kShown) text.replace(QChar(from), QChar(to));
  return text;
}

}  // namespace word::revision_paper_test
