/*
 * Builds the coordinate window in code: places its controls in twips, fills in their starting
 * texts, and gives the form its load, activation and drag behaviour. The constructor runs the
 * placing methods one after another and connects the handlers after them, so texts and values
 * written while placing do not run those handlers. Form_Load later selects the starting list
 * entries, whose handlers store the matching settings, and then draws the first legend. The
 * starting state is that of system 0: its button is pressed, and the negative counts, the arrow
 * pictures and the downward axis are disabled or hidden.
 */
#include "coords/shape_dr_lll.h"

#include "coords/coord_pictures.h"
#include "coords/label_caption.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "shell/windows.h"

namespace coords {
namespace {

// Frame6, the rightmost frame, ends at 9855 + 2205 = 12060 and the tall frames end at 45 + 3480 =
// 3525, which leaves 90 on the right and 75 below. Moving or widening a frame means checking these
// two as well.
constexpr int kWidth = 12150;
constexpr int kHeight = 3600;
// Red is in the lowest byte: 0xC0E0FF is red FF, green E0, blue C0.
constexpr forms::ColorRef kGrey = 0xE0E0E0;
constexpr forms::ColorRef kLightOrange = 0xC0E0FF;
constexpr forms::ColorRef kBlack = 0x000000;

void box(forms::TextBox& box, int left, int top, int width, const char* text, const char* tip) {
  box.Move(left, top, width, 285);
  box.setText(QString::fromUtf8(text));
  box.setToolTipText(QString::fromUtf8(tip));
}

// The order of the items matters, because the click handlers work from the list index. Nothing is
// selected here; Form_Load does that once the handlers are connected.
void list(forms::ComboBox& combo, int left, int top, int width,
          std::initializer_list<const char*> items) {
  combo.Move(left, top, width, 330);
  combo.setStyle(forms::ComboBox::kDropDownList);
  for (const char* item : items) combo.AddItem(QString::fromUtf8(item));
}

}  // namespace

// The order of the calls counts: typeButtons_ holds no valid pointers before placeSettings, and
// linePage_ is null before placeOverlays, so code using ucButtH1() or linePage() has to come after
// them.
shapeDrLLL::shapeDrLLL()
    : Lx(&Frame4),
      x1(&Frame4),
      Ly(&Frame4),
      y1(&Frame4),
      Label10(&Frame6),
      JianTouL(&Frame8, [this](forms::Image& image) {
        // The index is copied when the image is set up, so each picture reports its own position
        // in the array. Passing this as the context ends the connection with the window.
        connect(&image, &forms::Image::Click, this,
                [this, index = image.Index()] { JianTouL_Click(index); });
      }) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("座标系"));
  Move(0, 0, kWidth, kHeight);
  placeSettings();
  placeRows();
  placeLegend();
  placeLabelSettings();
  placeOverlays();
  wireHandlers();
  // Centring needs the final size, so it follows Move; the position 0, 0 given there is temporary.
  shell::centreOnScreen(*this);
}

void shapeDrLLL::placeSettings() {
  Frame3.Move(90, 45, 6150, 3480);
  Frame3.setCaption(QStringLiteral("设置"));
  // Two rows: 0, 1, 2, 4, 5 above; 6, 7, 8, 9 below 1, 2, 4, 5; 3 hidden under 4.
  const int lefts[] = {120, 780, 1440, 2100, 2100, 2760, 780, 1440, 2100, 2760};
  // Buttons 0 to 5 take the upper row and the rest the lower one: button 7 lands at 1440, 870,
  // right below button 2 at 1440, 240. Frame3 is the parent that owns the buttons; typeButtons_
  // just points to them.
  for (int i = 0; i < 10; ++i) {
    auto* button = new controls::ucButtH(&Frame3);
    typeButtons_[i] = button;
    shell::moveTwips(*button, lefts[i], i < 6 ? 240 : 870, 630, 600);
    button->setButtonStyle(2);
    // Button 9 differs in mode because it opens the line page and does not choose a system.
    button->setMode(i == 9 ? 0 : 2);
    button->setPicture({TypeButtonPicture(i)});
    button->setPictureAlign(2);
  }
  const char* tips[] = {"第一象限", "第一象限（网格）",    "四象限", "",      "上半平面",
                        "右半平面", "原点在左上，Y轴向下", "仅X轴",  "仅Y轴", "常用线型"};
  for (int i = 0; i < 10; ++i) ucButtH1(i).setToolTip(QString::fromUtf8(tips[i]));
  ucButtH1(3).hide();
  // Has to agree with the initial CoordType, which is 0.
  ucButtH1(0).setValue(true);

  caption(Label2, 3540, 300, 1050, "座标系名称:");
  box(ZBname, 4620, 255, 1380, "图1-1", "");
  caption(Label7, 3540, 630, 1050, "横座标名称:");
  box(Xname, 4620, 585, 1380, "x", "");
  caption(Label8, 3540, 960, 1050, "纵座标名称:");
  box(Yname, 4620, 915, 1380, "y", "");
  Check1.Move(3540, 1245, 1380, 255);
  Check1.setCaption(QStringLiteral("Y轴名称纵向"));
  Check1.setToolTipText(QStringLiteral("当Y轴座标名称较长时纵向放置，不选择此项则水平放置"));
  shell::moveTwips(ucButtH3, 4980, 1215, 1020, 330);
  ucButtH3.setCaption(QStringLiteral("清空名称"));
  ucButtH3.setToolTip(QStringLiteral("清空名称"));
}

