/*
 * Draws coordinate systems from template pieces: a frame or axis line first, then a tick and a
 * label per value, then names and a title where the system has them. An AxesRun made for each
 * build places the pieces, sets their text, advances the progress and groups them under the name
 * that is returned. Later pieces are positioned from that frame or axis, so it must stand first.
 * Lengths are points, tops grow downwards, and a tick step is 8 times the scale: 1.5 gives 12.
 * InsertAxes readies the caret's line, runs one builder and stands its drawing there.
 */
#include "coords/axes_builders.h"

#include <cmath>
#include <vector>

#include "coords/axes_run.h"
#include "coords/tick_values.h"
#include "engine/drawing_helpers.h"
#include "engine/edit_protection.h"
#include "engine/shared_state.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/calls_ahead.h"

namespace coords {
namespace {

// Names by which run.place is asked for the template's pieces. kYLabel also serves as the text box
// for names and titles, whichever axis they belong to.
const QString kFrame1 = QStringLiteral("VOK_ZB1");
const QString kFrame2 = QStringLiteral("VOK_ZB2");
const QString kFrame3 = QStringLiteral("VOK_ZB3");
const QString kXAxis = QStringLiteral("ZB_X");
const QString kYAxis = QStringLiteral("ZB_Y");
const QString kXTick = QStringLiteral("ZB_x_x");
const QString kYTick = QStringLiteral("ZB_y_y");
const QString kXLabel = QStringLiteral("ZB_x_1");
const QString kYLabel = QStringLiteral("ZB_y_1");

// Tick counts are doubles, so the sum is rounded to the nearest whole step; under the default
// rounding mode 24.5 gives 24.
int progressMax(double sum) { return int(std::nearbyint(sum)); }

// A frame's box as the word processor reports it after sizing.
struct Box {
  // The field order is the order readBox fills them in. All stay zero when firstQuadrant draws no
  // frame, and the names are then laid out around the point 0, 0.
  double T = 0, L = 0, W = 0, H = 0;
};

// Members of a shape read as one call.
std::vector<double> readAll(const word::Shape& s, const QStringList& members) {
  std::vector<double> values;
  for (const word::Variant& v : s.getAll(members)) values.push_back(v.toDouble());
  return values;
}

Box readBox(const word::Shape& s) {
  // Top comes before Left because Box declares T before L; changing the order in one place alone
  // would exchange the coordinates.
  const std::vector<double> v = readAll(s, {QStringLiteral("Top"), QStringLiteral("Left"),
                                            QStringLiteral("Width"), QStringLiteral("Height")});
  return {v[0], v[1], v[2], v[3]};
}

// A name's size: two points over the labels while it is short.
double nameSize(const AxesInputs& in, const QString& name) {
  return nameLength(name) < 4 ? in.fontSize + 2 : in.fontSize;
}

// The names of the four-quadrant frame: the X name right of the X tip, the Y name over the Y
// tip, the title under the frame.
void fourQuadrantNames(AxesRun& run, const Box& b) {
  const AxesInputs& in = run.in;
  const double cy = b.T + b.H / 2;
  if (!in.xName.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.xName, in.fontSize + 2, true);
    s.setTop(nameLength(in.xName) >= 4 ? cy + 5 : cy);
    s.setLeft(b.L + b.W + 5);
    s.setVisible(true);
  }
  if (!in.yName.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.yName, in.fontSize + 2, true);
    // Read after setLabel, since the text can change the width the centring depends on.
    const double w = s.width();
    s.setTop(b.T - 15);
    s.setLeft(b.L + (b.W - w) / 2);
    s.setVisible(true);
  }
  if (!in.title.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.title, in.fontSize + 1);
    const double w = s.width();
    s.setTop(b.T + b.H + 8);
    s.setLeft(b.L + (b.W - w) / 2);
    s.setVisible(true);
  }
}

