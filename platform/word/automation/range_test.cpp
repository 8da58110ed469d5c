/*
 * Checks ranges through the API on a fresh document for each test: their text and bounds, how they
 * follow edits, and how formats, words and paragraphs are cut. Positions count characters from 0,
 * and the document's closing paragraph mark shows up as a final \r in the expected texts.
 */
#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

TEST(RangeTest, TextAndBoundsOfDocumentRanges) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("水的化学式是H2O。"));
  const Range r = f.doc.range(6, 9);
  EXPECT_EQ(r.text(), QStringLiteral("H2O"));
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("水的化学式是H2O。\r"));
  // Six characters before the formula, three in it, the full stop and the closing paragraph mark:
  // 6 + 3 + 1 + 1 = 11.
  EXPECT_EQ(f.doc.characters().count(), 11);
  EXPECT_EQ(f.doc.range(20, 30).text(), QString());  // clamped to the story
}

TEST(RangeTest, RangesFollowEditsMadeElsewhere) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("abcdef"));
  const Range r = f.doc.range(2, 4);
  f.doc.range(0, 0).select();
  // Two characters typed at 0 push the range from 2..4 to 4..6.
  f.sel.typeText(QStringLiteral("XY"));
  EXPECT_EQ(r.text(), QStringLiteral("cd"));
  EXPECT_EQ(r.start(), 4);
}

TEST(RangeTest, InsertBeforeAndAfterWidenTheRange) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("bc"));
  const Range r = f.doc.range(0, 2);
  // Bold is set first so that the dump shows whether the inserted letters picked it up.
  r.font().setBold(true);
  r.insertBefore(QStringLiteral("a"));
  r.insertAfter(QStringLiteral("d"));
  EXPECT_EQ(r.text(), QStringLiteral("abcd"));
  // New text takes the format of the character it joins.
  EXPECT_EQ(f.dumped(), QStringLiteral("{b}\"abcd\""));
}

TEST(RangeTest, SettingTextReplacesAndCovers) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("one two"));
  const Range r = f.doc.range(4, 7);
  r.setText(QStringLiteral("three"));
  EXPECT_EQ(r.text(), QStringLiteral("three"));
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("one three\r"));
}

TEST(RangeTest, FontOfARange) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("abc"));
  const Range r = f.doc.range(1, 3);
  r.font().setColor(16711680);
  r.font().setSize(14);
  EXPECT_EQ(r.font().color(), 16711680);
  // The "a" never got the colour or the size, so the whole content is mixed.
  EXPECT_EQ(f.doc.content().font().color(), wdUndefined);
  EXPECT_EQ(f.doc.content().font().size(), double(wdUndefined));
  r.font().setHidden(wdToggle);
  // The first toggle hid "b" and "c". This one covers "a" and "b" and flips each by itself: "a"
  // becomes hidden, "b" shown again, and "c" is not touched.
  f.doc.range(0, 2).font().setHidden(wdToggle);
  EXPECT_EQ(f.dumped(), QStringLiteral("{hidden}\"a\" {size=14 color=16711680}\"b\" "
                                       "{size=14 color=16711680 hidden}\"c\""));
}

TEST(RangeTest, WordsAreRunsOfLettersOrDigitsWithTheirBlanks) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("H2O is 水，ok"));
  const RangeUnits words = f.doc.content().words();
  QStringList got;
  for (int i = 1; i <= words.count(); ++i) got << words.item(i).text();
  // Letters and digits part, so H2O makes three words; a blank belongs to the word before it, and
  // the paragraph mark is a word of its own.
  EXPECT_EQ(got,
            (QStringList{u"H"_s, u"2"_s, u"O "_s, u"is "_s, u"水"_s, u"，"_s, u"ok"_s, u"\r"_s}));
  // Position 8 lies just before the comma, and an empty range still has the word it stands at.
  EXPECT_EQ(f.doc.range(8, 8).words(1).text(), QStringLiteral("，"));
  EXPECT_THROW(f.doc.range(0, 1).words(2), AutomationError);
}

TEST(RangeTest, ParagraphsAndTheirRanges) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("first\rsecond\rthird"));
  EXPECT_EQ(f.doc.paragraphs().count(), 3);
  EXPECT_EQ(f.doc.paragraphs().item(2).range().text(), QStringLiteral("second\r"));
  // After typing, the caret is in the last paragraph.
  EXPECT_EQ(f.sel.paragraphs(1).range().text(), QStringLiteral("third\r"));
  // Covers "st\rse", the end of one paragraph and the start of the next, and both count.
  const Range middle = f.doc.range(3, 8);
  EXPECT_EQ(middle.paragraphs().count(), 2);
  try {
    f.doc.paragraphs().item(4);
    FAIL() << "no fourth paragraph";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kNoSuchMember);
  }
}

TEST(RangeTest, DeleteAndMove) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("abc def"));
  const Range r = f.doc.range(0, 3);
  EXPECT_EQ(r.remove(), 1);  // a non-empty range counts as one unit
  EXPECT_EQ(f.doc.content().text(), QStringLiteral(" def\r"));
  // The deletion left the range empty at 0, where the leading blank is a word by itself, so one
  // word ahead is position 1.
  EXPECT_EQ(r.move(wdWord, 1), 1);
  EXPECT_EQ(r.start(), 1);
  // An empty range deletes forward: "de" goes and "f" stays.
  EXPECT_EQ(r.remove(wdCharacter, 2), 2);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral(" f\r"));
  r.collapse(wdCollapseEnd);
  EXPECT_EQ(r.start(), 1);
}

}  // namespace
}  // namespace word
