/*
 * Prepares each input test: the constructor defines the input windows, points the engine's shared
 * wiring at the fixture's hooks and writes a user database with tables but no rows. A test that
 * needs rows calls makeUserDatabase again, which replaces the whole file, and reaches the window
 * through input(). The settings helpers read and write one fixed section of the user store.
 */
#include "input/input_fixture.h"

#include <QFile>

#include "engine/db_password.h"
#include "input/input_windows.h"
#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"
#include "platform/settings/settings_store.h"
#include "shell/windows.h"

namespace input {

InputTest::InputTest(State state, Provider provider) : ShellTest(state, provider) {
  defineInputWindows(forms.registry());
  // The wiring keeps the address of `hooks`, a member of this fixture, so those pointers hold only
  // while the fixture lives.
  engine::Wiring& wiring = engine::wiring();
  wiring.TAVO = &hooks;
  wiring.conditionLists = &hooks;
  wiring.TAVOPlace = &hooks;
  wiring.TAVOStyle = &hooks;
  makeUserDatabase({}, {});
}

TAVO& InputTest::input() {
  TAVO* window = shell::touch<TAVO>();
  EXPECT_NE(window, nullptr);
  return *window;
}

// Resources go to userZY and equations to Fc_W, so `tables` must contain each table that gets
// rows. An empty list opens no record set, so its table may be left out.
void InputTest::makeUserDatabase(const std::vector<Resource>& resources,
                                 const QStringList& equations,
                                 const std::vector<db::Table>& tables) {
  const QString path = inFolder(QStringLiteral("user.VOK"));
  // Rows of an earlier call, the constructor's included, must not carry over into the new
  // database.
  QFile::remove(path);
  db::Database vok = db::Database::create(path, engine::BuildDbPassword());
  db::createTables(vok, tables);
  if (!resources.empty()) {
    db::RecordSet set = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM userZY"));
    for (const Resource& r : resources) {
      set.addNew();
      const std::pair<const char*, const QVariant&> fields[] = {{"zyname", r.zyname},
                                                                {"zyfl", r.zyfl},
                                                                {"allin", r.allin},
                                                                {"wzName", r.wzName},
                                                                {"wzName1", r.wzName1}};
      for (const auto& [name, value] : fields) {
        // Skipping an invalid value leaves the column as addNew made it.
        if (value.isValid()) set.setValue(QString::fromLatin1(name), value);
      }
      set.update();
    }
  }
  if (!equations.isEmpty()) {
    db::RecordSet set = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM Fc_W"));
    for (const QString& equation : equations) {
      set.addNew();
      set.setValue(QStringLiteral("w_fcs"), equation);
      set.update();
    }
  }
}

void InputTest::makeUserDatabase(const std::vector<Resource>& resources,
                                 const QStringList& equations) {
  makeUserDatabase(resources, equations, db::userVokTables());
}

QString InputTest::stored(const QString& key) {
  return settings::userStore().get(QStringLiteral("Corvane"), QStringLiteral("VOK"), key,
                                   QStringLiteral("(none)"));
}

void InputTest::store(const QString& key, const QString& value) {
  settings::userStore().save(QStringLiteral("Corvane"), QStringLiteral("VOK"), key, value);
}

}  // namespace input
