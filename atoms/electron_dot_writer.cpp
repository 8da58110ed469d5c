#include "atoms/electron_dot_writer.h"

#include <QPointF>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "atoms/electron_dot_model.h"
#include "engine/autotext_insertion.h"
#include "engine/edit_protection.h"
#include "engine/inline_placement.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "platform/desktop/message_box.h"
#include "platform/word/base/automation_error.h"

namespace atoms {
namespace {

// Mark families: side electrons and top or bottom electrons have entries of their own.
enum Family { kSide = 1, kTopBottom = 2 };
// Where a mark is measured from: the shape placed last, a host's symbol (1 to 3), or the
// extra atom's own symbol placed last.
constexpr int kLastShape = 0;
constexpr int kOwnSymbol = 4;

constexpr double kSymbolHeight = 13;
constexpr double kSymbolDX = 3.5;
constexpr double kSymbolTop = 0.5;
// A symbol with no electrons on its left keeps this far clear of what the row drew before it.
constexpr double kSymbolGap = 1.0;

const QString kSymbolEntry = QStringLiteral("电子式qtw");

QString markEntry(const QString& electron, Family family) {
  return (electron == kCrossElectron ? QStringLiteral("DZSc") : QStringLiteral("DZSd")) +
         QString::number(family);
}

int partnerOf(int place) { return place % 2 ? place + 1 : place - 1; }
bool isSidePlace(int place) { return place == 1 || place == 2 || place == 5 || place == 6; }
bool isCross(const QString& electron) { return electron == kCrossElectron; }
// One value for a one-character symbol, another for a two-character one.
double byLength(qsizetype length, double one, double two) { return length == 1 ? one : two; }

// The offset of a mark from its reference, by its place and its electron.
using Offsets = std::function<QPointF(int place, const QString& electron)>;

class FormulaWriter {
 public:
  explicit FormulaWriter(const ElectronDotModel& m) : m_(m) {}

  void run() {
    bool drawn = false;  // extra atoms stand on row atoms: without one, nothing is drawn
    for (int n = 1; n <= kRowAtoms; ++n) drawn = drawn || !m_.Element(n).isEmpty();
    if (!drawn) return;
    // Its symbols are text boxes, which no range a protected paper leaves open reaches: refused
    // before the first shape goes in, the paper keeps nothing of it.
    if (engine::RefusesEdits(engine::shared().WordApp.activeDocument()))
      word::raise(word::err::kProtectedArea);
    for (int n = 1; n <= kRowAtoms; ++n) {
      if (!m_.Element(n).isEmpty()) placeRowAtom(n);
    }
    for (int extra = 6; extra <= 8; ++extra) PlaceUpperExtraAtom(extra, extra - 4, extra - 5);
    for (int extra = 9; extra <= 11; ++extra) PlaceLowerExtraAtom(extra, extra - 7, extra - 8);
    GroupNewShapes();
  }

 private:
  QString mark(int atom, int place) const { return m_.Mark(atom, place); }
  bool hasMark(int atom, int place) const { return !mark(atom, place).isEmpty(); }

  word::Shapes shapes() {
    if (!shapes_) shapes_ = engine::shared().WordApp.activeDocument().shapes();
    return *shapes_;
  }

  word::Shape insert(const QString& entry) {
    const engine::SharedState& s = engine::shared();
    engine::InsertAutoText(s.WordApp.selection(), s.TemplatePath, entry);
    return shapes().item(entry);
  }

  // Gives the shape its own name and takes it into the group.
  void name(const word::Shape& shape, const QString& role) {
    engine::SharedState& s = engine::shared();
    const QString own = role + QString::number(s.ShapeCounter);
    shape.setName(own);
    ++s.ShapeCounter;
    placed_ << own;
  }

