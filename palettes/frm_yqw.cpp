#include "palettes/frm_yqw.h"

#include <algorithm>

#include "platform/forms/form_registry.h"
#include "shell/windows.h"

namespace palettes {
namespace {

using apparatus::Page;
using apparatus::Pictures;

// The marker frames a piece from 55 twips left of it to 105 right, 85 above to 75 below: its
// page frame lies 255 twips right of and 150 below the window's corner, where the marker is.
constexpr int kMarkerLeft = 200;
constexpr int kMarkerTop = 65;
constexpr int kMarkerGrow = 160;

}  // namespace

void frmYQW::Form_Load() {
  BasicPage = 1;
  SetPage = 1;
  ComponentPage = 1;
  loadPaletteSteps();
  FillApparatusSearchList();
  ComboBox2.setText(QStringLiteral(" 查找"));
  Label1.setCaption(QStringLiteral("基本仪器"));
  setPageText(1, kPiecePages);
  setPageButtons(false, true);
  drawPictures(Page::basebox0);
}

void frmYQW::FillApparatusSearchList() {
  for (int i = 0; i < apparatus::kPieceCount; ++i) ComboBox2.AddItem(apparatus::searchEntry(i));
}

void frmYQW::setPageButtons(bool previous, bool next) {
  ucButtH2.setEnabled(previous);
  ucButtH1.setEnabled(next);
}

void frmYQW::setPageText(int page, int pages) {
  Label2.setCaption(QStringLiteral("第") + QString::number(page) +
                    QStringLiteral("页(共%1页)").arg(pages));
}

void frmYQW::showCategory(int category) {
  for (int c = 0; c < 3; ++c) categoryFrame(c).setVisible(c == category);
}

void frmYQW::showPage(Page page) {
  for (const Page other :
       {Page::basebox0, Page::basebox1, Page::CTbox0, Page::CTbox1, Page::CTbox2, Page::BCPbox0}) {
    if (apparatus::categoryOf(other) == apparatus::categoryOf(page))
      pageFrame(other).setVisible(other == page);
  }
  drawPictures(page);
}

// The category buttons: each shows its category on the page it showed last.
void frmYQW::ucButtons_H5_MouseDown() {
  showCategory(0);
  Label1.setCaption(QStringLiteral("基本仪器"));
  setPageText(BasicPage, kPiecePages);
  ApparatusCategory = 0;
  setPageButtons(BasicPage == 2, BasicPage == 1);
  IMflag.hide();
  ComboBox2.setEnabled(true);
  drawPictures(BasicPage == 2 ? Page::basebox1 : Page::basebox0);
}

void frmYQW::ucButtons_H1_MouseDown() {
  showCategory(1);
  Label1.setCaption(QStringLiteral("整套仪器"));
  setPageText(SetPage, kSetUpPages);
  ApparatusCategory = 1;
  setPageButtons(SetPage >= 2, SetPage <= 2);
  IMflag.hide();
  ComboBox2.setEnabled(false);
  const Page pages[] = {Page::CTbox0, Page::CTbox1, Page::CTbox2};
  drawPictures(pages[std::clamp(SetPage, 1, 3) - 1]);
}

void frmYQW::ucButtons_H2_MouseDown() {
  showCategory(2);
  Label1.setCaption(QStringLiteral("组件仪器"));
  setPageText(ComponentPage, kComponentPages);
  ApparatusCategory = 2;
  setPageButtons(false, false);
  IMflag.hide();
  ComboBox2.setEnabled(false);
  drawPictures(Page::BCPbox0);
}

// Next page: the pieces toggle between their two pages, the set-ups step round their three.
void frmYQW::ucButtH1_MouseDown() {
  if (ApparatusCategory == 0) {
    BasicPage = BasicPage == 1 ? 2 : 1;
    showPage(BasicPage == 1 ? Page::basebox0 : Page::basebox1);
    setPageButtons(BasicPage == 2, BasicPage == 1);
    setPageText(BasicPage, kPiecePages);
  } else if (ApparatusCategory == 1) {
    if (SetPage >= 1 && SetPage <= 3) {
      SetPage = SetPage % 3 + 1;
      const Page pages[] = {Page::CTbox0, Page::CTbox1, Page::CTbox2};
      showPage(pages[SetPage - 1]);
      setPageButtons(SetPage >= 2, SetPage <= 2);
    }
    setPageText(SetPage, kSetUpPages);
  } else {
    setPageText(ComponentPage, kComponentPages);
  }
  IMflag.hide();
}

void frmYQW::ucButtH2_MouseDown() {
  if (ApparatusCategory == 0) {
    BasicPage = BasicPage == 2 ? 1 : 2;
    showPage(BasicPage == 1 ? Page::basebox0 : Page::basebox1);
    setPageButtons(BasicPage == 2, BasicPage == 1);
    setPageText(BasicPage, kPiecePages);
  } else if (ApparatusCategory == 1) {
    if (SetPage >= 1 && SetPage <= 3) {
      SetPage = std::max(1, SetPage - 1);
      const Page pages[] = {Page::CTbox0, Page::CTbox1, Page::CTbox2};
      showPage(pages[SetPage - 1]);
      setPageButtons(SetPage >= 2, SetPage <= 2);
    }
    setPageText(SetPage, kSetUpPages);
  } else {
    setPageText(ComponentPage, kComponentPages);
  }
  IMflag.hide();
}

// The search: the chosen piece's page comes to the front and the marker frames the piece.
void frmYQW::ComboBox2_Change() {
  const int i = ComboBox2.ListIndex();
  if (i < 0 || i >= apparatus::kPieceCount) return;
  const Page page = apparatus::pageOf(Pictures::Pieces, i);
  showCategory(0);
  Label1.setCaption(QStringLiteral("基本仪器"));
  BasicPage = page == Page::basebox1 ? 2 : 1;
  showPage(page);
  setPageButtons(BasicPage == 2, BasicPage == 1);
  setPageText(BasicPage, kPiecePages);
  const forms::Image& piece = Image2(i);
  shell::moveTwips(IMflag, piece.Left() + kMarkerLeft, piece.Top() + kMarkerTop,
                   piece.Width() + kMarkerGrow, piece.Height() + kMarkerGrow);
  IMflag.show();
}

void frmYQW::ucButtH3_MouseDown() {
  Unload();
  if (forms::Form* library = forms::registry().touch(QStringLiteral("frmYQWo")))
    library->Show(vbModeless);
}

void frmYQW::ucButtons_H3_MouseDown() { Unload(); }

void frmYQW::handOff(Pictures pictures, int index) {
  drop::DropRequest item;
  item.entry = apparatus::entryName(pictures, index);
  const QPointF offset = apparatus::dropOffset(pictures, index);
  item.offsetX = offset.x();
  item.offsetY = offset.y();
  const forms::Image& picture = pictures == Pictures::SetUps ? Image1(index) : Image2(index);
  const auto natural = naturalPictures_.find({pictures, index});
  item.preview = natural != naturalPictures_.end() ? natural->second : picture.Picture();
  // A drawing the template lacks still gets a preview the size of its tile, so that the drop
  // window can be seen and clicked, and ended.
  if (item.preview.isNull()) {
    item.preview = QImage(picture.size(), QImage::Format_ARGB32);
    item.preview.fill(Qt::white);
  }
  item.wrapsSquare = true;
  // The pieces are dropped into a maximized window; the set-ups leave it as it is.
  DropHandOff(item, {.maximizesWord = pictures == Pictures::Pieces});
}

void frmYQW::Image1_MouseDown(int index) { handOff(Pictures::SetUps, index); }

void frmYQW::Image2_MouseDown(int index) {
  if (!IMflag.isHidden()) IMflag.hide();
  handOff(Pictures::Pieces, index);
}

}  // namespace palettes
