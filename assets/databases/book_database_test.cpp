// The substances the reference database ships with, read from the built
// file as the reference window reads them.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>
#include <cmath>
#include <optional>

#include "platform/db/error_of.h"
#include "platform/db/record_set.h"
#include "refdata/book_password.h"
#include "refdata/catalogue.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSchool = u"中学常见物质"_s;

QString bookPath() { return QStringLiteral(DATABASE_DIR "/book.VOK"); }

db::Database openBook() {
  return db::Database::open(bookPath(), u";Pwd ="_s + refdata::BuildBookPassword());
}

// Standard atomic weights, as the numbers' own source gives them.
const QMap<QString, double>& atomicWeights() {
  static const QMap<QString, double> weights{
      {"H", 1.008},       {"He", 4.002602},  {"Li", 6.94},        {"Be", 9.012182},
      {"B", 10.81},       {"C", 12.011},     {"N", 14.007},       {"O", 15.999},
      {"F", 18.9984032},  {"Ne", 20.1797},   {"Na", 22.98976928}, {"Mg", 24.305},
      {"Al", 26.9815386}, {"Si", 28.085},    {"P", 30.973762},    {"S", 32.06},
      {"Cl", 35.45},      {"Ar", 39.948},    {"K", 39.0983},      {"Ca", 40.078},
      {"Sc", 44.955912},  {"Ti", 47.867},    {"V", 50.9415},      {"Cr", 51.9961},
      {"Mn", 54.938045},  {"Fe", 55.845},    {"Co", 58.933195},   {"Ni", 58.6934},
      {"Cu", 63.546},     {"Zn", 65.38},     {"Ga", 69.723},      {"Ge", 72.630},
      {"As", 74.92160},   {"Se", 78.96},     {"Br", 79.904},      {"Kr", 83.798},
      {"Rb", 85.4678},    {"Sr", 87.62},     {"Y", 88.90585},     {"Zr", 91.224},
      {"Nb", 92.90638},   {"Mo", 95.96},     {"Tc", 97},          {"Ru", 101.07},
      {"Rh", 102.90550},  {"Pd", 106.42},    {"Ag", 107.8682},    {"Cd", 112.411},
      {"In", 114.818},    {"Sn", 118.710},   {"Sb", 121.760},     {"Te", 127.60},
      {"I", 126.90447},   {"Xe", 131.293},   {"Cs", 132.9054519}, {"Ba", 137.327},
      {"La", 138.90547},  {"Ce", 140.116},   {"Pr", 140.90765},   {"Nd", 144.242},
      {"Pm", 145},        {"Sm", 150.36},    {"Eu", 151.964},     {"Gd", 157.25},
      {"Tb", 158.92535},  {"Dy", 162.500},   {"Ho", 164.93032},   {"Er", 167.259},
      {"Tm", 168.93421},  {"Yb", 173.054},   {"Lu", 174.9668},    {"Hf", 178.49},
      {"Ta", 180.94788},  {"W", 183.84},     {"Re", 186.207},     {"Os", 190.23},
      {"Ir", 192.217},    {"Pt", 195.084},   {"Au", 196.966569},  {"Hg", 200.592},
      {"Tl", 204.38},     {"Pb", 207.2},     {"Bi", 208.98040},   {"Po", 209},
      {"At", 210},        {"Rn", 222},       {"Fr", 223},         {"Ra", 226},
      {"Ac", 227},        {"Th", 232.03806}, {"Pa", 231.03588},   {"U", 238.02891},
      {"Np", 237},        {"Pu", 244},       {"Am", 243},         {"Cm", 247},
      {"Bk", 247},        {"Cf", 251},       {"Es", 252},         {"Fm", 257},
      {"Md", 258},        {"No", 259},       {"Lr", 262}};
  return weights;
}

