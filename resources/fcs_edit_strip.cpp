// The strip of reaction-condition resources: a click puts the condition's alias into the
// equation being edited.

#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/sys_color.h"
#include "platform/pictures/picture.h"
#include "resources/attachments.h"
#include "resources/fcs_edit.h"
#include "resources/library_constants.h"
#include "resources/tile_grid.h"
#include "shell/windows.h"

namespace resources {
namespace {

constexpr forms::ColorRef kTemplateGrey = 0xE0E0E0;
const QString kConditionCriterion = QStringLiteral("zyfl = '反应条件篇'");

}  // namespace

// The handlers capture the index, so a tile must end up at that same position in strip_. The
// template at 0 gets no handlers and stays hidden.
fcs_edit::StripTile fcs_edit::makeConditionTile(int index) {
  StripTile made;
  made.tile = std::make_unique<controls::picUserSmall>(&Picture2);
  const QPoint at = conditionTileCorner(index);
  shell::moveTwips(*made.tile, at.x(), at.y(), 1005, 570);
  made.tile->setBackColor(kTemplateGrey);
  made.tile->setVisible(false);
  if (index == 0) return made;
  connect(made.tile.get(), &controls::PictureTile::Click, this,
          [this, index] { conditionTile_Click(index); });
  connect(made.tile.get(), &controls::PictureTile::MouseMove, this,
          [this, index] { conditionTile_MouseMove(index); });
  return made;
}

void fcs_edit::LoadConditionStrip() {
  Picture2.setTop(0);
  ScrollBar1.setValue(0);
  while (strip_.size() > 1) strip_.pop_back();
  // Counts tiles made, not records read. The next index is n + 1, and n grows only after a tile is
  // complete, so if the second of three icons fails, the first and third resources become tiles 1
  // and 2 with no gap.
  int n = 0;
  if (resources_) {
    try {
      resources_->findFirst(kConditionCriterion);
      bool first = true;
      while (!resources_->noMatch() && !resources_->eof()) {
        try {
          AddConditionTile(n + 1, ReadAttachmentFile(*resources_, QStringLiteral("zy")));
          ++n;
        } catch (const db::DbError& error) {
          // The first icon failing ends the strip; a later one leaves its resource out.
          if (first) {
            desktop::MsgBox(error.description() + QStringLiteral("(") +
                                QString::number(error.number()) + QStringLiteral(")"),
                            desktop::vbOKOnly, QStringLiteral("Corvane"));
            return;
          }
        }
        // Cleared after the first record, whether or not later ones succeed, so only a failure on
        // that record shows a message and returns.
        first = false;
        resources_->findNext(kConditionCriterion);
      }
    } catch (const db::DbError&) {
      // What was found before the failure stays in the strip.
    }
  }
  // The canvas is sized from the tiles made, not the records found. The range is set only when
  // there is something to scroll; for 22 tiles it is 365 with a small change of 302.
  const CanvasScroll canvas = conditionStripScroll(n);
  Picture2.setHeight(canvas.canvasHeight);
  ScrollBar1.setEnabled(canvas.scrolls);
  if (canvas.scrolls) {
    ScrollBar1.setMin(0);
    ScrollBar1.setMax(canvas.max);
    ScrollBar1.setSmallChange(canvas.smallChange);
  }
}

// Reads the names from the record resources_ stands on, so the caller must not move the set first.
// The tile joins strip_ last: if a field read throws, the unfinished tile is destroyed and the
// strip is unchanged.
void fcs_edit::AddConditionTile(int index, const QByteArray& icon) {
  StripTile made = makeConditionTile(index);
  const db::RecordSet& row = *resources_;
  QImage picture = pictures::Picture::fromBytes(icon).image();
  // Icon bytes that give no image leave a tile without a picture, still with its tooltip and
  // alias.
  if (!picture.isNull()) made.tile->setPicture(picture);
  made.tile->setToolTip(
      tileToolTip(row.text(QStringLiteral("zyname")), row.text(QStringLiteral("wzName")),
                  row.text(QStringLiteral("cjr")), row.text(QStringLiteral("cjtime"))));
  made.tag = row.text(QStringLiteral("wzName"));
  made.tile->setVisible(true);
  strip_.push_back(std::move(made));
}

void fcs_edit::conditionTile_Click(int index) {
  if (index < 1 || index > conditionTileCount()) return;
  // QLineEdit::insert replaces the selection, or inserts at the cursor if there is none. With "="
  // selected, 2H2+O2=2H2O becomes 2H2+O2{c2}2H2O.
  Text1.insert(conditionTag(index));
  Frame1.hide();
}

// Every condition tile is repainted, so moving straight from one tile to its neighbour also clears
// the first.
void fcs_edit::conditionTile_MouseMove(int index) {
  for (int k = 1; k <= conditionTileCount(); ++k)
    picUserSmall1(k).setBackColor(k == index ? kHoverRed : desktop::kSysButtonFace);
}

void fcs_edit::stripReset() {
  for (int k = 1; k <= conditionTileCount(); ++k)
    picUserSmall1(k).setBackColor(desktop::kSysButtonFace);
}

}  // namespace resources