void shapeDrLLL::placeRows() {
  Label1.Move(600, 1620, 5500, 225);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.setCaption(QStringLiteral("刻度间宽度|刻度差 | 负值总数|正值总数 | 自定义某刻度值| 箭头"));
  struct Row {
    forms::Label& heading;
    forms::TextBox& spacing;
    forms::VScrollBar& spin;
    forms::TextBox& step;
    forms::TextBox& negative;
    forms::TextBox& positive;
    forms::ComboBox& ticks;
    forms::TextBox& custom;
    forms::Image& arrow;
    const char* name;
    int top;
  };
  // The fields are filled by position, and the control numbers do not follow that order: the step
  // is box 12 and comes before the negative count, box 11. Swapping them would still compile.
  const Row rows[] = {
      {Label3, zuTx10, VScroll1, zuTx12, zuTx11, zuTx13, Combo1, zuTx14, Image3, "X轴:", 1950},
      {Label6, zuTx20, VScroll2, zuTx22, zuTx21, zuTx23, Combo2, zuTx24, Image4, "Y轴:", 2430}};
  for (const Row& r : rows) {
    caption(r.heading, 120, r.top + 45, 420, r.name);
    box(r.spacing, 600, r.top, 540, "1.5", "刻度间宽度");
    // The spacing is changed through the spin beside it, not by typing, hence the lock and the
    // grey.
    r.spacing.setLocked(true);
    r.spacing.setBackColor(kGrey);
    r.spin.Move(1140, r.top - 15, 240, 315);
    r.spin.setMin(0);
    r.spin.setMax(20);
    r.spin.setSmallChange(1);
    r.spin.setLargeChange(1);
    // The change handler is not connected yet, so this leaves the spacing box at "1.5".
    r.spin.setValue(20);
    box(r.step, 1440, r.top, 600, "1", "刻度差");
    box(r.negative, 2100, r.top, 600, "0", "负值总数");
    // The first quadrant has no negative ticks, so the box stays off until a system that has them
    // is chosen.
    r.negative.setEnabled(false);
    box(r.positive, 2760, r.top, 600, "10", "正值总数");
    // Two characters keep a typed count at 99 or below.
    r.positive.setMaxLength(2);
    r.ticks.Move(3420, r.top, 1020, 300);
    r.ticks.setToolTipText(QStringLiteral("自定义某刻度值"));
    box(r.custom, 4500, r.top, 840, "", "");
    r.custom.setBackColor(kLightOrange);
    r.arrow.Move(5430, r.top - 15, 420, 300);
    r.arrow.setStretch(true);
    r.arrow.setPicture(NeutralArrowPicture());
    r.arrow.setEnabled(false);
  }
}