// The mass of one formula as a teacher writes it: "CuSO4·5H2O",
// "Ca(OH)2", "Na[Al(OH)4]", "CH2=CH2" (bond signs weigh nothing); nothing
// for a formula that does not read.
std::optional<double> formulaMass(const QString& formula) {
  double total = 0;
  for (const QString& part : formula.split(u'·')) {
    qsizetype i = 0;
    auto count = [&](int none) {
      const qsizetype from = i;
      while (i < part.size() && part[i].isDigit()) ++i;
      return i > from ? part.mid(from, i - from).toInt() : none;
    };
    const int times = count(1);
    std::vector<double> open{0};
    while (i < part.size()) {
      const QChar c = part[i];
      if (c == u'(' || c == u'[') {
        ++i;
        open.push_back(0);
      } else if (c == u')' || c == u']') {
        ++i;
        if (open.size() < 2) return std::nullopt;
        const double inner = open.back() * count(1);
        open.pop_back();
        open.back() += inner;
      } else if (c == u'=' || c == u'≡') {
        ++i;
      } else if (c.isUpper()) {
        QString symbol(c);
        if (++i < part.size() && part[i].isLower()) symbol += part[i++];
        if (!atomicWeights().contains(symbol)) return std::nullopt;
        open.back() += atomicWeights()[symbol] * count(1);
      } else {
        return std::nullopt;
      }
    }
    if (open.size() != 1 || open.back() == 0) return std::nullopt;
    total += times * open.back();
  }
  return total;
}

struct Row {
  QMap<QString, QVariant> values;  // by column; a Null as an invalid value
  std::vector<db::AttachedFile> pictures;
  QString text(const QString& column) const { return values.value(column).toString(); }
  QString name() const { return text(u"中文名称"_s); }
};

std::vector<Row> allRows() {
  db::Database db = openBook();
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM books"_s);
  std::vector<Row> rows;
  for (; !set.eof(); set.moveNext()) {
    Row row;
    for (int i = 0; i < set.fieldCount(); ++i) {
      if (set.fieldType(i) != db::FieldType::Attachment)
        row.values[set.fieldName(i)] = set.value(i);
    }
    row.pictures = set.files(u"结构简式"_s).files();
    rows.push_back(row);
  }
  return rows;
}

QStringList groups() {
  QStringList g{kSchool};
  for (char16_t c = u'A'; c <= u'Z'; ++c) g << QString(QChar(c));
  return g;
}

TEST(BookDatabaseTest, OpensOnlyWithItsPassword) {
  EXPECT_EQ(db::errorOf([] { openBook(); }), 0);
  for (const QString& connect : {u""_s, u";Pwd ="_s, u";Pwd =book"_s}) {
    EXPECT_EQ(db::errorOf([&] { db::Database::open(bookPath(), connect); }),
              db::err::kNotValidPassword)
        << connect.toStdString();
  }
}

// Every row is named and filed under a group of the tree, once per name;
// the school group and the letters hold the substances a teacher looks up.
TEST(BookDatabaseTest, RowsAreNamedOnceAndFiledUnderAGroup) {
  const std::vector<Row> rows = allRows();
  QSet<QString> names;
  QMap<QString, int> perGroup;
  for (const Row& row : rows) {
    EXPECT_FALSE(row.name().trimmed().isEmpty()) << row.text(u"化学式"_s).toStdString();
    EXPECT_FALSE(names.contains(row.name())) << row.name().toStdString();
    names << row.name();
    const QString group = row.text(u"目录"_s);
    EXPECT_TRUE(groups().contains(group)) << row.name().toStdString();
    ++perGroup[group];
    // A name that breaks the tree's quoted criteria could never be shown.
    EXPECT_FALSE(row.name().contains(u'\'')) << row.name().toStdString();
  }
  EXPECT_GE(perGroup[kSchool], 150);
  EXPECT_GE(rows.size(), 300u);
  for (const QString& letter : {u"I"_s, u"U"_s, u"V"_s}) EXPECT_EQ(perGroup[letter], 0);
  // The well-known substances are there.
  for (const QString& name :
       {u"硫酸铜；无水硫酸铜"_s, u"氢氧化钠；烧碱；火碱；苛性钠"_s, u"乙醇；酒精"_s})
    EXPECT_TRUE(names.contains(name)) << name.toStdString();
}

