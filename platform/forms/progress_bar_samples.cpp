#include "platform/forms/progress_bar_samples.h"

#include <QLabel>

#include "platform/forms/progress_bar.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeProgressBarSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(twipsToPixelsX(4800), twipsToPixelsY(2400));
  auto* waiting = new QLabel(u"正在处理中..."_s, panel);
  waiting->move(twipsToPixelsX(120), twipsToPixelsY(60));
  auto* note = new QLabel(u"请等待,此间不要进行其它操作."_s, panel);
  note->move(twipsToPixelsX(120), twipsToPixelsY(360));
  // Cells handed over out of the used cells of a chain, at the start, part way and at the end.
  const float steps[][2] = {{0, 7}, {3, 7}, {25, 25}};
  int top = 780;
  for (const auto& [value, max] : steps) {
    auto* bar = new ProgressBar(panel);
    bar->Move(120, top, 3600, 300);
    bar->setMin(0);
    bar->setMax(max);
    bar->setValue(value);
    auto* count = new QLabel(QStringLiteral("%1 / %2").arg(value).arg(max), panel);
    count->move(twipsToPixelsX(3840), twipsToPixelsY(top + 30));
    top += 480;
  }
  return panel;
}

}  // namespace forms
