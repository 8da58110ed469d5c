#include "resources/fcs_edit.h"

#include <QElapsedTimer>
#include <QMultiHash>

#include "engine/db_password.h"
#include "platform/db/criteria.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/text_file.h"
#include "platform/forms/control_error.h"
#include "resources/user_vok.h"

namespace resources {
namespace {

const QString kEquationsHeader =
    QStringLiteral("<  ID|<                        方程式              ");
constexpr forms::ColorRef kDuplicateRed = 255;

// Only the space character is trimmed: full-width blanks belong to the text.
QString trimmed(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text[start] == u' ') ++start;
  while (end > start && text[end - 1] == u' ') --end;
  return text.mid(start, end - start);
}

QString equalCriterion(const QString& text) {
  return QStringLiteral("w_fcs = '") + text + QStringLiteral("'");
}

// The bar over the foot of the grid while a batch is stored, once the batch looks like taking
// more than a second; gone at the end.
class BatchProgress {
 public:
  BatchProgress(forms::ProgressBar& bar, int total) : bar_(bar), total_(total) { clock_.start(); }
  ~BatchProgress() { bar_.setVisible(false); }
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  void done(int count) {
    if (!bar_.isVisible()) {
      // A tenth of a second's work tells how long the whole will take.
      const qint64 spent = clock_.elapsed();
      if (spent < 100 || spent * total_ <= 1000 * qint64(count)) return;
      bar_.setMin(0);
      bar_.setMax(float(total_));
      bar_.setVisible(true);
      bar_.raise();
    }
    bar_.setValue(float(count));
    bar_.repaint();
  }

 private:
  forms::ProgressBar& bar_;
  int total_;
  QElapsedTimer clock_;
};

}  // namespace

// The database's failure leaves the window open with its list empty: every command then says
// so, and nothing else fails.
void fcs_edit::Form_Load() {
  desktop::windows().setTopMost(this);
  try {
    vok_ =
        db::Database::open(writableUserVok(), QStringLiteral(";Pwd =") + engine::BuildDbPassword());
    equations_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM fc_W"));
    resources_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM userZY"));
  } catch (const db::DbError& error) {
    equations_.reset();
    resources_.reset();
    warn(error.description() + QString::number(error.number()));
  }
  Command1_Click();
  LoadConditionStrip();
  Combo1.setListIndex(0);
}

void fcs_edit::warn(const QString& message) {
  desktop::MsgBox(message, desktop::vbExclamation, QStringLiteral("Corvane"));
}

void fcs_edit::inform(const QString& message, const QString& title) {
  desktop::MsgBox(message, desktop::vbOKOnly, title);
}

void fcs_edit::resetGrid() {
  DGRD.Clear();
  DGRD.setCols(2);
  DGRD.setRows(2);
  DGRD.setFixedRows(1);
  DGRD.setFixedCols(1);
  DGRD.setFormatString(kEquationsHeader);
  DGRD.setColWidth(1, DGRD.Width() - 400);
}

void fcs_edit::removeTrailingRow() {
  if (DGRD.Rows() > 2) DGRD.RemoveItem(DGRD.Rows() - 1);
}

void fcs_edit::Command1_Click() {
  ShowingBatch = false;
  ucButtH1(1).setEnabled(true);
  ucButtH1(2).setEnabled(true);
  Text1.setText(QString());
  resetGrid();
  DGRD.setVisible(false);
  if (equations_) {
    int n = 0;
    try {
      for (equations_->moveFirst(); !equations_->eof(); equations_->moveNext()) {
        ++n;
        DGRD.setTextMatrix(n, 0, equations_->text(QStringLiteral("ID")));
        DGRD.setTextMatrix(n, 1, equations_->text(QStringLiteral("w_fcs")));
        DGRD.setRows(n + 2);
      }
    } catch (const db::DbError& error) {
      warn(error.description() + QString::number(error.number()));
    }
    removeTrailingRow();
  }
  DGRD.setEnabled(true);
  DGRD.setVisible(true);
}

void fcs_edit::DGRD_Click() {
  const int row = DGRD.RowSel();
  if (row < 1 || row >= DGRD.Rows()) return;
  Text1.setText(DGRD.TextMatrix(row, 1));
  // A number cell that is empty or no number selects no stored equation.
  SelectedId = ShowingBatch ? 0 : DGRD.TextMatrix(row, 0).toInt();
}

void fcs_edit::Text1_Change() {
  const int row = DGRD.RowSel();
  if (row >= 1 && row < DGRD.Rows()) DGRD.setTextMatrix(row, 1, Text1.text());
}

