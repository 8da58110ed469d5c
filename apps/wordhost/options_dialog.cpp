// The 选项 dialog of the 文件 menu: the name the user's tracked changes are recorded under.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "apps/wordhost/main_window.h"
#include "apps/wordhost/user_name.h"

namespace wordhost {

void MainWindow::showOptions() {
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("options"));
  dialog.setWindowTitle(QStringLiteral("选项"));
  auto* layout = new QFormLayout(&dialog);
  auto* name = new QLineEdit(app_->userName(), &dialog);
  name->setObjectName(QStringLiteral("userName"));
  name->selectAll();
  layout->addRow(QStringLiteral("用户名(&U)："), name);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return;
  // Revisions must be recorded under some name: an emptied box keeps the one there was.
  const QString chosen = name->text().trimmed();
  if (!chosen.isEmpty()) keepUserName(*app_, chosen, settings::userStore());
}

}  // namespace wordhost
