// The database files the build makes from the sources in this folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "engine/db_password.h"
#include "platform/db/error_of.h"
#include "platform/db/record_set.h"
#include "platform/word/api/test_fixture.h"
#include "refdata/book_password.h"

using namespace Qt::StringLiterals;

namespace {

const QString kConditions = u"反应条件篇"_s;

QString shipped(const QString& name) { return QStringLiteral(DATABASE_DIR "/") + name; }

unsigned modeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

db::Database openUser() {
  return db::Database::open(shipped(u"user.VOK"_s), u";Pwd ="_s + engine::GetDbPassword());
}

// One field of every row of a table, in the table's order.
QStringList column(const db::Database& db, const QString& table, const QString& field) {
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM "_s + table);
  QStringList values;
  for (; !set.eof(); set.moveNext()) values << set.text(field);
  return values;
}

// Each database opens with its own password, never with the other's, and
// its file is its user's alone.
TEST(ShippedDatabasesTest, EachFileOpensWithItsOwnPasswordAndIsPrivate) {
  const struct {
    QString file;
    QString password;
    QString otherPassword;
  } cases[] = {
      {u"user.VOK"_s, engine::GetDbPassword(), refdata::BuildBookPassword()},
      {u"book.VOK"_s, refdata::BuildBookPassword(), engine::GetDbPassword()},
  };
  for (const auto& c : cases) {
    const QString path = shipped(c.file);
    EXPECT_EQ(modeOf(path), 0600u) << c.file.toStdString();
    EXPECT_EQ(db::errorOf([&] { db::Database::open(path, u";Pwd ="_s + c.otherPassword); }),
              db::err::kNotValidPassword);
    EXPECT_EQ(db::errorOf([&] { db::Database::open(path, u";Pwd ="_s + c.password); }), 0);
  }
}

// The categories are unique, among them the reaction conditions; each
// counts the resources in it, and each resource is in one of them.
TEST(ShippedDatabasesTest, CategoriesCountTheirResources) {
  const db::Database db = openUser();
  const QStringList categories = column(db, u"zdy"_s, u"zdy"_s);
  const QStringList counts = column(db, u"zdy"_s, u"tj"_s);
  const QStringList resourceCategories = column(db, u"userZY"_s, u"zyfl"_s);
  EXPECT_TRUE(categories.contains(kConditions));
  EXPECT_EQ(QSet<QString>(categories.begin(), categories.end()).size(), categories.size());
  for (qsizetype i = 0; i < categories.size(); ++i)
    EXPECT_EQ(counts[i].toInt(), resourceCategories.count(categories[i]))
        << categories[i].toStdString();
  for (const QString& c : resourceCategories)
    EXPECT_TRUE(categories.contains(c)) << c.toStdString();
  EXPECT_EQ(db::RecordSet::open(db, u"SELECT * FROM userZYfb"_s).recordCount(), 0);
}

// The conditions as the input window loads them: unique names, braced
// aliases and condition texts that a typed condition can equal, each drawn
// by the user template's entry of its name.
TEST(ShippedDatabasesTest, ConditionsAreDrawnByEntriesOfTheUserTemplate) {
  const db::Database db = openUser();
  db::RecordSet set = db::RecordSet::open(db, u"SELECT * FROM userZY"_s);
  const QString criterion = u"zyfl = '"_s + kConditions + u'\'';
  QStringList names, aliases, texts;
  for (set.findFirst(criterion); !set.noMatch() && !set.eof(); set.findNext(criterion)) {
    names << set.text(u"zyname"_s);
    aliases << set.text(u"wzName"_s);
    texts << set.text(u"wzName1"_s);
    EXPECT_EQ(set.text(u"allin"_s), u"True"_s);
    EXPECT_EQ(set.value(u"wzhr"_s).toInt(), 7);  // in line
  }
  ASSERT_GE(names.size(), 10);
  for (const QStringList* unique : {&names, &aliases, &texts})
    EXPECT_EQ(QSet<QString>(unique->begin(), unique->end()).size(), unique->size());
  static const QRegularExpression alias(u"^\\{[A-Za-z0-9]+\\}$"_s);
  static const QRegularExpression condition(u"^\\[[^\\]＝＜]*(＝＝|＜＞|＝＞)[^\\]]*\\]$"_s);
  for (qsizetype i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(alias.match(aliases[i]).hasMatch()) << aliases[i].toStdString();
    EXPECT_TRUE(condition.match(texts[i]).hasMatch()) << texts[i].toStdString();
  }
  EXPECT_TRUE(texts.contains(u"[点燃＝＝]"_s));

  word::WordFixture f;
  const QString userDot = shipped(u"user.dot"_s);
  f.app.addIns().add(userDot);
  const word::AutoTextEntries entries = f.app.templates().item(userDot).autoTextEntries();
  for (const QString& name : names) {
    EXPECT_EQ(word::errorOf([&] { entries.item(name).insert(f.sel.range()); }), 0)
        << name.toStdString();
  }
  EXPECT_EQ(f.doc.inlineShapes().count(), names.size());  // one drawing each
}

// The saved equations: enough to suggest from, each once, numbered in the
// order they were added, each with its sign.
TEST(ShippedDatabasesTest, EquationsAreSavedOnceEachInTheirOrder) {
  const db::Database db = openUser();
  const QStringList equations = column(db, u"Fc_W"_s, u"w_fcs"_s);
  const QStringList ids = column(db, u"Fc_W"_s, u"ID"_s);
  EXPECT_GE(equations.size(), 30);
  EXPECT_LE(equations.size(), 60);
  EXPECT_EQ(QSet<QString>(equations.begin(), equations.end()).size(), equations.size());
  EXPECT_EQ(equations.value(0), u"2H2+O2[点燃＝＝]2H2O"_s);
  for (qsizetype i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], QString::number(i + 1));
  static const QRegularExpression sign(u"＝＝|＜＞|＝＞"_s);
  for (const QString& e : equations) EXPECT_TRUE(e.contains(sign)) << e.toStdString();
}

}  // namespace
