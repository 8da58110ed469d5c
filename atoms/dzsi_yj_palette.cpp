// The composer's palette: the signs for writing how a compound forms, each dropped into the
// document by the drop window.

#include <QFontMetrics>
#include <algorithm>

#include "atoms/dzsi_yj.h"
#include "drop/drop_start.h"
#include "drop/fcs.h"
#include "drop/shape_dr.h"
#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/twips.h"

namespace atoms {
namespace {

struct PaletteItem {
  int left, top, width, height;  // twips, in the palette panel
  const char* tip;
  const char* entry;
  double offsetY;  // points
};
constexpr PaletteItem kPalette[DzsiYJ::kPaletteItems] = {
    {270, 697, 405, 120, "连接符", "-→", 2.55},
    {795, 705, 315, 105, "电子转移指向箭头", "DzsR_j", 0},
    {1305, 705, 315, 105, "电子转移指向箭头", "DzsL_j", 0},
    {255, 1020, 60, 60, "电子（点）", "Dzs_DD", 0},
    {540, 1020, 60, 60, "电子（叉）", "Dzs_CC", 0},
    {480, 1185, 660, 270, "氮分子电子式", "N:::N", 0},
    {1470, 945, 120, 180, "电子", ":::", 0},
    {1260, 945, 60, 180, "电子", "...", 0},
    {1020, 975, 60, 120, "电子", "..", 0},
    {795, 975, 90, 150, "电子", ".*", 0},
    {120, 1170, 345, 345, "电子", ":..:", 0},
    {1185, 1230, 75, 270, "括号", "Y[", 0.75},
    {1320, 1290, 105, 135, "", "Y＋＋＋", 0},
    {1500, 1290, 105, 105, "", "Y－－－", 0},
};

const char* shapeDrName() { return drop::shapeDr::kFormName; }

}  // namespace

void DzsiYJ::placePalette() {
  Label3.Move(240, 210, 1320, 405);
  Label3.setAlignment(forms::Label::kCenter);
  Label3.setBackStyle(forms::Label::kTransparent);
  Label3.setCaption(QStringLiteral("电子式表示形成过程所需符号"));
  // The caption wraps to two lines: the label is as tall as they are in this desktop's font.
  const QRect lines = QFontMetrics(Label3.font())
                          .boundingRect(QRect(0, 0, Label3.width(), 0),
                                        Qt::AlignHCenter | Qt::TextWordWrap, Label3.Caption());
  Label3.setHeight(std::max(Label3.Height(), forms::pixelsToTwipsY(lines.height())));
  Label2.Move(0, 60, 1770, 2445);
  Label2.setBackColor(0xFFFFFF);
  Label2.lower();
  connect(&Label2, &forms::Label::MouseMove, this, &DzsiYJ::Label2_MouseMove);
  for (int i = 0; i < kPaletteItems; ++i) {
    const PaletteItem& item = kPalette[i];
    auto image = std::make_unique<forms::Image>(&Frame12);
    image->Move(item.left, item.top, item.width, item.height);
    image->setStretch(true);
    // The entry as the document will show it at 100 %; the drop window's preview too.
    image->setPicture(
        engine::EntryPreview(engine::shared().TemplatePath, QString::fromUtf8(item.entry)));
    image->setToolTipText(QString::fromUtf8(item.tip));
    connect(image.get(), &forms::Image::MouseDown, this,
            [this, i](int, int, float, float) { Image1_MouseDown(i); });
    connect(image.get(), &forms::Image::MouseMove, this,
            [this, i](int button, int, float, float) { Image1_MouseMove(i, button); });
    paletteItems_[i] = std::move(image);
  }
  Label3.raise();
}

// Any mouse button starts the drop; the drop window hides the composer and shows it again,
// formula and all, when the drop ends.
void DzsiYJ::Image1_MouseDown(int index) {
  drop::DropRequest request;
  request.entry = QString::fromUtf8(kPalette[index].entry);
  request.offsetY = kPalette[index].offsetY;
  request.preview = Image1(index).Picture();
  request.callerName = QString::fromLatin1(kFormName);
  try {
    drop::StartDrop(request);
  } catch (const word::AutomationError& error) {
    // The composer keeps the user's formula whatever went wrong.
    if (forms::Form* tips = forms::registry().find(QString::fromLatin1(drop::fcs::kFormName)))
      tips->Unload();
    if (forms::Form* dropWindow = forms::registry().find(QString::fromLatin1(shapeDrName())))
      dropWindow->Unload();
    Show();
    try {
      engine::shared().WordApp.setScreenUpdating(true);
    } catch (const word::AutomationError&) {
    }
    engine::HandleWordError(error);
  }
}

// With the left button held (a press dragged on), the drop window comes to the pointer.
void DzsiYJ::Image1_MouseMove(int index, int button) {
  for (int j = 0; j < kPaletteItems; ++j) Image1(j).setBorderStyle(j == index ? 1 : 0);
  if (button != kLeftButton) return;
  forms::Form* dropWindow = forms::registry().find(QString::fromLatin1(shapeDrName()));
  if (!dropWindow) return;
  const QPoint at = desktop::cursor().pos();
  dropWindow->Move(forms::pixelsToTwipsY(at.x()), forms::pixelsToTwipsY(at.y()));
  dropWindow->setVisible(true);
}

void DzsiYJ::Label2_MouseMove() {
  for (int j = 0; j < kPaletteItems; ++j) Image1(j).setBorderStyle(0);
}

}  // namespace atoms
