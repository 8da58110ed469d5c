#include "platform/forms/multi_line_text_box_samples.h"

#include "platform/forms/multi_line_text_box.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeMultiLineTextBoxSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(9000), twipsToPixelsY(5400));

  // A message of several lines, read-only, on the window's face.
  auto* message = new MultiLineTextBox(panel);
  message->Move(180, 180, 4200, 1200);
  message->setLocked(true);
  message->setBackColor(kSysButtonFace);
  message->setText(
      u"以下模板文件没有找到:\r\n  化学式.dot\r\n  方程式.dot\r\n请重新安装或检查模板路径。"_s);

  // A tip of two columns, ending in a line break.
  auto* tip = new MultiLineTextBox(panel);
  tip->Move(4560, 180, 4260, 1200);
  tip->setFontSize(9);
  tip->setText(
      u"  分式：[1/2]        同位素：[12,6]C\r\n  化合价：[+2:Cu]    强制上标：^(上标)\r\n"
      u"  输入单键：F12      输入叁键：F11\r\n"_s);

  // A watermark text in a large italic font and light grey, with its trailing line break.
  auto* watermark = new MultiLineTextBox(panel);
  watermark->Move(180, 1560, 4200, 1500);
  watermark->setFontName(u"SimSun"_s);
  watermark->setFontSize(20);
  watermark->setForeColor(0xC0C0C0);
  watermark->setToolTipText(u"双击清空内容"_s);
  watermark->setText(u"背景文字：我的试题我作主！\r\n"_s);

  // An input and its codes, each with a vertical scroll bar; part of the input selected.
  auto* input = new MultiLineTextBox(panel);
  input->Move(4560, 1560, 4260, 1050);
  input->setScrollBars(2);
  input->setText(u"汉字 啊\r\n硫酸铜溶液呈蓝色"_s);
  input->setSelStart(6);
  input->setSelLength(3);

  auto* codes = new MultiLineTextBox(panel);
  codes->Move(4560, 2760, 4260, 1440);
  codes->setScrollBars(2);
  codes->setText(
      u"汉 BABA 字 D7D6  啊 B0A1 \r硫 C1F2 酸 CBE1 铜 CDAD 溶 C8DC 液 D2BA 呈 B3CA 蓝 C0B6 "
      u"色 C9AB "_s);

  // Long lines that scroll sideways instead of wrapping.
  auto* wide = new MultiLineTextBox(panel);
  wide->Move(180, 3240, 4200, 960);
  wide->setScrollBars(3);
  wide->setText(
      u"2KMnO4 ＝＝ K2MnO4 + MnO2 + O2↑ (加热分解高锰酸钾制取氧气)\r\n"
      u"MnO2 + 4HCl(浓) ＝＝ MnCl2 + Cl2↑ + 2H2O"_s);
  return panel;
}

}  // namespace forms