void shapeDrLLL::placeLegend() {
  Frame4.Move(6330, 165, 3435, 3270);
  Frame4.setCaption(QStringLiteral("图例"));
  Frame4.setBackColor(0xFFFFFF);
  // Ten columns and ten rows of the default ticks, which the legend's shorter Y axis sets
  // closer (tick_preview.h).
  Image1.Move(315, 550, 2250, 1950);
  Image1.setPicture(GridPicture(150, 130, {15, 13}));
  Image1.hide();
  // The axis pictures are wider than their line, for the arrowhead: each stands kAxisMargin
  // before the line's own place.
  Xzhou.setStretch(true);
  Xzhou.setPicture(XAxisPicture(209, 7));
  // The picture is 45 + 2 * 30 = 105 high, 7 pixels of 15 twips, and is centred near 2512, the
  // middle of the origin marker. Changing one without the other takes the axis off the origin.
  Xzhou.Move(120, 2490 - kAxisMargin, 3135, 45 + 2 * kAxisMargin);
  Yzhou.setStretch(true);
  Yzhou.setPicture(YAxisPicture(7, 173));
  Yzhou.Move(300 - kAxisMargin, 300, 45 + 2 * kAxisMargin, 2590);
  YzhouX.setStretch(true);
  YzhouX.setPicture(YAxisDownPicture(7, 173));
  YzhouX.Move(300 - kAxisMargin, 680, 45 + 2 * kAxisMargin, 2590);
  YzhouX.hide();
  Image5.setPicture(NeutralArrowPicture());
  Image5.hide();
  Shape1.Move(285, 2475, 75, 75);
  Shape1.setShapeKind(forms::Shape::kOval);
  Shape1.setFillStyle(forms::Shape::kSolid);
  Shape1.setFillColor(0x0000FF);
  Shape1.setBorderColor(0x0000FF);

  // Element 0 of the four arrays stays hidden here and survives the clearing methods, which unload
  // from 1 upwards.
  forms::Label& markX = Lx.Load(0);
  markX.Move(750, 2445, 15, 60);
  markX.setBackStyle(forms::Label::kOpaque);
  markX.setBackColor(kBlack);
  markX.hide();
  forms::Label& textX = x1.Load(0);
  textX.Move(630, 2550, 255, 180);
  textX.setAlignment(forms::Label::kCenter);
  textX.setBackStyle(forms::Label::kTransparent);
  textX.setCaption(QStringLiteral("0"));
  textX.hide();
  forms::Label& markY = Ly.Load(0);
  markY.Move(330, 2355, 60, 15);
  markY.setBackStyle(forms::Label::kOpaque);
  markY.setBackColor(kBlack);
  markY.hide();
  forms::Label& textY = y1.Load(0);
  // The left edge is the marker's 285 less kYTextOffset, 330. With a width of 300 the
  // right-aligned text ends at 255, 30 short of the marker.
  textY.Move(-45, 2040, 300, 180);
  textY.setAlignment(forms::Label::kRight);
  textY.setBackStyle(forms::Label::kTransparent);
  textY.setCaption(QStringLiteral("0"));
  textY.hide();

  for (forms::Label* name : {&LxTx, &LyTx}) {
    name->setBackStyle(forms::Label::kTransparent);
    name->setFontName(QStringLiteral("宋体"));
    name->setFontBold(true);
    // Matches what Combo3_Click sets for the starting label size: 9 + 3.
    name->setFontSize(12);
  }
  LxTx.Move(3120, 2520, 240, 300);
  LxTx.setCaption(QStringLiteral("x"));
  LyTx.Move(120, 180, 240, 300);
  LyTx.setCaption(QStringLiteral("y"));
  LzbName.Move(1485, 2970, 900, 225);
  LzbName.setBackStyle(forms::Label::kTransparent);
  LzbName.setCaption(QStringLiteral("图1-1"));
}

void shapeDrLLL::placeLabelSettings() {
  Frame6.Move(9855, 45, 2205, 3480);
  Frame6.setCaption(QString());
  const char* headings[] = {"箭头", "刻度", "线型"};
  const int headingTops[] = {1575, 90, 2385};
  for (int i = 0; i < 3; ++i) {
    forms::Label& heading = Label10.Load(i);
    caption(heading, 90, headingTops[i], 600, headings[i]);
    heading.setFontBold(true);
    heading.show();
  }
  caption(Label4, 90, 420, 420, "字体");
  list(Combo4, 540, 375, 1560, {"Times New Roman", "Arial", "宋体", "黑体"});
  Combo4.setToolTipText(QStringLiteral("设置座标轴数字字号大小"));
  caption(Label5, 90, 795, 420, "字号");
  // Combo3_Click pairs these entries by position with its table of point sizes, so both must
  // change together.
  list(Combo3, 540, 750, 1560, {"五号", "小五", "六号", "小六", "七号"});
  Combo3.setToolTipText(QStringLiteral("设置座标轴数字字号大小"));
  caption(Label13, 90, 1170, 420, "精度");
  // From the second entry on, the text itself becomes PrecisionFormat; the first is translated to
  // "0". Rewording an entry therefore changes how numbers are formatted.
  list(Combo5, 540, 1125, 1560, {"整数", "0.0", "0.00", "0.000"});
  caption(Label14, 90, 1935, 420, "样式");
  Image2.Move(540, 1890, 420, 300);
  Image2.setStretch(true);
  // Picture 1 belongs to style 2, the style both axes start with, since a style is the picture's
  // index plus one.
  Image2.setPicture(ArrowheadPicture(1));
  caption(Label15, 1050, 1935, 420, "长度");
  list(Combo6, 1440, 1890, 660, {"短", "中", "长"});
  caption(Label16, 1050, 2310, 420, "宽度");
  list(Combo7, 1440, 2265, 660, {"低", "中", "宽"});
  shell::moveTwips(ucButtH2, 540, 2340, 450, 345);
  ucButtH2.setPicture({TypeButtonPicture(9)});
  ucButtH2.setPictureAlign(2);
  ucButtH2.setToolTip(QStringLiteral("常用线型"));
  shell::moveTwips(PutinWord, 90, 2850, 870, 480);
  PutinWord.setCaption(QStringLiteral("W"));
  PutinWord.setToolTip(QStringLiteral("直接输入到Word光标所在处。"));
  shell::moveTwips(DraginWord, 1020, 2850, 570, 480);
  DraginWord.setPicture({ArrowheadPicture(1)});
  DraginWord.setToolTip(QStringLiteral("取出，在所需位置点击鼠标左即可插入到Word文档相应位置。"));
  DraginWord.setEnabled(false);
  shell::moveTwips(Closeme, 1650, 2850, 450, 480);
  Closeme.setCaption(QStringLiteral("×"));
}

