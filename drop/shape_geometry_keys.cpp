/*
 * Turns one row of the key table into Word calls on a shape. The shape is looked up inside the
 * step, so a failed lookup is skipped like a failed call, and true means only that the row was a
 * geometry row.
 */
#include "drop/shape_geometry_keys.h"

#include "engine/word_step.h"

namespace drop {

bool applyGeometryKey(const ShapeKey& key, const std::function<word::Shape()>& shape) {
  using A = ShapeKeyAction;
  using engine::ignoreError;
  using engine::step;
  const double amount = key.amount;
  switch (key.action) {
    case A::MoveVertically:
      step(ignoreError, [&] { shape().incrementTop(amount); });
      return true;
    case A::MoveHorizontally:
      step(ignoreError, [&] { shape().incrementLeft(amount); });
      return true;
    case A::Flip:
      step(ignoreError, [&] { shape().flip(int(amount)); });
      return true;
    case A::Rotate:
      step(ignoreError, [&] { shape().incrementRotation(amount); });
      return true;
    case A::ScaleWidth:
      step(ignoreError, [&] { shape().scaleWidth(amount); });
      return true;
    case A::ScaleHeight:
      // With false the factor applies to the current height, so repeated presses compound.
      step(ignoreError, [&] { shape().run(QStringLiteral("ScaleHeight"), {amount, false, 0}); });
      return true;
    case A::ScaleWithAspect:
      // The lock stays on: later scale keys keep the proportions too.
      step(ignoreError, [&] { shape().setLockAspectRatio(true); });
      // A step of its own, so the width still changes when setting the lock fails; 200 points by
      // 1.05 gives 210.
      step(ignoreError, [&] {
        const word::Shape s = shape();
        s.setWidth(s.width() * amount);
      });
      return true;
    default:
      return false;
  }
}

}  // namespace drop
