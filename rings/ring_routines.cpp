#include "rings/ring_routines.h"

#include "engine/drawing_helpers.h"
#include "engine/label_box.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"
#include "platform/word/base/automation_error.h"

namespace rings {
namespace ring_routines {

// Inserts `entry` at the selection and gives the new shape its own name at once. When naming
// fails the shape is deleted again, so that no shape is left under the entry's name for a later
// insertion to be mistaken for.
word::Shape insertNamed(const QString& entry) {
  const word::Shape shape = engine::InsertAutoTextShape(engine::shared().TemplatePath, entry);
  const int counter = engine::shared().ShapeCounter;
  try {
    shape.setName(engine::UniqueShapeName());
  } catch (const word::AutomationError&) {
    // The number goes to no shape: the caller counts its shapes by the counter's growth.
    engine::shared().ShapeCounter = counter;
    try {
      shape.remove();
    } catch (const word::AutomationError&) {
      // The naming failure is the one to report.
    }
    throw;
  }
  return shape;
}

// Makes a line 2 pt shorter along its length. A sloping or upright line keeps its slope (its
// height shrinks by 2 and its width with it); a level line has no height to take from, so its
// width shrinks.
void shorten(const word::Shape& line) {
  const double height = line.height();
  if (height > 2) {
    line.setLockAspectRatio(true);
    line.setHeight(height - 2);
  } else {
    line.setWidth(std::max(0.0, line.width() - 2));
  }
}

void place(const word::Shape& shape, double left, double top) {
  shape.setLeft(float(left));
  shape.setTop(float(top));
}

// The number the automation interface reports for a group.
constexpr int kGroupShape = 6;

// Sets a ring atom's letters in the labels' font and size. The atom is its letter box, or a group
// holding it as the member "<entry>box"; the box grows or shrinks with the letters about its own
// middle, so that it stays centred on the vertex.
void fitAtomToLabelFont(const word::Shape& atom, const QString& entry) {
  const engine::SharedState& s = engine::shared();
  const bool group = atom.type() == kGroupShape;
  const auto boxOf = [&] {
    return group ? atom.groupItems().item(entry + QStringLiteral("box")) : atom;
  };
  const double drawnSize = boxOf().textFrame().textRange().font().size();
  if (s.ChemFontSize > 0 && drawnSize > 0 && s.ChemFontSize != drawnSize) {
    const auto middle = [&] {
      const word::Shape box = boxOf();
      return QPointF(box.left() + box.width() / 2, box.top() + box.height() / 2);
    };
    const QPointF before = middle();
    atom.setLockAspectRatio(true);
    atom.setHeight(atom.height() * s.ChemFontSize / drawnSize);
    const QPointF after = middle();
    place(atom, atom.left() + before.x() - after.x(), atom.top() + before.y() - after.y());
    boxOf().textFrame().textRange().font().setSize(s.ChemFontSize);
  }
  if (!s.ChemFontName.isEmpty()) boxOf().textFrame().textRange().font().setName(s.ChemFontName);
}

template <class Number>
void writeRingBond(int order, const QString& entry, Number& firstLeft, Number& firstTop,
                   QPointF doubleOffset, QPointF third, QPointF second) {
  if (order < 1 || order > 3) return;
  const word::Shape first = insertNamed(entry);
  if constexpr (std::is_integral_v<Number>) {
    firstLeft = engine::WholePoints(first.left());
    firstTop = engine::WholePoints(first.top());
  } else {
    firstLeft = Number(float(first.left()));
    firstTop = Number(float(first.top()));
  }
  const auto copyAt = [&](QPointF offset) {
    const word::Shape copy = insertNamed(entry);
    return std::pair{copy, QPointF(double(firstLeft) + offset.x(), double(firstTop) + offset.y())};
  };
  if (order == 2) {
    const auto [copy, at] = copyAt(doubleOffset);
    shorten(copy);
    place(copy, at.x(), at.y());
  } else if (order == 3) {
    for (const QPointF offset : {second, third}) {
      const auto [copy, at] = copyAt(offset);
      place(copy, at.x(), at.y());
    }
  }
}

// Measures the label box into `labelWidth` by the form's rule and uses up the requests.
void measure(const word::Shape& box, const QString& text, LabelState& s, RingForm form) {
  const int width = engine::WholePoints(box.width());
  if (form == RingForm::Upright) {
    s.labelWidth = s.measureLabelFor.isEmpty() ? 0 : width;
    s.measureLabelFor.clear();
    return;
  }
  s.labelWidth = text.startsWith(u'H') ? width : 0;
  if (s.measureLabel) {
    s.labelWidth = width;
    s.measureLabel = false;
  }
  if (s.noWidthShift) {
    s.labelWidth = 0;
    s.noWidthShift = false;
  }
}

// The label box of a substituent, typed and given its own name (kept in `labelShapeName`); on a
// failure the box is deleted before the error goes on, as insertNamed does for glyphs.
word::Shape labelBox(const QString& text, LabelState& state, RingForm form) {
  try {
    const word::Shape box = WriteLabelBox(text, state, form);
    const QString name = engine::UniqueShapeName();
    box.setName(name);
    state.labelShapeName = name;
    return box;
  } catch (const word::AutomationError&) {
    try {
      engine::shared().WordApp.activeDocument().shapes().item(engine::kLabelBoxEntry).remove();
    } catch (const word::AutomationError&) {
      // Not inserted at all, or the document is gone: the first failure is the one to report.
    }
    throw;
  }
}

}  // namespace ring_routines

void ShortenSecondLine(const word::Shape& line) { ring_routines::shorten(line); }

void WriteRingBond(int order, const QString& entryName, int& firstLeft, int& firstTop,
                   double doubleDx, double doubleDy, double thirdDx, double thirdDy,
                   double secondDx, double secondDy) {
  ring_routines::writeRingBond(order, entryName, firstLeft, firstTop, {doubleDx, doubleDy},
                               {thirdDx, thirdDy}, {secondDx, secondDy});
}

void WriteRingBond(int order, const QString& entryName, double& firstLeft, double& firstTop,
                   double doubleDx, double doubleDy, double thirdDx, double thirdDy,
                   double secondDx, double secondDy) {
  ring_routines::writeRingBond(order, entryName, firstLeft, firstTop, {doubleDx, doubleDy},
                               {thirdDx, thirdDy}, {secondDx, secondDy});
}

word::Shape InsertNamedShape(const QString& entryName) {
  return ring_routines::insertNamed(entryName);
}

QString ringAtomEntry(const QString& atom) { return QStringLiteral("Huans") + atom; }

bool WriteRingAtom(const QString& atom, int baseLeft, int baseTop, double dx, double dy) {
  try {
    const QString entry = ringAtomEntry(atom);
    const word::Shape shape = ring_routines::insertNamed(entry);
    ring_routines::place(shape, baseLeft + dx, baseTop + dy);
    ring_routines::fitAtomToLabelFont(shape, entry);
    return true;
  } catch (const word::AutomationError&) {
    return false;
  }
}

word::Shape WriteLabelBox(const QString& text, LabelState& state, RingForm form) {
  const word::Shape box = engine::WriteLabelBox(text, engine::RingLabelHeight);
  ring_routines::measure(box, text, state, form);
  return box;
}

int WriteSubstituent(int order, const RingSide& sideA, const RingSide& sideB, const QString& text,
                     const QString& entryName, const SubstituentOffsets& o, LabelState& state,
                     RingForm form) {
  // A request to measure is for this substituent's label alone, drawn or not.
  const auto dropRequests = [&state] {
    state.measureLabelFor.clear();
    state.measureLabel = false;
    state.noWidthShift = false;
  };
  if (order < 1 || order > 3 || !(sideA.drawn || sideB.drawn)) {
    dropRequests();
    return 0;
  }
  const bool a = sideA.drawn;
  const RingSide& side = a ? sideA : sideB;
  const QPointF base(side.left, side.top);
  const QPointF firstOffset =
      order == 2 ? (a ? o.doubleA1 : o.doubleB1) : (a ? o.singleA : o.singleB);
  const QPointF labelOffset = order == 1   ? (a ? o.labelSingleA : o.labelSingleB)
                              : order == 2 ? (a ? o.labelDoubleA : o.labelDoubleB)
                                           : (a ? o.labelTripleA : o.labelTripleB);

  const word::Shape first = ring_routines::insertNamed(entryName);
  state.firstGlyphName = first.name();
  int drawn = 1;
  const QPointF at = base + firstOffset;
  ring_routines::place(first, at.x(), at.y());
  const int x = engine::WholePoints(first.left() + labelOffset.x());
  const int y = engine::WholePoints(first.top() + labelOffset.y());

  QList<QPointF> further;
  if (order == 2) further = {a ? o.doubleA2 : o.doubleB2};
  if (order == 3) further = {a ? o.tripleA2 : o.tripleB2, a ? o.tripleA3 : o.tripleB3};
  for (const QPointF offset : further) {
    const word::Shape copy = ring_routines::insertNamed(entryName);
    ++drawn;
    const QPointF p = base + offset;
    ring_routines::place(copy, p.x(), p.y());
  }

  if (text.isEmpty()) {
    dropRequests();
    return drawn;
  }
  const word::Shape box = ring_routines::labelBox(text, state, form);
  ++drawn;
  const int shift = form == RingForm::Upright ? 0 : state.labelShiftX;
  box.setLeft(float(x - 3 - state.labelWidth + shift));
  box.setTop(float(y - 13));
  // Back outside the label, so that the next glyph does not go into its text.
  engine::shared().WordApp.activeDocument().shapes().item(state.firstGlyphName).select();
  engine::shared().WordApp.selection().collapse();
  return drawn;
}

}  // namespace rings
