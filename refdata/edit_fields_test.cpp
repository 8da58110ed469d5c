/*
 * Checks the editing rules as plain functions, with no window: the mapping from positions to
 * slots, a table of single keys run through filterKey, the required fields and the caption. Each
 * table row stands alone, since filterKey keeps no state.
 */
#include "refdata/edit_fields.h"

#include <gtest/gtest.h>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace refdata {
namespace {

TEST(EditFieldsTest, PositionsSlotsAndColumns) {
  EXPECT_EQ(slotOf(0), 0);
  EXPECT_EQ(slotOf(18), 18);
  EXPECT_EQ(slotOf(kPicturePosition), std::nullopt);
  // The first position after the picture, where position and slot begin to differ.
  EXPECT_EQ(slotOf(20), 19);
  EXPECT_EQ(slotOf(22), 21);
  EXPECT_EQ(slotOf(23), std::nullopt);
  // An assertion that stops the test, because the next lines index into the list.
  ASSERT_EQ(slotColumns().size(), kSlotCount);
  EXPECT_EQ(slotColumns()[19], u"物质类别"_s);
  EXPECT_EQ(slotColumns()[21], u"目录"_s);
  EXPECT_EQ(hintOf(-1), std::nullopt);
  EXPECT_EQ(hintOf(4), u"输入相对质量、密度、熔沸点时只接受数字和小数点。"_s);
}

// What each typed key does, field by field.
TEST(EditFieldsTest, KeyFilterTable) {
  constexpr int kBackspace = 8, kEnter = 13, kChinese = 0x4E2D;
  // `typed` is the key expected back, 0 when it is discarded; an empty `text` means the box's text
  // is not replaced.
  struct Case {
    int position;
    int key;
    int typed;
    std::optional<QString> text;
    EditBox box = {};  // an empty box by default
  };
  // The minus rows at position 6 differ only in the box: in "12" with the caret at 1 it is
  // refused, while in "-12" with all three characters selected it is taken, since no minus would
  // be left. The full-width 0xFF0E passes at position 1 although the ASCII '.' does not.
  const Case cases[] = {
      {0, '7', '7', {}},
      {0, '-', '-', {}},
      {0, 'a', 0, {}},
      {0, kBackspace, 0, {}},
      {0, kEnter, 0, {}},
      {1, '.', 0, {}},
      {1, '\'', 0, {}},
      {1, '%', 0, {}},
      {1, kChinese, kChinese, {}},
      {1, 0xFF0E, 0xFF0E, {}},
      {1, 0xFF1B, 0xFF1B, {}},
      {1, kBackspace, kBackspace, {}},
      {6, '-', '-', {}},
      {6, '-', 0, {}, {u"12"_s, 1, 0}},
      {6, '-', 0, {}, {u"-12"_s, 0, 0}},
      {6, '-', '-', {}, {u"-12"_s, 0, 3}},
      {6, '-', '-', {}, {u"-12"_s, 0, 1}},
      {7, '-', 0, {}, {u"12"_s, 2, 0}},
      {6, '.', '.', {}},
      {6, '5', '5', {}},
      {6, kBackspace, kBackspace, {}},
      {7, kBackspace, kBackspace, {}},
      {4, 'e', 0, {}},
      {7, kEnter, 0, {}},
      {8, '%', '%', {}},
      {8, '&', 0, {}},
      {8, '.', '.', {}},
      {21, '*', 0, {}},
      {21, 'x', 'x', {}},
      {22, 'b', 0, u"B"_s},
      {22, 'Q', 0, u"Q"_s},
      {22, '/', 0, u"中学常见物质"_s},
      {22, '5', 0, {}},
      {22, kBackspace, 0, {}},
      {22, kChinese, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " key " << c.key);
    const KeyOutcome out = filterKey(c.position, c.key, c.box);
    EXPECT_EQ(out.key, c.typed);
    EXPECT_EQ(out.replaceText, c.text);
    // Holds for refused keys too: '5' at the catalogue position changes nothing but still selects
    // the text.
    EXPECT_EQ(out.selectAll, c.position == kCataloguePosition);
  }
}

TEST(EditFieldsTest, RequiredFieldsAndCatalogue) {
  // Makes 22 empty strings, so the slots can be assigned by index below.
  QStringList slots(kSlotCount);
  EXPECT_FALSE(hasRequiredFields(slots));
  slots[kNameSlot] = u"  "_s;
  slots[kCatalogueSlot] = u"B"_s;
  EXPECT_FALSE(hasRequiredFields(slots));
  // One character other than a space is enough; the blanks around it do not matter.
  slots[kNameSlot] = u" 苯 "_s;
  EXPECT_TRUE(hasRequiredFields(slots));
  slots[kCatalogueSlot] = u"   "_s;
  EXPECT_FALSE(hasRequiredFields(slots));

  for (const QString& ok : {u"A"_s, u"Z"_s, u"中学常见物质"_s}) EXPECT_TRUE(isCatalogueEntry(ok));
  for (const QString& bad : {u""_s, u"b"_s, u"AB"_s, u" A"_s, u"中学"_s, u"1"_s})
    EXPECT_FALSE(isCatalogueEntry(bad)) << bad.toStdString();
}

TEST(EditFieldsTest, HintCaption) {
  EXPECT_EQ(hintCaption(u"硫酸"_s, 1, u"中文名称"_s),
            u"信息提示: 「编辑物质」硫酸..「编辑项目」中文名称"_s);
  // Both cuts show here: the five-character name keeps four, and the field name loses its unit.
  EXPECT_EQ(hintCaption(u"硫酸铜晶体"_s, 21, u"毒性LD50(mg/kg)"_s),
            u"信息提示: 「编辑物质」硫酸铜晶..「编辑项目」毒性LD50"_s);
}

}  // namespace
}  // namespace refdata
