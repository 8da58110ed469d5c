#pragma once

#include <QString>
#include <memory>

#include "controls/uc_butt_h.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"

namespace shell {

// A small always-on-top panel that the tool bar shows beside itself while the cursor moves over
// one of its buttons: a column of picture buttons offering more tool windows. Every 100 ms it
// checks the cursor and unloads itself once the cursor has left it.
class HoverPanel : public forms::Form {
  Q_OBJECT

 public:
  // The panel's width in twips.
  static constexpr int kWidth = 660;

  // Ticks every 100 ms while the panel is loaded.
  std::unique_ptr<desktop::Timer> Timer1;

 protected:
  // A panel with room for `rows` buttons.
  explicit HoverPanel(int rows);

  // Gives a button of the panel its look as the `row`-th (from 0) of the column.
  static void placeButton(controls::ucButtH& button, int row, const QString& tip,
                          const QString& icon, bool enabled = true);
  // The same for a button whose press closes the panel and shows the window `name`; the button
  // is disabled while that window is not built.
  void offer(controls::ucButtH& button, int row, const QString& tip, const QString& icon,
             const QString& name);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;
  void paintEvent(QPaintEvent* event) override;
  // A button's tooltip stands beside the panel, on the side away from the bar, level with the
  // button: under the pointer it would cover the button below.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer1_Timer();
};

}  // namespace shell