  // One shape's step: `place` inserts the shape, places it and names it. When the step fails
  // the user is told and the drawing goes on without that shape. A shape that came in but was
  // not yet named is named and kept where it stands when it can be, else deleted, so that no
  // shape is left bearing the entry's name for a later lookup to find.
  void shapeStep(const QString& entry, const QString& role,
                 const std::function<void(const word::Shape&)>& place) {
    std::optional<word::Shape> shape;
    const int before = int(placed_.size());
    try {
      shape = insert(entry);
      place(*shape);
      if (int(placed_.size()) == before) name(*shape, role);
    } catch (const word::AutomationError& error) {
      if (shape && int(placed_.size()) == before) rescue(*shape, role);
      engine::showMessage(QStringLiteral("电子式中的“%1”没能画出，其余部分照画：\n%2")
                              .arg(entry, error.description()),
                          desktop::vbExclamation);
    }
  }

  void rescue(const word::Shape& shape, const QString& role) {
    try {
      name(shape, role);
    } catch (const word::AutomationError&) {
      try {
        shape.remove();
      } catch (const word::AutomationError&) {
      }
    }
  }

  // Notes how far right the row reaches, for a symbol that has nothing on its left.
  void reachOf(const word::Shape& shape) {
    rowEnd_ = std::max(rowEnd_, shape.left() + shape.width());
  }

  // One electron. `alone` is its offset when its partner is empty, for the extra atoms.
  void PlaceMark(const QString& electron, Family family, int partnerPlace,
                 const QString& partnerElectron, QPointF offset, int reference, QPointF alone) {
    const double refLeft = reference >= 1 && reference <= 3 ? HostLeft[reference] : BaseLeft;
    const double refTop = reference >= 1 && reference <= 3 ? HostTop[reference] : BaseTop;
    shapeStep(markEntry(electron, family), QStringLiteral("电子对"), [&](const word::Shape& s) {
      s.setLeft(refLeft + offset.x());
      s.setTop(refTop + offset.y());
      if (partnerElectron.isEmpty()) {
        if (reference == kLastShape) {
          // A lone electron stands level with the middle of the symbol or of its width.
          if (isSidePlace(partnerPlace))
            s.setTop(6.9);
          else
            s.setLeft(BaseLeft + 2.0);
        } else {
          s.setLeft(refLeft + alone.x());
          s.setTop(refTop + alone.y());
        }
      }
      if (reference == kLastShape) {
        LastMarkLeft = s.left();
        LastMarkTop = s.top();
        LastMarkWidth = s.width();
        reachOf(s);
      }
    });
  }

  // The marks at `places` of `atom`, in that order, each only when it holds an electron.
  void placeMarks(int atom, std::initializer_list<int> places, Family family, int reference,
                  const Offsets& offsets) {
    for (int place : places) {
      const QString electron = mark(atom, place);
      if (electron.isEmpty()) continue;
      const int partner = partnerOf(place);
      const QPointF own = offsets(place, electron);
      // Alone, an extra atom's electron takes the middle of its pair's two places.
      const QPointF alone = (own + offsets(partner, electron)) / 2;
      PlaceMark(electron, family, partner, mark(atom, partner), own, reference, alone);
    }
  }

  void placeRowAtom(int n) {
    if (!m_.LeftBracket(n).isEmpty()) placeLeftBracket(n);
    if (n == 1) {
      const bool bracket = !m_.LeftBracket(1).isEmpty();
      placeMarks(1, {5, 6}, kSide, kLastShape, [&](int place, const QString&) {
        return place == 5 ? QPointF(4.0, bracket ? 7.9 : 9.1) : QPointF(4.0, bracket ? 3.9 : 5.1);
      });
    } else {
      PlaceLeftMarks(n);
    }
    PlaceElementBox(n, kSymbolDX, kSymbolTop, n >= 2 && n <= 4 ? n - 1 : 0);
    PlaceTopBottomMarks(n);
    PlaceRightMarks(n);
    if (hasMark(n, 1) || hasMark(n, 2)) {
      BaseLeft = LastMarkLeft;
      BaseTop = LastMarkTop;
      BaseWidth = LastMarkWidth;
    }
    PlaceRightBracket(n);
    if (!m_.Charge(n).isEmpty()) PlaceCharge(m_.Charge(n));
  }

