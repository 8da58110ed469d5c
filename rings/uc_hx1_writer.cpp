// The upright carbon ring's writer: the ring sides, the inner bars, then the stubs, each side's
// first line recorded for the stubs to be placed from.
#include "engine/drawing_helpers.h"
#include "engine/label_box.h"
#include "engine/messages.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "platform/desktop/message_box.h"
#include "platform/word/base/automation_error.h"
#include "rings/carbon_stubs.h"
#include "rings/ring_routines.h"

namespace rings {
namespace uc_hx1_writer {

// A further line's move from the first line's box: Left always, Top only where it is given.
struct Offset {
  double left;
  double top;
  bool moveTop;
};
// Sides 1-6: the entry, the double bond's second line, the triple bond's second and third.
struct SideRow {
  const char* entry;
  Offset dbl, second, third;
};
constexpr SideRow kSides[6] = {
    {"yH001", {2.88, 0.7, true}, {1.59, 0, false}, {-1.61, 0, false}},
    {"yH002", {2.47, 2.93, true}, {0.54, 1.59, true}, {-1.06, -1.19, true}},
    {"yH003", {0.73, 2.93, true}, {-0.8, 1.59, true}, {0.8, -1.19, true}},
    {"yH010", {-1.74, 0.7, true}, {-1.34, 0, false}, {1.86, 0, false}},
    {"yH020", {0.73, -1.03, true}, {-0.8, -1.69, true}, {0.8, 1.09, true}},
    {"yH030", {2.47, -1.03, true}, {0.54, -1.69, true}, {-1.06, 1.09, true}},
};

// The bars' Top moves by order, copy by copy (0 leaves a copy where the entry puts it).
constexpr double kBarMoves[2][3][3] = {
    {{-0.5}, {-1.5, 0.5}, {-0.5, -2.1, 1.1}},
    {{12.5}, {11.5, 13.5}, {12.5, 10.9, 14.1}},
};

const QString kBarEntry = QStringLiteral("yH005");

// A further line of a side (a double bond's made 2 pt shorter first): moved while it still bears
// the entry's name, then named. A line that cannot be moved or named is deleted again, so that none
// is left under the entry's name.
void furtherLine(const QString& entry, const SideBox& box, const Offset& o, bool shorter = false) {
  const word::Shape line = engine::InsertAutoTextShape(engine::shared().TemplatePath, entry);
  int& counter = engine::shared().ShapeCounter;
  const int before = counter;
  try {
    if (shorter) ShortenSecondLine(line);
    line.setLeft(float(double(box.Left) + o.left));
    if (o.moveTop) line.setTop(float(double(box.Top) + o.top));
    line.setName(engine::UniqueShapeName());
  } catch (const word::AutomationError&) {
    counter = before;
    try {
      line.remove();
    } catch (const word::AutomationError&) {
      // The first failure is the one to report.
    }
    throw;
  }
}

}  // namespace uc_hx1_writer

void ucHx1::WriteRingSide(int n) {
  using namespace uc_hx1_writer;
  const int order = ucLabelH(n).s();
  if (order < 1 || order > 3) return;
  const SideRow& row = kSides[n - 1];
  const QString entry = QString::fromLatin1(row.entry);
  const word::Shape first = InsertNamedShape(entry);
  SideBox& box = sideBoxes_[std::size_t(n - 1)];
  box.Left = engine::WholePoints(first.left());
  box.Top = engine::WholePoints(first.top());
  box.Width = engine::WholePoints(first.width());
  box.Height = engine::WholePoints(first.height());
  if (order == 2) furtherLine(entry, box, row.dbl, true);
  if (order == 3) {
    furtherLine(entry, box, row.second);
    furtherLine(entry, box, row.third);
  }
}

void ucHx1::WriteInnerBar(int bar) {
  using namespace uc_hx1_writer;
  const int order = ucLabelHXJ3(bar).s();
  if (order < 1 || order > 3) return;
  for (int copy = 0; copy < order; ++copy) {
    const word::Shape line = InsertNamedShape(kBarEntry);
    if (const double move = kBarMoves[bar - 31][order - 1][copy]; move != 0)
      line.setTop(float(line.top() + move));
  }
}

void ucHx1::WriteStub(int k) {
  StubInput in;
  in.order = ucLabelHX(k).s();
  for (int n = 1; n <= 6; ++n) {
    in.sideOrders[std::size_t(n - 1)] = ucLabelH(n).s();
    in.sideBoxes[std::size_t(n - 1)] = sideBox(n);
  }
  in.text = UserControl(k).txtS();
  StubNames names{bondName_, labelName_};
  WriteCarbonStub(k, in, names);
  bondName_ = names.bondName;
  labelName_ = names.labelName;
}

void ucHx1::inputHx() {
  sideBoxes_ = {};
  try {
    for (int n = 1; n <= 6; ++n)
      if (ucLabelH(n).s() != 0) WriteRingSide(n);
    for (int bar = 31; bar <= 32; ++bar)
      if (ucLabelHXJ3(bar).s() != 0) WriteInnerBar(bar);
    for (int k = 1; k <= 14; ++k) {
      const std::array<int, 2> sides = stubSides(k);
      const bool sideSet = ucLabelH(sides[0]).s() != 0 || ucLabelH(sides[1]).s() != 0;
      if (ucLabelHX(k).s() != 0 && sideSet) WriteStub(k);
    }
  } catch (const word::AutomationError& error) {
    engine::showMessage(QStringLiteral("环状结构没有完整写入文档（%1 %2）。")
                            .arg(error.description())
                            .arg(error.number()),
                        desktop::vbExclamation);
  }
}

}  // namespace rings