// A wrong number taught in class is the worst fault the file can have: every
// formula reads, the first one weighs what 相对质量 says, and a melting
// point lies below its boiling point.
TEST(BookDatabaseTest, NumbersAgreeWithFormulasAndEachOther) {
  int weighed = 0;
  for (const Row& row : allRows()) {
    const std::string name = row.name().toStdString();
    const QStringList formulas = row.text(u"化学式"_s).split(u'；');
    ASSERT_FALSE(formulas.first().isEmpty()) << name;
    for (const QString& f : formulas) {
      const auto mass = formulaMass(f), first = formulaMass(formulas.first());
      EXPECT_TRUE(mass) << name << " " << f.toStdString();
      // Formulas of one record write one substance: a hydrate's name never
      // shares a record with its anhydrous salt.
      if (mass && first) {
        EXPECT_NEAR(*mass, *first, 0.1) << name << " " << f.toStdString();
      }
    }
    bool isNumber = false;
    const double mass = row.text(u"相对质量"_s).toDouble(&isNumber);
    ASSERT_TRUE(isNumber) << name;
    if (const auto computed = formulaMass(formulas.first())) {
      EXPECT_NEAR(*computed, mass, 0.1) << name;
      ++weighed;
    }
    const QVariant melts = row.values.value(u"熔点"_s), boils = row.values.value(u"沸点"_s);
    for (const QVariant& point : {melts, boils}) {
      if (point.isValid()) {
        point.toString().toDouble(&isNumber);
        EXPECT_TRUE(isNumber) << name << " " << point.toString().toStdString();
      }
    }
    if (melts.isValid() && boils.isValid()) {
      EXPECT_LT(melts.toString().toDouble(), boils.toString().toDouble()) << name;
    }
  }
  EXPECT_GE(weighed, 300);
}

// A row's first name, the key the reviewed numbers are known by.
QString firstName(const Row& row) { return row.name().section(u'；', 0, 0); }

const Row* rowNamed(const std::vector<Row>& rows, const QString& first) {
  for (const Row& row : rows)
    if (firstName(row) == first) return &row;
  return nullptr;
}

// Numbers a teacher checks first, as the handbook gives them at normal pressure, and the
// points it says do not exist there (an empty text: Null).
TEST(BookDatabaseTest, ReviewedNumbersAreTheHandbooks) {
  struct Case {
    QString name, melts, boils, density;
  };
  const Case cases[] = {
      {u"氯化钠"_s, u"801"_s, u"1465"_s, u"2.17"_s},
      {u"铁"_s, u"1538"_s, u"2862"_s, u"7.87"_s},
      {u"铝"_s, u"660.3"_s, u"2519"_s, u"2.70"_s},
      {u"镁"_s, u"650"_s, u"1090"_s, u"1.74"_s},
      {u"硅"_s, u"1414"_s, u"3265"_s, u"2.33"_s},
      {u"乙烷"_s, u"-182.8"_s, u"-88.6"_s, {}},
      {u"乙酸"_s, u"16.6"_s, u"117.9"_s, u"1.05"_s},
      {u"软脂酸"_s, u"62.5"_s, u"351.5"_s, {}},
      {u"氢氧化钠"_s, u"323"_s, u"1388"_s, u"2.13"_s},
      {u"乙炔"_s, {}, {}, {}},           // sublimes
      {u"二氧化碳"_s, {}, {}, {}},       // sublimes
      {u"碳酸钙"_s, {}, {}, u"2.71"_s},  // decomposes
      {u"砷"_s, {}, {}, {}},             // sublimes; 817 is under pressure
  };
  const std::vector<Row> rows = allRows();
  for (const Case& c : cases) {
    const Row* row = rowNamed(rows, c.name);
    ASSERT_TRUE(row) << c.name.toStdString();
    EXPECT_EQ(row->text(u"熔点"_s), c.melts) << c.name.toStdString();
    EXPECT_EQ(row->text(u"沸点"_s), c.boils) << c.name.toStdString();
    EXPECT_EQ(row->text(u"密度"_s), c.density) << c.name.toStdString();
  }
}

