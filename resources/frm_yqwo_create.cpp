// Creating a resource from the drawing selected in the document: the capture takes its
// picture and icon, the save writes the row, the count and the template entry together.

#include <QDate>
#include <QFile>

#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/desktop/clipboard_service.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/desktop.h"
#include "platform/pictures/picture_files.h"
#include "resources/attachments.h"
#include "resources/frm_yqwo.h"
#include "resources/library_constants.h"

namespace resources {
namespace {

// These four are values of Office and Word enumerations, handed over or compared as plain numbers.
constexpr int kPictureShape = 13;
constexpr int kInFrontOfText = 3;
constexpr int kRelativeToCharacter = 3;
constexpr int kRelativeToLine = 3;
// An icon wider or taller than this (points) is captured smaller.
constexpr double kIconWidthLimit = 75;
constexpr double kIconHeightLimit = 60;
// The reduced sizes lie below the limits, so a drawing only slightly over a limit still shrinks
// visibly.
constexpr double kIconWidth = 72;
constexpr double kIconHeight = 55;

const QString kSelectDrawing = QStringLiteral(
    "请首先选定Word文档中的图形内容(如文本框或其它图形等)，再进行此操作！\r"
    "********如果是多个图形请首先群组为一个图形后再进行此操作！********");

const QString kPictureQuestion = QStringLiteral(
    "您当前要添加的资源为一个图片，如果您在Word文档中调整了其大小，这里将会改回原图片的大小！\r"
    "如果您确定要使用一个自设的大小图片，请用其它工具设置好后再引入Word中进行添加！具体的一\r"
    "些设置方法将会在https://"
    "corvane.example.net中进行介绍，包括运用Word和绘图工具进行的调整方法都会"
    "介绍！");

// Reads the wrap type by name through the shape's WrapFormat object; the caller runs it inside a
// step that passes over a failure.
int wrapTypeOf(const word::Shape& shape) {
  return word::Object(shape.object(QStringLiteral("WrapFormat")))
      .get(QStringLiteral("Type"))
      .toInt();
}

}  // namespace

// Works on the current selection, so the drawing must still be selected. A null argument means
// that no wrap type has to be changed.
pictures::Picture frmYQWo::copyOf(const word::Shape* inlineShape) {
  const engine::SharedState& s = engine::shared();
  if (inlineShape)
    engine::step(engine::ignoreError, [&] { inlineShape->setWrapType(kInFrontOfText); });
  engine::step(engine::ignoreError, [&] { s.WordApp.selection().copy(); });
  const pictures::Picture picture = desktop::clipboard().picture();
  // Emptied after each copy, so that if the next copy fails it yields no picture instead of this
  // one.
  desktop::clipboard().clear();
  // A step of its own, so the drawing goes back in line even when the copy failed.
  if (inlineShape)
    engine::step(engine::ignoreError, [&] { inlineShape->setWrapType(kInlineWrap); });
  return picture;
}

void frmYQWo::showCreationPanel() {
  if (forms::TreeNode* node = tvwTR.SelectedItem()) {
    try {
      // Saves the user a choice: the category selected in the tree becomes the one for the new
      // resource.
      Combo1.setText(node->Text());
    } catch (const forms::ControlError&) {
      // The root or the last node names no category: the box keeps its choice.
    }
  }
  Frame5.show();
  Frame5.raise();
  Frame4.show();
  Frame2.hide();
}

// Each call to the word processor that fails is passed over; only the tests of the selection
// stop the capture.
void frmYQWo::ucButtons_H5_MouseDown() {
  engine::SharedState& s = engine::shared();
  // Whatever the clipboard held is dropped first, so an old picture cannot pass for the drawing if
  // the copy fails.
  desktop::clipboard().clear();
  const word::Selection sel = s.WordApp.selection();
  // Stays empty when the selection gives no shape range; that and a count of zero both lead to the
  // test for drawings in line.
  std::optional<word::Shape> shape;
  int count = 0;
  engine::step(engine::ignoreError, [&] {
    shape = sel.shapeRange();
    count = shape->count();
  });
  if (!shape || count == 0) {
    int inlineCount = 0;
    engine::step(engine::ignoreError, [&] { inlineCount = sel.inlineShapes().count(); });
    // Exactly one drawing in line is accepted; none or several get the same message as an
    // unsuitable selection.
    if (inlineCount != 1) {
      tell(kSelectDrawing);
      return;
    }
    s.ResourceWrapType = kInlineWrap;
    // One copy at full size serves as both picture and icon here, and the drawing itself is not
    // resized.
    const pictures::Picture picture = copyOf(nullptr);
    Image3.setPicture(picture);
    Image2.setPicture(picture);
    showCreationPanel();
    Check1.show();
    Text4.setEnabled(true);
    return;
  }
  if (count != 1) {
    tell(kSelectDrawing);
    return;
  }
  const word::Shape& drawing = *shape;
  int type = 0;
  // If the type cannot be read it stays 0, and the drawing is handled as something other than a
  // picture, without the question.
  engine::step(engine::ignoreError, [&] { type = drawing.type(); });
  if (type == kPictureShape) {
    if (desktop::MsgBox(kPictureQuestion, desktop::vbYesNo | desktop::vbExclamation,
                        QStringLiteral("Corvane")) != desktop::vbYes)
      return;
    engine::step(engine::ignoreError, [&] {
      // A factor of 1 relative to the original size undoes any resizing in the document. It comes
      // before the measuring below, so the size put back at the end is this original one.
      drawing.run(QStringLiteral("ScaleHeight"), {1.0, true, 1});
      drawing.run(QStringLiteral("ScaleWidth"), {1.0, true, 1});
    });
  }
  int wrap = 0;
  // Read before copyOf, which changes the wrap type of a drawing in line for a moment.
  engine::step(engine::ignoreError, [&] { wrap = wrapTypeOf(drawing); });
  const bool inLine = wrap == kInlineWrap;
  // The resource's own picture is taken at full size, before the drawing is shrunk for the icon.
  Image3.setPicture(copyOf(inLine ? &drawing : nullptr));
  s.ResourceWrapType = wrap;
  Check1.setVisible(inLine);
  // A hidden box must not keep an earlier tick, because saveResource stores its value whether it
  // shows or not.
  if (!inLine) Check1.setValue(0);
  Text4.setEnabled(inLine);

  double h = 0;
  double w = 0;
  // The size is kept for two uses: to decide about shrinking, and to restore the drawing after the
  // icon has been copied.
  engine::step(engine::ignoreError, [&] {
    h = drawing.height();
    w = drawing.width();
  });
  engine::step(engine::ignoreError, [&] {
    // With the aspect ratio locked, setting one side carries the other along. A drawing of 150 x
    // 50 points becomes 72 x 24, and its height of 50 is under the limit, so the second test does
    // nothing.
    if (w > kIconWidthLimit) {
      drawing.setLockAspectRatio(true);
      drawing.setWidth(kIconWidth);
    }
    if (h > kIconHeightLimit) {
      drawing.setLockAspectRatio(true);
      drawing.setHeight(kIconHeight);
    }
  });
  Image2.setPicture(copyOf(inLine ? &drawing : nullptr));
  FitIconPreview();
  engine::step(engine::ignoreError, [&] {
    // The lock comes off first; otherwise setting the height would change the width just restored.
    drawing.setLockAspectRatio(false);
    drawing.setWidth(w);
    drawing.setHeight(h);
  });
  // The drawing in the document is itself moved to the start of its character and line, since
  // saveResource later stores the selected range with it as the entry.
  engine::step(engine::ignoreError, [&] {
    drawing.put(QStringLiteral("RelativeHorizontalPosition"), kRelativeToCharacter);
    drawing.put(QStringLiteral("RelativeVerticalPosition"), kRelativeToLine);
    drawing.setLeft(0);
    drawing.setTop(0);
  });
  showCreationPanel();
}

// The icon at its natural size, made smaller to 1500 x 1200 twips at the most, in the middle
// of its frame.
void frmYQWo::FitIconPreview() {
  // Sizes here are in twips, 15 to a pixel at 96 dpi; without a picture the control's own size
  // stands in.
  const QSize natural =
      Image2.PictureData().isEmpty() ? Image2.size() * 15 : Image2.PictureData().naturalSize();
  // Once Stretch is on, the control's present size is the starting point instead of the picture's
  // natural size.
  double width = Image2.Stretch() ? Image2.Width() : natural.width();
  double height = Image2.Stretch() ? Image2.Height() : natural.height();
  if (width > 1500) {
    // The other side is worked out before this one is overwritten, or the ratio would be lost. An
    // icon of 3000 x 3000 becomes 1500 x 1500 here and 1200 x 1200 in the next test, while one of
    // 3000 x 1800 ends at 1500 x 900.
    height = 1500 / width * height;
    width = 1500;
    Image2.setStretch(true);
  }
  if (height > 1200) {
    width = 1200 / height * width;
    height = 1200;
    Image2.setStretch(true);
  }
  Image2.Move(int((Frame8.Width() - width) / 2), int((Frame8.Height() - height) / 2), int(width),
              int(height));
}

void frmYQWo::ucButtH2_MouseDown() {
  const pictures::Picture picture = desktop::clipboard().picture();
  // An empty clipboard leaves the present icon in place.
  if (picture.isEmpty()) {
    tell(QStringLiteral("剪切板中没有图片！"));
    return;
  }
  Image2.setPicture(picture);
  FitIconPreview();
}

void frmYQWo::ucButtH15_MouseDown() {
  const QString path = desktop::dialogs().openFileName(
      QStringLiteral("图片文件|*.wmf;*.emf;*.bmp;*.ico;*.jpg;*.gif;*.jpeg"),
      QStringLiteral("图标资源"));
  // An empty path means that no file was chosen, so the icon stays as it is.
  if (path.isEmpty()) return;
  try {
    // A file that cannot be loaded throws before the icon is replaced.
    Image2.setPicture(pictures::LoadPicture(path));
  } catch (const pictures::PictureError& error) {
    tell(error.description());
    return;
  }
  FitIconPreview();
}

// Checks the two required texts and the database, and leaves the writing to saveResource.
void frmYQWo::ucButtH6_MouseDown() {
  if (Text2.text().trimmed().isEmpty()) {
    tell(QStringLiteral("请输入图文资源的名称！"));
    return;
  }
  if (Text3.text().trimmed().isEmpty()) {
    tell(QStringLiteral("请输入您的姓名或您的别名！"));
    return;
  }
  if (saysNoDatabase()) return;
  saveResource();
}

// The row with its pictures, the category's count and the template's entry are written
// together: a failure of any of them leaves all of them as they were.
void frmYQWo::saveResource() {
  engine::SharedState& s = engine::shared();
  const QString name = Text2.text().trimmed();
  const QString category = Combo1.Text();
  const QString creator = Text3.text().trimmed();
  // Tells the handler below which message fits: an automation error before this is set is reported
  // with its own text, a later one as a template that is not loaded.
  bool templateStep = false;
  // Set only after the entry was added, so the clean-up never removes an entry this call did not
  // make.
  bool entryAdded = false;
  try {
    userZY_->findFirst(QStringLiteral("zyname = '") + name + QStringLiteral("'"));
    // Names must be unique, because the deletion finds both the row and the template entry by name
    // alone.
    if (!userZY_->noMatch()) {
      tell(QStringLiteral("该图文资源的名称已存在，请输入一个新的名称后再操作！"));
      return;
    }
    // Lives inside the try block, so on an exception it is destroyed, and the write rolled back,
    // before a handler reopens the record sets.
    db::Transaction together(*vok_);
    userZY_->addNew();
    userZY_->setValue(QStringLiteral("zyname"), name);
    userZY_->setValue(QStringLiteral("zyfl"), category);
    userZY_->setValue(QStringLiteral("cjr"), creator);
    userZY_->setValue(QStringLiteral("cjtime"), QDate::currentDate().toString(u"yyyy-MM-dd"));
    userZY_->setValue(QStringLiteral("wzhr"), s.ResourceWrapType);
    userZY_->setValue(QStringLiteral("allin"), Check1.Value() == 1);
    // The text of Text4 counts only once aliasTouched_ is set; until then an empty value is
    // stored.
    userZY_->setValue(QStringLiteral("wzName"), aliasTouched_ ? Text4.text().trimmed() : QString());
    if (!Image2.PictureData().isEmpty())
      AddAttachmentFile(*userZY_, QStringLiteral("zy"), Image2.PictureData().bytes());
    if (!Image3.PictureData().isEmpty())
      AddAttachmentFile(*userZY_, QStringLiteral("zy0"), Image3.PictureData().bytes());
    userZY_->update();
    zdy_->findFirst(QStringLiteral("Zdy = '") + category + QStringLiteral("'"));
    // A category without a row of that exact name is passed over, and the resource is still saved.
    if (!zdy_->noMatch() && zdy_->text(QStringLiteral("zdy")) == category) {
      zdy_->edit();
      zdy_->setValue(QStringLiteral("tj"), zdy_->value(QStringLiteral("tj")).toInt() + 1);
      zdy_->update();
    }
    templateStep = true;
    const word::Template user = s.WordApp.templates().item(s.UserTemplatePath);
    // Only a floating drawing belongs to the shape range and can take the resource's name there.
    if (s.ResourceWrapType != kInlineWrap) s.WordApp.selection().shapeRange().setName(name);
    // The entry is made from what is selected now, so the captured drawing must still be selected
    // when the user saves.
    user.autoTextEntries().add(name, s.WordApp.selection().range());
    entryAdded = true;
    // The template is saved before the commit, so a failed save still rolls the rows back. The
    // template is outside the transaction, which is why a failed commit needs removeEntry.
    user.save();
    together.commit();
  } catch (const db::DbError& error) {
    if (entryAdded) removeEntry(name);
    reopenRecordSets();
    tell(error.description() + QStringLiteral("(") + QString::number(error.number()) +
         QStringLiteral(")"));
    return;
  } catch (const word::AutomationError& error) {
    if (entryAdded) removeEntry(name);
    reopenRecordSets();
    if (templateStep) {
      tell(QStringLiteral("用户资源模板:user.dot 没有加载,资源添加失败！"),
           desktop::vbOKOnly | desktop::vbExclamation);
    } else {
      tell(error.description() + QStringLiteral("(") + QString::number(error.number()) +
           QStringLiteral(")"));
    }
    return;
  }
  tell(QStringLiteral("已有成功添加了如下资源:\r资源名称:[") + name +
       QStringLiteral("]\r资源类别:[") + category + QStringLiteral("]\r创建人:[") + creator +
       QStringLiteral("]"));
  LoadCategoryTiles();
  Frame5.hide();
}

// A new entry whose row could not be written goes again, and the template is saved without it.
void frmYQWo::removeEntry(const QString& name) {
  const engine::SharedState& s = engine::shared();
  // Failures are passed over, so that the caller can still tell the error that led here.
  engine::step(engine::ignoreError, [&] {
    const word::Template user = s.WordApp.templates().item(s.UserTemplatePath);
    user.autoTextEntries().item(name).remove();
    user.save();
  });
}

// After a write rolled back the record sets read the tables again.
void frmYQWo::reopenRecordSets() {
  try {
    userZY_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM userZY"));
    zdy_ = db::RecordSet::open(*vok_, QStringLiteral("SELECT * FROM zdy"));
  } catch (const db::DbError&) {
    // Both are dropped together, so neither is left open without the other, and hasDatabase()
    // answers false from then on.
    userZY_.reset();
    zdy_.reset();
  }
}

}  // namespace resources
