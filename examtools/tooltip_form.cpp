/*
 * Builds the formula hint window and fills it on request. ShowFormulaHint gets the one registered
 * window, replaces its title and picture, then shows it, so repeated calls reuse the same form.
 */
#include "examtools/tooltip_form.h"

#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/twips.h"
#include "shell/windows.h"

namespace examtools {

ToolTipForm::ToolTipForm() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("Lumo教学-数学公式7.0.0"));
  Move(0, 0, forms::pixelsToTwipsX(408), forms::pixelsToTwipsY(170));
  // Must follow Move, because it freezes the size Move has just set.
  setFixedSize(size());
  setBackColor(0xFFFFFF);
  Label1.setFontName(QStringLiteral("宋体"));
  Label1.setFontSize(10.5);
  Label1.setFontBold(true);
  Label1.setForeColor(0);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.setAlignment(2);
  Label1.setAutoSize(true);
  Label1.Move(forms::pixelsToTwipsX(144), forms::pixelsToTwipsY(7));
  // The picture keeps its own 326 x 114 pixels, and 41 on the left leaves 408 - 41 - 326 = 41 on
  // the right.
  Image1.Move(forms::pixelsToTwipsX(41), forms::pixelsToTwipsY(29), forms::pixelsToTwipsX(326),
              forms::pixelsToTwipsY(114));
  shell::centreOnScreen(*this);
}

void ToolTipForm::Form_Load() { desktop::windows().setTopMost(this); }

void ShowFormulaHint(const QString& title, int index) {
  auto* window = forms::registry().touch<ToolTipForm>(QString::fromLatin1(ToolTipForm::kFormName));
  if (!window) return;
  window->Label1.setCaption(title);
  window->Image1.setPicture(hintPicture(index));
  window->Show();
}

}  // namespace examtools