// A hydrate is a record of its own, named, written and weighed as the hydrate.
TEST(BookDatabaseTest, HydratesAreRecordsOfTheirOwn) {
  struct Case {
    QString name, formula;
    double mass;
  };
  const Case cases[] = {
      {u"七水合硫酸亚铁；绿矾；硫酸亚铁晶体；青矾"_s, u"FeSO4·7H2O"_s, 278.0},
      {u"二水合硫酸钙；石膏；生石膏"_s, u"CaSO4·2H2O"_s, 172.2},
      {u"五水合硫酸铜；胆矾；蓝矾；硫酸铜晶体"_s, u"CuSO4·5H2O"_s, 249.7},
      {u"硫酸亚铁；无水硫酸亚铁"_s, u"FeSO4"_s, 151.9},
      {u"硫酸钙；无水硫酸钙"_s, u"CaSO4"_s, 136.1},
  };
  QMap<QString, Row> byName;
  for (const Row& row : allRows()) byName[row.name()] = row;
  for (const Case& c : cases) {
    ASSERT_TRUE(byName.contains(c.name)) << c.name.toStdString();
    EXPECT_EQ(byName[c.name].text(u"化学式"_s), c.formula) << c.name.toStdString();
    EXPECT_NEAR(byName[c.name].text(u"相对质量"_s).toDouble(), c.mass, 0.05)
        << c.name.toStdString();
  }
}

// A school row lacks a melting or boiling point only where its 其他性质 says why (it
// decomposes, sublimes, exists only in solution), naming the point it lacks.
TEST(BookDatabaseTest, SchoolRowsHaveBothPointsOrSayWhy) {
  int both = 0, school = 0;
  for (const Row& row : allRows()) {
    if (row.text(u"目录"_s) != kSchool) continue;
    ++school;
    const QString note = row.text(u"其他性质"_s);
    bool complete = true;
    for (const QString& point : {u"熔点"_s, u"沸点"_s}) {
      if (row.values.value(point).isValid()) continue;
      complete = false;
      EXPECT_TRUE(note.contains(point)) << row.name().toStdString() << " " << point.toStdString();
    }
    both += complete;
  }
  EXPECT_GE(school, 184);
  EXPECT_GE(both, 90);
}

// The records of the readable source, as make_vok reads them: each value with the
// comment lines above it.
struct SourceRecord {
  QMap<QString, QString> values;
  QStringList comments;
};

std::vector<SourceRecord> sourceRecords() {
  QFile file(QStringLiteral(BOOK_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<SourceRecord> records;
  std::optional<SourceRecord> open;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line == u"record"_s) {
      open.emplace();
    } else if (line == u"end"_s && open) {
      records.push_back(*open);
      open.reset();
    } else if (open && line.startsWith(u"# "_s)) {
      open->comments << line.mid(2);
    } else if (open && line.contains(u": "_s)) {
      open->values[line.section(u": "_s, 0, 0)] = line.section(u": "_s, 1);
    }
  }
  return records;
}

// Every school row's points and density were reviewed against the handbook, and every
// number of any row names its source; a changed or dropped number says what it was.
TEST(BookDatabaseTest, EveryNumberNamesItsSourceAndTheReview) {
  const QString handbook = u"CRC Handbook of Chemistry and Physics"_s;
  int school = 0, corrected = 0, dropped = 0;
  for (const SourceRecord& record : sourceRecords()) {
    const std::string name = record.values.value(u"中文名称"_s).toStdString();
    const bool isSchool = record.values.value(u"目录"_s) == kSchool;
    school += isSchool;
    for (const QString& column : {u"熔点"_s, u"沸点"_s, u"密度"_s, u"相对质量"_s}) {
      QStringList lines;
      for (const QString& comment : record.comments)
        if (comment.startsWith(column + u": "_s)) lines << comment;
      if (!record.values.contains(column)) continue;
      ASSERT_EQ(lines.size(), 1) << name << " " << column.toStdString();
      if (isSchool && column != u"相对质量"_s) {
        EXPECT_TRUE(lines.first().contains(handbook)) << name << " " << column.toStdString();
        EXPECT_TRUE(lines.first().contains(u"reviewed"_s)) << name << " " << column.toStdString();
      }
      corrected += lines.first().contains(u"reviewed, corrected from"_s);
    }
    for (const QString& comment : record.comments) {
      if (comment.contains(u"left Null, reviewed against the "_s + handbook)) ++dropped;
    }
  }
  EXPECT_GE(school, 184);
  EXPECT_GE(corrected, 100);
  EXPECT_GE(dropped, 5);
}