// The ticks of one axis whose labels go to the side their value's sign gives; `place` puts
// the j-th label and tick of a side.
template <class Place>
void sidedTicks(AxesRun& run, const QStringList& labels, double count, Place place) {
  // Each side keeps its own rank, and that rank, not the value, sets the distance from the origin.
  // Labels 1, -3, abc give positive 1, negative 1, positive 2, since abc counts as 0 and 0 goes to
  // the positive side. Values of one side must be listed outward from the origin to read in order.
  int positive = 0, negative = 0;
  // Entry 0 of a label list is not used. The count decides how many labels are asked for, so a
  // shorter list stops the build.
  for (int k = 1; k <= WholeTicks(count); ++k) {
    run.tick();
    const QString text = AxesRun::labelAt(labels, k);
    const bool up = NumericValue(text) >= 0;
    place(text, up, up ? ++positive : ++negative);
  }
}

// Draws both axes as one piece whose lines cross at its centre, which fits only equal counts on
// both sides. With 5 ticks a side and a step of 12 the frame is 160 wide, and the last tick stands
// 60 from the centre, 20 short of the tip.
void frameVariant(AxesRun& run, double ax, double ay) {
  const AxesInputs& in = run.in;
  const double dx = 8 * in.sx, dy = 8 * in.sy;
  const word::Shape frame = run.place(kFrame2, [&](const word::Shape& s) {
    s.setWidth(ax);
    s.setHeight(ay);
  });
  AxesRun::setArrowheads(frame, in.xArrow, false);
  frame.setVisible(true);
  const Box b = readBox(frame);
  const double cx = b.L + b.W / 2, cy = b.T + b.H / 2;
  sidedTicks(run, in.xLabels, in.nx + in.px, [&](const QString& text, bool up, int j) {
    const word::Shape label = run.place(kXLabel);
    run.setLabel(label, text, in.fontSize);
    label.setTop(cy - 2);
    // With a step of 12 the first tick stands at cx + 12 or cx - 12; its label starts 1.5 points
    // left of it on the positive side and 4 on the negative.
    label.setLeft(up ? cx + j * dx - 1.5 : cx - j * dx - 4);
    label.setVisible(true);
    const word::Shape tick = run.place(kXTick);
    tick.setTop(cy - 2);
    tick.setLeft(up ? cx + j * dx : cx - j * dx);
    tick.setVisible(true);
  });
  sidedTicks(run, in.yLabels, in.ny + in.py, [&](const QString& text, bool up, int j) {
    const word::Shape label = run.place(kYLabel);
    run.setLabel(label, text, in.fontSize);
    const double w = label.width();
    // Subtracting the width puts each label's right edge 3 points left of the axis, however long
    // its text.
    label.setLeft(cx - w - 3);
    label.setTop(up ? cy - 6 - j * dy : cy - 5.5 + j * dy);
    label.setVisible(true);
    const word::Shape tick = run.place(kYTick);
    tick.setLeft(cx + 1);
    tick.setTop(up ? cy - 1 - j * dy : cy - 1 + j * dy);
    tick.setVisible(true);
  });
  fourQuadrantNames(run, b);
}

