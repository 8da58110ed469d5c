// The curve panel of the line page: the current curve and vertex, the vertex lists, the curve
// keys and the effects.
#include <QDateTime>
#include <cmath>

#include "coords/curve_keys.h"
#include "coords/line_page.h"
#include "drop/drop_names.h"
#include "engine/drawing_helpers.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/message_box.h"
#include "platform/forms/control_error.h"
#include "platform/settings/chinese_dates.h"

namespace coords {
namespace {

constexpr int kSymmetricVertex = 3;
constexpr int kAutomaticEditing = 0;
constexpr int kStraight = 0;
constexpr int kCurved = 1;
constexpr int kFreeformType = 5;

// An error of the panel's own handlers: its description followed by its number.
void report(const QString& description, int number) {
  engine::showMessage(description + QStringLiteral("(%1)").arg(number), desktop::vbExclamation);
}

// Runs `call`, ignoring a failure of the word processor or of a control.
template <class Call>
void quietly(Call&& call) {
  try {
    call();
  } catch (const word::AutomationError&) {
  } catch (const forms::ControlError&) {
  }
}

// A vertex mark's name: the date, the time, "Zb_D" and the counter.
QString markName(int number) {
  const QDateTime now = QDateTime::currentDateTime();
  return vb::ShortDateText(now.date()) + vb::LongTimeText(now.time()) + QStringLiteral("Zb_D") +
         QString::number(number);
}

// A position as the effects write it: whole points, halves to the even neighbour.
int whole(double v) { return int(std::nearbyint(v)); }

}  // namespace

word::Shape LinePage::curveShape() const {
  return engine::shared().WordApp.activeDocument().shapes().item(Combo8.Text());
}

bool LinePage::capsLock() const { return engine::shared().WordApp.capsLock(); }

void LinePage::addCurve(const QString& shapeName) {
  Combo8.AddItem(shapeName);
  Combo8.setListIndex(Combo8.ListCount() - 1);
}

// The curve refresh: every step that fails is skipped.
void LinePage::Combo8_Click() {
  int count = 0;
  bool counted = false;
  quietly([&] {
    count = curveShape().nodes().count();
    counted = true;
  });
  Label9.setCaption(counted ? QString::number(count) : QString());
  VertexCount = count;
  Label19.setCaption(QString::number(currentVertex_));
  Combo9.Clear();
  for (int i = 1; i <= count; ++i) Combo9.AddItem(QString::number(i));
  const int entry = currentVertex_ - 1;
  if (entry >= 0 && entry < Combo9.ListCount()) Combo9.setListIndex(entry);
  focusLock();
}

// The vertex refresh: a node that cannot be read leaves the stored position as it was.
void LinePage::Combo9_Click() {
  currentVertex_ = int(std::nearbyint(Combo9.Text().toDouble()));
  quietly([&] { readVertex(curveShape().nodes(), currentVertex_); });
  Label19.setCaption(QString::number(currentVertex_));
  focusLock();
}

void LinePage::readVertex(const word::ShapeNodes& nodes, int vertex) {
  VertexPoints = nodes.point(vertex);
  VertexX = VertexPoints.x();
  VertexY = VertexPoints.y();
}

void LinePage::Image9_Click() {
  try {
    const word::Shape range = engine::shared().WordApp.selection().shapeRange();
    if (range.type() != kFreeformType) {
      engine::showMessage(QStringLiteral("您选择的对象不是一个多边形，在此不能进行此图形的操作！"),
                          desktop::vbExclamation);
      return;
    }
    addCurve(range.name());
  } catch (const word::AutomationError& error) {
    report(error.description(), error.number());
  }
}

void LinePage::Image8_Click() {
  const QString name = Combo8.Text();
  if (Combo8.ListIndex() >= 0) Combo8.RemoveItem(Combo8.ListIndex());
  quietly([&] { engine::shared().WordApp.activeDocument().shapes().item(name).remove(); });
}

void LinePage::Check2_Click() {
  Combo10.Clear();
  Combo12.Clear();
  Combo12.AddItem(QStringLiteral("选择奇数点"));
  Combo12.AddItem(QStringLiteral("选择偶数点"));
  for (int i = 0; i < Combo9.ListCount(); ++i) Combo12.AddItem(Combo9.List(i));
  focusLock();
}

// Odd or even numbers up to the count of vertex entries left in Combo12, or one more vertex
// moved over from Combo12.
void LinePage::Combo12_Click() {
  const int chosen = Combo12.ListIndex();
  if (chosen < 0) return;
  if (chosen <= 1) {
    Combo10.Clear();
    for (int k = 2; k <= Combo12.ListCount() - 1; ++k) {
      if ((k - 1) % 2 == (chosen == 0 ? 1 : 0)) Combo10.AddItem(QString::number(k - 1));
    }
    if (Combo10.ListCount() > 0) Combo10.setListIndex(0);
    return;
  }
  Combo10.AddItem(Combo12.List(chosen));
  Combo12.RemoveItem(chosen);
}

QList<int> LinePage::chosenVertices() const {
  QList<int> vertices;
  for (int i = 0; i < Combo10.ListCount(); ++i) vertices << Combo10.List(i).toInt();
  return vertices;
}

void LinePage::Picture1_Click() {
  CurveLocked = !CurveLocked;
  Picture1.setBorderStyle(CurveLocked ? 1 : 0);
  Picture1.setPicture(CurveLocked ? Image7.Picture() : Image6.Picture());
  // Word not answering is taken as Caps Lock off: the lock itself has already changed.
  bool on = false;
  quietly([&] { on = capsLock(); });
  if (on) engine::showMessage(QStringLiteral("当前大写键被锁定"), desktop::vbOKOnly);
}

void LinePage::Picture1_KeyDown(int keyCode, int shift) {
  bool ignoreErrors = false;
  // Unlocked, a key only shows the current vertex again: no curve is looked for, so an empty
  // list or a deleted shape reports nothing.
  if (CurveLocked) {
    try {
      double dx = 0, dy = 0;
      const word::Shape shape = curveShape();
      const word::ShapeNodes nodes = shape.nodes();
      const CurveAction action = MatchCurveKey(keyCode, shift, [this] { return capsLock(); });
      if (action == CurveAction::Undo || action == CurveAction::Redo) ignoreErrors = true;
      runAction(action, keyCode, shape, nodes, dx, dy);
      if (keyCode == 'E' || keyCode == 'R' || keyCode == 'C' || keyCode == 'V') listRefresh(nodes);
      if (IsMovementKey(keyCode) && !capsLock()) applyVertexMove(nodes, dx, dy);
    } catch (const word::AutomationError& error) {
      if (!ignoreErrors) return report(error.description(), error.number());
    } catch (const forms::ControlError& error) {
      if (!ignoreErrors) return report(QString::fromStdString(error.what()), error.number);
    }
  }
  finalDisplay();
}

void LinePage::runAction(CurveAction action, int keyCode, const word::Shape& shape,
                         const word::ShapeNodes& nodes, double& dx, double& dy) {
  using A = CurveAction;
  const word::Document doc = engine::shared().WordApp.activeDocument();
  const Direction d = MovementOf(keyCode);
  const auto vertexStep = [&](double size) {
    VertexX += d.dx * size;
    VertexY += d.dy * size;
    dx = d.dx * size;
    dy = d.dy * size;
  };
  const auto moveShape = [&](double size) {
    if (d.dx != 0) shape.incrementLeft(d.dx * size);
    if (d.dy != 0) shape.incrementTop(d.dy * size);
  };
  const auto scale = [&](int widthKey, double factor) {
    if (keyCode == widthKey) {
      shape.scaleWidth(factor);
    } else {
      shape.scaleHeight(factor);
    }
  };
  const auto keepAspect = [&](double factor) {
    shape.setLockAspectRatio(true);
    shape.setWidth(shape.width() * factor);
  };
  switch (action) {
    case A::None:
      return;
    case A::Undo:
      doc.undo();
      return;
    case A::Redo:
      doc.redo();
      return;
    case A::DeleteCurve:
      if (Combo8.ListIndex() >= 0) Combo8.RemoveItem(Combo8.ListIndex());
      shape.remove();
      return;
    case A::FlipOrTurn:
      return flipOrTurn(shape, keyCode - '0');
    case A::ChooseVertex:
      currentVertex_ = keyCode - '0';
      return readVertex(nodes, currentVertex_);
    case A::NextVertex:
      if (++currentVertex_ > VertexCount) currentVertex_ = 1;
      return readVertex(nodes, currentVertex_);
    case A::PreviousVertex:
      if (--currentVertex_ < 1) currentVertex_ = VertexCount;
      return readVertex(nodes, currentVertex_);
    case A::MoveShapeFine:
      return moveShape(0.25);
    case A::VertexStepFine:
      return vertexStep(0.5);
    case A::VertexStepShift:
      return vertexStep(1.5);
    case A::ScaleDown90:
      return scale('9', 0.9);
    case A::ScaleUp110:
      return scale('9', 1.1);
    case A::ScaleDown98:
      return scale(kKeyMinus, 0.98);
    case A::ScaleUp102:
      return scale(kKeyMinus, 1.02);
    case A::GrowKeepingAspect:
      return keepAspect(1.05);
    case A::ShrinkKeepingAspect:
      return keepAspect(0.95);
    case A::MoveShape:
      return moveShape(2.5);
    case A::VertexStep:
      return vertexStep(5);
    case A::InsertVertex:
      VertexX += 5;
      nodes.insert(currentVertex_, kStraight, kAutomaticEditing, VertexX, VertexY);
      ++currentVertex_;
      nodes.setPosition(currentVertex_, VertexX, VertexY);
      return;
    case A::DeleteVertex:
      nodes.remove(currentVertex_);
      currentVertex_ = std::max(currentVertex_ - 1, 1);
      return;
    case A::SmoothVertex:
      if (Check2.Value() == 0) {
        nodes.setEditingType(currentVertex_, kSymmetricVertex);
      } else {
        for (int v : chosenVertices()) nodes.setEditingType(v, kSymmetricVertex);
      }
      return;
    case A::ToggleSegment: {
      const QList<int> vertices =
          Check2.Value() == 0 ? QList<int>{currentVertex_} : chosenVertices();
      for (int v : vertices)
        nodes.setSegmentType(v, nodes.segmentType(v) == kStraight ? kCurved : kStraight);
      return;
    }
    case A::MarkVertex:
      return markVertex(shape);
    case A::CopyCurve:
      return copyCurve(shape);
  }
}

void LinePage::flipOrTurn(const word::Shape& shape, int digit) {
  static const double kTurns[] = {-90, 90, -5, 5, -1, 1};  // digits 3 to 8
  if (digit <= 2) {
    shape.flip(digit - 1);  // horizontal, vertical
  } else {
    shape.incrementRotation(kTurns[digit - 3]);
  }
}

void LinePage::applyVertexMove(const word::ShapeNodes& nodes, double dx, double dy) {
  if (Check2.Value() == 0) {
    nodes.setPosition(currentVertex_, VertexX, VertexY);
  } else if (Option1.Value()) {
    for (int v : chosenVertices()) nodes.setPosition(v, VertexX, VertexY);
  } else {
    for (int v : chosenVertices()) {
      VertexPoints = nodes.point(v);
      VertexX = VertexPoints.x() + dx;
      VertexY = VertexPoints.y() + dy;
      nodes.setPosition(v, VertexX, VertexY);
    }
  }
}

void LinePage::listRefresh(const word::ShapeNodes& nodes) {
  const int count = nodes.count();
  Label9.setCaption(QString::number(count));
  VertexCount = count;
  Combo9.Clear();
  for (int i = 1; i <= count; ++i) Combo9.AddItem(QString::number(i));
  Combo9.setText(QString::number(currentVertex_));
}

// The mark comes from the shared template the program loaded, whatever template the word
// processor lists first. It hangs at the curve's own paragraph and is placed in the frame the
// curve's position is measured from, in which the node positions are given, so that it lands on
// the vertex wherever the curve hangs (a dropped curve hangs beside the text it was left at, not
// at the caret).
void LinePage::markVertex(const word::Shape& curve) {
  engine::SharedState& s = engine::shared();
  const QString entry = QStringLiteral("zuobiao20");
  const word::Range at(curve.object(QStringLiteral("Anchor")));
  at.collapse();
  s.WordApp.templates().item(s.TemplatePath).autoTextEntries().item(entry).insert(at, true);
  const word::Shape inserted = s.WordApp.activeDocument().shapes().item(entry);
  const QString name = markName(engine::NextShapeNumber());
  inserted.setName(name);
  const word::Shape mark = s.WordApp.activeDocument().shapes().item(name);
  for (const QString& frame :
       {QStringLiteral("RelativeHorizontalPosition"), QStringLiteral("RelativeVerticalPosition")})
    mark.put(frame, curve.get(frame));
  mark.setLeft(float(VertexX - 1));
  mark.setTop(float(VertexY - 1));
  mark.setVisible(true);
}

void LinePage::copyCurve(const word::Shape& shape) {
  const QString name = drop::DropShapeName(engine::NextShapeNumber());
  shape.duplicate().setName(name);
  addCurve(name);
}

void LinePage::finalDisplay() {
  Label19.setCaption(QString::number(currentVertex_));
  const int entry = currentVertex_ - 1;
  if (entry >= 0 && entry < Combo9.ListCount()) Combo9.setListIndex(entry);
}

void LinePage::Combo11_Click() {
  try {
    const word::ShapeNodes nodes = curveShape().nodes();
    applyEffect(Combo11.ListIndex(), nodes);
  } catch (const word::AutomationError& error) {
    return report(error.description(), error.number());
  }
  focusLock();
}

// Each walk asks for the node count again before every step: changing a segment's type may
// change how many nodes the word processor reports.
void LinePage::applyEffect(int index, const word::ShapeNodes& nodes) {
  const auto walk = [&](const auto& step) {
    for (int i = 1; i <= nodes.count(); ++i) step(i);
  };
  const auto setType = [&](int i, int from, int to) {
    if (nodes.segmentType(i) == from) nodes.setSegmentType(i, to);
  };
  const auto read = [&](int i) {
    VertexPoints = nodes.point(i);
    return QPoint(whole(VertexPoints.x()), whole(VertexPoints.y()));
  };
  const auto lowerEven = [&](int i) {
    const QPoint p = read(i);
    if (i % 2 == 0) nodes.setPosition(i, p.x(), p.y() + 10);
  };
  const auto growing = [&] {
    const int y0 = read(1).y();
    int down = y0, up = y0;
    walk([&](int i) {
      setType(i, kCurved, kStraight);
      const QPoint p = read(i);
      down += 5;
      up -= 5;
      nodes.setPosition(i, p.x(), i % 2 == 0 ? down : up);
    });
  };
  switch (index) {
    case 1:  // 正弦振荡
      walk(lowerEven);
      walk([&](int i) { setType(i, kStraight, kCurved); });
      break;
    case 2:  // 锯齿振荡
      walk([&](int i) {
        setType(i, kCurved, kStraight);
        lowerEven(i);
      });
      break;
    case 3:  // 正弦放大
      growing();
      walk([&](int i) { setType(i, kStraight, kCurved); });
      break;
    case 4:  // 锯齿放大
      growing();
      break;
    default:  // 无, 随机振荡: nothing
      break;
  }
}

}  // namespace coords
