// The resource editor's load, its grid and the saving of the grid's order.

#include "resources/fho.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWheelEvent>

#include "engine/db_password.h"
#include "platform/db/db_error.h"
#include "platform/desktop/window_services.h"
#include "platform/forms/grid_wheel.h"
#include "platform/pictures/picture.h"
#include "resources/attachments.h"
#include "resources/library_constants.h"
#include "resources/resource_order.h"
#include "resources/user_vok.h"

namespace resources {

const QString Fho::kAllResources = QStringLiteral("所有资源");

void Fho::Form_Load() {
  desktop::windows().setTopMost(this);
  try {
    vok_ =
        db::Database::open(writableUserVok(), QStringLiteral(";Pwd =") + engine::BuildDbPassword());
    reopenRecordSets();
    Combo2.Clear();
    Combo1.Clear();
    for (zdy_->moveFirst(); !zdy_->eof(); zdy_->moveNext()) {
      const QString name = zdy_->text(QStringLiteral("zdy"));
      Combo1.AddItem(name);
      Combo2.AddItem(name);
    }
  } catch (const db::DbError& error) {
    userZY_.reset();
    zdy_.reset();
    userZYfb_.reset();
    tell(openFailure(error));
    return;
  }
  Combo2.AddItem(kAllResources);
  Combo1.setText(Combo1.ListCount() > 0 ? Combo1.List(0) : QString());
  Combo2.setText(kAllResources);
}

void Fho::reopenRecordSets() {
  userZY_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM userZY"));
  zdy_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM zdy"));
  userZYfb_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM userZYfb"));
}

void Fho::ListResources() {
  quiet_ = true;
  DGRD.Clear();
  DGRD.setCols(5);
  DGRD.setRows(2);
  DGRD.setFixedRows(1);
  DGRD.setFixedCols(0);
  const QStringList header = {QStringLiteral("名称"), QStringLiteral("别名"),
                              QStringLiteral("创建人"), QStringLiteral("序号"),
                              QStringLiteral("   图标   ")};
  for (int c = 0; c < 5; ++c) DGRD.setTextMatrix(0, c, header[c]);
  // The listing number needs little room: the icon column then stays in view.
  DGRD.setColWidth(3, 540);
  // A long name goes on over the lines of its row, which is as tall as the icon.
  DGRD.setWordWrap(true);
  int n = 0;
  if (userZY_) {
    const QString category = Combo2.Text();
    const QString criterion = QStringLiteral("zyfl = '") + category + QStringLiteral("'");
    const auto addRow = [&] {
      ++n;
      DGRD.setTextMatrix(n, 0, userZY_->text(QStringLiteral("zyname")));
      DGRD.setTextMatrix(n, 1, userZY_->text(QStringLiteral("wzName")));
      DGRD.setTextMatrix(n, 2, userZY_->text(QStringLiteral("cjr")));
      DGRD.setTextMatrix(n, 3, QString::number(n));
      DGRD.setRowHeight(n, kIconRowHeight);
      LoadGridIcon(n);
      DGRD.setRows(n + 2);
    };
    try {
      if (category == kAllResources) {
        for (userZY_->moveFirst(); !userZY_->eof(); userZY_->moveNext()) addRow();
      } else {
        for (userZY_->findFirst(criterion); !userZY_->noMatch(); userZY_->findNext(criterion))
          addRow();
      }
    } catch (const db::DbError&) {
      // A category the engine's criterion refuses lists what was found before it.
    }
  }
  if (n > 0) DGRD.setRows(n + 1);
  DGRD.setRow(1);
  DGRD.setCol(0);
  quiet_ = false;
}

// The icon of the set's current row into the grid row's icon cell, made smaller to fit the
// cell when it is larger.
void Fho::LoadGridIcon(int row) {
  QByteArray bytes;
  try {
    bytes = ReadAttachmentFile(*userZY_, QStringLiteral("zy"));
  } catch (const db::DbError& error) {
    tell(error.description() + QStringLiteral("(") + QString::number(error.number()) +
         QStringLiteral(")"));
    return;
  }
  DGRD.setRow(row);
  DGRD.setCol(4);
  DGRD.setCellPicture(cellPicture(pictures::Picture::fromBytes(bytes)));
}

QPixmap Fho::cellPicture(const pictures::Picture& icon) const {
  QImage image = icon.image();
  if (image.isNull()) return {};
  const QSize natural = icon.naturalSize() / 15;
  if (natural.isValid() && !natural.isEmpty())
    image = image.scaled(natural, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const QSize cell(DGRD.ColWidth(4) / 15 - 2, kIconRowHeight / 15 - 2);
  if (image.width() > cell.width() || image.height() > cell.height())
    image = image.scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return QPixmap::fromImage(image);
}

void Fho::LoadEditPanel() {
  if (quiet_ || !userZY_) return;
  const int row = DGRD.RowSel();
  if (row < 1 || row >= DGRD.Rows()) return;
  const QString name = DGRD.TextMatrix(row, 0);
  try {
    if (!name.isEmpty() && userZY_->recordCount() > 0) {
      userZY_->findFirst(QStringLiteral("zyname = '") + name + QStringLiteral("'"));
      if (!userZY_->noMatch()) {
        shownName_ = name;
        Text2.setText(name);
        Text4.setText(DGRD.TextMatrix(row, 1));
        Text3.setText(DGRD.TextMatrix(row, 2));
        Combo1.setText(userZY_->text(QStringLiteral("zyfl")));
        const bool inLine = userZY_->value(QStringLiteral("wzhr")).toInt() == kInlineWrap;
        Check1.setVisible(inLine);
        Check1.setValue(inLine && userZY_->value(QStringLiteral("allin")).toBool() ? 1 : 0);
        try {
          Image2.setPicture(
              pictures::Picture::fromBytes(ReadAttachmentFile(*userZY_, QStringLiteral("zy"))));
        } catch (const db::DbError& error) {
          tell(error.description() + QStringLiteral("(") + QString::number(error.number()) +
               QStringLiteral(")"));
        }
      }
    }
  } catch (const db::DbError&) {
    // A name the engine's criterion refuses finds nothing: the panel keeps what it showed.
  }
  FitPanelIcon();
}

// The icon made smaller to 1500 x 1200 twips at the most, a little left of the middle of its
// frame and a little below it.
void Fho::FitPanelIcon() {
  const pictures::Picture icon = Image2.PictureData();
  if (icon.isEmpty()) return;
  const QSize natural = icon.naturalSize();
  double width = natural.width();
  double height = natural.height();
  if (width > 1500) {
    height = height * 1500 / width;
    width = 1500;
  }
  if (height > 1200) {
    width = width * 1200 / height;
    height = 1200;
  }
  Image2.setStretch(true);
  Image2.Move(int((Frame8.Width() - width) / 2.2), int((Frame8.Height() - height) / 1.8),
              int(width), int(height));
}

// The row's texts and icon change places with its neighbour's, and the moved resource stays
// selected; nothing is stored until the order is saved.
void Fho::MoveGridRow(int index) {
  const int r = DGRD.Row();
  const int other = index == 0 ? r - 1 : r + 1;
  if (r < 1 || other < 1 || other >= DGRD.Rows()) return;
  quiet_ = true;
  for (int c = 0; c < 4; ++c) {
    const QString text = DGRD.TextMatrix(r, c);
    DGRD.setTextMatrix(r, c, DGRD.TextMatrix(other, c));
    DGRD.setTextMatrix(other, c, text);
  }
  DGRD.setCol(4);
  DGRD.setRow(other);
  const QPixmap scratch = DGRD.CellPicture();
  DGRD.setRow(r);
  const QPixmap moved = DGRD.CellPicture();
  DGRD.setCellPicture(scratch);
  DGRD.setRow(other);
  DGRD.setCellPicture(moved);
  DGRD.setCol(0);
  quiet_ = false;
}

// The names are taken from the grid before anything is written, and the window takes no input
// while the rows move; "ok!" only when all of them are where they belong.
void Fho::SaveResourceOrder() {
  if (saving_) return;
  if (!userZY_) {
    tell(kNoDatabase);
    return;
  }
  QStringList names;
  for (int i = 1; i < DGRD.Rows(); ++i) {
    const QString name = DGRD.TextMatrix(i, 0);
    if (!name.isEmpty()) names << name;
  }
  saving_ = true;
  setLocked(true);
  QString failure;
  try {
    moveResourcesLast(*vok_, *userZY_, *userZYfb_, names,
                      [] { QCoreApplication::processEvents(); });
  } catch (const db::DbError& error) {
    failure = error.description() + QStringLiteral("(") + QString::number(error.number()) +
              QStringLiteral(")");
    try {
      reopenRecordSets();
    } catch (const db::DbError&) {
      userZY_.reset();
    }
  }
  setLocked(false);
  saving_ = false;
  tell(failure.isEmpty() ? QStringLiteral("ok!") : failure);
}

void Fho::setLocked(bool locked) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{&Combo2, &DGRD, &ucButtH1_0, &ucButtH1_1, &ucBut, &Frame4})
    control->setEnabled(!locked);
}

void Fho::closeEvent(QCloseEvent* event) {
  // Closing waits for the order save, which would otherwise write through a window gone.
  if (saving_) {
    event->ignore();
    return;
  }
  forms::Form::closeEvent(event);
}

void Fho::wheelEvent(QWheelEvent* event) {
  DGRD.setTopRow(forms::wheelTopRow(DGRD.TopRow(), DGRD.Rows(), event->angleDelta().y()));
  event->accept();
}

}  // namespace resources
