/*
 * Fills a palette's hide-mode box, ties its text to a setting, and reads the mode back as the
 * index of the chosen item.
 */
#include "palettes/hide_mode.h"

#include "engine/program_settings.h"
#include "platform/forms/combo_box.h"

namespace palettes {

const QStringList& hideModeItems() {
  static const QStringList items = {QStringLiteral("取消隐藏"), QStringLiteral("隐藏至左侧"),
                                    QStringLiteral("隐藏至上面")};
  return items;
}

// The index is the mode only while the items stand in the order of HideModes: "隐藏至左侧" is entry 1,
// kParkLeft.
int PaletteHideMode(const forms::ComboBox& box) { return box.ListIndex(); }

void SetUpHideModeBox(forms::ComboBox& box, const HideModeBox& how) {
  box.Clear();
  for (const QString& item : hideModeItems()) box.AddItem(item);
  // The handler keeps its own copy, since it can run after `how` is gone.
  const QString setting = how.setting;
  const auto store = [&box, setting] { engine::saveVok(setting, box.Text()); };
  QObject::connect(&box, how.storeOnClick ? &forms::ComboBox::Click : &forms::ComboBox::Change,
                   &box, store);
  if (how.cancelKeys) {
    QObject::connect(&box, &forms::ComboBox::KeyDown, &box, [](int& keyCode, int) { keyCode = 0; });
  }
  const QString stored = engine::vokText(setting);
  box.setText(stored.isEmpty() ? hideModeItems().first() : stored);
}

}  // namespace palettes
