#include "resources/frm_yqwo.h"

#include <algorithm>

#include "drop/shape_dr.h"
#include "engine/db_password.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/sys_color.h"
#include "platform/forms/control_error.h"
#include "platform/forms/form_registry.h"
#include "platform/pictures/picture.h"
#include "resources/attachments.h"
#include "resources/library_constants.h"
#include "resources/user_vok.h"

namespace resources {
namespace {

constexpr forms::ColorRef kHoverGrey = 0x808080;
constexpr forms::ColorRef kHoverBlue = 0xFF0000;

// The picture as the screen shows it at its natural size: a picture finer than the screen keeps
// its pixels, for the tiles that enlarge it, at the ratio that gives its natural size.
QImage screenPicture(const pictures::Picture& picture) {
  QImage image = picture.image();
  const QSize twips = picture.naturalSize();
  if (image.isNull() || twips.width() <= 0) return image;
  const double ratio = image.width() * 15.0 / twips.width();
  if (ratio > 1) image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

void frmYQWo::Form_Load() {
  loadPaletteSteps();
  IconSizeMode = std::clamp(engine::vokInt(QStringLiteral("BigorSmall")), 0, 2);
  Picture1.raise();
  try {
    vok_ =
        db::Database::open(writableUserVok(), QStringLiteral(";Pwd =") + engine::GetDbPassword());
    userZY_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM userZY"));
    zdy_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM zdy"));
  } catch (const db::DbError& error) {
    userZY_.reset();
    zdy_.reset();
    desktop::MsgBox(openFailure(error), desktop::vbOKOnly, QStringLiteral("Corvane"));
    return;
  }
  fillCategories();
}

// The tree and both category boxes from the category table, in its order; the first category
// is then shown, which lists its tiles.
void frmYQWo::fillCategories() {
  tvwTR.Nodes().Clear();
  Combo1.Clear();
  Combo2.Clear();
  forms::TreeNode& root = tvwTR.Nodes().Add(QStringLiteral("ID"), QStringLiteral("资源"));
  zdy_->moveFirst();
  for (int n = 1; !zdy_->eof(); ++n, zdy_->moveNext()) {
    const QString name = zdy_->text(QStringLiteral("zdy"));
    Combo1.AddItem(name);
    Combo2.AddItem(name);
    tvwTR.Nodes().Add(QStringLiteral("ID"), forms::tvwChild,
                      QStringLiteral("WZp") + QString::number(n), name);
  }
  tvwTR.Nodes().Add(QStringLiteral("ID"), forms::tvwChild, QStringLiteral("Zdy"), kNewCategory);
  root.setExpanded(true);
  if (Combo1.ListCount() == 0) return;
  Combo1.setText(Combo1.List(0));
  Combo2.setText(Combo1.List(0));
}

bool frmYQWo::saysNoDatabase() {
  if (hasDatabase()) return false;
  desktop::MsgBox(kNoDatabase, desktop::vbOKOnly, QStringLiteral("Corvane"));
  return true;
}

void frmYQWo::unloadTiles() {
  while (tiles_.size() > 1) tiles_.pop_back();
}

void frmYQWo::LoadCategoryTiles() {
  ChosenForDelete = false;
  Picture2.setTop(0);
  ScrollBar1.setValue(0);
  unloadTiles();
  const QString category = Combo2.Text();
  Label1.setCaption(category);
  int n = 0;
  if (userZY_) {
    const QString criterion = QStringLiteral("zyfl = '") + category + QStringLiteral("'");
    try {
      userZY_->findFirst(criterion);
      bool first = true;
      while (!userZY_->noMatch() && !userZY_->eof()) {
        QByteArray icon;
        try {
          icon = ReadAttachmentFile(*userZY_, QStringLiteral("zy"));
          AddResourceTile(++n, icon);
        } catch (const db::DbError& error) {
          // The first resource's icon failing ends the list as it stands; a later one's only
          // leaves that resource out.
          if (first) {
            desktop::MsgBox(error.description() + QStringLiteral("(") +
                                QString::number(error.number()) + QStringLiteral(")"),
                            desktop::vbOKOnly, QStringLiteral("Corvane"));
            return;
          }
        }
        first = false;
        userZY_->findNext(criterion);
      }
    } catch (const db::DbError&) {
      // A criterion the engine refuses lists what was found before it.
    }
  }
  Label2.setCaption(QStringLiteral("共有图文符号[") + QString::number(n) + QStringLiteral("]"));
  applyCanvas(canvasScroll(TileSize(IconSizeMode), n));
  showTileSize();
}

// The three tiles of the resource at the set's current row.
void frmYQWo::AddResourceTile(int index, const QByteArray& icon) {
  while (int(tiles_.size()) <= index) tiles_.push_back(makeTile(int(tiles_.size())));
  Tile& tile = tiles_[index];
  const QImage picture = screenPicture(pictures::Picture::fromBytes(icon));
  const db::RecordSet& row = *userZY_;
  const QString tip =
      tileToolTip(row.text(QStringLiteral("zyname")), row.text(QStringLiteral("wzName")),
                  row.text(QStringLiteral("cjr")), row.text(QStringLiteral("cjtime")));
  tile.tag = row.text(QStringLiteral("allin"));
  for (controls::PictureTile* t : {static_cast<controls::PictureTile*>(tile.small.get()),
                                   static_cast<controls::PictureTile*>(tile.medium.get()),
                                   static_cast<controls::PictureTile*>(tile.large.get())}) {
    t->setPicture(picture);
    t->setToolTip(tip);
  }
  tile.medium->setCaption(row.text(QStringLiteral("zyname")));
  tile.medium->setCaption2(row.text(QStringLiteral("wzhr")));
}

void frmYQWo::showTileSize() {
  for (int i = tileCount(); i >= 1; --i) {
    tiles_[i].small->setVisible(IconSizeMode == kSmallTiles);
    tiles_[i].medium->setVisible(IconSizeMode == kMediumTiles);
    tiles_[i].large->setVisible(IconSizeMode == kLargeTiles);
  }
}

void frmYQWo::applyCanvas(const CanvasScroll& canvas) {
  Picture2.setHeight(canvas.canvasHeight);
  ScrollBar1.setEnabled(canvas.scrolls);
  if (!canvas.scrolls) return;
  ScrollBar1.setMin(0);
  ScrollBar1.setMax(canvas.max);
  ScrollBar1.setSmallChange(canvas.smallChange);
}

void frmYQWo::Command1_MouseDown(int index) {
  const TileSize size = TileSize(std::clamp(index, 0, 2));
  const CanvasScroll canvas = canvasScroll(size, tileCount());
  IconSizeMode = size;
  showTileSize();
  applyCanvas(canvas);
  engine::saveVok(QStringLiteral("BigorSmall"), QString::number(IconSizeMode));
  ChosenForDelete = false;
  Picture2.setTop(0);
  ScrollBar1.setValue(0);
}

void frmYQWo::picUser1_MouseMove(int index, int button) {
  if (!ChosenForDelete) {
    for (int i = 1; i <= tileCount(); ++i) {
      const bool over = i == index;
      const forms::ColorRef back = over ? kHoverRed : desktop::kSysButtonFace;
      tiles_[i].small->setBackColor(back);
      tiles_[i].large->setBackColor(back);
      tiles_[i].medium->setBackColor(over ? kHoverGrey : desktop::kSysButtonFace);
      tiles_[i].medium->setForeColor(over ? kHoverBlue : desktop::kBlack);
    }
  }
  // The drop window comes to the pointer as soon as a pressed floating resource is moved off
  // its tile; from there it follows the pointer itself.
  if (button != kLeftButton || engine::shared().ResourceWrapType == kInlineWrap) return;
  forms::Form* dropWindow = forms::registry().find(QString::fromLatin1(drop::shapeDr::kFormName));
  if (!dropWindow) return;
  const QPoint at = desktop::cursor().pos();
  const desktop::ScreenMetrics& screen = desktop::screen();
  dropWindow->Move(at.x() * screen.twipsPerPixelX(), at.y() * screen.twipsPerPixelY());
  dropWindow->setVisible(true);
}

void frmYQWo::hoverReset() {
  if (ChosenForDelete) return;
  for (int i = 1; i <= tileCount(); ++i) {
    tiles_[i].small->setBackColor(desktop::kSysButtonFace);
    tiles_[i].large->setBackColor(desktop::kSysButtonFace);
    tiles_[i].medium->setBackColor(desktop::kSysButtonFace);
    tiles_[i].medium->setForeColor(desktop::kBlack);
  }
}

void frmYQWo::ScrollBar1_Change() { Picture2.setTop(-ScrollBar1.Value()); }

void frmYQWo::tvwTR_NodeClick(forms::TreeNode* node) {
  if (!node) return;
  if (node->Text() == kNewCategory) {
    Frame5.show();
    Frame5.raise();
    Frame4.hide();
    Frame2.show();
    return;
  }
  Label1.setCaption(node->Text());
  try {
    Combo2.setText(node->Text());
  } catch (const forms::ControlError&) {
    // The root is no category: the tiles stay as they are.
  }
}

void frmYQWo::Combo2_Click() {
  try {
    Combo1.setText(Combo2.Text());
  } catch (const forms::ControlError&) {
  }
}

void frmYQWo::ucButtons_H2_MouseDown() {
  Label8.setCaption(kHelpText);
  Frame6.setVisible(Frame6.isHidden());
  if (Frame6.isVisible()) Frame6.raise();
  ucButtH3.setValue(true);
}

void frmYQWo::ucButtH3_MouseDown() {
  Picture1.setVisible(Picture1.isHidden());
  Frame6.hide();
  if (Picture1.isVisible()) {
    Picture1.raise();
    Frame00.setLeft(3150);
    Frame3.setWidth(14230);
    setWidth(14215);
  } else {
    Frame00.setLeft(210);
    Frame3.setWidth(11280);
    setWidth(11265);
  }
}

void frmYQWo::ucButtH1_MouseDown() {
  forms::Form* editor = forms::registry().touch(QStringLiteral("Fho"));
  if (!editor) return;
  editor->Show(vbModeless);
  Unload();
}

void frmYQWo::ucButtons_H3_MouseDown() { Hide(); }

}  // namespace resources
