// Where everything of the equation list editor stands.

#include "engine/chem_key_box.h"
#include "resources/fcs_edit.h"
#include "shell/windows.h"

namespace resources {
namespace {

// Positions are in twips. The grid ends at 120 + 7770 = 7890, so the panels start 120 to its right
// and end at 8010 + 5325 = 13335, inside the form's 13500.
constexpr int kPanelLeft = 8010;
constexpr int kPanelWidth = 5325;

void styleButton(controls::ucButtH& button, const QString& caption) {
  button.setCaption(caption);
  button.setButtonStyle(6);
  button.setBackColor(0xC0C0C0);
  button.setShowFocusRect(false);
}

void captioned(forms::Frame& frame, const QString& caption, int top, int height) {
  frame.setCaption(caption);
  frame.Move(kPanelLeft, top, kPanelWidth, height);
}

}  // namespace

fcs_edit::fcs_edit() {
  setWindowFlags(Qt::Tool);
  setCaption(QStringLiteral("方程式提醒式输入修改添加"));
  Move(0, 0, 13500, 7200);
  placeControls();
  placeStrip();
  shell::centreOnScreen(*this);
}

fcs_edit::~fcs_edit() = default;

void fcs_edit::placeControls() {
  Text1.Move(120, 120, 13200, 420);
  Text1.setFontName(QStringLiteral("Arial"));
  Text1.setFontSize(12);
  Text1.setFontBold(true);
  // QLineEdit reports textChanged for changes made by code as well as by typing, so an alias
  // inserted from the strip also passes through Text1_Change.
  connect(&Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  new engine::ChemKeyRouting(Text1);

  DGRD.Move(120, 600, 7770, 6480);
  DGRD.setFontName(QStringLiteral("Arial"));
  DGRD.setFontSize(10.5);
  connect(&DGRD, &forms::FlexGrid::Click, this, &fcs_edit::DGRD_Click);
  // The bar lies inside the grid, 120 in from either side, and ends at 6975, above the grid's
  // lower edge at 7080.
  Progress.Move(240, 6720, 7530, 255);
  Progress.setVisible(false);

  // The four frames stack with gaps of 60, and the last ends at 6180 + 900 = 7080, level with the
  // grid. A changed height means moving the frames below it.
  captioned(Frame2, QStringLiteral("编辑"), 600, 2160);
  captioned(Frame3, QStringLiteral("批量"), 2820, 1380);
  captioned(Frame4, QStringLiteral("筛选"), 4260, 1860);
  captioned(Frame5, QStringLiteral("顺序"), 6180, 900);

  // A row's position is its command number: ucButtH1_MouseDown receives it and ucButtH1(index)
  // looks it up. Reordering the rows would attach captions to other commands, which is why delete,
  // number 5, follows the batch rows although it stands in Frame2.
  const struct {
    forms::Frame* frame;
    int left, top, width;
    const char* caption;
  } buttons[] = {
      {&Frame2, 150, 330, 2400, "内嵌条件    "},
      {&Frame2, 150, 900, 5025, "修改所选并保存到库中          "},
      {&Frame2, 2700, 330, 2475, "新增方程    "},
      {&Frame3, 150, 330, 2400, "批量导入    "},
      {&Frame3, 150, 840, 5025, "将批量导入的方程式保存至库中              "},
      {&Frame2, 150, 1470, 2400, "删除   "},
      {&Frame4, 3900, 330, 1275, "查询  "},
  };
  for (int k = 0; k < 7; ++k) {
    auto button = std::make_unique<controls::ucButtH>(buttons[k].frame);
    shell::moveTwips(*button, buttons[k].left, buttons[k].top, buttons[k].width, 450);
    styleButton(*button, QString::fromUtf8(buttons[k].caption));
    // The number is captured by value because the loop variable is gone by the time a button is
    // pressed.
    connect(button.get(), &controls::ucButtH::MouseDown, this,
            [this, k](int, int, float, float) { ucButtH1_MouseDown(k); });
    commands_.push_back(std::move(button));
  }
  ucButtH1(5).setToolTip(QStringLiteral(
      "用鼠标选中要删除的方程式,按下此按钮即可删除,若为库中已存方程,则将从库中删除,若为批量导"
      "入的方程,则从表格中删除."));

  Combo2.Move(150, 360, 1800, 330);
  Combo2.setStyle(forms::ComboBox::kDropDownCombo);
  for (const char* item :
       {"O2", "Cl2", "H2O", "CO2", "HNO3", "H2SO4", "CuSO4", "Na2CO3", "NaOH", "CaCO3"})
    Combo2.AddItem(QString::fromLatin1(item));
  Combo2.setText(QStringLiteral("H2SO4"));
  new engine::ChemKeyRouting(Combo2);
  Combo1.Move(2070, 360, 1700, 330);
  Combo1.setStyle(forms::ComboBox::kDropDownList);
  // The order is the query mode, read as a list index: 0 equals, 1 contains, 2 begins with, 3 ends
  // with.
  for (const char* item : {"等于", "包含", "开头是", "结尾是"})
    Combo1.AddItem(QString::fromUtf8(item));
  Label1.setCaption(QStringLiteral(" 可用 * 代表任意多个字符，用 ? 代表单个字符"));
  Label1.Move(150, 1080, 5025, 300);

  shell::moveTwips(Command1, 150, 330, 2400, 450);
  styleButton(Command1, QStringLiteral("刷新"));
  connect(&Command1, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { Command1_Click(); });
}

void fcs_edit::placeStrip() {
  Frame1.setCaption(QString());
  Frame1.Move(150, 600, 5640, 3135);
  Frame1.hide();
  shell::moveTwips(ucButtH2, 5295, 0, 330, 330);
  styleButton(ucButtH2, QStringLiteral("× "));
  connect(&ucButtH2, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { Frame1.hide(); });
  Picture1.setBorderStyle(forms::Frame::kNoBorder);
  Picture1.setCaption(QString());
  Picture1.Move(30, 330, 5580, 2775);
  Picture2.setBorderStyle(forms::Frame::kNoBorder);
  Picture2.setCaption(QString());
  Picture2.setBackColor(0xFFFFFF);
  Picture2.Move(-15, -15, 5295, 4620);
  ScrollBar1.Move(5265, -15, 270, 2955);
  // Picture2 is constructed after the bar and so stacks above it. Its right edge, 5280, passes the
  // bar's left edge, 5265, and would cover that strip without this.
  ScrollBar1.raise();
  // The bar's value is an offset in twips: at 302 the canvas top goes to -302, and Picture1 clips
  // what leaves its area.
  const auto scroll = [this] { Picture2.setTop(-ScrollBar1.Value()); };
  connect(&ScrollBar1, &forms::ScrollBar::Change, this, scroll);
  connect(&ScrollBar1, &forms::ScrollBar::Scroll, this, scroll);
  connect(&Picture2, &forms::Frame::MouseMove, this, [this] { stripReset(); });
  // Entry 0 is a hidden template. Conditions therefore count from 1, and conditionTileCount
  // subtracts one from the size.
  strip_.push_back(makeConditionTile(0));
}

}  // namespace resources
