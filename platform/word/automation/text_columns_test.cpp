#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A new document's text is 415.3 pt wide: SetCount shares it among columns of equal width half an
// inch apart, Width and Spacing trade room with each other, and columns made uneven keep where
// they stand. What no page holds is refused, and nothing changes.
TEST(TextColumnsTest, SetCountWidthAndSpacingShareTheTextsWidth) {
  WordFixture f;
  const TextColumns columns = f.doc.pageSetup().textColumns();
  EXPECT_EQ(columns.count(), 1);
  EXPECT_TRUE(columns.evenlySpaced());
  EXPECT_NEAR(columns.width(), 415.3, 0.01);
  columns.setCount(2);
  EXPECT_EQ(columns.count(), 2);
  EXPECT_NEAR(columns.spacing(), 36, 0.01);
  EXPECT_NEAR(columns.width(), (415.3 - 36) / 2, 0.01);
  columns.setWidth(200);
  EXPECT_NEAR(columns.spacing(), 15.3, 0.01);
  columns.setSpacing(21);
  EXPECT_NEAR(columns.width(), 197.15, 0.01);
  columns.setLineBetween(true);
  EXPECT_TRUE(columns.lineBetween());
  columns.setEvenlySpaced(false);
  EXPECT_FALSE(columns.evenlySpaced());
  EXPECT_EQ(columns.width(), wdUndefined);
  EXPECT_NEAR(columns.spacing(), 21, 0.01);
  const model::SectionColumns& held = f.model->activeDocument()->pageSetup.columns;
  ASSERT_EQ(held.columns.size(), 2u);
  EXPECT_NEAR(held.columns[0].width, 197.15, 0.01);
  EXPECT_NEAR(held.columns[0].spaceAfter, 21, 0.01);
  columns.setEvenlySpaced(true);
  EXPECT_NEAR(columns.width(), 197.15, 0.01);

  const model::SectionColumns before = held;
  for (const auto& refused : std::vector<std::function<void()>>{
           [&] { columns.setCount(0); }, [&] { columns.setCount(46); },
           [&] { columns.setWidth(300); }, [&] { columns.setSpacing(400); }}) {
    EXPECT_EQ(errorOf(refused), err::kValueOutOfRange);
    EXPECT_EQ(held, before);
  }
  // Many columns give up the room between them before they grow too narrow.
  columns.setCount(20);
  EXPECT_EQ(columns.count(), 20);
  EXPECT_GE(columns.width(), model::kLeastColumn - 0.01);
}

// A column break typed at the selection is Chr(14) in the text, as Word gives it, and the text
// after it stands at the next column's top.
TEST(TextColumnsTest, AColumnBreakIsChr14InTheText) {
  WordFixture f;
  f.doc.pageSetup().textColumns().setCount(2);
  f.sel.typeText(u"甲"_s);
  f.sel.insertColumnBreak();
  f.sel.typeText(u"乙"_s);
  EXPECT_EQ(f.doc.content().text(), u"甲\x0e乙\r"_s);
  f.doc.range(2, 2).select();
  EXPECT_EQ(f.sel.information(wdFirstCharacterLineNumber).toInt(), 1);
  EXPECT_GT(f.sel.information(wdHorizontalPositionRelativeToPage).toDouble(), 90 + 200);
  EXPECT_EQ(errorOf([&] { f.sel.get(u"InsertBreak"_s, {99}); }), err::kBadParameter);
}

}  // namespace
}  // namespace word