// The two axes are separate pieces that must be made to meet: the X axis is placed first, the
// origin xo is worked out from it, and the Y axis is then set at xo. Unlike frameVariant it draws
// the origin's own tick and 0, and no names or title.
void separateAxesVariant(AxesRun& run, double ax, double ay) {
  const AxesInputs& in = run.in;
  const double dx = 8 * in.sx, dy = 8 * in.sy;
  const word::Shape xAxis = run.place(kXAxis, [&](const word::Shape& s) { s.setWidth(ax); });
  AxesRun::setArrowheads(xAxis, in.xArrow, false);
  xAxis.setTop(2.5);
  xAxis.setVisible(true);
  const std::vector<double> placed =
      readAll(xAxis, {QStringLiteral("Left"), QStringLiteral("Width")});
  const double la = placed[0], wa = placed[1];
  // Of the 40 points the axis has beyond its ticks, 10 lie on the left and 30 on the right. With
  // nx 5, px 5 and a step of 12, xo is 60 + 10 = 70 from the left end; with px 0 it is counted
  // from the right end, 100 - 30, again 70.
  const double xo = in.px > 0 ? la + in.nx * dx + 10 : la + wa - 30;
  const word::Shape originTick = run.place(kXTick);
  originTick.setTop(0.5);
  originTick.setLeft(xo);
  originTick.setVisible(true);
  const word::Shape originLabel = run.place(kXLabel);
  run.setLabel(originLabel, QStringLiteral("0"), in.fontSize);
  originLabel.setTop(2.5);
  originLabel.setLeft(xo + 1);
  originLabel.setVisible(true);
  sidedTicks(run, in.xLabels, in.nx + in.px, [&](const QString& text, bool up, int j) {
    const word::Shape label = run.place(kXLabel);
    run.setLabel(label, text, in.fontSize);
    const double w = label.width();
    label.setTop(2.5);
    label.setLeft(up ? xo + j * dx - 1.5 : xo - j * dx - w);
    label.setVisible(true);
    const word::Shape tick = run.place(kXTick);
    tick.setTop(0.5);
    tick.setLeft(up ? xo + j * dx : xo - j * dx);
    tick.setVisible(true);
  });
  const word::Shape yAxis = run.place(kYAxis, [&](const word::Shape& s) {
    s.setHeight(ay);
    s.setLeft(xo);
  });
  AxesRun::setArrowheads(yAxis, in.yArrow, false);
  // The top lies 25 points beyond the positive steps: with py 10 and a step of 12 it is -145. As
  // the height is all the steps plus 40, the bottom ends at ny steps plus 15.
  yAxis.setTop(-(in.py * dy) - 25);
  yAxis.setVisible(true);
  const double wy = yAxis.width();
  // With py above 0 the starts differ by the 1.5 that upward ticks subtract below. At a step of 12
  // the first upward tick is at 3 - 12 - 1.5 = -10.5 and the first downward one at 1.5 + 12 =
  // 13.5, both 12 from the level 1.5.
  const double upStart = in.py > 0 ? 3.0 : in.py * dy + wy;
  const double downStart = in.py > 0 ? 1.5 : in.py * dy + wy;
  sidedTicks(run, in.yLabels, in.ny + in.py, [&](const QString& text, bool up, int j) {
    const word::Shape label = run.place(kYLabel);
    run.setLabel(label, text, in.fontSize);
    const double w = label.width();
    label.setLeft(xo - w - 5);
    label.setTop(up ? upStart - j * dy - 5.5 : downStart + j * dy - 6);
    label.setVisible(true);
    const word::Shape tick = run.place(kYTick);
    tick.setLeft(xo + 1);
    tick.setTop(up ? upStart - j * dy - 1.5 : downStart + j * dy);
    tick.setVisible(true);
  });
}

