/*
 * Builds a sample panel of option buttons: two framed groups, and two graphical buttons placed
 * straight on the panel. Grouping follows the parent widget, so each frame keeps its own set
 * option and the two graphical buttons form a third group.
 */
#include "platform/forms/option_button_samples.h"

#include <QGroupBox>

#include "platform/forms/option_button.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// A frame holding one group of options, the one at `set` set.
void addOptionGroup(QWidget* panel, const QString& title, const QStringList& captions, int set,
                    int left) {
  auto* frame = new QGroupBox(title, panel);
  frame->setGeometry(twipsToPixelsX(left), twipsToPixelsY(60), twipsToPixelsX(2200),
                     twipsToPixelsY(1500));
  // With three captions the tops come to 330, 690 and 1050.
  int top = 330;
  for (int i = 0; i < captions.size(); ++i) {
    auto* option = new OptionButton(frame);
    option->Move(150, top, 1900, 255);
    option->setCaption(captions[i]);
    // The index equal to `set` gets True; the others are already clear, so False returns at once.
    option->setValue(i == set);
    top += 360;
  }
}

}  // namespace

QWidget* makeOptionButtonSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(6400), twipsToPixelsY(1700));
  addOptionGroup(panel, u"反应条件"_s, {u"等号"_s, u"可逆"_s, u"箭头"_s}, 1, 60);
  addOptionGroup(panel, u"电子排布式"_s, {u"完整式"_s, u"简化式"_s, u"价电层"_s}, 0, 2400);
  auto* plain = new OptionButton(panel);
  plain->Move(4800, 360, 900, 345);
  plain->setStyle(1);
  plain->setCaption(u"默认"_s);
  auto* pressed = new OptionButton(panel);
  pressed->Move(4800, 900, 900, 345);
  pressed->setStyle(1);
  pressed->setCaption(u"水平图"_s);
  pressed->setValue(true);
  return panel;
}

}  // namespace forms
