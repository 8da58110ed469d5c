#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

#include "input/tavo.h"
#include "input/tavo_hooks.h"
#include "platform/db/table_schema.h"
#include "shell/shell_fixture.h"

namespace input {

// A row of the user's resources; a field left invalid is stored as Null.
struct Resource {
  QVariant zyname, zyfl, allin, wzName, wzName1;
};

// The shell's test set-up with the input window defined and the engine wired to it, and a user
// database in the program folder that holds nothing until a test fills it.
class InputTest : public shell::ShellTest {
 protected:
  using State = shell::ShellTest::State;
  using Provider = engine::Provider;

  explicit InputTest(State state = State::Running, Provider provider = Provider::InProcess);

  // The input window, created and loaded first when it is not.
  TAVO& input();
  // Makes the program folder's user database anew with the given tables and rows.
  void makeUserDatabase(const std::vector<Resource>& resources, const QStringList& equations,
                        const std::vector<db::Table>& tables);
  void makeUserDatabase(const std::vector<Resource>& resources, const QStringList& equations);

  static QString stored(const QString& key);
  static void store(const QString& key, const QString& value);

  TavoHooks hooks;
};

}  // namespace input