// Types 0 and 1 differ in their ticks (short marks or grid lines) and a few offsets.
QString firstQuadrant(const AxesInputs& in, BuildProgress& progress, bool grid) {
  AxesRun run(in, progress, progressMax(in.px + in.py + 5));
  const double dx = 8 * in.sx, dy = 8 * in.sy;
  // Type 0 adds 30 points of axis beyond the last tick, while a grid ends at its last line: 10
  // ticks and a step of 12 give 150 against 120. A grid without ticks on an axis therefore has
  // length 0 there.
  const double ax = grid ? in.px * dx : in.px * dx + 30;
  const double ay = grid ? in.py * dy : in.py * dy + 30;
  Box b;
  // A zero length skips frame, ticks and labels alike; the names and title below are still drawn.
  if (ax != 0 && ay != 0) {
    // Only the frame grows by this, for example from 120 to 145; the grid lines keep ax and ay, so
    // the axis tips stand out past the grid.
    const double extra = grid && in.xArrow.style != 1 ? 25 : 0;
    const word::Shape frame = run.place(kFrame1, [&](const word::Shape& s) {
      s.setWidth(ax + extra);
      s.setHeight(ay + extra);
    });
    // Both ends are axis tips: the chosen arrowhead goes on each, or on neither.
    AxesRun::setArrowheads(frame, in.xArrow, true);
    frame.setVisible(true);
    b = readBox(frame);
    const double bottom = b.T + b.H;
    double x = b.L;
    for (int k = 1; k <= WholeTicks(in.px); ++k) {
      run.tick();
      const word::Shape tick = run.place(kXTick);
      if (grid) {
        tick.setHeight(ay);
        // Measured up from the bottom, not down from the frame's top, since the frame may be 25
        // points taller than the grid.
        tick.setTop(bottom - ay);
      } else {
        tick.setTop(bottom - 2);
      }
      x += dx;
      tick.setLeft(x);
      tick.setVisible(true);
      // The tick already stands when its label is looked up, so a list that is too short ends the
      // build with that tick unlabelled.
      const QString text = AxesRun::labelAt(in.xLabels, k);
      const word::Shape label = run.place(kXLabel);
      label.setTop(bottom - 2);
      run.setLabel(label, text, in.fontSize);
      label.setLeft(x - 2);
      label.setVisible(true);
    }
    double y = grid ? bottom : bottom - 1;
    for (int k = 1; k <= WholeTicks(in.py); ++k) {
      run.tick();
      const word::Shape tick = run.place(kYTick);
      y -= dy;
      if (grid) {
        tick.setHeight(ax);
        // The Y tick piece is turned by 90 degrees, so its height is the line's length, and Top
        // and Left belong to the box before turning. For ax 120, going 60 up and 60 right makes
        // the line run from b.L to b.L + 120 at level y.
        tick.setTop(y - ax / 2);
        tick.setLeft(b.L + ax / 2);
      } else {
        tick.setLeft(b.L + 1);
        tick.setTop(y);
      }
      tick.setVisible(true);
      const QString text = AxesRun::labelAt(in.yLabels, k);
      const word::Shape label = run.place(kYLabel);
      run.setLabel(label, text, in.fontSize);
      const double w = label.width();
      label.setTop(grid ? y - 8 : y - 7);
      label.setLeft(b.L - 3 - w);
      label.setVisible(true);
    }
  }
  const double bottom = b.T + b.H;
  if (!in.xName.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.xName, nameSize(in, in.xName), true);
    const double w = s.width();
    if (grid) {
      s.setTop(bottom + 6);
      s.setLeft(b.L + b.W - w + 2);
    } else {
      s.setTop(nameLength(in.xName) < 4 ? bottom : bottom + 5);
      s.setLeft(b.L + b.W - w);
    }
    s.setVisible(true);
  }
  if (!in.yName.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.yName, nameSize(in, in.yName), true);
    if (in.verticalYName) {
      s.textFrame().setOrientation(2);
      s.textFrame().setAutoSize(true);
      if (grid) {
        s.setTop(b.T - 15);
        s.setLeft(b.L - 25);
      } else {
        s.setTop(b.T);
        s.setLeft(nameLength(in.yName) < 4 ? b.L - 16 : b.L - 20);
      }
    } else {
      s.setTop(grid ? b.T - s.height() : b.T + 5);
      s.setLeft(b.L + 2);
    }
    s.setVisible(true);
  }
  if (!in.title.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.title, in.fontSize + 1);
    const double w = s.width();
    s.setTop(bottom + 8);
    s.setLeft(b.L + (b.W - w) / 2);
    s.setVisible(true);
  }
  return run.group();
}

