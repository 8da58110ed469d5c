#include "palettes/group_layout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace palettes {
namespace {

// Every character 100 twips in a run label and 50 in a digit label; an empty run label is 0
// wide. Records what it made.
struct FixedAdvanceLabels : PreviewLabels {
  struct Made {
    bool digit;
    int index;
    QString caption;
    int left;
  };
  int place(bool digit, int index, const QString& caption, int left) override {
    made.push_back({digit, index, caption, left});
    return int(caption.size()) * (digit ? 50 : 100);
  }
  std::vector<Made> made;
};

TEST(GroupLayout, RunsAndLoweredDigits) {
  struct Case {
    QString text;
    std::vector<FixedAdvanceLabels::Made> made;
    bool endsWithDigit;
    int lastLeft, lastWidth;
  };
  const Case cases[] = {
      {u"OH"_s, {{false, 1, u"OH"_s, 200}}, false, 200, 200},
      {u"CH3"_s, {{false, 1, u"CH"_s, 200}, {true, 1, u"3"_s, 400}}, true, 400, 50},
      // The second digit gets a run label of its own, empty, 10 twips back over the first.
      {u"C12"_s,
       {{false, 1, u"C"_s, 200},
        {true, 1, u"1"_s, 300},
        {false, 2, u""_s, 340},
        {true, 2, u"2"_s, 340}},
       true,
       340,
       50},
      {u"2"_s, {{false, 1, u""_s, 200}, {true, 1, u"2"_s, 200}}, true, 200, 50},
      {u"CH2OH"_s,
       {{false, 1, u"CH"_s, 200}, {true, 1, u"2"_s, 400}, {false, 2, u"OH"_s, 440}},
       false,
       440,
       200},
      // A colon stays in its run, as the label writer keeps it on the line; so does a 0 that
      // follows no lowered digit.
      {u"H:O"_s, {{false, 1, u"H:O"_s, 200}}, false, 200, 300},
      {u"C10"_s,
       {{false, 1, u"C"_s, 200},
        {true, 1, u"1"_s, 300},
        {false, 2, u""_s, 340},
        {true, 2, u"0"_s, 340}},
       true,
       340,
       50},
      {u"O0"_s, {{false, 1, u"O0"_s, 200}}, false, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    FixedAdvanceLabels labels;
    const GroupPreview p = LayOutGroup(c.text, {}, labels);
    ASSERT_EQ(labels.made.size(), c.made.size());
    for (size_t i = 0; i < c.made.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(labels.made[i].digit, c.made[i].digit);
      EXPECT_EQ(labels.made[i].index, c.made[i].index);
      EXPECT_EQ(labels.made[i].caption, c.made[i].caption);
      EXPECT_EQ(labels.made[i].left, c.made[i].left);
    }
    EXPECT_EQ(p.endsWithDigit, c.endsWithDigit);
    EXPECT_EQ(p.lastLeft, c.lastLeft);
    EXPECT_EQ(p.lastWidth, c.lastWidth);
    EXPECT_EQ(p.windowWidth, c.lastLeft + c.lastWidth + 280);
    EXPECT_TRUE(p.sideBonds.empty());
    EXPECT_EQ(p.north.order, 0);
  }
}

// The bonds to the right start a little left of the last label's right edge, by how far
// depending on the order and on whether a run or a digit ends the text; those to the left stay
// at their design places.
TEST(GroupLayout, SideBondsByDirectionAndOrder) {
  struct Case {
    QString text;
    std::array<int, 8> bonds;  // north first, then clockwise
    std::vector<PreviewBond> expected;
  };
  // "OH" ends at 400, "CH3" at 450.
  const Case cases[] = {
      {u"OH"_s, {0, 0, 1, 0, 0, 0, 0, 0}, {{24, 375}}},
      {u"CH3"_s, {0, 0, 1, 0, 0, 0, 0, 0}, {{24, 425}}},
      {u"CH3"_s, {0, 1, 0, 0, 0, 0, 0, 0}, {{10, 435}}},
      {u"OH"_s, {0, 2, 3, 3, 0, 0, 0, 0}, {{22, 380}, {11, 375}, {9, 375}}},
      {u"CH3"_s, {0, 3, 2, 2, 0, 0, 0, 0}, {{23, 430}, {12, 420}, {8, 435}}},
      {u"OH"_s, {0, 0, 0, 1, 0, 0, 0, 0}, {{7, 390}}},
      {u"OH"_s,
       {0, 0, 0, 0, 0, 3, 2, 1},
       {{2, std::nullopt}, {18, std::nullopt}, {13, std::nullopt}}},
      {u"OH"_s, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    FixedAdvanceLabels labels;
    const GroupPreview p = LayOutGroup(c.text, c.bonds, labels);
    ASSERT_EQ(p.sideBonds.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(p.sideBonds[i].image, c.expected[i].image) << i;
      EXPECT_EQ(p.sideBonds[i].left, c.expected[i].left) << i;
    }
  }
}

// North and south bonds stand over the first atom, or over the end of a text that begins with
// "H".
TEST(GroupLayout, VerticalBondsAndTheHRule) {
  struct Case {
    QString text;
    std::array<int, 8> bonds;
    PreviewVertical north, south;
  };
  const Case cases[] = {
      {u"OH"_s, {1, 0, 0, 0, 0, 0, 0, 0}, {1, std::nullopt}, {0, std::nullopt}},
      {u"HO"_s, {2, 0, 0, 0, 0, 0, 0, 0}, {2, 400 - 125}, {0, std::nullopt}},
      {u"H3C"_s, {0, 0, 0, 0, 3, 0, 0, 0}, {0, std::nullopt}, {3, 440 - 125}},
      {u"H2"_s, {1, 0, 0, 0, 1, 0, 0, 0}, {1, 350 - 190}, {1, 350 - 190}},
      {u"h2"_s, {1, 0, 0, 0, 0, 0, 0, 0}, {1, std::nullopt}, {0, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    FixedAdvanceLabels labels;
    const GroupPreview p = LayOutGroup(c.text, c.bonds, labels);
    EXPECT_EQ(p.north.order, c.north.order);
    EXPECT_EQ(p.north.left, c.north.left);
    EXPECT_EQ(p.south.order, c.south.order);
    EXPECT_EQ(p.south.left, c.south.left);
  }
}

TEST(GroupLayout, FontSizeOfEachSizeName) {
  EXPECT_EQ(GroupFontSize(u"五号"_s), 10.5f);
  EXPECT_EQ(GroupFontSize(u"中五"_s), 10.0f);
  EXPECT_EQ(GroupFontSize(u"小五"_s), 9.0f);
  EXPECT_EQ(GroupFontSize(u"六号"_s), 10.5f);
  EXPECT_EQ(GroupFontSize(QString()), 10.5f);
}

}  // namespace
}  // namespace palettes