void shapeDrLLL::placeOverlays() {
  Frame8.Move(6105, 2340, 1770, 840);
  Frame8.setCaption(QString());
  Frame8.setBorderStyle(forms::Frame::kNoBorder);
  Frame8.setBackColor(0x00FFFF);
  // Row 1 holds 0, 1, 2 and 7; row 2 holds 3, 4, 5 and 6.
  const int slots[8][2] = {{0, 0},     {450, 0},   {900, 0},    {0, 435},
                           {450, 435}, {900, 435}, {1350, 435}, {1350, 0}};
  // Image 7 sits at the end of the upper row, at 1365, 15, although it is loaded last; the index
  // decides the style, the slot just the place.
  for (int i = 0; i < 8; ++i) {
    forms::Image& image = JianTouL.Load(i);
    image.Move(slots[i][0] + 15, slots[i][1] + 15, 405, 390);
    image.setStretch(true);
    image.setPicture(ArrowheadPicture(i));
    image.show();
  }
  Frame8.hide();

  JinDu.Move(6330, 1050, 3435, 1230);
  JinDu.setCaption(QString());
  Label11.Move(150, 150, 3135, 225);
  Label11.setCaption(QStringLiteral("请等待,此间不要进行其它操作."));
  Label12.Move(150, 450, 3135, 225);
  Label12.setCaption(QStringLiteral("正在处理中..."));
  ProgressBar1.Move(150, 780, 3135, 255);
  JinDu.hide();

  // Reaches from 180 to 9735, over the settings and nearly the whole legend, but stops before
  // Frame6 at 9855, so the insert and close buttons stay in reach.
  Cyongx.Move(180, 150, 9555, 3255);
  Cyongx.setCaption(QStringLiteral("常用线型"));
  shell::moveTwips(ucButtH4, 9135, 120, 330, 285);
  ucButtH4.setCaption(QStringLiteral("×"));
  // linePage_ is declared after Cyongx and so destroyed before it; the page must not outlive the
  // frame it stands in.
  linePage_ = std::make_unique<LinePage>(*this, CurrentVertex, &Cyongx);
  linePage_->Move(60, 420, 9435, 2790);
  Cyongx.hide();
}

void shapeDrLLL::Form_Load() {
  desktop::windows().setTopMost(this);
  // Selecting an entry runs its click handler: index 1 here makes LabelFontSize 9, and index 2 in
  // Combo4 makes the font 宋体.
  Combo3.setListIndex(1);
  Combo4.setListIndex(2);
  Combo5.setListIndex(0);
  Combo6.setListIndex(2);
  Combo7.setListIndex(0);
  // Comes after Combo5 is set, because the layout formats its values with PrecisionFormat. No
  // ticks are loaded yet, so nothing has to be cleared first.
  ShowXTickLabels();
  ShowYTickLabels();
  XArrowLength = 2;
  XArrowWidth = 0;
  XArrowStyle = 2;
  YArrowLength = 2;
  YArrowWidth = 0;
  YArrowStyle = 2;
  CurrentVertex = 2;
}

void shapeDrLLL::Form_Activate() {
  // Read at each activation and not once at load, so switching the setting on shows the next time
  // the window is activated.
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void shapeDrLLL::DragCoordWindow(int button) {
  // Button 1 is the left one; a move with no button held arrives as 0 and is ignored. The window
  // has no title bar to drag it by.
  if (button == 1) desktop::windows().dragWindow(this, {});
}

}  // namespace coords