  // A failure here ends the drawing.
  void placeLeftBracket(int n) {
    const word::Shape s = insert(QStringLiteral("Y[["));
    if (n >= 2 && !m_.Element(n - 1).isEmpty()) s.setLeft(BaseLeft + BaseWidth + 2.0);
    BaseLeft = s.left();
    BaseTop = s.top();
    reachOf(s);
    name(s, QStringLiteral("左括号"));
  }

  void PlaceLeftMarks(int n) {
    leftMarksPlaced_ = false;
    const int before = int(placed_.size());
    const auto place = [&](const Offsets& offsets) {
      placeMarks(n, {5, 6}, kSide, kLastShape, offsets);
    };
    if (!m_.LeftBracket(n).isEmpty()) {
      place([](int p, const QString&) { return QPointF(4.0, p == 5 ? 7.9 : 3.9); });
    } else if (m_.Element(n - 1).isEmpty()) {
      place([](int p, const QString&) { return QPointF(4.0, p == 5 ? 9.1 : 5.1); });
    } else if (!m_.RightBracket(n - 1).isEmpty()) {
      // After the neighbour's closing bracket (and its charge): clear of it, at the heights the
      // row's side electrons have.
      place([&](int p, const QString&) {
        return QPointF(BaseWidth + 2.0, (p == 5 ? 9.1 : 5.1) - BaseTop);
      });
    } else if (hasMark(n - 1, 1) || hasMark(n - 1, 2)) {
      // Level with the neighbour's last right electron.
      place([](int p, const QString& e) {
        const double lift = p == 5 ? 0.0 : -4.0;
        return QPointF(4.0, lift + (isCross(e) ? 0.2 : 0.0));
      });
    } else {
      // In the places of the neighbour's missing right electrons.
      place([&](int p, const QString&) { return QPointF(BaseWidth + 0.5, p == 5 ? 8.6 : 4.6); });
    }
    leftMarksPlaced_ = int(placed_.size()) > before;
  }

  void PlaceElementBox(int n, double dx, double dy, int hostIndex) {
    const bool clearOfRow = n >= 2 && !leftMarksPlaced_;
    shapeStep(kSymbolEntry, QStringLiteral("元素称号"), [&](const word::Shape& s) {
      const word::Range text = s.textFrame().textRange();
      text.font().setName(QStringLiteral("Times New Roman"));
      text.setText(m_.Element(n));
      double left = LastMarkLeft + dx;
      if (clearOfRow) left = std::max(left, rowEnd_ + kSymbolGap);
      s.setLeft(left);
      s.setTop(dy);
      s.setHeight(kSymbolHeight);
      BaseLeft = s.left();
      BaseTop = s.top();
      BaseWidth = s.width();
      if (hostIndex >= 1 && hostIndex <= 3) {
        HostLeft[hostIndex] = BaseLeft;
        HostTop[hostIndex] = BaseTop;
      }
      reachOf(s);
    });
    leftMarksPlaced_ = true;
  }

  void PlaceTopBottomMarks(int n) {
    const qsizetype length = m_.Element(n).size();
    if (length != 1 && length != 2) return;
    placeMarks(n, {7, 8, 3, 4}, kTopBottom, kLastShape, [&](int p, const QString& e) {
      const bool right = p == 8 || p == 3;
      const double nudge = isCross(e) ? 0.0 : 0.1;
      return QPointF(byLength(length, right ? 4.2 : 0.2, right ? 5.2 : 1.2) + nudge,
                     p == 7 || p == 8 ? 0.0 : 12.55);
    });
  }

