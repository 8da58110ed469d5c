#include "atoms/tavo_yz.h"

#include "atoms/element_names.h"
#include "atoms/shell_diagram_writer.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/control_error.h"
#include "shell/windows.h"

namespace atoms {
namespace {

constexpr int kWidth = 9000;
constexpr int kHeight = 1275;
constexpr forms::ColorRef kPreviewColor = 0xE0E0E0;

// The lowest value of each scroll bar stands for its highest charge.
constexpr int kDiagramChargeTop = 104;
constexpr int kConfigurationChargeTop = 87;

const char* const kShellTips[] = {"第一层", "第二层", "第三层", "第四层",
                                  "第五层", "第六层", "第七层"};
constexpr int kShellBoxLefts[] = {3855, 4275, 4710, 5130, 5550, 5985, 6405};
constexpr int kColumnCaptionLefts[] = {3495, 3975, 4410, 4845, 5265, 5685, 6120, 6540};
// The preview's shells, as in the drawn diagram: each count just inside its arc. A shell takes
// a slot of the preview's width right of the nucleus, its count first, then its arc.
constexpr int kFirstShellLeft = 1095;
constexpr int kShellSlot = 213;
constexpr int kShellLabelWidth = 150;

}  // namespace

tavoYZ::tavoYZ()
    : Option2(&Frame2, {}),
      Opti4(&Frame7, {}),
      Option1(&Frame3,
              [this](forms::OptionButton& option) {
                connect(&option, &forms::OptionButton::Click, this, &tavoYZ::Option1_Click);
              }),
      Option4(this,
              [this](forms::OptionButton& option) {
                connect(&option, &forms::OptionButton::Click, this,
                        [this, index = option.Index()] { Option4_Click(index); });
              }),
      shellBoxes_{&Tx1, &Tx2, &Tx3, &Tx4, &Tx5, &Tx6, &Tx7},
      arcs_{&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7},
      shellLabels_{&Lab1, &Lab2, &Lab3, &Lab4, &Lab5, &Lab6, &Lab7} {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("原子结构"));
  Move(0, 0, kWidth, kHeight);
  placeDiagramPanel();
  placeConfigurationPanel();
  placeModeControls();
  shell::centreOnScreen(*this);
}

void tavoYZ::placeModeControls() {
  const char* const captions[] = {"原子结构图", "电子排布式", "电子排布图"};
  const int tops[] = {105, 352, 600};
  for (int i = 0; i < 3; ++i) {
    forms::OptionButton& option = Option4.Load(i);
    option.Move(7395, tops[i], 1245, 180);
    option.setCaption(QString::fromUtf8(captions[i]));
    option.show();
  }
  // The orbital diagram has no writer: its mode cannot be chosen.
  Option4(2).setEnabled(false);
  // Selected at start: its click shows the diagram panel and hides the other, so the window
  // opens as mode 0 shows it.
  Option4(0).setValue(true);

  shell::moveTwips(Command1(0), 7470, 840, 720, 345);
  Command1(0).setCaption(QStringLiteral("W"));
  Command1(0).setToolTip(QStringLiteral("直接输入到Word文档中"));
  shell::moveTwips(Command1(1), 8205, 840, 360, 345);
  Command1(1).setCaption(QStringLiteral("× "));
  for (int i : {0, 1}) {
    connect(&Command1(i), &controls::ucButtH::MouseDown, this,
            [this, i](int, int, float, float) { Command1_MouseDown(i); });
    Command1(i).raise();
  }
  Option4.forEach([](forms::OptionButton& option) { option.raise(); });
}

