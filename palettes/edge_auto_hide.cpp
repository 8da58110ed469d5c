/*
 * Decides from one tick's values alone whether a palette returns, parks or stays, changing a copy
 * of its place that the caller gets back.
 */
#include "palettes/edge_auto_hide.h"

namespace palettes {

WindowTwips EdgeAutoHide(const EdgeTick& t) {
  WindowTwips w = t.window;
  if (t.mode != 1 && t.mode != 2) return w;
  // As doubles, so that the divisions below keep their fractions: a bottom at 6110 twips is pixel
  // 407.33, not 407.
  const double tx = t.twipsPerPixelX;
  const double ty = t.twipsPerPixelY;
  if (t.mode == 1 && t.cursor.x() == 0) w.left = t.returnTwips;
  if (t.mode == 2 && t.cursor.y() == 0) w.top = t.returnTwips;
  // Measured after the return above, so that a return beside the window stays.
  const bool aboveOrBelow = t.cursor.y() < w.top / ty - kEdgeMarginPixels ||
                            t.cursor.y() > (w.top + w.height) / ty + kEdgeMarginPixels;
  if (t.mode == 1 && (t.cursor.x() > w.width / tx || aboveOrBelow)) w.left = kParkTwips;
  if (t.mode == 2 &&
      (t.cursor.x() > t.frameLeftPixels + w.width / tx + kEdgeMarginPixels || aboveOrBelow))
    w.top = kParkTwips;
  return w;
}

}  // namespace palettes