// A teacher searches by the names a textbook uses; the window's "contains" search on
// 中文名称 finds the record each one means.
TEST(BookDatabaseTest, TextbookNamesFindTheirRecords) {
  const std::pair<QString, QString> cases[] = {
      {u"胆矾"_s, u"五水合硫酸铜"_s},
      {u"硫酸铜晶体"_s, u"五水合硫酸铜"_s},
      {u"熟石灰"_s, u"氢氧化钙"_s},
      {u"消石灰"_s, u"氢氧化钙"_s},
      {u"烧碱"_s, u"氢氧化钠"_s},
      {u"火碱"_s, u"氢氧化钠"_s},
      {u"纯碱"_s, u"碳酸钠"_s},
      {u"苏打"_s, u"碳酸钠"_s},
      {u"小苏打"_s, u"碳酸氢钠"_s},
      {u"酒精"_s, u"乙醇"_s},
      {u"醋酸"_s, u"乙酸"_s},
      {u"石炭酸"_s, u"苯酚"_s},
      {u"生石灰"_s, u"氧化钙"_s},
      {u"食盐"_s, u"氯化钠"_s},
      {u"绿矾"_s, u"七水合硫酸亚铁"_s},
      {u"石膏"_s, u"二水合硫酸钙"_s},
      {u"明矾"_s, u"十二水合硫酸铝钾"_s},
      {u"干冰"_s, u"二氧化碳"_s},
      {u"双氧水"_s, u"过氧化氢"_s},
      {u"水银"_s, u"汞"_s},
      {u"铁红"_s, u"氧化铁"_s},
      {u"灰锰氧"_s, u"高锰酸钾"_s},
      {u"甘油"_s, u"丙三醇"_s},
      {u"氯仿"_s, u"三氯甲烷"_s},
      {u"电石"_s, u"碳化钙"_s},
      {u"草酸"_s, u"乙二酸"_s},
  };
  db::Database db = openBook();
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM books"_s);
  const QString field = u"中文名称"_s;
  for (const auto& [text, first] : cases) {
    const QString criterion = refdata::containsCriterion(field, text);
    QStringList found;
    set.moveFirst();
    for (set.findFirst(criterion); !set.noMatch(); set.findNext(criterion))
      found << set.text(field).section(u'；', 0, 0);
    EXPECT_TRUE(found.contains(first))
        << text.toStdString() << " found " << found.join(u' ').toStdString();
  }
}

// Each structure picture decodes as a picture of a sensible size; the
// school's organic compounds have one.
TEST(BookDatabaseTest, StructurePicturesDecode) {
  int pictures = 0;
  for (const Row& row : allRows()) {
    EXPECT_LE(row.pictures.size(), 1u) << row.name().toStdString();
    for (const db::AttachedFile& file : row.pictures) {
      const QImage image = QImage::fromData(file.data);
      EXPECT_FALSE(image.isNull()) << row.name().toStdString();
      EXPECT_GE(image.width(), 100) << row.name().toStdString();
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 100);
  for (const Row& row : allRows()) {
    if (row.name() == u"乙醇；酒精"_s || row.name() == u"苯"_s) {
      EXPECT_EQ(row.pictures.size(), 1u) << row.name().toStdString();
    }
  }
}

// The tree lists a group by finding its first row with "目录 = " and the
// rest with "目录 like "; each listed name then finds its own row again.
TEST(BookDatabaseTest, EachGroupListsItsRowsInTheTree) {
  QMap<QString, QStringList> expected;
  for (const Row& row : allRows()) expected[row.text(u"目录"_s)] << row.name();

  db::Database db = openBook();
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM books"_s);
  for (const QString& group : groups()) {
    QStringList listed;
    set.moveFirst();
    set.findFirst(u"目录 = '"_s + group + u'\'');
    while (!set.noMatch()) {
      listed << set.text(u"中文名称"_s);
      set.findNext(u"目录 like '"_s + group + u'\'');
    }
    EXPECT_EQ(listed, expected.value(group)) << group.toStdString();
    for (const QString& name : listed) {
      set.moveFirst();
      set.findFirst(u"中文名称 = '"_s + name + u'\'');
      ASSERT_FALSE(set.noMatch()) << name.toStdString();
      EXPECT_EQ(set.text(u"目录"_s), group) << name.toStdString();
    }
  }
}

}  // namespace
