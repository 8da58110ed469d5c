// A press on a tile: the resource into the document, or chosen for deletion.

#include "drop/drop_start.h"
#include "drop/fcs.h"
#include "engine/centre_flag.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "platform/db/db_error.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/pictures/picture.h"
#include "platform/word/base/constants.h"
#include "resources/attachments.h"
#include "resources/frm_yqwo.h"
#include "resources/library_constants.h"

namespace resources {

void frmYQWo::picUser1_MouseDown(int index, int button) {
  engine::SharedState& s = engine::shared();
  if (index < 1 || index > tileCount()) return;
  const controls::picUser& tile = picUser1(index);
  try {
    s.DropCallerName.clear();
    s.WordApp.activeWindow().setWindowState(word::wdWindowStateMaximize);
    s.DropAutoTextName = tile.Caption();
    s.ResourceWrapType = tile.Caption2().trimmed().toInt();
    const bool centred = engine::CentreFlagOn(tileTag(index));
    if (button == kLeftButton && s.ResourceWrapType == kInlineWrap) {
      insertInline(centred);
    } else if (button == kLeftButton) {
      dropFloating(tile.Caption());
      // The drop failed on its way and took the library with it.
      if (!forms::registry().find(QString::fromLatin1(kFormName))) return;
    }
  } catch (const word::AutomationError& error) {
    pressFailed(QString());
    engine::HandleWordError(error);
    return;
  } catch (const db::DbError& error) {
    pressFailed(error.description() + QStringLiteral("(") + QString::number(error.number()) +
                QStringLiteral(")"));
    return;
  }
  // The resource chosen for deletion is this one, by the name it had at the press.
  if (button == kRightButton) {
    ChosenForDelete = !ChosenForDelete;
    chosenName_ = ChosenForDelete ? tile.Caption() : QString();
  } else {
    ChosenForDelete = false;
    chosenName_.clear();
  }
}

// A centred resource centres the line's baseline unless it is centred already, which puts it
// back; a resource without the flag always sets the far-east alignment.
void frmYQWo::insertInline(bool centred) {
  engine::SharedState& s = engine::shared();
  const word::Selection sel = s.WordApp.selection();
  const word::Paragraphs paragraphs = sel.paragraphs();
  if (paragraphs.baseLineAlignment() == word::wdBaselineAlignCenter || !centred)
    paragraphs.setBaseLineAlignment(word::wdBaselineAlignFarEast50);
  else
    paragraphs.setBaseLineAlignment(word::wdBaselineAlignCenter);
  s.WordApp.templates()
      .item(s.UserTemplatePath)
      .autoTextEntries()
      .item(s.DropAutoTextName)
      .insert(sel.range(), true);
  stepAside();
}

// The drop window shows the resource's own picture at the size the document shows it.
void frmYQWo::dropFloating(const QString& name) {
  if (!userZY_) throw db::DbError(db::err::kNoCurrentRecord, kNoDatabase);
  userZY_->findFirst(QStringLiteral("zyname ='") + name + QStringLiteral("'"));
  if (userZY_->noMatch() || userZY_->text(QStringLiteral("zyname")) != name)
    throw db::DbError(db::err::kNoCurrentRecord,
                      QStringLiteral("资源“") + name + QStringLiteral("”已不在资源库中"));
  const QImage picture =
      pictures::Picture::fromBytes(ReadAttachmentFile(*userZY_, QStringLiteral("zy0"))).image();
  if (picture.isNull())
    throw db::DbError(db::err::kNoCurrentRecord,
                      QStringLiteral("资源“") + name + QStringLiteral("”没有可以显示的图片"));
  drop::DropRequest item;
  item.entry = name;
  item.userTemplate = true;
  item.preview = picture;
  DropHandOff(item, {.maximizesWord = false});
}

void frmYQWo::stepAside() {
  const int mode = PaletteHideMode();
  if (mode == palettes::kHideWhileDropping) {
    engine::shared().DropCallerName = QString::fromLatin1(kFormName);
    Hide();
    return;
  }
  parkFor(mode);
}

// The key tips and the library go, and the word processor draws again. A failure of the
// database is told here; one of the word processor goes to the shared recovery after this.
void frmYQWo::pressFailed(const QString& message) {
  if (forms::Form* tips = forms::registry().find(QString::fromLatin1(drop::fcs::kFormName)))
    tips->Unload();
  Unload();
  engine::step(engine::ignoreError, [] { engine::shared().WordApp.setScreenUpdating(true); });
  if (!message.isEmpty()) desktop::MsgBox(message, desktop::vbOKOnly, QStringLiteral("Corvane"));
}

}  // namespace resources
