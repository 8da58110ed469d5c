/*
 * Attaches the shared state to the running word processor for each test, makes inputs for a build,
 * and reads the built system back as plain Piece values that a test can compare.
 */
#include "coords/coords_fixture.h"

using namespace Qt::StringLiterals;

namespace coords {

// The shape types the word processor reports.
constexpr int kGroupType = 6;
constexpr int kTextBoxType = 17;

namespace {

// Entry 0 is blank, so the labels count from 1: labelsFor(2, 3) gives "", -1, -2, 1, 2, 3.
QStringList labelsFor(int negative, int positive) {
  QStringList list{QString()};
  for (int k = 1; k <= negative; ++k) list << QString::number(-k);
  for (int k = 1; k <= positive; ++k) list << QString::number(k);
  return list;
}

}  // namespace

AxesInputs countedInputs(double nx, double px, double ny, double py) {
  AxesInputs in;
  in.nx = nx;
  in.px = px;
  in.ny = ny;
  in.py = py;
  // The cast drops a fraction: a count of 2.5 gets two labels, though in.nx keeps 2.5.
  in.xLabels = labelsFor(int(nx), int(px));
  in.yLabels = labelsFor(int(ny), int(py));
  return in;
}

CoordsTest::CoordsTest(engine::Provider provider) : shell::ShellTest(State::Running, provider) {
  installTemplate(u"tavo.dot"_s);
  engine::SharedState& s = engine::shared();
  s.TemplatePath = inFolder(u"tavo.dot"_s);
  s.WordApp = wordProcessor->running();
  s.WordApp.addIns().add(s.TemplatePath);
  s.ShapeCounter = 1;
}

Piece CoordsTest::pieceOf(const word::Shape& shape) {
  Piece p;
  p.left = shape.left();
  p.top = shape.top();
  p.width = shape.width();
  p.height = shape.height();
  p.rotation = shape.rotation();
  if (shape.type() == kTextBoxType) {
    const word::Range text = shape.textFrame().textRange();
    // A text range ends in a paragraph mark, which trimming takes off so that a label compares
    // equal to "5".
    p.text = text.text().trimmed();
    p.fontSize = text.font().size();
    p.italic = text.font().get(u"Italic"_s).toInt() != 0;
  } else {
    const word::LineFormat line = shape.line();
    p.endArrow = line.get(u"EndArrowheadStyle"_s).toInt();
    p.beginArrow = line.get(u"BeginArrowheadStyle"_s).toInt();
  }
  return p;
}

QVector<Piece> CoordsTest::pieces() const {
  QVector<Piece> all;
  const word::Shapes shapes = document().shapes();
  // A lone shape that is no group goes to the other branch, as only a group has members to list.
  // Both collections count from 1.
  if (shapes.count() == 1 && shapes.item(1).type() == kGroupType) {
    const word::Shape items = shapes.item(1).groupItems();
    for (int i = 1, n = items.count(); i <= n; ++i) all << pieceOf(items.item(i));
  } else {
    for (int i = 1, n = shapes.count(); i <= n; ++i) all << pieceOf(shapes.item(i));
  }
  return all;
}

}  // namespace coords