void tavoYZ::placeDiagramPanel() {
  Yzjg.Move(0, -90, 9000, 1380);
  connect(&Yzjg, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { Panel_MouseMove(button); });

  Txz.Move(3150, 600, 660, 300);
  Txz.setText(QStringLiteral("1"));
  Txz.setToolTipText(QStringLiteral("核电荷数"));
  VScD.Move(3555, 630, 225, 240);
  VScD.setMin(0);
  VScD.setMax(kDiagramChargeTop - 1);
  VScD.setValue(kDiagramChargeTop - 1);
  VScD.raise();  // over the right end of its box

  for (int k = 0; k < 7; ++k) {
    forms::TextBox& box = *shellBoxes_[k];
    box.Move(kShellBoxLefts[k], 600, 360, 300);
    box.setFontName(QStringLiteral("Arial"));
    box.setFontSize(9);
    box.setFontBold(true);
    box.setAlignment(2);
    box.setToolTipText(QString::fromUtf8(kShellTips[k]));
  }
  Tx1.setText(QStringLiteral("1"));

  forms::Label* captions[] = {&Label11, &Label12, &Label13, &Label14,
                              &Label15, &Label16, &Label17, &Label18};
  for (int i = 0; i < 8; ++i) {
    captions[i]->Move(kColumnCaptionLefts[i], 435, 240, 180);
    captions[i]->setBackStyle(forms::Label::kTransparent);
    captions[i]->setCaption(i == 0 ? QStringLiteral("Z") : QString::number(i));
  }

  // The preview: a grey picture of the atom inside a thin border.
  Shape2.Move(285, 330, 2640, 810);
  Frame4.Move(300, 345, 2610, 780);
  Frame4.setBorderStyle(forms::Frame::kNoBorder);
  Frame4.setBackColor(kPreviewColor);
  Shape1.Move(555, 135, 510, 480);
  // The nucleus caption is centred on the circle, so that three digits fit as well as one.
  Zsh.Move(555, 285, 510, 195);
  Zsh.setAlignment(forms::Label::kCenter);
  Zsh.setBackStyle(forms::Label::kTransparent);
  Zsh.setCaption(QStringLiteral("+1"));
  ZF.Move(90, 240, 450, 300);
  ZF.setAlignment(forms::Label::kCenter);
  ZF.setBackStyle(forms::Label::kTransparent);
  ZF.setFontSize(12);
  ZF.setCaption(QStringLiteral("氢"));
  for (int k = 0; k < 7; ++k) {
    forms::Image& arc = *arcs_[k];
    arc.setPicture(ShellArcPicture(k + 1));
    const int slot = kFirstShellLeft + kShellSlot * k;
    arc.Move(slot + kShellLabelWidth, (780 - arc.Height()) / 2);
    arc.setVisible(k == 0);
    forms::Label& label = *shellLabels_[k];
    label.Move(slot, 300, kShellLabelWidth, 180);
    label.setAlignment(forms::Label::kCenter);
    label.setBackStyle(forms::Label::kTransparent);
    label.setFontName(QStringLiteral("Arial"));
    label.setFontSize(7);
    label.setCaption(k == 0 ? QStringLiteral("1") : QString());
    label.setVisible(k == 0);
  }

  connect(&Txz, &forms::TextBox::Change, this, &tavoYZ::Txz_Change);
  for (forms::TextBox* box : shellBoxes_) {
    connect(box, &forms::TextBox::Change, this, &tavoYZ::Tx_Change);
  }
  connect(&VScD, &forms::ScrollBar::Change, this, &tavoYZ::VScD_Change);
}

