#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"
#include "platform/word/text/number_formats.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The question-number set-up, every property in the order an exam command
// sets it: "1." in bold 12-point blue, text at 18 pt, every other character
// property left unset.
ListTemplate questionNumbering(const Application& app) {
  const ListTemplate t = app.listTemplate(2, 1);
  const Object level = t.listLevel(1);
  level.put(u"NumberFormat"_s, u"%1."_s);
  level.put(u"TrailingCharacter"_s, 0);
  level.put(u"NumberStyle"_s, 0);
  level.put(u"NumberPosition"_s, 0);
  level.put(u"Alignment"_s, 0);
  level.put(u"TextPosition"_s, 18);
  level.put(u"TabPosition"_s, 18);
  level.put(u"ResetOnHigher"_s, 0);
  level.put(u"StartAt"_s, 1);
  const Object font(level.object(u"Font"_s));
  font.put(u"Bold"_s, true);
  for (const char16_t* unset :
       {u"Italic", u"StrikeThrough", u"Subscript", u"Superscript", u"Shadow", u"Outline", u"Emboss",
        u"Engrave", u"AllCaps", u"Hidden", u"Underline"}) {
    font.put(QString::fromUtf16(unset), wdUndefined);
  }
  font.put(u"Color"_s, 16711680);
  font.put(u"Size"_s, 12);
  font.put(u"Animation"_s, wdUndefined);
  font.put(u"DoubleStrikeThrough"_s, wdUndefined);
  font.put(u"Name"_s, QString());
  level.put(u"LinkedStyle"_s, QString());
  return t;
}

// Effects the documents cannot carry read as unset on a level's font and as
// off on text; switching one on is refused rather than silently dropped.
TEST(ListTest, UnkeptCharacterEffects) {
  WordFixture f;
  const Font levelFont(questionNumbering(f.app).listLevel(1).object(u"Font"_s));
  EXPECT_EQ(levelFont.get(u"StrikeThrough"_s).toInt(), wdUndefined);
  EXPECT_EQ(levelFont.get(u"Bold"_s).toInt(), vbTrue);
  EXPECT_EQ(levelFont.get(u"Italic"_s).toInt(), wdUndefined);
  EXPECT_EQ(errorOf([&] { levelFont.put(u"Emboss"_s, true); }), err::kNotSupported);
  const Font text = f.sel.font();
  EXPECT_EQ(text.get(u"AllCaps"_s).toInt(), vbFalse);
  EXPECT_EQ(errorOf([&] { text.put(u"AllCaps"_s, false); }), 0);
  EXPECT_EQ(errorOf([&] { text.put(u"Shadow"_s, wdToggle); }), err::kNotSupported);
  EXPECT_EQ(errorOf([&] { text.put(u"Blink"_s, false); }), err::kNotSupported);
}

TEST(ListTest, NumbersContinueAndConvertToText) {
  WordFixture f;
  const ListTemplate numbering = questionNumbering(f.app);
  f.sel.typeText(u"氢\r氧\r注释\r碳"_s);
  f.doc.range(0, 4).listFormat().applyListTemplate(numbering, true);
  f.doc.paragraphs().item(4).range().listFormat().applyListTemplate(numbering, true);
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18 list=\"1.\"} \"氢\"\n"
            u"¶{left=18 first=-18 list=\"2.\"} \"氧\"\n"
            u"\"注释\"\n"
            u"¶{left=18 first=-18 list=\"3.\"} \"碳\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(2).range().listFormat().listType(), 3);
  EXPECT_EQ(f.doc.paragraphs().item(3).range().listFormat().listType(), 0);

  f.doc.content().listFormat().convertNumbersToText();
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"1.\\t\" \"氢\"\n"
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"2.\\t\" \"氧\"\n"
            u"\"注释\"\n"
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"3.\\t\" \"碳\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(1).range().listFormat().listType(), 0);
}

