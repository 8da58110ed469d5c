#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/format_constants.h"
#include "platform/word/files/ooxml_package.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The character effects of the Font object act as Word's: effects that exclude each other
// switch each other off, wdToggle turns one over, a value out of its range raises 4608 and
// changes nothing, and a range that mixes values reads wdUndefined.
TEST(FormatEffectsTest, FontEffectsActAsWords) {
  WordFixture f;
  f.sel.typeText(u"氯气不正确"_s);
  const Range all = f.doc.range(0, 5);
  const Range some = f.doc.range(2, 5);
  const Font font = some.font();
  font.setStrikeThrough(vbTrue);
  font.setDoubleStrikeThrough(vbTrue);
  EXPECT_EQ(font.strikeThrough(), vbFalse);
  font.setStrikeThrough(wdToggle);
  EXPECT_EQ(font.doubleStrikeThrough(), vbFalse);
  EXPECT_EQ(font.strikeThrough(), vbTrue);
  font.setSmallCaps(vbTrue);
  font.setAllCaps(vbTrue);
  EXPECT_EQ(font.smallCaps(), vbFalse);
  font.setEmphasisMark(wdEmphasisMarkUnderSolidCircle);
  font.setScaling(200);
  const struct {
    const char* member;
    int value;
  } refused[] = {{"EmphasisMark", 5}, {"EmphasisMark", -1}, {"Scaling", 0}, {"Scaling", 601}};
  for (const auto& r : refused) {
    EXPECT_EQ(errorOf([&] { font.put(QString::fromLatin1(r.member), r.value); }), 4608)
        << r.member << r.value;
  }
  EXPECT_EQ(font.emphasisMark(), wdEmphasisMarkUnderSolidCircle);
  EXPECT_EQ(font.scaling(), 200);
  for (const char* member : {"StrikeThrough", "AllCaps", "EmphasisMark", "Scaling"}) {
    EXPECT_EQ(all.font().get(QString::fromLatin1(member)).toInt(), wdUndefined) << member;
  }
  EXPECT_EQ(f.dumped(), uR"("氯气" {strike caps em=4 w=200}"不正确")"_s);
}

// Text typed where the selection has an effect set takes it, as the next typing takes any
// format set on a collapsed selection.
TEST(FormatEffectsTest, TypingTakesTheEffectSetAtTheCaret) {
  WordFixture f;
  f.sel.typeText(u"下列说法"_s);
  f.sel.font().setEmphasisMark(wdEmphasisMarkOverSolidCircle);
  EXPECT_EQ(f.sel.font().emphasisMark(), wdEmphasisMarkOverSolidCircle);
  f.sel.typeText(u"不正确"_s);
  f.sel.font().setEmphasisMark(wdEmphasisMarkNone);
  f.sel.typeText(u"的是"_s);
  EXPECT_EQ(f.dumped(), uR"("下列说法" {em=1}"不正确" "的是")"_s);
  EXPECT_EQ(f.doc.range(4, 7).highlightColorIndex(), wdNoHighlight);
  f.doc.range(4, 7).setHighlightColorIndex(wdYellow);
  EXPECT_EQ(f.doc.range(4, 7).highlightColorIndex(), wdYellow);
  EXPECT_EQ(f.doc.range(0, 7).highlightColorIndex(), wdUndefined);
  EXPECT_EQ(errorOf([&] { f.doc.range(0, 1).setHighlightColorIndex(17); }), 4608);
}

// The borders and shading of characters and paragraphs, set through Borders and Shading, are
// saved as Word states them, and a colour set by number no longer follows the theme.
TEST(FormatEffectsTest, BordersAndShadingAreSavedAsWordStatesThem) {
  QTemporaryDir dir;
  WordFixture f;
  f.sel.typeText(u"注意事项\r氧化还原\r"_s);
  const Range notice = f.doc.range(0, 4);
  const Borders box = notice.paragraphFormat().borders();
  box.setEnable(true);
  EXPECT_EQ(box.enable(), vbTrue);
  box.item(wdBorderBottom).setLineStyle(wdLineStyleDouble);
  box.item(wdBorderBottom).setLineWidth(wdLineWidth150pt);
  box.item(wdBorderTop).setColor(kRed);
  EXPECT_EQ(box.outsideLineStyle(), wdUndefined);  // the sides differ now
  EXPECT_EQ(box.item(wdBorderLeft).lineWidth(), wdLineWidth050pt);
  notice.paragraphFormat().shading().setBackgroundPatternColor(0xD9D9D9);
  const Range chars = f.doc.range(5, 7);
  chars.font().borders().setEnable(true);
  chars.font().shading().setTexture(150);
  EXPECT_EQ(errorOf([&] { chars.font().shading().setTexture(7); }), 4608);
  EXPECT_EQ(f.doc.range(5, 9).font().borders().enable(), wdUndefined);
  EXPECT_EQ(f.doc.range(7, 9).font().borders().enable(), vbFalse);

  f.doc.saveAs(dir.filePath(u"saved.docx"_s));
  const QByteArray body =
      *ooxml::Package::read(dir.filePath(u"saved.docx"_s)).part(u"word/document.xml"_s);
  for (
      const char* element :
      {R"(<w:pBdr><w:top w:val="single" w:sz="4" w:space="0" w:color="FF0000"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:bottom w:val="double" w:sz="12" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/></w:pBdr>)",
       R"(<w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/>)",
       R"(<w:bdr w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:shd w:val="pct15" w:color="auto" w:fill="auto"/>)"}) {
    EXPECT_TRUE(body.contains(element)) << element << "\n" << body.toStdString();
  }
}

// A colour given by the theme is kept while the text keeps it; set by number, it is that number
// alone, as Word writes it. Spacing given in lines goes the same way.
TEST(FormatEffectsTest, WhatAFormatStatesBesidesItsValueGoesWhenTheValueChanges) {
  QTemporaryDir dir;
  ooxml::Package package;
  package.add(
      u"word/document.xml"_s,
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:pPr><w:spacing w:before="156" w:beforeLines="50"/></w:pPr><w:r><w:rPr><w:color w:val="C0504D" w:themeColor="accent2"/></w:rPr><w:t>甲</w:t></w:r><w:r><w:rPr><w:color w:val="C0504D" w:themeColor="accent2"/><w:kern w:val="0"/></w:rPr><w:t>乙</w:t></w:r></w:p><w:p><w:pPr><w:spacing w:before="156" w:beforeLines="50"/></w:pPr><w:r><w:t>丙</w:t></w:r></w:p></w:body></w:document>)");
  package.write(dir.filePath(u"paper.docx"_s));
  WordFixture f;
  Document doc = f.app.documents().open(dir.filePath(u"paper.docx"_s));
  doc.range(1, 2).font().setColor(kBlue);
  doc.range(3, 4).paragraphFormat().setSpaceBefore(12);
  doc.saveAs(dir.filePath(u"saved.docx"_s));
  const QByteArray body =
      *ooxml::Package::read(dir.filePath(u"saved.docx"_s)).part(u"word/document.xml"_s);
  for (
      const char* element :
      {R"(<w:spacing w:before="156" w:beforeLines="50"/></w:pPr><w:r><w:rPr><w:color w:val="C0504D" w:themeColor="accent2"/></w:rPr><w:t>甲)",
       R"(<w:rPr><w:color w:val="0000FF"/><w:kern w:val="0"/></w:rPr><w:t>乙)",
       R"(<w:spacing w:before="240"/></w:pPr><w:r><w:t>丙)"}) {
    EXPECT_TRUE(body.contains(element)) << element << "\n" << body.toStdString();
  }
}

}  // namespace
}  // namespace word
