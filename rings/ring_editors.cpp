/*
 * Creates ring editors by number and turns a ring kind and orientation into such a number, so the
 * switch and the choice table must keep the same numbering.
 */
#include "rings/ring_editors.h"

#include "rings/uc_hx1.h"
#include "rings/uc_hx2.h"
#include "rings/uc_hx34.h"

namespace rings {
namespace ring_editors {

template <class Editor>
RingEditorSlot make(QWidget* parent) {
  auto* editor = new Editor(parent);
  editor->setVisible(false);
  // Both pointers are the same object, seen as widget and as editor; the slot owns nothing, since
  // the Qt parent deletes it.
  return {editor, editor};
}

struct Choice {
  bool carbon, horizontal;
  int number;
};
constexpr Choice kChoices[4] = {
    {false, false, 2},
    {false, true, 4},
    {true, false, 1},
    {true, true, 3},
};

}  // namespace ring_editors

RingEditorSlot makeRingEditor(int number, QWidget* parent) {
  switch (number) {
    case 1:
      return ring_editors::make<ucHx1>(parent);
    case 2:
      return ring_editors::make<ucHx2>(parent);
    case 3:
      return ring_editors::make<ucHx3>(parent);
    case 4:
      return ring_editors::make<ucHx4>(parent);
    default:
      return {};
  }
}

int shownEditorNumber(bool carbon, bool horizontal) {
  for (const ring_editors::Choice& c : ring_editors::kChoices)
    if (c.carbon == carbon && c.horizontal == horizontal) return c.number;
  // The table covers all four combinations, so this is never reached; carbon and not horizontal,
  // for example, matches the third row and gives 1.
  return 2;
}

}  // namespace rings
