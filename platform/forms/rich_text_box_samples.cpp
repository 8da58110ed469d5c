/*
 * Fills three boxes, stacked one above the other, by way of the calls a program would make on
 * them. Formats are chosen at the caret first and the text is inserted after, so each insertion
 * takes what the setters before it left there, and swapping the two would put a format on the next
 * piece instead.
 */
#include "platform/forms/rich_text_box_samples.h"

#include <QVBoxLayout>

#include "platform/forms/rich_text_box.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

RichTextBox* richSampleBox(QWidget* parent) {
  auto* box = new RichTextBox(parent);
  box->setFontName(u"宋体"_s);
  box->setFontSize(9);
  return box;
}

// Writes a formula as the record display does: counts lowered and small, the count of a
// hydrate after "·" full size.
void typeSampleFormula(RichTextBox& box, const QString& formula) {
  for (qsizetype i = 0; i < formula.size(); ++i) {
    QString piece = formula[i];
    const bool count = formula[i].isDigit();
    // The digits after "·" join its piece and escape the lowering: "CuSO4·5H2O" goes in as C, u,
    // S, O, 4, ·5, H, 2, O, with 4 and 2 lowered.
    if (formula[i] == u'·')
      while (i + 1 < formula.size() && formula[i + 1].isDigit()) piece += formula[++i];
    box.setSelFontName(u"Times New Roman"_s);
    box.setSelCharOffset(count ? -42 : 0);
    box.setSelFontSize(count ? 7 : 10);
    box.setSelText(piece);
  }
  // Without this, a formula ending in a count would leave the following text lowered.
  box.setSelCharOffset(0);
  box.setSelText(u"\r\n"_s);
  box.setSelFontSize(9);
}

}  // namespace

QWidget* makeRichTextBoxSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* layout = new QVBoxLayout(panel);

  auto* display = richSampleBox(panel);
  display->setSelText(u"【中文名称】硫酸铜\r\n【 化学式 】"_s);
  typeSampleFormula(*display, u"CuSO4·5H2O"_s);
  display->setSelText(u"【  密度  】2.28\r\n【 蒸气压 】无资料\r\n【通常性状】蓝色三斜晶体"_s);
  display->setLocked(true);
  layout->addWidget(display);

  auto* edit = richSampleBox(panel);
  edit->setText(u"硫酸铜；五水硫酸铜；胆矾"_s);
  // Positions 4 to 8 hold the second name, 五水硫酸铜, between the two separators.
  edit->setSelStart(4);
  edit->setSelLength(5);
  layout->addWidget(edit);

  auto* ions = richSampleBox(panel);
  ions->setSelBold(true);
  ions->setSelText(u"离子："_s);
  ions->setSelBold(false);
  ions->setSelFontName(u"Times New Roman"_s);
  ions->setSelFontSize(10);
  for (const auto& [text, offset] :
       {std::pair{u"SO"_s, 0}, {u"4"_s, -42}, {u"2−"_s, 60}, {u"  Fe"_s, 0}, {u"3+"_s, 60}}) {
    ions->setSelCharOffset(offset);
    ions->setSelFontSize(offset ? 7 : 10);
    ions->setSelText(text);
  }
  layout->addWidget(ions);
  return panel;
}

}  // namespace forms