  void PlaceRightMarks(int n) {
    placeMarks(n, {1, 2}, kSide, kLastShape,
               [&](int p, const QString&) { return QPointF(BaseWidth + 0.5, p == 1 ? 4.6 : 8.6); });
  }

  void PlaceRightBracket(int n) {
    if (m_.RightBracket(n).isEmpty()) return;
    const bool noRightMarks = !hasMark(n, 1) && !hasMark(n, 2);
    shapeStep(QStringLiteral("Y]]"), QStringLiteral("右括号"), [&](const word::Shape& s) {
      s.setLeft(BaseLeft + (noRightMarks ? 5.5 : 1.5));
      BaseLeft = s.left();
      BaseTop = s.top();
      s.setVisible(true);
      BaseWidth = s.width();
      reachOf(s);
    });
  }

  // Each character of the charge from its own entry; one without an entry is reported and left
  // out, and the next character follows the last one drawn.
  void PlaceCharge(const QString& charge) {
    for (const QChar c : charge) {
      const QString entry = QStringLiteral("Y") + c;
      shapeStep(entry, QStringLiteral("电荷数"), [&](const word::Shape& s) {
        s.setLeft(BaseLeft + BaseWidth - 0.25);
        if (c == u'＋') s.setTop(s.top() + 1.2);
        if (c == u'－') {
          s.setTop(s.top() + 2.2);
          s.setLeft(s.left() + 0.5);
        }
        BaseLeft = s.left() - 1;
        BaseTop = s.top() - 1;
        BaseWidth = s.width() - 1;
        s.setVisible(true);
        reachOf(s);
      });
    }
  }

  // The extra atom's element box, over or under its host's.
  void PlaceExtraElementBox(int atom, double dx, double dy, int hostIndex) {
    shapeStep(kSymbolEntry, QStringLiteral("元素称号"), [&](const word::Shape& s) {
      s.textFrame().textRange().setText(m_.Element(atom));
      s.setLeft(HostLeft[hostIndex] + dx);
      s.setTop(dy);
      s.setHeight(kSymbolHeight);
      BaseLeft = s.left();
      BaseTop = s.top();
      BaseWidth = s.width();
    });
  }

  // Centred on the host when the two symbols differ in length.
  static double centring(qsizetype host, qsizetype extra) {
    return extra == host ? 0.0 : extra < host ? 1.25 : -1.25;
  }

  void PlaceUpperExtraAtom(int extra, int host, int hostIndex) {
    const QString symbol = m_.Element(extra);
    const QString hostSymbol = m_.Element(host);
    if (symbol.isEmpty() || hostSymbol.isEmpty()) return;
    const qsizetype lh = hostSymbol.size();
    const qsizetype le = symbol.size();
    const bool hostMarks = hasMark(host, 7) || hasMark(host, 8);
    if (lh == 1 || lh == 2) {
      // The shared pair: stacked over the host's own top electrons, or in their places.
      placeMarks(extra, {3, 4}, kTopBottom, hostIndex, [&](int p, const QString& e) {
        const bool right = p == 3;
        if (hostMarks) {
          const double dx = byLength(lh, right ? 4.2 : 0.2, right ? 5.2 : 1.2);
          return isCross(e) ? QPointF(dx, -3.15) : QPointF(dx + 0.1, -3.1);
        }
        if (isCross(e)) return QPointF(byLength(lh, right ? 4.05 : 0.05, right ? 5.05 : 1.05), 0.2);
        return QPointF(byLength(lh, right ? 4.3 : 0.3, right ? 5.05 : 1.05), 0.5);
      });
    }
    const bool shared = hostMarks && (hasMark(extra, 3) || hasMark(extra, 4));
    PlaceExtraElementBox(extra, centring(lh, le), shared ? -15.3 : -12.15, hostIndex);
    placeMarks(extra, {5, 6}, kTopBottom, kOwnSymbol,
               [](int p, const QString&) { return QPointF(-3.5, p == 5 ? 8.6 : 4.6); });
    if (le == 1 || le == 2) {
      placeMarks(extra, {7, 8}, kTopBottom, kOwnSymbol, [&](int p, const QString&) {
        return QPointF(p == 7 ? byLength(le, 0.3, 1.3) : byLength(le, 4.3, 5.3), -0.5);
      });
    }
    placeMarks(extra, {1, 2}, kSide, kOwnSymbol,
               [&](int p, const QString&) { return QPointF(BaseWidth + 0.5, p == 1 ? 4.6 : 8.6); });
  }

