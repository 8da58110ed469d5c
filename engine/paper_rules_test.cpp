#include "engine/paper_rules.h"

#include "engine/rule_test_fixture.h"

using namespace Qt::StringLiterals;

namespace engine {
namespace {

// Paragraph formats as the dump shows them: the options' tab stops, and the
// answer blank's list tab at 12.5 cm with a dotted or a blank leader.
const QString kOptionTabs = u"tabs=15.75,105.75,205.75,305.75"_s;
const QString kDottedBlank = u"354.3307087/6/1"_s;
const QString kBlank = u"354.3307087/6/0"_s;

class PaperTest : public ChemRuleTest {
 protected:
  PaperTest() {
    shared().ChoiceOptionFormat = true;
    shared().ChoiceLeaderLine = true;
  }
};

TEST_F(PaperTest, ChoiceQuestion) {
  EXPECT_EQ(writeLine(u"┫属于单质的是A．氧气B．水C．食盐D．纯碱（）"_s),
            (u"¶{cuFirst=-1.5} ⟨\"AUTONUM\"⟩=1 \"．属于单质的是\"\n"
             u"¶{cuFirst=-1.5 %1,%2} \"\\tA．氧气\\tB．水\\tC．食盐\\tD．纯碱\\t（      ）\"\n"
             u"¶{cuFirst=-1.5 %1,%2}"_s)
                .arg(kOptionTabs, kDottedBlank));
  EXPECT_EQ(shared().WordApp.activeDocument().defaultTabStop(), 21);
}

// Where a numbered question starts: the selection goes on to the next
// paragraph, which receives the number when it is empty and is split first
// when it has text.
struct ItemCase {
  const char* name;
  QString document;  // before the line is written
  int caret;
  QString dump;
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class NumberedItemTest : public PaperTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(NumberedItemTest, StartsInAFreshParagraph) {
  const ItemCase& c = GetParam();
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(c.document);
  sel.setStart(c.caret);
  sel.setEnd(c.caret);
  EXPECT_EQ(writeLine(u"┫2H2"_s), c.dump);
}

const QString kItem = u"¶{cuFirst=-1.5} ⟨\"AUTONUM\"⟩=1 \"．2H2\""_s;

INSTANTIATE_TEST_SUITE_P(
    Paper, NumberedItemTest,
    ::testing::Values(ItemCase{"EmptyDocument", u""_s, 0, kItem},
                      ItemCase{"AfterTheLastParagraph", u"题"_s, 0, u"\"题\"\n"_s + kItem},
                      ItemCase{"IntoTheEmptyParagraphAfter", u"题\r"_s, 0, u"\"题\"\n"_s + kItem},
                      ItemCase{"BeforeTheParagraphAfter", u"题\r下"_s, 0,
                               u"\"题\"\n\n"_s + kItem.chopped(1) + u"下\""_s}));

TEST_F(PaperTest, OptionsPastColumn24StartANewLine) {
  EXPECT_EQ(writeLine(u"A．一二三四五六七八九十B．一二三四五六七八九十C．短D．短"_s),
            (u"¶{cuFirst=-1.5 %1} \"\\tA．一二三四五六七八九十\\tB．一二三四五六七八九十\"\n"
             u"¶{cuFirst=-1.5 %1} \"\\tC．短\\tD．短\""_s)
                .arg(kOptionTabs));
}

// The column is read where the option's text ends, so text after the
// selection stays after the options.
TEST_F(PaperTest, OptionsGoBeforeTheTextAfterTheSelection) {
  const word::Selection sel = shared().WordApp.selection();
  sel.typeText(u"题干\r尾"_s);
  sel.setStart(2);
  sel.setEnd(2);
  EXPECT_EQ(writeLine(u"A．一B．二"_s),
            u"\"题干\"\n\n¶{cuFirst=-1.5 %1} \"\\tA．一\\tB．二尾\""_s.arg(kOptionTabs));
}

TEST_F(PaperTest, OptionsAreOnlyLaidOutWhenSwitchedOn) {
  shared().ChoiceOptionFormat = false;
  EXPECT_EQ(writeLine(u"A．氧气B．水"_s), u"\"A．氧气B．水\""_s);
}

TEST_F(PaperTest, NoOptionMarkers) {
  EXPECT_EQ(writeLine(u"A.氧气a．水E．盐"_s), u"\"A.氧气a．水E．盐\""_s);
}

struct BlankCase {
  const char* name;
  QString input;
  QString dump;
};

void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.name; }

class AnswerBlankTest : public PaperTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(AnswerBlankTest, DumpsAsExpected) {
  EXPECT_EQ(writeLine(GetParam().input), GetParam().dump);
}

INSTANTIATE_TEST_SUITE_P(
    Paper, AnswerBlankTest,
    ::testing::Values(
        BlankCase{"Ascii", u"是()B"_s,
                  u"¶{tabs=%1} \"是\\t（      ）\"\n¶{tabs=%1} \"B\""_s.arg(kDottedBlank)},
        BlankCase{"TwoBlanksAreConsumed", u"是（）  B"_s,
                  u"¶{tabs=%1} \"是\\t（      ）\"\n¶{tabs=%1} \"B\""_s.arg(kDottedBlank)},
        BlankCase{"OneBlankIsKept", u"是[] B"_s,
                  u"¶{tabs=%1} \"是\\t（      ）\"\n¶{tabs=%1} \" B\""_s.arg(kDottedBlank)}));

TEST_F(PaperTest, BlankWithoutLeaderLine) {
  shared().ChoiceLeaderLine = false;
  EXPECT_EQ(writeLine(u"是()"_s), u"¶{tabs=%1} \"是\\t（      ）\"\n¶{tabs=%1}"_s.arg(kBlank));
}

TEST_F(PaperTest, TextModeBreaksParagraphsOnly) {
  EXPECT_EQ(writeText(u"┫是()|A．氧气"_s), u"\"┫是()\"\n\"A．氧气\""_s);
}

}  // namespace
}  // namespace engine
