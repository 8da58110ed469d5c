
#include "engine/db_password.h"
#include "engine/user_files.h"
#include "input/tavo.h"
#include "platform/db/db_error.h"
#include "platform/db/record_set.h"
#include "platform/desktop/desktop.h"

namespace input {
namespace {

const QString kConditionCategory = QStringLiteral("zyfl = '反应条件篇'");

// One condition resource into the four lists: its fields are all read before any list grows,
// so a field that cannot be read leaves the lists parallel. A Null field reads as empty.
void appendConditionResource(TAVO& window, const db::RecordSet& resources) {
  const QString name = resources.text(QStringLiteral("zyname"));
  const QString alias = resources.text(QStringLiteral("wzName"));
  const QString centred = resources.text(QStringLiteral("allin"));
  const QString conditionAlias = resources.text(QStringLiteral("wzName1"));
  window.List1.AddItem(name);
  window.List2.AddItem(alias);
  window.List3.AddItem(centred);
  window.List4.AddItem(conditionAlias);
  ++window.ConditionResourceCount;
}

}  // namespace

// The user database is open only while the lists are read. A failure ends the reading with a
// message; what was read so far stays, and the window opens all the same.
void TAVO::loadUserLists() {
  try {
    const db::Database vok =
        db::Database::open(engine::readableFile(QStringLiteral("user.VOK")),
                           QStringLiteral(";Pwd =") + engine::BuildDbPassword());
    db::RecordSet resources = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM userZY"));
    db::RecordSet equations = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM Fc_W"));
    resources.findFirst(kConditionCategory);
    while (!resources.noMatch()) {
      appendConditionResource(*this, resources);
      resources.findNext(kConditionCategory);
    }
    for (; !equations.eof(); equations.moveNext())
      lt.AddItem(equations.text(QStringLiteral("w_fcs")));
    resources.close();
    equations.close();
  } catch (const db::DbError& error) {
    desktop::MsgBox(error.description() + QString::number(error.number()), desktop::vbExclamation,
                    QStringLiteral("Corvane"));
  }
}

}  // namespace input
