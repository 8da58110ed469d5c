// Deleting the chosen resource, and adding and deleting categories.

#include <optional>

#include "engine/shared_state.h"
#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"
#include "platform/word/base/automation_error.h"
#include "resources/frm_yqwo.h"
#include "resources/library_constants.h"

namespace resources {
namespace {

// The key code of the Delete key; tvwTR_KeyDown ignores any other.
constexpr int kDeleteKey = 46;
// The root and the first three categories stay.
constexpr int kLastKeptNode = 4;

// Holds what a DbError and an AutomationError have in common, so that one message at the end
// serves both.
struct Failure {
  QString description;
  int number = 0;
};

}  // namespace

// Every step runs even when one before it failed; the last failure is told at the end. The
// row is the one named at the right press, found again by that exact name: a name no row
// carries any more deletes nothing.
void frmYQWo::ucButtons_H1_MouseDown() {
  if (!ChosenForDelete) {
    tell(QStringLiteral("请首先用鼠标右键选中要删除的资源后再进行删除操作！"));
    ChosenForDelete = false;
    return;
  }
  // The choice is copied and then cleared before anything can return, so one right press serves
  // one attempt: after a refusal or a "no" the resource must be chosen again.
  const QString name = chosenName_;
  ChosenForDelete = false;
  chosenName_.clear();
  if (saysNoDatabase()) return;
  std::optional<Failure> failure;
  const auto step = [&](auto&& action) {
    try {
      action();
    } catch (const db::DbError& e) {
      failure = Failure{e.description(), e.number()};
    } catch (const word::AutomationError& e) {
      failure = Failure{e.description(), e.number()};
    }
  };
  bool found = false;
  step([&] {
    userZY_->findFirst(QStringLiteral("zyname ='") + name + QStringLiteral("'"));
    // The name is compared again after the search, so a row that merely satisfies the search but
    // is spelled differently is not deleted.
    found = !userZY_->noMatch() && userZY_->text(QStringLiteral("zyname")) == name;
  });
  if (!found) {
    tell(QStringLiteral("资源“") + name + QStringLiteral("”已不在资源库中，没有删除任何资源。"));
    return;
  }
  // Read before the row is removed, because the count below must go down for the resource's own
  // category, whichever one is shown in Combo2.
  const QString category = userZY_->text(QStringLiteral("zyfl"));
  const QString prompt = QStringLiteral("您选定的") + name + QStringLiteral("将被删除！\r") +
                         QStringLiteral("所属分类:") + category + QStringLiteral("\r") +
                         QStringLiteral("创建人:") + userZY_->text(QStringLiteral("cjr"));
  if (desktop::MsgBox(prompt, desktop::vbYesNo, QStringLiteral("删除资源")) != desktop::vbYes)
    return;
  step([&] { userZY_->remove(); });
  step([&] {
    zdy_->findFirst(QStringLiteral("Zdy ='") + category + QStringLiteral("'"));
    // This return leaves only the lambda: without a matching category no count changes, but the
    // template entry is still removed.
    if (zdy_->noMatch() || zdy_->text(QStringLiteral("zdy")) != category) return;
    zdy_->edit();
    zdy_->setValue(QStringLiteral("tj"), zdy_->value(QStringLiteral("tj")).toInt() - 1);
    zdy_->update();
  });
  step([&] {
    const engine::SharedState& s = engine::shared();
    const word::Template user = s.WordApp.templates().item(s.UserTemplatePath);
    user.autoTextEntries().item(name).remove();
    user.save();
  });
  // The tiles are loaded again even after a failed step, so they are rebuilt before the failure is
  // told.
  LoadCategoryTiles();
  if (failure) {
    tell(failure->description + QStringLiteral("(") + QString::number(failure->number) +
         QStringLiteral(")"));
  }
}

void frmYQWo::ucButtH4_MouseDown() {
  const QString name = Text1.Text().trimmed();
  // kNewCategory is the text of the tree's last node, so no real category may carry it.
  if (name.isEmpty() || name == kNewCategory) {
    tell(QStringLiteral("请输入适合的新增分类的名称后再进行增加操作！"));
    return;
  }
  if (saysNoDatabase()) return;
  try {
    zdy_->findFirst(QStringLiteral("Zdy = '") + name + QStringLiteral("'"));
    if (!zdy_->noMatch()) {
      tell(QStringLiteral("该资源分类已存在，请输入一个新的分类名称！"));
      return;
    }
    zdy_->addNew();
    zdy_->setValue(QStringLiteral("zdy"), name);
    // A category starts at zero; saveResource adds one for each resource, and the Delete key
    // removes the category only while this is zero.
    zdy_->setValue(QStringLiteral("tj"), 0);
    zdy_->update();
  } catch (const db::DbError& e) {
    tell(e.description() + QStringLiteral("(") + QString::number(e.number()) + QStringLiteral(")"));
    return;
  }
  fillCategories();
}

void frmYQWo::tvwTR_KeyDown(int keyCode) {
  if (keyCode != kDeleteKey) return;
  forms::TreeNode* node = tvwTR.SelectedItem();
  // Indexes start at 1 with the root, so 2 to 4 are the first three categories and 5 is the first
  // that can go. The last node is recognised by its text, since its index moves as categories come
  // and go.
  if (!node || node->Index() <= kLastKeptNode || node->Text() == kNewCategory) return;
  if (saysNoDatabase()) return;
  // Copied now because the node is gone by the time the boxes are searched.
  const QString name = node->Text();
  try {
    zdy_->findFirst(QStringLiteral("Zdy = '") + name + QStringLiteral("'"));
    if (zdy_->noMatch() || zdy_->text(QStringLiteral("zdy")) != name) return;
    const int count = zdy_->value(QStringLiteral("tj")).toInt();
    if (count != 0) {
      tell(QStringLiteral("该分类项目中包含") + QString::number(count) +
           QStringLiteral("个资源，要删除该项目请首先清空其中的资源！"));
      return;
    }
    zdy_->remove();
  } catch (const db::DbError& e) {
    tell(e.description() + QStringLiteral("(") + QString::number(e.number()) + QStringLiteral(")"));
    return;
  }
  // The node goes only after its row was removed, so a database error leaves the tree and the
  // boxes unchanged.
  tvwTR.Nodes().Remove(node->Index());
  for (int i = 0; i < Combo2.ListCount(); ++i) {
    if (Combo2.List(i) != name) continue;
    // Both boxes list the same categories in the same order, so the index found in Combo2 serves
    // Combo1 too.
    Combo2.RemoveItem(i);
    Combo1.RemoveItem(i);
    break;
  }
}

}  // namespace resources