void fcs_edit::ucButtH1_MouseDown(int index) {
  if (index < 0 || index > 6 || !ucButtH1(index).isEnabled()) return;
  if (index == 0) {
    Frame1.setVisible(Frame1.isHidden());
    if (Frame1.isVisible()) Frame1.raise();
    return;
  }
  if (!equations_) {
    warn(QStringLiteral("方程式数据库没有打开，请关闭本窗口后重新打开！"));
    return;
  }
  try {
    switch (index) {
      case 1:
        changeSelected();
        break;
      case 2:
        addEquation();
        break;
      case 3:
        importBatch();
        break;
      case 4:
        storeBatch();
        break;
      case 5:
        deleteSelected();
        break;
      case 6:
        query();
        break;
    }
  } catch (const db::DbError& error) {
    warn(error.description() + QString::number(error.number()));
  } catch (const forms::ControlError& error) {
    warn(QString::fromStdString(error.what()) + QString::number(error.number));
  }
}

bool fcs_edit::stored(const QString& text) {
  equations_->findFirst(equalCriterion(text));
  return !equations_->noMatch();
}

// The selected stored equation takes the text; "OK!" only when it was there to take it.
void fcs_edit::changeSelected() {
  const QString t = trimmed(Text1.text());
  if (t.isEmpty()) {
    warn(QStringLiteral("请输入方程后再操作!"));
    return;
  }
  if (stored(t)) {
    warn(QStringLiteral("此方程已在列表中!请不要重复添加!"));
    return;
  }
  equations_->findFirst(QStringLiteral("ID=") + QString::number(SelectedId));
  if (SelectedId <= 0 || equations_->noMatch()) {
    warn(QStringLiteral("请先在列表中选中要修改的方程式!"));
    return;
  }
  equations_->edit();
  equations_->setValue(QStringLiteral("w_fcs"), t);
  equations_->update();
  inform(QStringLiteral("OK!"));
}

void fcs_edit::addEquation() {
  const QString t = trimmed(Text1.text());
  if (t.isEmpty()) {
    warn(QStringLiteral("请输入方程后再操作!"));
    return;
  }
  if (stored(t)) {
    warn(QStringLiteral("此方程已在列表中!请不要重复添加!"));
    return;
  }
  equations_->addNew();
  equations_->setValue(QStringLiteral("w_fcs"), t);
  equations_->update();
  listAdded(t);
  inform(QStringLiteral("OK!"));
}

// The typing was shown in the selected row, which never stood for the new equation: that row
// shows its stored text again, and the new equation gets the row a refresh would give it.
void fcs_edit::listAdded(const QString& text) {
  const int selected = DGRD.RowSel();
  if (selected >= 1 && selected < DGRD.Rows()) {
    bool isNumber = false;
    const int id = DGRD.TextMatrix(selected, 0).toInt(&isNumber);
    QString stored;
    if (isNumber) {
      equations_->findFirst(QStringLiteral("ID=") + QString::number(id));
      if (!equations_->noMatch()) stored = equations_->text(QStringLiteral("w_fcs"));
    }
    DGRD.setTextMatrix(selected, 1, stored);
  }
  equations_->moveLast();  // the new row is the last one the set holds
  const QString id = equations_->text(QStringLiteral("ID"));
  // The empty list's blank row takes it; otherwise a row is added at the end.
  int row = DGRD.Rows() - 1;
  if (!DGRD.TextMatrix(row, 0).isEmpty() || !DGRD.TextMatrix(row, 1).isEmpty()) {
    DGRD.setRows(++row + 1);
  }
  DGRD.setTextMatrix(row, 0, id);
  DGRD.setTextMatrix(row, 1, text);
}

// Every line of the file is one row, numbered; a file of one line is a batch of one.
void fcs_edit::importBatch() {
  resetGrid();
  const QString path = desktop::dialogs().openFileName(QStringLiteral("(*.txt)|*.txt"), QString());
  if (!path.isEmpty()) {
    const desktop::TextLines file = desktop::readTextLines(path);
    if (!file.ok()) {
      warn(file.error);
    } else if (file.lines.size() > kMaxBatchLines) {
      warn(QStringLiteral("文件中的方程式超过%1行，请分成几个文件导入！").arg(kMaxBatchLines));
    } else {
      int n = 0;
      for (const QString& line : file.lines) {
        ++n;
        DGRD.setTextMatrix(n, 0, QString::number(n));
        DGRD.setTextMatrix(n, 1, line);
        DGRD.setRows(n + 2);
      }
      removeTrailingRow();
      ShowingBatch = n >= 1;
    }
  }
  DGRD.setEnabled(true);
  ucButtH1(1).setEnabled(!ShowingBatch);
  ucButtH1(2).setEnabled(!ShowingBatch);
}

