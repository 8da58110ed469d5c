#pragma once

// A paper of numbered lists as a teacher gets them, on the Word-saved template: a list of three
// levels in each number format Word writes, lists started again at numbers of their own
// (w:startOverride, a whole level of their own), a list whose levels start again only after
// the first level or never (w:lvlRestart), one whose numbers stand right-aligned (w:lvlJc), a
// number followed by a tab, a blank or nothing (w:suff), and chapter and section headings
// numbered through their styles, the sections in Arabic digits (w:isLgl), and a list of picture
// bullets (w:lvlPicBulletId). Each paragraph goes with the number Word shows for it, written
// from the formats' definitions.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_test_files.h"

namespace word::list_paper {

// A paragraph of the paper: what its properties say of its list, its level in it (from 1), the
// tag its text starts with, the number Word shows before it and what follows the number (""
// for nothing).
struct ListParagraph {
  QString props;
  int level;
  QString tag;
  QString shown;
  QString suffix;
};

// A list of three levels in one number format: the numbers its levels start at and what Word
// shows for the paragraphs of kPattern's levels.
struct FormatList {
  const char* format;
  int starts[3];
  const char16_t* shown[5];
};

// The levels (from 0) of each format list's paragraphs: a second level and a third start again
// under the one above them.
inline constexpr int kPattern[5] = {0, 1, 2, 1, 0};

// Each level's number: "%1." on the first, "%1.%2" on the second, "%3)" on the third.
inline const FormatList kFormats[] = {
    {"decimal", {1, 1, 1}, {u"1.", u"1.1", u"1)", u"1.2", u"2."}},
    {"decimalZero", {9, 9, 10}, {u"09.", u"09.09", u"10)", u"09.10", u"10."}},
    {"decimalFullWidth", {9, 1, 10}, {u"９.", u"９.１", u"１０)", u"９.２", u"１０."}},
    {"decimalEnclosedCircle", {20, 19, 1}, {u"⑳.", u"⑳.⑲", u"①)", u"⑳.⑳", u"21."}},
    {"decimalEnclosedParen", {1, 20, 1}, {u"⑴.", u"⑴.⒇", u"⑴)", u"⑴.21", u"⑵."}},
    {"decimalEnclosedFullstop", {1, 1, 20}, {u"⒈.", u"⒈.⒈", u"⒛)", u"⒈.⒉", u"⒉."}},
    {"upperRoman", {3, 4, 9}, {u"III.", u"III.IV", u"IX)", u"III.V", u"IV."}},
    {"lowerRoman", {1, 9, 40}, {u"i.", u"i.ix", u"xl)", u"i.x", u"ii."}},
    {"upperLetter", {26, 1, 27}, {u"Z.", u"Z.A", u"AA)", u"Z.B", u"AA."}},
    {"lowerLetter", {1, 26, 52}, {u"a.", u"a.z", u"zz)", u"a.aa", u"b."}},
    {"chineseCounting", {10, 99, 19}, {u"十.", u"十.九十九", u"十九)", u"十.一○○", u"十一."}},
    {"chineseCountingThousand",
     {10, 100, 110},
     {u"十.", u"十.一百", u"一百一十)", u"十.一百零一", u"十一."}},
    {"chineseLegalSimplified", {1, 10, 11}, {u"壹.", u"壹.壹拾", u"壹拾壹)", u"壹.壹拾壹", u"贰."}},
    {"ideographTraditional", {1, 9, 1}, {u"甲.", u"甲.壬", u"甲)", u"甲.癸", u"乙."}},
    {"ideographZodiac", {1, 11, 1}, {u"子.", u"子.戌", u"子)", u"子.亥", u"丑."}},
    {"ideographDigital", {9, 10, 100}, {u"九.", u"九.一〇", u"一〇〇)", u"九.一一", u"一〇."}},
    {"ordinal", {1, 2, 11}, {u"1st.", u"1st.2nd", u"11th)", u"1st.3rd", u"2nd."}},
    {"cardinalText", {1, 20, 1}, {u"One.", u"One.Twenty", u"One)", u"One.Twenty-one", u"Two."}},
    // Bullets stand for themselves, one a level.
    {"bullet", {1, 1, 1}, {u"●", u"○", u"■", u"○", u"●"}},
    // No number leaves what is written round it.
    {"none", {1, 1, 1}, {u"（）", u"（）", u"（）", u"（）", u"（）"}},
};

// The ids of the paper's own lists (the template's are 1 to 9) and of their definitions.
inline constexpr int kFirstFormatList = 10;
inline constexpr int kHeadings = 40;
inline constexpr int kCounting = 41;        // 一、二、
inline constexpr int kCountingFrom10 = 42;  // its definition, started again at 十
inline constexpr int kStems = 43;           // its definition with a first level of its own: 甲、
inline constexpr int kCircledFrom5 = 44;    // the circled list's definition, started again at 5
inline constexpr int kRestarts = 45;
inline constexpr int kRightAligned = 46;
inline constexpr int kPictureBullets = 47;

// The picture bullet's picture: a red square, drawn 9 points large.
inline const QColor kBulletColour = QColor(220, 0, 0);
// The picture bullet (w:numPicBullet) the picture bullets' list shows, its picture related from
// the numbering part as rId1.
inline const QString kPictureBullet = QStringLiteral(
    R"(<w:numPicBullet w:numPicBulletId="0"><w:pict><v:shape id="_x0000_i1025" type="#_x0000_t75" style="width:9pt;height:9pt" o:bullet="t"><v:imagedata r:id="rId1" o:title=""/></v:shape></w:pict></w:numPicBullet>)");
inline QByteArray bulletPicture() {
  QImage image(24, 24, QImage::Format_RGB32);
  image.fill(kBulletColour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

inline QString level(int ilvl, int start, const QString& format, const QString& text,
                     const QString& more = {}) {
  // One arg() for all: the number text's own %1 must not be taken for a place to fill.
  return QStringLiteral(
             R"(<w:lvl w:ilvl="%1"><w:start w:val="%2"/><w:numFmt w:val="%3"/>%4<w:lvlText w:val="%5"/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="%6" w:hanging="1800"/></w:pPr></w:lvl>)")
      .arg(QString::number(ilvl), QString::number(start), format, more, text,
           QString::number(1800 + 360 * ilvl));
}

inline QString definition(int id, const QString& levels) {
  return QStringLiteral(
             R"(<w:abstractNum w:abstractNumId="%1"><w:nsid w:val="%2"/><w:multiLevelType w:val="multilevel"/>%3</w:abstractNum>)")
      .arg(id)
      .arg(QStringLiteral("7A1B%1").arg(id, 4, 10, QChar(u'0')), levels);
}

inline QString num(int id, int definitionId, const QString& overrides = {}) {
  return QStringLiteral(R"(<w:num w:numId="%1"><w:abstractNumId w:val="%2"/>%3</w:num>)")
      .arg(id)
      .arg(definitionId)
      .arg(overrides);
}

// The paper's definitions (w:abstractNum) and lists (w:num), as Word adds them to the template's.
inline QString definitions() {
  QString out;
  for (int i = 0; i < int(std::size(kFormats)); ++i) {
    const FormatList& f = kFormats[i];
    const QString format = QString::fromLatin1(f.format);
    const bool bullet = format == u"bullet";
    const bool none = format == u"none";
    const QString texts[3] = {bullet ? QStringLiteral("●")
                              : none ? QStringLiteral("（%1）")
                                     : QStringLiteral("%1."),
                              bullet ? QStringLiteral("○")
                              : none ? QStringLiteral("（%2）")
                                     : QStringLiteral("%1.%2"),
                              bullet ? QStringLiteral("■")
                              : none ? QStringLiteral("（%3）")
                                     : QStringLiteral("%3)")};
    QString levels;
    for (int l = 0; l < 3; ++l) levels += level(l, f.starts[l], format, texts[l]);
    out += definition(kFirstFormatList + i, levels);
  }
  out += definition(
      kHeadings,
      level(0, 1, QStringLiteral("chineseCounting"), QStringLiteral("第%1章"),
            QStringLiteral(R"(<w:pStyle w:val="Heading1"/><w:suff w:val="space"/>)")) +
          level(1, 1, QStringLiteral("upperLetter"), QStringLiteral("%1.%2"),
                QStringLiteral(
                    R"(<w:pStyle w:val="Heading2"/><w:isLgl/><w:suff w:val="nothing"/>)")));
  out +=
      definition(kCounting, level(0, 1, QStringLiteral("chineseCounting"), QStringLiteral("%1、")));
  out += definition(
      kRestarts,
      level(0, 1, QStringLiteral("decimal"), QStringLiteral("%1.")) +
          level(1, 1, QStringLiteral("lowerLetter"), QStringLiteral("%2)"),
                QStringLiteral(R"(<w:lvlRestart w:val="0"/><w:suff w:val="space"/>)")) +
          level(2, 1, QStringLiteral("decimal"), QStringLiteral("(%3)"),
                QStringLiteral(R"(<w:lvlRestart w:val="1"/><w:suff w:val="nothing"/>)")));
  out += definition(kRightAligned,
                    QString(level(0, 9, QStringLiteral("decimal"), QStringLiteral("%1.")))
                        .replace(QStringLiteral(R"(<w:lvlJc w:val="left"/>)"),
                                 QStringLiteral(R"(<w:lvlJc w:val="right"/>)")));
  out += definition(kPictureBullets, level(0, 1, QStringLiteral("bullet"), QString(),
                                           QStringLiteral(R"(<w:lvlPicBulletId w:val="0"/>)")));
  return out;
}

inline QString nums() {
  QString out;
  for (int i = 0; i < int(std::size(kFormats)); ++i)
    out += num(kFirstFormatList + i, kFirstFormatList + i);
  out += num(kHeadings, kHeadings) + num(kCounting, kCounting) +
         num(kCountingFrom10, kCounting,
             QStringLiteral(
                 R"(<w:lvlOverride w:ilvl="0"><w:startOverride w:val="10"/></w:lvlOverride>)")) +
         num(kStems, kCounting,
             QStringLiteral(R"(<w:lvlOverride w:ilvl="0"><w:startOverride w:val="1"/>)") +
                 level(0, 1, QStringLiteral("ideographTraditional"), QStringLiteral("%1、")) +
                 QStringLiteral("</w:lvlOverride>")) +
         num(kCircledFrom5, kFirstFormatList + 3,
             QStringLiteral(
                 R"(<w:lvlOverride w:ilvl="0"><w:startOverride w:val="5"/></w:lvlOverride>)")) +
         num(kRestarts, kRestarts) + num(kRightAligned, kRightAligned) +
         num(kPictureBullets, kPictureBullets);
  return out;
}

inline QString numbered(int list, int ilvl) {
  return QStringLiteral(R"(<w:numPr><w:ilvl w:val="%1"/><w:numId w:val="%2"/></w:numPr>)")
      .arg(ilvl)
      .arg(list);
}

// The paper's paragraphs in order, each with what Word shows before it.
inline std::vector<ListParagraph> paragraphs() {
  std::vector<ListParagraph> out;
  const auto add = [&](const QString& props, const QString& shown, const QString& suffix,
                       int level = 1) {
    out.push_back({props, level, QStringLiteral("L%1").arg(out.size() + 1, 3, 10, QChar(u'0')),
                   shown, suffix});
  };
  const QString heading = QStringLiteral(R"(<w:pStyle w:val="Heading%1"/>)");
  add(heading.arg(1), QStringLiteral("第一章"), QStringLiteral(" "));
  for (int i = 0; i < int(std::size(kFormats)); ++i) {
    if (i == 10) add(heading.arg(1), QStringLiteral("第二章"), QStringLiteral(" "));
    if (i % 5 == 0) {
      add(heading.arg(2),
          i < 10 ? QStringLiteral("1.%1").arg(i / 5 + 1) : QStringLiteral("2.%1").arg(i / 5 - 1),
          QString(), 2);
    }
    for (int k = 0; k < 5; ++k)
      add(numbered(kFirstFormatList + i, kPattern[k]), QString::fromUtf16(kFormats[i].shown[k]),
          QStringLiteral("\t"), kPattern[k] + 1);
  }
  add(heading.arg(1), QStringLiteral("第三章"), QStringLiteral(" "));
  const QString tab = QStringLiteral("\t");
  for (const auto& [list, shown] :
       std::vector<std::pair<int, const char16_t*>>{{kCounting, u"一、"},
                                                    {kCounting, u"二、"},
                                                    {kCountingFrom10, u"十、"},
                                                    {kCountingFrom10, u"十一、"},
                                                    {kStems, u"甲、"},
                                                    {kStems, u"乙、"},
                                                    {kCircledFrom5, u"⑤."},
                                                    {kCircledFrom5, u"⑥."},
                                                    {kRightAligned, u"9."},
                                                    {kRightAligned, u"10."},
                                                    {kPictureBullets, u""},
                                                    {kPictureBullets, u""}})
    add(numbered(list, 0), QString::fromUtf16(shown), tab);
  add(heading.arg(2), QStringLiteral("3.1"), QString(), 2);
  const struct {
    int ilvl;
    const char16_t* shown;
  } restarts[] = {{0, u"1."},  {1, u"a)"}, {2, u"(1)"}, {1, u"b)"},
                  {2, u"(2)"}, {0, u"2."}, {1, u"c)"},  {2, u"(1)"}};
  const QString suffixes[3] = {tab, QStringLiteral(" "), QString()};
  for (const auto& r : restarts)
    add(numbered(kRestarts, r.ilvl), QString::fromUtf16(r.shown), suffixes[r.ilvl], r.ilvl + 1);
  return out;
}

inline QByteArray body() {
  QString out = QStringLiteral("<w:body>");
  for (const ListParagraph& p : paragraphs()) {
    out +=
        QStringLiteral(
            R"(<w:p><w:pPr>%1<w:spacing w:after="0"/></w:pPr><w:r><w:t xml:space="preserve">%2 题</w:t></w:r></w:p>)")
            .arg(p.props, p.tag);
  }
  out += QStringLiteral(
      R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/><w:cols w:space="425"/><w:docGrid w:linePitch="312"/></w:sectPr></w:body>)");
  return out.toUtf8();
}

// Adds the definitions and lists to the numbering part of the template-based paper at `path`,
// after its own as Word adds them, and the picture bullet before them with its picture where
// `bullet` is set.
inline void addLists(const QString& path, const QString& definitions, const QString& lists,
                     bool bullet = false) {
  ooxml::Package package = ooxml::Package::read(path);
  const QString numbering = QStringLiteral("word/numbering.xml");
  QString part = QString::fromUtf8(*package.part(numbering));
  part.insert(part.indexOf(QStringLiteral("<w:num ")), definitions);
  if (bullet) {
    // Picture bullets come before the definitions, their pictures related from the part.
    part.insert(part.indexOf(QStringLiteral("<w:abstractNum ")), kPictureBullet);
    package.add(QStringLiteral("word/media/bullet.jpeg"), bulletPicture());
    package.add(
        QStringLiteral("word/_rels/numbering.xml.rels"),
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/bullet.jpeg"/></Relationships>)");
  }
  part.insert(part.indexOf(QStringLiteral("</w:numbering>")), lists);
  package.add(numbering, part.toUtf8());
  package.write(path);
}

// Writes the paper at `path`: the template with the body above, the lists added to its
// numbering part and its Heading 1 and 2 numbered on the headings' list, as Word numbers them.
inline void writePaper(const QString& path) {
  word_paper_test::writePaper(path, body());
  addLists(path, definitions(), nums(), true);
  ooxml::Package package = ooxml::Package::read(path);
  const QString styles = QStringLiteral("word/styles.xml");
  QString sheet = QString::fromUtf8(*package.part(styles));
  for (const auto& [id, numPr] :
       {std::pair(QStringLiteral("Heading1"),
                  QStringLiteral(R"(<w:numPr><w:numId w:val="%1"/></w:numPr>)").arg(kHeadings)),
        std::pair(QStringLiteral("Heading2"), numbered(kHeadings, 1))}) {
    const qsizetype style = sheet.indexOf(QStringLiteral(R"(w:styleId="%1")").arg(id));
    const QString keepLines = QStringLiteral("<w:keepLines/>");
    const qsizetype at = sheet.indexOf(keepLines, style) + keepLines.size();
    sheet.insert(at, numPr);
  }
  package.add(styles, sheet.toUtf8());
  package.write(path);
}

}  // namespace word::list_paper
