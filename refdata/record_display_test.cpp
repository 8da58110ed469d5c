#include "refdata/record_display.h"

#include <gtest/gtest.h>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace refdata {

void PrintTo(const DisplayRun& run, std::ostream* os) {
  *os << "{" << (run.font ? run.font->toStdString() : "-") << ", "
      << (run.offset ? std::to_string(*run.offset) : "-") << ", "
      << (run.size ? std::to_string(*run.size) : "-") << ", \"" << run.text.toStdString() << "\"}";
}

namespace {

const QString kTimes = u"Times New Roman"_s;

DisplayRun big(const QString& text) { return {kTimes, 0, 10, text}; }
DisplayRun low(const QString& text) { return {kTimes, -42, 7, text}; }

// Every digit is lowered and small but the count after "·", which stays full size with its
// dot; the line ends on the base line and the size goes back to the display's.
TEST(RecordDisplayTest, HydrateFormulaRunByRun) {
  const std::vector<DisplayRun> expected = {{{}, {}, {}, u"【 化学式 】"_s},
                                            big(u"C"_s),
                                            big(u"u"_s),
                                            big(u"S"_s),
                                            big(u"O"_s),
                                            low(u"4"_s),
                                            big(u"·5"_s),
                                            big(u"H"_s),
                                            low(u"2"_s),
                                            big(u"O"_s),
                                            {{}, 0, {}, u"\r\n"_s},
                                            {{}, {}, 9, {}}};
  EXPECT_EQ(formulaRuns(u"CuSO4·5H2O"_s), expected);
}

TEST(RecordDisplayTest, FormulaEdges) {
  struct Case {
    QString formula;
    std::vector<DisplayRun> characters;
  };
  const Case cases[] = {
      // A digit at the start is lowered; full-width digits stay full size.
      {u"2Ｈ"_s, {low(u"2"_s), big(u"Ｈ"_s)}},
      // A formula ending in "·" and digits writes that group once.
      {u"X·10"_s, {big(u"X"_s), big(u"·10"_s)}},
      // "·" before a letter goes alone.
      {u"A·B2"_s, {big(u"A"_s), big(u"·"_s), big(u"B"_s), low(u"2"_s)}},
      {u""_s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula.toStdString());
    std::vector<DisplayRun> runs = formulaRuns(c.formula);
    ASSERT_EQ(runs.size(), c.characters.size() + 3);
    EXPECT_EQ(std::vector<DisplayRun>(runs.begin() + 1, runs.end() - 2), c.characters);
  }
  // A Null formula: the caption on a line of its own, the size still set back.
  const std::vector<DisplayRun> null = formulaRuns(QVariant());
  ASSERT_EQ(null.size(), 3u);
  EXPECT_EQ(null[1].text, u"\r\n"_s);
  EXPECT_EQ(null[2].size, 9);
}

TEST(RecordDisplayTest, CaptionsAndHiddenFields) {
  EXPECT_EQ(fieldCaption(u"密度"_s), u"【  密度  】"_s);
  EXPECT_EQ(fieldCaption(u"蒸气压"_s), u"【 蒸气压 】"_s);
  EXPECT_EQ(fieldCaption(u"中文名称"_s), u"【中文名称】"_s);
  EXPECT_EQ(fieldCaption(u"毒性LD50(mg/kg)"_s), u"【毒性LD50(mg/kg)】"_s);

  const RecordFields fields = {{u"ID"_s, 7},           {u"CAS登录号"_s, QVariant()},
                               {u"密度"_s, u"1.84"_s}, {u"结构简式"_s, u"picture"_s},
                               {u"物质类别"_s, u""_s}, {u"目录"_s, u"B"_s}};
  QString text;
  for (const DisplayRun& run : recordRuns(fields)) text += run.text;
  EXPECT_EQ(text, u"【CAS登录号】\r\n【  密度  】1.84\r\n【物质类别】\r\n"_s);
}

}  // namespace
}  // namespace refdata
