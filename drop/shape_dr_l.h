#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

#include "controls/bond_toggle.h"
#include "drop/drop_placement.h"
#include "drop/placed_drawings.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace drop {

// One bond line of a group: its template entry and where its top-left corner goes, in points
// from the window corner; `afterLabel` adds the label's width to the left offset.
struct BondPlacement {
  QString entry;
  double left = 0;
  bool afterLabel = false;
  double top = 0;
};

// The bond lines of a group in the order they are placed (west, north-west, south-west, east,
// north-east, south-east, north, south), for the atom cell's bond orders (north first, then
// clockwise) and whether the text begins with "H" (vertical bonds then stand over its last
// character).
std::vector<BondPlacement> bondPlacements(const std::array<int, 8>& bonds, bool textStartsWithH);

// The group drop window of the building-block palette: follows the pointer and writes, at each
// left click, the palette's group (its text as a label box, counts lowered and charges raised,
// and a bond line per bond of the atom cell) as one drawing at the clicked point.
class shapeDrL : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "shapeDrL";
  static constexpr int kAlpha = 180;

  shapeDrL();

  // The preview the palette lays out: run labels and digit labels (element 0 of each the
  // prototype the others copy), three bond pictures a side direction (single, double, triple)
  // at their design places, and the north and south bonds.
  forms::ControlArray<forms::Label> Label1{this};
  forms::ControlArray<forms::Label> Label2{this};
  std::array<std::unique_ptr<forms::Image>, 24> Images;  // Image1 to Image24
  forms::Image& Image(int number) const { return *Images.at(size_t(number - 1)); }
  controls::BondToggle CZj_s;
  controls::BondToggle CZj_x;
  std::unique_ptr<desktop::Timer> Timer1;

  inline static quint32 SavedKeyboardLayout = 0;
  // The drawing the keys act on: the last click's group, or its label alone.
  inline static QString GroupShapeName;
  // What this drop placed or its keys acted on, let go where it stands when the drop ends.
  inline static PlacedDrawings Placed;

  // Back to the preview of a fresh load: only the prototype labels, every bond picture and the
  // north and south bonds hidden and at their design places.
  void resetPreview();

  void Timer1_Timer();
  void Form_MouseDown(int button);
  void Form_KeyDown(int keyCode, int shift);

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void placeGroup();
  void placeBondLine(const BondPlacement& bond, const DropTarget& target, double labelWidth);
};

}  // namespace drop
