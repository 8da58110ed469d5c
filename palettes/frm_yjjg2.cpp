#include "palettes/frm_yjjg2.h"

#include "drop/shape_dr.h"
#include "drop/shape_dr_l.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "platform/forms/form_registry.h"
#include "shell/tool_button.h"

namespace palettes {
namespace {

constexpr int kBlocksLeftButton = 1;
// The cells the hover frames: those of the first 105 pictures' numbering.
constexpr int kHoverCells = 105;

}  // namespace

void frmYJjg2::Form_Load() {
  loadPaletteSteps();
  for (const char* font : {"Times New Roman", "Arial Narrow", "Arial", "宋体", "黑体"})
    ComboBox1.AddItem(QString::fromUtf8(font));
  ComboBox1.setText(QStringLiteral("Arial"));
  for (const char* size : {"五号", "中五", "小五"}) ComboBox2.AddItem(QString::fromUtf8(size));
  ComboBox2.setText(QStringLiteral("五号"));

  forms::TreeNodes& nodes = tvwTR.Nodes();
  forms::TreeNode& root = nodes.Add(QString(), 0, QStringLiteral("ID"), QStringLiteral("资源"));
  const char* const keys[] = {"WZp", "xxj", "Fha", "Fha1"};
  for (int page = 0; page < blocks::kPageCount; ++page) {
    nodes.Add(QStringLiteral("ID"), forms::tvwChild, QString::fromLatin1(keys[page]),
              blocks::pageName(blocks::Page(page)));
  }
  root.setExpanded(true);

  for (int page = 0; page < blocks::kPageCount; ++page)
    Combo2.AddItem(blocks::pageName(blocks::Page(page)));
  Combo2.setListIndex(0);
}

// The category in front: its holder, then its page.
void frmYJjg2::Combo2_Change() {
  const int i = Combo2.ListIndex();
  if (i < 0 || i >= blocks::kPageCount) return;
  const blocks::Page page = blocks::Page(i);
  holderOf(page).raise();
  pageFrame(page).raise();
  drawPictures(page);
}

void frmYJjg2::tvwTR_NodeClick() {
  const forms::TreeNode* node = tvwTR.SelectedItem();
  if (!node) return;
  const int index = node->Index();
  if (index >= 2 && index <= 5) Combo2.setListIndex(index - 2);
}

void frmYJjg2::handOff(blocks::Pictures pictures, int index) {
  drop::DropRequest item;
  item.entry = blocks::entryName(pictures, index);
  const blocks::DropStyle style = blocks::dropStyle(pictures, index);
  item.offsetX = style.offset.x();
  item.offsetY = style.offset.y();
  item.thinLine = style.thin;
  const forms::Image& picture =
      pictures == blocks::Pictures::Blocks ? Image2(index) : Image4(index);
  item.preview = picture.Picture();
  // A picture not drawn yet still gives a drop window that can be seen, clicked and ended.
  if (item.preview.isNull()) {
    item.preview = QImage(picture.size().expandedTo(QSize(8, 8)), QImage::Format_ARGB32);
    item.preview.fill(Qt::white);
  }
  item.wrapsSquare = true;
  DropHandOff(item, {.maximizesWord = true});
}

void frmYJjg2::Image2_MouseDown(int index) { handOff(blocks::Pictures::Blocks, index); }

void frmYJjg2::Image4_MouseDown(int index) { handOff(blocks::Pictures::Glyphs, index); }

void frmYJjg2::followWithDropWindow(const char* dropWindow, int button) {
  if (button != kBlocksLeftButton) return;
  forms::Form* window = forms::registry().touch(QString::fromLatin1(dropWindow));
  if (!window) return;
  // Both axes by the vertical factor, as the drop window places itself.
  const QPoint at = desktop::cursor().pos();
  const int tppY = desktop::screen().twipsPerPixelY();
  window->Move(at.x() * tppY, at.y() * tppY);
  window->setVisible(true);
}

// The cell whose border goes is the one numbered like the picture, which is the picture's own
// cell only for the first 88: beyond them it is a cell elsewhere, as the palette always did.
void frmYJjg2::Image2_MouseMove(int index, int button) {
  Image2(index).setCursor(Image5.cursor());
  for (int j = 0; j < kHoverCells; ++j) Label3(j).setBorderStyle(j == index ? 0 : 1);
  followWithDropWindow(drop::shapeDr::kFormName, button);
}

void frmYJjg2::Image4_MouseMove(int index, int button) {
  Image4(index).setCursor(Image3.cursor());
  followWithDropWindow(drop::shapeDr::kFormName, button);
}

void frmYJjg2::Page_MouseMove(int button) {
  for (int j = 0; j < kHoverCells; ++j) Label3(j).setBorderStyle(1);
  dragByFrame(button);
}

void frmYJjg2::Yjjg_DblClick() { Unload(); }

void frmYJjg2::ucButtH1_MouseDown() {
  Hide();
  shell::showWindow(QStringLiteral("frmYJjg1"));
}

void frmYJjg2::ucButtons_H2_MouseDown() {
  Hide();
  shell::showWindow(QStringLiteral("frmYJjg"));
}

void frmYJjg2::ucButtons_H1_MouseDown() { Hide(); }

// Hiding the cell empties it and its bonds; it comes back at once for the next group.
void frmYJjg2::ucButtH7_MouseDown() {
  Zlj.Cletxt(QString());
  Zlj.setVisible(false);
  Zlj.setVisible(true);
  try {
    Zlj.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

void frmYJjg2::ucButtH6_MouseMove(int button) {
  followWithDropWindow(drop::shapeDrL::kFormName, button);
}

}  // namespace palettes