// Types 7 and 8: one axis, its origin tick and "0", then a label and a tick per value.
QString singleAxis(const AxesInputs& in, BuildProgress& progress, bool vertical) {
  const double n = vertical ? in.ny : in.nx;
  const double p = vertical ? in.py : in.px;
  const double s = vertical ? in.sy : in.sx;
  const QStringList& labels = vertical ? in.yLabels : in.xLabels;
  AxesRun run(in, progress, progressMax(p + n + 5));
  const double d = 8 * s;
  const double length = (n + p) * d + 40;
  const QString labelEntry = vertical ? kYLabel : kXLabel;
  const QString tickEntry = vertical ? kYTick : kXTick;
  const word::Shape axis = run.place(vertical ? kYAxis : kXAxis, [&](const word::Shape& a) {
    if (vertical) {
      a.setHeight(length);
      a.setLeft(10);
    } else {
      a.setWidth(length);
    }
  });
  // Both types take the X settings: the type panel keeps the Y ones equal to them.
  AxesRun::setArrowheads(axis, in.xArrow, false);
  // Where the ranks of each side are counted from. On a horizontal axis both are the origin's
  // Left. On a vertical one with positive ticks they differ by 1.5, which the tick formula takes
  // back: 4 - 12 - 1.5 = -9.5 and 2.5 + 12 = 14.5 are both 12 from the origin tick at 2.5.
  double upStart = 0, downStart = 0;
  if (vertical) {
    axis.setTop(-(s * (p * 8)) - 25);
    const double aw = axis.width();
    axis.setVisible(true);
    upStart = p > 0 ? 4 : aw;
    downStart = p > 0 ? 2.5 : aw;
  } else {
    axis.setVisible(true);
    axis.setTop(2.5);
    const std::vector<double> placed =
        readAll(axis, {QStringLiteral("Left"), QStringLiteral("Width")});
    const double al = placed[0], aw = placed[1];
    // The origin follows the rule of separateAxesVariant: 70 from the left end for n 5, p 5 and a
    // step of 12.
    upStart = downStart = p > 0 ? al + n * d + 10 : al + aw - 30;
  }
  const word::Shape originTick = run.place(tickEntry);
  if (vertical) {
    originTick.setTop(downStart);
    originTick.setLeft(11);
  } else {
    originTick.setTop(0.5);
    originTick.setLeft(downStart);
  }
  originTick.setVisible(true);
  const word::Shape origin = run.place(labelEntry);
  run.setLabel(origin, QStringLiteral("0"), in.fontSize);
  const double ow = origin.width();
  if (vertical) {
    origin.setTop(downStart - 6);
    origin.setLeft(10 - ow - 5);
  } else {
    origin.setTop(2.5);
    origin.setLeft(downStart - 2);
  }
  origin.setVisible(true);
  sidedTicks(run, labels, n + p, [&](const QString& text, bool up, int j) {
    const word::Shape label = run.place(labelEntry);
    if (!vertical) label.setTop(2.5);
    run.setLabel(label, text, in.fontSize);
    const double w = label.width();
    if (vertical) {
      label.setLeft(10 - w - 5);
      label.setTop(up ? upStart - j * d - 7 : downStart + j * d - 6);
    } else {
      label.setLeft(up ? upStart + j * d - 1.5 : downStart - j * d - w);
    }
    label.setVisible(true);
    const word::Shape tick = run.place(tickEntry);
    if (vertical) {
      tick.setLeft(11);
      tick.setTop(up ? upStart - j * d - 1.5 : downStart + j * d);
    } else {
      tick.setTop(0.5);
      tick.setLeft(up ? upStart + j * d : downStart - j * d);
    }
    tick.setVisible(true);
  });
  return run.group();
}

}  // namespace

// The counts are compared exactly, so nx 5 against px 5.5 already gives separate axes. Each length
// is its steps plus 40.
QString BuildFourQuadrantAxes(const AxesInputs& in, BuildProgress& progress) {
  AxesRun run(in, progress, progressMax(in.px + in.nx + in.ny + in.py + 5));
  const double ax = (in.nx + in.px) * 8 * in.sx + 40;
  const double ay = (in.ny + in.py) * 8 * in.sy + 40;
  if (ax == 0 || ay == 0) {
    fourQuadrantNames(run, Box{});
  } else if (in.nx == in.px && in.ny == in.py) {
    frameVariant(run, ax, ay);
  } else {
    separateAxesVariant(run, ax, ay);
  }
  return run.group();
}

QString BuildAxesType0(const AxesInputs& in, BuildProgress& progress) {
  return firstQuadrant(in, progress, false);
}

QString BuildAxesType1(const AxesInputs& in, BuildProgress& progress) {
  return firstQuadrant(in, progress, true);
}

