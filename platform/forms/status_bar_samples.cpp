/*
 * Builds a sample panel 900 twips high with a status bar across its lowest 300; a parent, when
 * given, owns the panel.
 */
#include "platform/forms/status_bar_samples.h"

#include "platform/forms/status_bar.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeStatusBarSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(10965), twipsToPixelsY(900));
  auto* bar = new StatusBar(panel);
  bar->Move(0, 600, 10965, 300);
  bar->Panels(1).setText(u"通过该窗口您可以修改图标的别名，类别以及用于显示的资源图标。"_s);
  return panel;
}

}  // namespace forms
