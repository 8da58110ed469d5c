// What the window reads from the user database when it loads.
#include <QFile>

#include "engine/db_password.h"
#include "input/input_fixture.h"
#include "platform/db/vok_schema.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

using TavoListsTest = InputTest;

QStringList itemsOf(const forms::ListBox& list) {
  QStringList items;
  for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
  return items;
}

QStringList itemsOf(const forms::ComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.ListCount(); ++i) items << box.List(i);
  return items;
}

const QString kConditions = u"反应条件篇"_s;

// The condition resources in the order they are stored, other categories left out, a Null
// field as empty text; the saved equations, all of them, in the order they are stored.
TEST_F(TavoListsTest, ConditionResourcesAndEquationsInStoredOrder) {
  makeUserDatabase(
      {
          {u"点燃"_s, kConditions, true, u"{dr}"_s, u"[点燃＝＝]"_s},
          {u"烧杯"_s, u"化学仪器篇"_s, false, u"{sb}"_s, QVariant()},
          {u"高温"_s, kConditions, false, QVariant(), u"[高温＝＝]"_s},
          {u"催化剂"_s, kConditions, true, u"{chj}"_s, QVariant()},
      },
      {u"C+O2[点燃＝＝]CO2"_s, u"2H2+O2[点燃＝＝]2H2O"_s, u"CaCO3[高温＝＝]CaO+CO2↑"_s});
  const TAVO& w = input();
  EXPECT_EQ(w.ConditionResourceCount, 3);
  EXPECT_EQ(itemsOf(w.List1), (QStringList{u"点燃"_s, u"高温"_s, u"催化剂"_s}));
  EXPECT_EQ(itemsOf(w.List2), (QStringList{u"{dr}"_s, u""_s, u"{chj}"_s}));
  EXPECT_EQ(itemsOf(w.List3), (QStringList{u"True"_s, u"False"_s, u"True"_s}));
  EXPECT_EQ(itemsOf(w.List4), (QStringList{u"[点燃＝＝]"_s, u"[高温＝＝]"_s, u""_s}));
  EXPECT_EQ(itemsOf(w.lt), (QStringList{u"C+O2[点燃＝＝]CO2"_s, u"2H2+O2[点燃＝＝]2H2O"_s,
                                        u"CaCO3[高温＝＝]CaO+CO2↑"_s}));
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

// An empty equation table leaves the equations empty and the resources are read all the same;
// a database without condition resources leaves the four lists empty. Neither is worth a
// message.
TEST_F(TavoListsTest, EmptyTablesGiveEmptyListsSilently) {
  const struct {
    const char* name;
    std::vector<Resource> resources;
    QStringList equations;
    int conditions;
  } cases[] = {
      {"no equations",
       {{u"烧杯"_s, u"化学仪器篇"_s, false, u"{sb}"_s, u"[烧杯]"_s},
        {u"点燃"_s, kConditions, true, u"{dr}"_s, u"[点燃＝＝]"_s}},
       {},
       1},
      {"no condition resources",
       {{u"烧杯"_s, u"化学仪器篇"_s, false, u"{sb}"_s, u"[烧杯]"_s}},
       {u"C+O2[点燃＝＝]CO2"_s},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeUserDatabase(c.resources, c.equations);
    TAVO& w = input();
    EXPECT_EQ(w.ConditionResourceCount, c.conditions);
    for (const forms::ListBox* list : {&w.List1, &w.List2, &w.List3, &w.List4})
      EXPECT_EQ(list->ListCount(), c.conditions);
    EXPECT_EQ(itemsOf(w.lt), c.equations);
    EXPECT_TRUE(desktop.messageBoxes.shown.empty());
    w.Unload();
    settle();
  }
}

// A database that cannot be read stops the reading with the engine's description and number:
// what was read stays, the four lists stay parallel, and the window opens all the same.
TEST_F(TavoListsTest, AFailedReadIsReportedAndTheWindowOpens) {
  const Resource fire{u"点燃"_s, kConditions, true, u"{dr}"_s, u"[点燃＝＝]"_s};
  // The user's resources without their condition aliases, so that a resource's last field
  // cannot be read.
  std::vector<db::Table> noConditionAlias = db::userVokTables();
  std::erase_if(noConditionAlias[0].fields,
                [](const db::Field& f) { return f.name == u"wzName1"_s; });
  std::vector<db::Table> noEquations = db::userVokTables();
  std::erase_if(noEquations, [](const db::Table& t) { return t.name == u"Fc_W"_s; });
  // The equations under another field's name, so that they cannot be read.
  std::vector<db::Table> otherEquations = db::userVokTables();
  otherEquations[3].fields[1].name = u"fcs"_s;

  const struct {
    const char* name;
    std::function<void()> make;
    int number;
    int resources;
  } cases[] = {
      {"no database", [&] { QFile::remove(inFolder(u"user.VOK"_s)); }, 3024, 0},
      {"wrong password",
       [&] {
         QFile::remove(inFolder(u"user.VOK"_s));
         db::Database other = db::Database::create(inFolder(u"user.VOK"_s), u"another"_s);
         db::createTables(other, db::userVokTables());
       },
       3031, 0},
      {"a field missing",
       [&] {
         makeUserDatabase({{u"点燃"_s, kConditions, true, u"{dr}"_s, QVariant()}}, {},
                          noConditionAlias);
       },
       3265, 0},
      {"no equations", [&] { makeUserDatabase({fire}, {}, noEquations); }, 3078, 0},
      {"equations unreadable",
       [&] {
         makeUserDatabase({fire, fire}, {}, otherEquations);
         db::Database vok =
             db::Database::open(inFolder(u"user.VOK"_s), u";Pwd ="_s + engine::BuildDbPassword());
         vok.execute(u"INSERT INTO Fc_W (fcs) VALUES ('H2O')"_s);
       },
       3265, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.messageBoxes.shown.clear();
    c.make();
    TAVO& w = input();
    ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
    const desktop::MessageBoxRequest& box = desktop.messageBoxes.shown[0];
    EXPECT_TRUE(box.prompt.endsWith(QString::number(c.number))) << box.prompt.toStdString();
    EXPECT_GT(box.prompt.size(), 4);
    EXPECT_EQ(box.title, u"Corvane"_s);
    EXPECT_EQ(box.buttons, desktop::vbExclamation);
    EXPECT_EQ(w.ConditionResourceCount, c.resources);
    for (const forms::ListBox* list : {&w.List1, &w.List2, &w.List3, &w.List4})
      EXPECT_EQ(list->ListCount(), c.resources);
    w.Show();
    EXPECT_TRUE(w.isVisible());
    w.Unload();
    settle();
  }
}

}  // namespace
}  // namespace input
