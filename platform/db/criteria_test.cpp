/*
 * Checks criterion texts in two steps: parseCriterion turns a text such as "ID=12" into a column,
 * an operator, a value and a number flag, or into nothing, and meets then tells whether a field's
 * text satisfies the result. The first two tests look at the parsing alone, the last two hand the
 * parsed criterion on to meets. Each test brings its own table of inputs, so a new form to cover
 * is one more row.
 */
#include "platform/db/criteria.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace db {
namespace {

// Every form the windows write, and what each names.
TEST(CriteriaTest, TheWindowsFormsParseIntoColumnOperatorAndValue) {
  struct Case {
    QString text, column;
    // The operator is expected without regard to the case of its word: "like" and "LIKE" both give
    // Op::Like.
    Criterion::Op op;
    QString value;
    // True for a value written without quotes, as in ID=12, whose value is still kept as the text
    // "12".
    bool number;
  } cases[] = {
      {u"zyfl = '反应条件篇'"_s, u"zyfl"_s, Criterion::Op::Equals, u"反应条件篇"_s, false},
      {u"zyname ='催化剂'"_s, u"zyname"_s, Criterion::Op::Equals, u"催化剂"_s, false},
      {u"Zdy ='自定义'"_s, u"Zdy"_s, Criterion::Op::Equals, u"自定义"_s, false},
      {u"w_fcs like '*H2O*'"_s, u"w_fcs"_s, Criterion::Op::Like, u"*H2O*"_s, false},
      {u"w_fcs LIKE '2H2*'"_s, u"w_fcs"_s, Criterion::Op::Like, u"2H2*"_s, false},
      {u"w_fcs = '2H2+O2=2H2O'"_s, u"w_fcs"_s, Criterion::Op::Equals, u"2H2+O2=2H2O"_s, false},
      {u"ID=12"_s, u"ID"_s, Criterion::Op::Equals, u"12"_s, true},
      {u"目录 like 'A类'"_s, u"目录"_s, Criterion::Op::Like, u"A类"_s, false},
      {u"毒性LD50(mg/kg) like '*25*'"_s, u"毒性LD50(mg/kg)"_s, Criterion::Op::Like, u"*25*"_s,
       false},
      {u"[CAS登录号] = '7664-93-9'"_s, u"CAS登录号"_s, Criterion::Op::Equals, u"7664-93-9"_s,
       false},
      // The value is put between the quotes unchanged: its own quotes stay.
      {u"zyname ='O'Brien'"_s, u"zyname"_s, Criterion::Op::Equals, u"O'Brien"_s, false},
      {u"zyname = ''''"_s, u"zyname"_s, Criterion::Op::Equals, u"''"_s, false},
      {u"zyname = ''"_s, u"zyname"_s, Criterion::Op::Equals, QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const auto parsed = parseCriterion(c.text);
    // Reading an empty result below would be undefined, so a row that does not parse ends the
    // whole test here and the rows after it are not tried.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->column, c.column);
    EXPECT_EQ(parsed->op, c.op);
    // QString's == takes a null and an empty string as equal, so the row for '' does not tell
    // which of the two the parser gives.
    EXPECT_EQ(parsed->value, c.value);
    EXPECT_EQ(parsed->number, c.number);
  }
}

TEST(CriteriaTest, TextsThatNameNoCriterionAreRefused) {
  // Each text lacks one part or has one too many: no operator, no column, an unclosed or missing
  // quote, no value, words after the closing quote, a bare number after like, or "like" only as
  // the end of a longer word.
  for (const QString& text :
       {u""_s, u"zyname"_s, u"= '水'"_s, u"zyname = '水"_s, u"zyname = 水"_s, u"ID="_s,
        u"zyname = '水' and"_s, u"w_fcs like 12"_s, u"'"_s, u"alike '水'"_s}) {
    EXPECT_FALSE(parseCriterion(text)) << text.toStdString();
  }
}

// "=" compares whole texts, "like" its pattern, Latin letters without
// case; a bare number compares as a number.
TEST(CriteriaTest, RowsMeetACriterionAsItsOperatorSays) {
  struct Case {
    // The field is given as text even where the criterion compares numbers.
    QString criterion, field;
    bool meets;
  } cases[] = {
      {u"w_fcs = 'H2O'"_s, u"H2O"_s, true},
      {u"w_fcs = 'h2o'"_s, u"H2O"_s, true},
      {u"w_fcs = 'H2O'"_s, u"H2O2"_s, false},
      {u"w_fcs = 'H2O'"_s, u""_s, false},
      {u"zyfl = '反应条件篇'"_s, u"反应条件篇"_s, true},
      {u"zyfl = '反应条件'"_s, u"反应条件篇"_s, false},
      {u"zyname = ''"_s, u""_s, true},             // an empty text; a Null meets nothing
      {u"w_fcs = 'ＨＣｌ'"_s, u"ｈｃｌ"_s, true},  // full-width Latin letters fold too
      {u"w_fcs like '*É*'"_s, u"café"_s, true},
      {u"w_fcs = 'Ω'"_s, u"ω"_s, false},  // only Latin letters
      {u"w_fcs like '*H2*'"_s, u"2H2+O2=2H2O"_s, true},
      {u"w_fcs like '2H2*'"_s, u"2H2+O2=2H2O"_s, true},
      {u"w_fcs like '*H2'"_s, u"2H2+O2=2H2O"_s, false},
      {u"w_fcs like '*h2o'"_s, u"2H2+O2=2H2O"_s, true},
      {u"w_fcs like 'H?O'"_s, u"H2O"_s, true},
      {u"w_fcs like 'H?O'"_s, u"HO"_s, false},
      {u"w_fcs like 'H#O'"_s, u"H2O"_s, true},
      {u"w_fcs like 'H#O'"_s, u"HxO"_s, false},
      {u"w_fcs like '[a-c]*'"_s, u"Ba"_s, true},
      {u"w_fcs like '[a-c]*'"_s, u"Da"_s, false},
      {u"w_fcs like '[!a-c]*'"_s, u"Da"_s, true},
      {u"w_fcs like '[!a-c]*'"_s, u"Ca"_s, false},
      {u"w_fcs like '[CNO]2'"_s, u"N2"_s, true},
      {u"w_fcs like 'a[b'"_s, u"a[b"_s, true},  // a "[" without "]" is itself
      {u"w_fcs like '**'"_s, u""_s, true},
      {u"w_fcs like '*硫酸*'"_s, u"浓硫酸溶液"_s, true},
      {u"w_fcs like 'a*b*c'"_s, u"axxbyyc"_s, true},
      {u"w_fcs like 'a*b*c'"_s, u"axxbyycd"_s, false},
      {u"ID=12"_s, u"12"_s, true},
      {u"ID=12"_s, u"012"_s, true},
      {u"ID=12"_s, u"120"_s, false},
      {u"ID=12"_s, u"abc"_s, false},
  };
  for (const Case& c : cases) {
    // The same criterion stands in several rows, so the trace needs the field as well to tell
    // which row failed.
    SCOPED_TRACE((c.criterion + u" / "_s + c.field).toStdString());
    const auto parsed = parseCriterion(c.criterion);
    ASSERT_TRUE(parsed);
    // A pattern has to cover the whole field: 'a*b*c' takes "axxbyyc" but not "axxbyycd". A bare
    // number goes by its value, so ID=12 is met by "012" and not by "120".
    EXPECT_EQ(meets(*parsed, c.field), c.meets);
  }
}

// The windows build "zyname ='" + name + "'" without doubling a quote: a
// name holding one still finds exactly its own row, never another.
TEST(CriteriaTest, ANameHoldingAQuoteFindsExactlyItsOwnRow) {
  // The names are pieces of one another, so a value cut at an inner quote would find a neighbour:
  // O'Brien cut at its quote would find the row O.
  const QStringList rows{u"O"_s, u"O'Brien"_s, u"Brien"_s, u"O'Brien'"_s, u"'"_s};
  for (const QString& name : rows) {
    // For O'Brien' the text becomes zyname ='O'Brien'', where only the last quote closes the
    // value.
    const auto c = parseCriterion(u"zyname ='"_s + name + u"'"_s);
    ASSERT_TRUE(c) << name.toStdString();
    for (const QString& row : rows) EXPECT_EQ(meets(*c, row), row == name) << name.toStdString();
  }
}

}  // namespace
}  // namespace db