// Works like type 0 turned over: everything is measured from the frame's top, the X labels stand
// above it, and y grows with each tick. The 30 extra points of an axis lie beyond its last tick.
QString BuildFramedAxes(const AxesInputs& in, BuildProgress& progress) {
  AxesRun run(in, progress, progressMax(in.px + in.py + 5));
  const double dx = 8 * in.sx, dy = 8 * in.sy;
  const word::Shape frame = run.place(kFrame3, [&](const word::Shape& s) {
    s.setWidth(in.px * dx + 30);
    s.setHeight(in.py * dy + 30);
  });
  AxesRun::setArrowheads(frame, in.xArrow, true);
  frame.setVisible(true);
  const Box b = readBox(frame);
  double x = b.L;
  for (int k = 1; k <= WholeTicks(in.px); ++k) {
    run.tick();
    const word::Shape tick = run.place(kXTick);
    tick.setTop(b.T + 0.2);
    x += dx;
    tick.setLeft(x);
    tick.setVisible(true);
    const QString text = AxesRun::labelAt(in.xLabels, k);
    const word::Shape label = run.place(kXLabel);
    label.setTop(b.T - 13.5);
    run.setLabel(label, text, in.fontSize);
    label.setLeft(x - 2);
    label.setVisible(true);
  }
  double y = b.T;
  for (int k = 1; k <= WholeTicks(in.py); ++k) {
    run.tick();
    const word::Shape tick = run.place(kYTick);
    tick.setLeft(b.L + 1);
    y += dy;
    tick.setTop(y);
    tick.setVisible(true);
    const QString text = AxesRun::labelAt(in.yLabels, k);
    const word::Shape label = run.place(kYLabel);
    run.setLabel(label, text, in.fontSize);
    const double w = label.width();
    label.setTop(y - 7);
    label.setLeft(b.L - 3 - w);
    label.setVisible(true);
  }
  if (!in.xName.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.xName, nameSize(in, in.xName), true);
    const double w = s.width();
    s.setTop(nameLength(in.xName) < 4 ? b.T : b.T + 5);
    s.setLeft(b.L + b.W - w);
    s.setVisible(true);
  }
  if (!in.yName.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.yName, nameSize(in, in.yName), true);
    // The Y axis ends at the bottom here, so its name goes below the frame.
    s.setTop(b.T + b.H + 5);
    if (in.verticalYName) {
      s.textFrame().setOrientation(2);
      s.textFrame().setAutoSize(true);
      s.setTop(b.T + b.H + 5);
      s.setLeft(nameLength(in.yName) < 4 ? b.L - 16 : b.L - 20);
    } else {
      s.setLeft(b.L + 2);
    }
    s.setVisible(true);
  }
  if (!in.title.isEmpty()) {
    run.progressStep();
    const word::Shape s = run.place(kYLabel);
    run.setLabel(s, in.title, in.fontSize + 1);
    const double w = s.width();
    s.setTop(b.T + b.H + 8);
    s.setLeft(b.L + (b.W - w) / 2);
    s.setVisible(true);
  }
  return run.group();
}

QString BuildXAxisOnly(const AxesInputs& in, BuildProgress& progress) {
  return singleAxis(in, progress, false);
}

QString BuildYAxisOnly(const AxesInputs& in, BuildProgress& progress) {
  return singleAxis(in, progress, true);
}

// Builder::None changes nothing. For the others the order matters: the protection check, the
// caret's line, the build, and last the placing, which needs the drawing's name.
void InsertAxes(Builder builder, const AxesInputs& in, BuildProgress& progress) {
  if (builder != Builder::None) {
    // The system's labels are text boxes, which no range a protected paper leaves open reaches:
    // refused there before the caret's line is split, the paper keeps nothing of it.
    if (engine::RefusesEdits(engine::shared().WordApp.activeDocument()))
      word::raise(word::err::kProtectedArea);
    engine::LeaveTextAboveTheCaret();
  }
  QString drawing;
  switch (builder) {
    case Builder::Type0:
      drawing = BuildAxesType0(in, progress);
      break;
    case Builder::Type1:
      drawing = BuildAxesType1(in, progress);
      break;
    case Builder::FourQuadrants:
      drawing = BuildFourQuadrantAxes(in, progress);
      break;
    case Builder::Framed:
      drawing = BuildFramedAxes(in, progress);
      break;
    case Builder::XOnly:
      drawing = BuildXAxisOnly(in, progress);
      break;
    case Builder::YOnly:
      drawing = BuildYAxisOnly(in, progress);
      break;
    case Builder::None:
      break;
  }
  if (drawing.isEmpty()) return;
  // The system stands at the caret, covering no text; only the caret's place is waited for.
  const word::ahead::Scope ahead(&word::ahead::stopAtFailure());
  engine::StandAtCaretLine(drawing);
  word::ahead::settle();
}

// Has to agree with the sums the builders give progressMax. Ten positive ticks on each axis give
// 25. The sum is not rounded here, so 32767.4 is already above kMostProgress.
double ProgressMaximum(int type, const AxesInputs& in) {
  switch (type) {
    case 2:
    case 4:
    case 5:
      return in.px + in.nx + in.ny + in.py + 5;
    case 7:
      return in.px + in.nx + 5;
    case 8:
      return in.py + in.ny + 5;
    default:
      return in.px + in.py + 5;
  }
}

}  // namespace coords
