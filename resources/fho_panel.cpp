// The resource editor's layout and its edit panel: changing the shown resource, its icon from
// the clipboard, and going back to the library.

#include <QPainter>
#include <QPainterPath>

#include "platform/db/db_error.h"
#include "platform/desktop/clipboard_service.h"
#include "platform/forms/form_registry.h"
#include "resources/alias_box.h"
#include "resources/attachments.h"
#include "resources/fho.h"
#include "resources/library_constants.h"
#include "shell/windows.h"

namespace resources {
namespace {

// The faces of the editor's picture buttons, drawn on a white ground that the button leaves
// out.
QImage fhoFace(const std::function<void(QPainter&)>& draw) {
  // The fill has to come before the painter draws, because a new QImage of this size holds
  // uninitialised pixels. The format has no alpha, so the smoothed edges of a shape blend into
  // white.
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return image;
}

controls::ButtonPicture fhoArrowFace(bool up) {
  return {fhoFace([up](QPainter& p) {
            QPainterPath arrow;
            // y grows downwards. For the up arrow the tip is at 3, the head's base at 10 and the
            // shaft ends at 17; for the down arrow the tip is at 17 and the shaft ends at 3, while
            // the base stays at 10.
            const double tip = up ? 3 : 17;
            const double base = up ? 10 : 10;
            arrow.moveTo(10, tip);
            arrow.lineTo(3, base);
            arrow.lineTo(7, base);
            arrow.lineTo(7, up ? 17 : 3);
            arrow.lineTo(13, up ? 17 : 3);
            arrow.lineTo(13, base);
            arrow.lineTo(17, base);
            arrow.closeSubpath();
            p.fillPath(arrow, QColor(0, 100, 0));
          }),
          controls::ButtonPicture::Bitmap};
}

controls::ButtonPicture fhoDiskFace() {
  return {fhoFace([](QPainter& p) {
            // The dark square goes first: the two lighter rectangles lie inside it and would
            // vanish beneath it in another order.
            p.fillRect(QRectF(3, 3, 14, 14), QColor(0, 0, 128));
            p.fillRect(QRectF(6, 3, 8, 5), QColor(220, 220, 220));
            p.fillRect(QRectF(5, 11, 10, 6), QColor(250, 250, 250));
          }),
          controls::ButtonPicture::Bitmap};
}

controls::ButtonPicture fhoClipboardFace() {
  return {fhoFace([](QPainter& p) {
            // Most corners lie on half coordinates, so that a one-pixel smoothed outline covers
            // whole pixels instead of spreading over two. The board, the sheet and the clip are
            // painted from back to front.
            p.setPen(QPen(QColor(90, 60, 20), 1));
            p.setBrush(QColor(190, 140, 70));
            p.drawRoundedRect(QRectF(3.5, 3.5, 13, 15), 1.5, 1.5);
            p.setBrush(QColor(250, 250, 250));
            p.drawRect(QRectF(5.5, 6.5, 9, 10));
            p.setBrush(QColor(120, 120, 120));
            p.drawRoundedRect(QRectF(7, 1.5, 6, 4), 1, 1);
            p.setPen(QPen(QColor(60, 60, 160), 1));
            for (double y : {9.5, 12.0, 14.5}) p.drawLine(QPointF(7, y), QPointF(13, y));
          }),
          controls::ButtonPicture::Bitmap};
}

void fhoButton(controls::ucButtH& button, const QString& caption) {
  button.setCaption(caption);
  button.setButtonStyle(6);
  button.setBackColor(0xC0C0C0);
  button.setShowFocusRect(false);
}

}  // namespace

Fho::Fho() {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setCaption(QStringLiteral("自定义资源修改窗口"));
  // Move gives the window its size before setFixedSize freezes whatever size() returns. At 15
  // twips a pixel, 10965 by 9255 twips are 731 by 617 pixels.
  Move(0, 0, 10965, 9255);
  setFixedSize(size());
  placeControls();
  placePanel();
  shell::centreOnScreen(*this);
}

Fho::~Fho() = default;

void Fho::placeControls() {
  Combo2.Move(195, 180, 4890, 300);
  Combo2.setStyle(forms::ComboBox::kDropDownList);
  // Form_Load never calls ListResources itself: the first listing comes through this connection
  // when it sets the box to kAllResources. ListResources reads the category from the box, so the
  // signal need carry nothing.
  connect(&Combo2, &forms::ComboBox::Click, this, &Fho::ListResources);

  DGRD.Move(180, 495, 4905, 8355);
  DGRD.setFontName(QStringLiteral("宋体"));
  DGRD.setFontSize(9);
  DGRD.setCols(5);
  DGRD.setRows(2);
  DGRD.setFixedCols(0);
  // A press on the row already selected fills the panel again, which drops edits not yet stored.
  // SelChange also answers to selection changes made by code, so ListResources, MoveGridRow and
  // UpdateResource raise quiet_ while they walk the cells.
  connect(&DGRD, &forms::FlexGrid::MouseDown, this, [this] { LoadEditPanel(); });
  connect(&DGRD, &forms::FlexGrid::SelChange, this, &Fho::LoadEditPanel);

  // The tops are 405 twips apart and each button is 390 high, which leaves one pixel of 15 twips
  // between neighbours.
  const struct {
    controls::ucButtH* button;
    int top;
    controls::ButtonPicture face;
  } moves[] = {{&ucButtH1_0, 2925, fhoArrowFace(true)},
               {&ucButtH1_1, 3330, fhoArrowFace(false)},
               {&ucBut, 3735, fhoDiskFace()}};
  for (const auto& m : moves) {
    shell::moveTwips(*m.button, 5145, m.top, 390, 390);
    fhoButton(*m.button, QString());
    m.button->setPicture(m.face);
  }
  ucBut.setToolTip(QStringLiteral("保存修改结果"));
  connect(&ucButtH1_0, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { MoveGridRow(0); });
  connect(&ucButtH1_1, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { MoveGridRow(1); });
  // The save runs the event loop while it moves rows, so another press could arrive before it
  // ends; saving_ and setLocked keep a second save from starting inside the first.
  connect(&ucBut, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { SaveResourceOrder(); });

  StatusBar1.setCaption(
      QStringLiteral("通过该窗口您可以修改图标的别名，类别以及用于显示的资源图标。"));
  StatusBar1.setBorderStyle(forms::Label::kFixedSingle);
  // 8955 plus 300 is 9255, the window's height, so the bar ends at the bottom edge. A change of
  // the window's size has to be carried over here.
  StatusBar1.Move(0, 8955, 10965, 300);
}

void Fho::placePanel() {
  Frame4.setCaption(QStringLiteral("资源类别及别名、图标的修改"));
  Frame4.Move(5580, 150, 5190, 8655);
  Frame9.setCaption(QStringLiteral("资源信息"));
  Frame9.Move(255, 315, 4695, 1485);
  // The inputs are of different types and share only QWidget, so they are placed by
  // shell::moveTwips instead of a Move of their own. Each label sits 30 twips below the top of its
  // input: 285 for the first row, whose input is at 255.
  const struct {
    forms::Label* label;
    const char* caption;
    QWidget* input;
    int top;
  } rows[] = {{&Label6, "图文资源名称:", &Text2, 255},
              {&Label7, "图文资源别名:", &Text4, 540},
              {&Label8, "图文资源类别:", &Combo1, 825},
              {&Label11, "创建人:", &Text3, 1125}};
  for (const auto& r : rows) {
    r.label->setCaption(QString::fromUtf8(r.caption));
    r.label->setBackStyle(forms::Label::kTransparent);
    r.label->Move(150, r.top + 30, 1500, 240);
    shell::moveTwips(*r.input, 1665, r.top, 2445, 285);
  }
  // The name and the creator are for display only. UpdateResource finds the record by shownName_,
  // not by this box, and writes neither field.
  Text2.setEnabled(false);
  Text2.setToolTipText(QStringLiteral("一般识别名称."));
  Text3.setEnabled(false);
  Text4.setToolTipText(QStringLiteral(
      "用于化学用语输入窗中,可按帮助中所示规则进行名称创建.(仅充许大小写字母和数字)"));
  // Unlike Combo2, this box takes typed text, so a resource can be given a category that is not in
  // the list. UpdateResource stores the text in zyfl and adds no row to zdy.
  Combo1.setStyle(forms::ComboBox::kDropDownCombo);

  Frame8.setCaption(QStringLiteral("资源图标 规格:小于或等于1500×1200像素或75×60磅"));
  Frame8.Move(255, 1905, 4695, 1980);
  Shape1.setBorderStyle(forms::Label::kFixedSingle);
  Shape1.setCaption(QString());
  Shape1.Move(810, 210, 2175, 1200);
  Image2.setToolTipText(QStringLiteral("默认资源图标"));
  // This is only the starting place, inside the border drawn by Shape1; FitPanelIcon moves and
  // resizes the image for each icon it fits.
  Image2.Move(1350, 210, 1500, 1200);
  Image2.raise();
  Label9.setCaption(QStringLiteral("1500×1200像素"));
  Label9.Move(3030, 300, 1500, 240);
  Label10.setCaption(QStringLiteral("75×60磅"));
  Label10.Move(3030, 600, 1500, 240);
  shell::moveTwips(ucButtH2, 165, 675, 360, 345);
  fhoButton(ucButtH2, QString());
  ucButtH2.setPicture(fhoClipboardFace());
  ucButtH2.setToolTip(QStringLiteral("来自于剪切板的图标"));
  Check1.setCaption(QStringLiteral("居中对齐"));
  Check1.setFontBold(true);
  Check1.Move(3030, 1125, 1140, 255);
  // Hidden until LoadEditPanel meets a resource whose wzhr is kInlineWrap; for others it is hidden
  // again and set to 0.
  Check1.hide();

  // The button is a child of Frame4 but lies within the rectangle of Frame8, which reaches from
  // 1905 to 3885. It stays on top because it is declared, and so created, after that frame.
  shell::moveTwips(ucButtH6, 3750, 3450, 1110, 345);
  fhoButton(ucButtH6, QStringLiteral("保存  "));
  shell::moveTwips(ucButtH7, 4020, 8220, 1110, 345);
  fhoButton(ucButtH7, QStringLiteral("退出  "));

  connect(&ucButtH2, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { PasteIconFromClipboard(); });
  connect(&ucButtH6, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { UpdateResource(); });
  connect(&ucButtH7, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ReturnToLibrary(); });
  // aliasKeyDown works on a copy of the text and caret. The copy goes back only when the text
  // differs, and the caret is set after the text because replacing the text can move it.
  connect(&Text4, &forms::TextBox::KeyDown, this, [this](int&, int) {
    AliasBox box{Text4.text(), Text4.cursorPosition()};
    aliasKeyDown(box);
    if (box.text != Text4.text()) {
      Text4.setText(box.text);
      Text4.setCursorPosition(box.caret);
    }
  });
  // Here the copy is written back whatever the result. keyAscii is a reference, so when
  // aliasKeyPress returns false the zero reaches the text box that sent the signal.
  connect(&Text4, &forms::TextBox::KeyPress, this, [this](int& keyAscii) {
    AliasBox box{Text4.text(), Text4.cursorPosition()};
    const bool boxHandles = aliasKeyPress(box, keyAscii);
    Text4.setText(box.text);
    Text4.setCursorPosition(box.caret);
    if (!boxHandles) keyAscii = 0;
  });
}