TEST(ListTest, NewListWithoutContinuingAndRemovingNumbers) {
  WordFixture f;
  const ListTemplate numbering = questionNumbering(f.app);
  f.sel.typeText(u"a\rb\rc"_s);
  f.doc.range(0, 2).listFormat().applyListTemplate(numbering, true);
  f.doc.range(4, 5).listFormat().applyListTemplate(numbering, false);
  f.doc.range(2, 3).listFormat().applyListTemplate(f.app.listTemplate(1, 1), false);
  EXPECT_EQ(f.doc.range(2, 3).listFormat().listType(), 2);  // bullets
  f.doc.range(0, 3).listFormat().removeNumbers();
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18} \"a\"\n"
            u"¶{left=18 first=-18} \"b\"\n"
            u"¶{left=18 first=-18 list=\"1.\"} \"c\""_s);
}

// A list of three levels as a file defines one: chapters in Chinese numbers, sections shown in
// Arabic digits (legal) and circled steps that start again only after a chapter.
model::DocumentList chapters() {
  model::DocumentList list;
  list.definition = 0;
  auto& l = list.levels.levels;
  l[0].numberFormat = u"第%1章"_s;
  l[0].numberStyle = model::numberStyleOfFormat(u"chineseCounting");
  l[1].numberFormat = u"%1.%2"_s;
  l[1].legal = true;
  l[1].resetOnHigher = 1;
  l[2].numberFormat = u"%3"_s;
  l[2].numberStyle = model::numberStyleOfFormat(u"decimalEnclosedCircle");
  l[2].resetOnHigher = 1;
  return list;
}

// Each level counts on its own, starting again as its level says; %1 to %9 are each in their
// own level's format; lists of one definition count on from one another, and a list that starts
// a level again does so at its first paragraph only.
TEST(ListTest, LevelsCountAsWordCountsThem) {
  WordFixture f;
  model::Document& doc = *f.model->activeDocument();
  doc.lists.restore(1, chapters());
  model::DocumentList restarted = chapters();
  restarted.startOverride[0] = 5;
  doc.lists.restore(2, restarted);
  doc.lists.restore(3, chapters());  // the same definition, no start of its own
  model::DocumentList stems;
  stems.definition = 1;
  stems.levels.levels[0].numberFormat = u"%1、"_s;
  stems.levels.levels[0].numberStyle = model::numberStyleOfFormat(u"ideographTraditional");
  stems.levels.levels[1].numberFormat = u"(%2)"_s;
  stems.levels.levels[1].numberStyle = model::numberStyleOfFormat(u"lowerLetter");
  stems.levels.levels[1].resetOnHigher = 0;  // never starts again
  doc.lists.restore(4, stems);

  const struct {
    int list;
    int level;
    const char16_t* shown;
    int value;
  } rows[] = {{1, 1, u"第一章", 1}, {1, 2, u"1.1", 1},    {1, 3, u"①", 1},    {1, 3, u"②", 2},
              {1, 2, u"1.2", 2},    {1, 3, u"③", 3},      {4, 1, u"甲、", 1}, {4, 2, u"(a)", 1},
              {0, 1, u"", 0},       {4, 1, u"乙、", 2},   {4, 2, u"(b)", 2},  {1, 1, u"第二章", 2},
              {1, 3, u"①", 1},      {2, 1, u"第五章", 5}, {2, 2, u"5.1", 1},  {3, 1, u"第六章", 6},
              {2, 1, u"第七章", 7}};
  QString text;
  for (std::size_t i = 1; i < std::size(rows); ++i) text += u'\r';
  f.sel.typeText(text);
  model::Story& story = *doc.mainStory();
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const int mark = story.markPosition(int(i));
    story.editParagraphs(mark, mark + 1, [&](model::ParagraphFormat& p) {
      p.listId = rows[i].list;
      p.listLevel = rows[i].level;
    });
  }
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i + 1);
    const Object list(f.doc.paragraphs().item(int(i) + 1).range().object(u"ListFormat"_s));
    EXPECT_EQ(list.get(u"ListString"_s).toString(), QString::fromUtf16(rows[i].shown));
    EXPECT_EQ(list.get(u"ListValue"_s).toInt(), rows[i].value);
    EXPECT_EQ(list.get(u"ListLevelNumber"_s).toInt(), rows[i].level);
  }
  // A paragraph taken out of the list renumbers those after it.
  f.doc.paragraphs().item(4).range().listFormat().removeNumbers();
  EXPECT_EQ(f.doc.paragraphs().item(6).range().listFormat().get(u"ListString"_s).toString(),
            u"②"_s);
}

}  // namespace
}  // namespace word