  void PlaceLowerExtraAtom(int extra, int host, int hostIndex) {
    const QString symbol = m_.Element(extra);
    const QString hostSymbol = m_.Element(host);
    if (symbol.isEmpty() || hostSymbol.isEmpty()) return;
    const qsizetype lh = hostSymbol.size();
    const qsizetype le = symbol.size();
    const bool hostMarks = hasMark(host, 3) || hasMark(host, 4);
    if (lh == 1 || lh == 2) {
      placeMarks(extra, {8, 7}, kTopBottom, hostIndex, [&](int p, const QString& e) {
        const bool right = p == 8;
        const double dx = byLength(lh, right ? 4.2 : 0.2, right ? 5.2 : 1.2);
        if (isCross(e)) return QPointF(dx, hostMarks ? 15.7 : 12.7);
        return QPointF(dx + 0.1, hostMarks ? 15.65 : 12.7);
      });
    }
    const bool shared = hostMarks && (hasMark(extra, 7) || hasMark(extra, 8));
    PlaceExtraElementBox(extra, centring(lh, le), shared ? 16.3 : 13.15, hostIndex);
    placeMarks(extra, {5, 6}, kTopBottom, kOwnSymbol,
               [](int p, const QString&) { return QPointF(-3.5, p == 5 ? 8.6 : 4.6); });
    if (le == 1 || le == 2) {
      placeMarks(extra, {4, 3}, kTopBottom, kOwnSymbol, [&](int p, const QString&) {
        return QPointF(p == 4 ? byLength(le, 0.3, 1.3) : byLength(le, 4.3, 5.3), 12.55);
      });
    }
    placeMarks(extra, {1, 2}, kSide, kOwnSymbol,
               [&](int p, const QString&) { return QPointF(BaseWidth + 0.5, p == 1 ? 4.6 : 8.6); });
  }

  // Groups exactly the shapes this drawing made; a single shape needs no group.
  void GroupNewShapes() {
    if (placed_.isEmpty()) return;
    const word::Application& app = engine::shared().WordApp;
    app.setScreenUpdating(false);
    // Floating shapes came in beside the text: the caret is still where the formula goes.
    const engine::SavedCaret caret = engine::SaveCaret();
    shapes().range(placed_).select();
    if (placed_.size() > 1) app.selection().shapeRange().group().select();
    // In line where the caret stood, the formula takes its room on the line: text before and
    // after it, and a formula written next, stand beside it.
    engine::SetInLine(caret);
    app.selection().endKey(word::wdLine);
    app.setScreenUpdating(true);
  }

  const ElectronDotModel& m_;
  std::optional<word::Shapes> shapes_;
  QStringList placed_;
  double rowEnd_ = 0;
  bool leftMarksPlaced_ = true;

  double BaseLeft = 0, BaseTop = 0, BaseWidth = 0;
  double LastMarkLeft = 0, LastMarkTop = 0, LastMarkWidth = 0;
  double HostLeft[4] = {};
  double HostTop[4] = {};
};

}  // namespace

void WriteElectronDotFormula(const ElectronDotModel& formula) {
  try {
    FormulaWriter(formula).run();
  } catch (const word::AutomationError& error) {
    try {
      engine::shared().WordApp.setScreenUpdating(true);
    } catch (const word::AutomationError&) {
    }
    engine::HandleWordError(error);
  }
}

}  // namespace atoms