void tavoYZ::placeConfigurationPanel() {
  Frame1.Move(0, -90, 9000, 1380);
  connect(&Frame1, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { Panel_MouseMove(button); });

  Text1.Move(120, 180, 5730, 330);
  Text1.setText(QStringLiteral("1s1"));
  Text2.Move(5040, 240, 780, 240);
  Text2.setText(QStringLiteral("核电荷数"));
  Text2.setLocked(true);
  Text2.setBorderStyle(0);
  Text2.setBackColor(forms::kSysButtonFace);
  Text2.setFocusPolicy(Qt::NoFocus);
  Txz1.Move(5865, 180, 870, 330);
  Txz1.setText(QStringLiteral("1"));
  Txz1.setToolTipText(QStringLiteral("核电荷数"));
  VScD1.Move(6480, 210, 225, 270);
  VScD1.setMin(0);
  VScD1.setMax(kConfigurationChargeTop - 1);
  VScD1.setValue(kConfigurationChargeTop - 1);
  VScD1.raise();

  Frame2.Move(120, 540, 2985, 735);
  Frame2.setCaption(QStringLiteral("辅助选项"));
  const char* const prefixes[] = {"插入元素符号", "插入原子序数", "无", "插入元素名称"};
  const QPoint prefixPlaces[] = {{75, 465}, {1515, 255}, {75, 255}, {1515, 465}};
  for (int i = 0; i < 4; ++i) {
    forms::OptionButton& option = Option2.Load(i);
    option.Move(prefixPlaces[i].x(), prefixPlaces[i].y(), 1440, 180);
    option.setCaption(QString::fromUtf8(prefixes[i]));
    option.show();
  }
  Option2(0).setValue(true);

  Frame7.Move(3135, 540, 2715, 735);
  Frame7.setCaption(QStringLiteral("电子排布图"));
  const char* const layouts[] = {"水平图", "阶梯图"};
  for (int i = 0; i < 2; ++i) {
    forms::OptionButton& option = Opti4.Load(i);
    option.Move(i == 0 ? 285 : 1485, 330, 840, 195);
    option.setCaption(QString::fromUtf8(layouts[i]));
    option.show();
  }
  Opti4(0).setValue(true);

  // The form options cover the orbital-diagram options.
  Frame3.Move(3135, 540, 2715, 735);
  Frame3.setCaption(QStringLiteral("电子排布式"));
  const char* const formCaptions[] = {"完整式", "简化式", "价电层"};
  for (int i = 0; i < 3; ++i) {
    forms::OptionButton& option = Option1.Load(i);
    option.Move(75 + 870 * i, 315, 855, 225);
    option.setCaption(QString::fromUtf8(formCaptions[i]));
    option.show();
  }
  {
    const QSignalBlocker designTime(&Option1(0));
    Option1(0).setValue(true);
  }
  Frame3.raise();

  connect(&Txz1, &forms::TextBox::Change, this, &tavoYZ::Txz1_Change);
  connect(&VScD1, &forms::ScrollBar::Change, this, &tavoYZ::VScD1_Change);
}

void tavoYZ::Form_Load() {
  engine::InitShapeCounter();
  ElementNames = atoms::ElementNames();
  WindowMode = 0;
  desktop::windows().setTopMost(this);
}

void tavoYZ::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 200);
}

void tavoYZ::Panel_MouseMove(int button) {
  if (button == 1) desktop::windows().dragWindow(this, {});
}

void tavoYZ::Option4_Click(int index) {
  WindowMode = index;
  Yzjg.setVisible(index == 0);
  Frame1.setVisible(index != 0);
  if (index == 1) Frame3.raise();
  if (index == 2) Frame7.raise();
  // The window is about one element: the configuration panel takes up the charge the diagram
  // panel was given, rather than showing (and writing) the one it held before. Its change
  // handler passes the same text back to the diagram panel, which is then left as it is.
  if (index != 0 && !Txz.Text().isEmpty()) Txz1.setText(Txz.Text());
}

void tavoYZ::Option1_Click() {
  // The configuration of the same charge again, in the form now chosen. A charge without one
  // keeps the text as it is, and the diagram panel, whose charge is unchanged, keeps the user's
  // shell edits.
  Txz1_Change();
}

void tavoYZ::Command1_MouseDown(int index) {
  if (index == 1) {
    Unload();
    return;
  }
  // A failure in the word processor is reported and repaired there; the window stays.
  try {
    if (WindowMode == 0) InsertShellDiagram();
    if (WindowMode == 1) TypeConfiguration();
  } catch (const word::AutomationError& error) {
    engine::HandleWordError(error);
  }
}

void tavoYZ::InsertShellDiagram() {
  ShellDiagramTexts texts;
  texts.nucleus = Zsh.Caption();
  for (int k = 0; k < 7; ++k) {
    texts.boxes << shellBoxes_[k]->Text();
    texts.labels << shellLabels_[k]->Caption();
  }
  WriteShellDiagram(texts);
}

// The charge box takes the focus, so that the user can type over the stepped charge; a box
// that cannot take it (its window not shown) just keeps the charge.
void tavoYZ::VScD_Change() {
  Txz.setText(QString::number(kDiagramChargeTop - VScD.Value()));
  try {
    Txz.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

void tavoYZ::VScD1_Change() {
  Txz1.setText(QString::number(kConfigurationChargeTop - VScD1.Value()));
  try {
    Txz1.SetFocus();
  } catch (const forms::ControlError&) {
  }
}

}  // namespace atoms