void fcs_edit::storeBatch() {
  if (!ShowingBatch) {
    warn(QStringLiteral("这些方程已全部存在了,无需重复保存!"));
    return;
  }
  // The stored equations read once, by their case-folded text; a candidate is then compared as
  // the database's "=" compares.
  QMultiHash<QString, QString> known;
  for (equations_->moveFirst(); !equations_->eof(); equations_->moveNext()) {
    const QString text = equations_->text(QStringLiteral("w_fcs"));
    known.insert(text.toCaseFolded(), text);
  }
  const auto isKnown = [&](const QString& text) {
    const std::optional<db::Criterion> equal = db::parseCriterion(equalCriterion(text));
    const auto [from, to] = known.equal_range(text.toCaseFolded());
    for (auto it = from; it != to; ++it)
      if (!equal || db::meets(*equal, it.value())) return true;
    return false;
  };

  const int rows = DGRD.Rows() - 1;
  BatchProgress progress(Progress, rows);
  std::vector<int> duplicateRows;
  int added = 0;
  try {
    // The whole batch is stored, or none of it: a failure rolls back what went before.
    db::Transaction batch(*vok_);
    for (int k = 1; k <= rows; ++k) {
      const QString t = trimmed(DGRD.TextMatrix(k, 1));
      if (t.isEmpty()) continue;
      if (isKnown(t)) {
        duplicateRows.push_back(k);
      } else {
        equations_->addNew();
        equations_->setValue(QStringLiteral("w_fcs"), t);
        equations_->update();
        known.insert(t.toCaseFolded(), t);
        ++added;
      }
      progress.done(k);
    }
    batch.commit();
  } catch (const db::DbError&) {
    // The set counts the rows it added, which the file no longer holds.
    equations_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM fc_W"));
    throw;
  }
  for (const int k : duplicateRows) {
    DGRD.setRow(k);
    DGRD.setCol(0);
    DGRD.setCellForeColor(kDuplicateRed);
  }
  if (added >= 1) ShowingBatch = false;
  inform(QStringLiteral("一共新[") + QString::number(added) +
         QStringLiteral("]个新方程式资源,有[") + QString::number(int(duplicateRows.size())) +
         QStringLiteral("]个重复方程未添加,未添加方程式已被标记为红色!"));
}

// A batch row goes from the grid only; a stored equation is deleted by its number, whatever
// the text its row shows after editing.
void fcs_edit::deleteSelected() {
  const int row = DGRD.RowSel();
  if (row < 1 || row >= DGRD.Rows()) return;
  if (ShowingBatch) {
    if (DGRD.Rows() > 2) DGRD.RemoveItem(row);
    return;
  }
  bool isNumber = false;
  const int id = DGRD.TextMatrix(row, 0).toInt(&isNumber);
  if (!isNumber) return;
  equations_->findFirst(QStringLiteral("ID=") + QString::number(id));
  if (equations_->noMatch()) return;
  equations_->remove();
  if (DGRD.Rows() > 2) {
    DGRD.RemoveItem(row);
  } else {
    DGRD.setTextMatrix(row, 0, QString());
    DGRD.setTextMatrix(row, 1, QString());
  }
}

void fcs_edit::query() {
  const QString t = trimmed(Combo2.Text());
  QString criterion;
  switch (Combo1.ListIndex()) {
    case 1:
      criterion = QStringLiteral("w_fcs like '*") + t + QStringLiteral("*'");
      break;
    case 2:
      criterion = QStringLiteral("w_fcs like '") + t + QStringLiteral("*'");
      break;
    case 3:
      criterion = QStringLiteral("w_fcs like '*") + t + QStringLiteral("'");
      break;
    default:
      criterion = equalCriterion(t);
  }
  resetGrid();
  int n = 0;
  equations_->moveFirst();
  if (!equations_->eof()) {
    for (equations_->findFirst(criterion); !equations_->noMatch();
         equations_->findNext(criterion)) {
      ++n;
      DGRD.setTextMatrix(n, 0, equations_->text(QStringLiteral("ID")));
      DGRD.setTextMatrix(n, 1, equations_->text(QStringLiteral("w_fcs")));
      DGRD.setRows(n + 2);
    }
  }
  if (n >= 1) {
    removeTrailingRow();
    DGRD.setEnabled(true);
    inform(QStringLiteral("共查询到满足条件的方程式[") + QString::number(n) +
           QStringLiteral("]个！"));
  } else {
    DGRD.setEnabled(false);
    warn(QStringLiteral("没有您要查询的方程式！"));
  }
}

}  // namespace resources