// The resource shown in the panel is found again by its name: one deleted or renamed since is
// refused, and no other resource is ever written. Afterwards its grid row shows what was
// stored.
void Fho::UpdateResource() {
  // Text3 is disabled and filled by LoadEditPanel, so this test also stops an update before any
  // resource has been selected.
  if (Text3.text().trimmed().isEmpty()) {
    tell(QStringLiteral("请输入您的姓名或您的别名！"));
    return;
  }
  // The set is absent when Form_Load could not open the database, or when reopening it after a
  // failed order save failed too.
  if (!userZY_) {
    tell(kNoDatabase);
    return;
  }
  const QString alias = Text4.text().trimmed();
  const pictures::Picture icon = Image2.PictureData();
  try {
    // The search is needed because the set's current row is no guide: ListResources and
    // LoadGridIcon leave it wherever the last listing ended.
    userZY_->findFirst(QStringLiteral("zyname = '") + shownName_ + QStringLiteral("'"));
    if (userZY_->noMatch()) {
      tell(QStringLiteral("资源[") + shownName_ +
           QStringLiteral("]已不在资源库中，请重新选择要修改的资源！"));
      return;
    }
    userZY_->edit();
    // An error between edit and update would leave the record in edit mode, so the edit is
    // cancelled before the error goes on to the outer handler, which tells it and leaves the grid
    // as it was.
    try {
      userZY_->setValue(QStringLiteral("zyfl"), Combo1.Text());
      userZY_->setValue(QStringLiteral("allin"), Check1.Value() == 1);
      userZY_->setValue(QStringLiteral("wzName"), alias);
      // An empty box means no new icon: the stored attachment stays.
      if (!icon.isEmpty()) ReplaceAttachmentFile(*userZY_, QStringLiteral("zy"), icon.bytes());
      userZY_->update();
    } catch (const db::DbError&) {
      try {
        userZY_->cancelUpdate();
      } catch (const db::DbError&) {
        // A refused Update has ended the edit already.
      }
      // The nested handler has finished by now, so this rethrows the first error and not one
      // raised by cancelUpdate.
      throw;
    }
  } catch (const db::DbError& error) {
    tell(error.description() + QString::number(error.number()));
    return;
  }
  // Without quiet_, the setRow and setCol calls below would run LoadEditPanel and refill the panel
  // from the rows passed through.
  quiet_ = true;
  for (int row = 1; row < DGRD.Rows(); ++row) {
    // The grid is not listed anew, so a resource moved to another category stays in view until the
    // next listing.
    if (DGRD.TextMatrix(row, 0) != shownName_) continue;
    DGRD.setTextMatrix(row, 1, alias);
    if (!icon.isEmpty()) {
      // setCellPicture acts on the current cell, so the selection goes to the icon cell and is put
      // back afterwards.
      const int col = DGRD.Col();
      const int current = DGRD.Row();
      DGRD.setRow(row);
      DGRD.setCol(4);
      DGRD.setCellPicture(cellPicture(icon));
      DGRD.setRow(current);
      DGRD.setCol(col);
    }
  }
  quiet_ = false;
  tell(QStringLiteral("OK!"));
}

// Only the panel's box changes; the record gets the picture when UpdateResource runs.
void Fho::PasteIconFromClipboard() { Image2.setPicture(desktop::clipboard().picture()); }

void Fho::ReturnToLibrary() {
  // If the registry gives no library window, the editor still unloads.
  if (forms::Form* library = forms::registry().touch(QStringLiteral("frmYQWo")))
    library->Show(vbModeless);
  Unload();
}

}  // namespace resources
