#pragma once

#include <QString>
#include <QStringList>

namespace forms {
class ComboBox;
}

namespace palettes {

// How a palette gets out of the way of a drop: the chosen item of its hide-mode box.
enum HideModes {
  kNoModeChosen = -1,      // the box shows a text that is none of its items: the palette stays put
  kHideWhileDropping = 0,  // hidden until the drop ends
  kParkLeft = 1,           // parked beyond the left screen edge, back when the cursor touches it
  kParkTop = 2,            // the same at the top edge
};

// The box's items in list order: "取消隐藏", "隐藏至左侧", "隐藏至上面".
const QStringList& hideModeItems();

// The mode, read from the box at every use: the palette keeps no copy of it.
int PaletteHideMode(const forms::ComboBox& box);

// How a palette's box keeps its mode in the settings.
struct HideModeBox {
  QString setting;            // the value in section "VOK" holding the box's text
  bool storeOnClick = false;  // stored at a click on an item rather than at every text change
  bool cancelKeys = false;    // every key pressed in the box is cancelled: chosen by mouse only
};

// Fills the box with the items, wires storing its text, and sets its text from the setting
// ("取消隐藏" when there is none). A stored text that is none of the items is shown as it is,
// with no item chosen.
void SetUpHideModeBox(forms::ComboBox& box, const HideModeBox& how);

}  // namespace palettes
