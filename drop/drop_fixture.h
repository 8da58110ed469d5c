#pragma once

#include <QRect>
#include <array>
#include <functional>

#include "drop/drop_hooks.h"
#include "drop/drop_windows.h"
#include "drop/shape_dr.h"
#include "drop/shape_dr_l.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/xdotool.h"
#include "platform/word/api/dump.h"
#include "shell/shell_fixture.h"

namespace drop {

// The coordinate window's curve list: records the names it was handed.
struct FakeCurveList : CurveList {
  void addCurve(const QString& name) override { curves << name; }
  QStringList curves;
};

// The building-block palette's atom cell: what the test puts in it.
struct FakeAtomCell : AtomCell {
  QString text() const override { return group; }
  std::array<int, 8> bonds() const override { return orders; }
  QString group;
  std::array<int, 8> orders{};
};

// A palette that hides itself during a drop.
class FakePalette : public forms::Form {
 public:
  int shows = 0;

 protected:
  void showEvent(QShowEvent* event) override {
    ++shows;
    forms::Form::showEvent(event);
  }
};

// The shell's set-up with the drop windows and two palettes ("frmYQW", "Ktt") defined, the
// shared template loaded in the running word processor, the hooks wired to fakes, and the
// document window on a screen of its own: its first page's corner at pixel kPageCorner, page
// points drawn at Word's zoom and 96 pixels an inch.
class DropTest : public shell::ShellTest {
 protected:
  static constexpr QPoint kPageCorner{200, 100};

  explicit DropTest(engine::Provider provider = engine::Provider::InProcess);
  ~DropTest() override;

  shapeDr& dropWindow();
  shapeDrL& groupWindow();
  // The drop window with its top-left corner at the screen pixel.
  void putWindowAt(forms::Form& window, QPoint pixel);
  // A press of the drop window's preview, or of the group window, with a button (1 left,
  // 2 right, 4 middle).
  void click(int button = 1);
  void clickGroup(int button = 1);
  void key(int code, int shift = 0);

  word::Document document() const;
  word::Shape shape(const QString& name) const;
  // The shape's box on the test's screen.
  QRect screenBox(const QString& name) const;
  QString dumped() const;
  int zoom() const;

  FakeCurveList curveList;
  FakeAtomCell atomCell;
  ScopedDropHooks wiredHooks{{&curveList, &atomCell}};
};

// The active document of the in-process word processor, laid out, for the tests that look at
// where things stand on its first page.
struct PageProbe {
  std::shared_ptr<word::model::Document> doc;

  // Paragraphs of text typed at the caret, each ended; the caret on the empty one after them.
  void typeParagraphs(const QStringList& texts) const;
  // The top of the first line that starts with `text`.
  double lineTop(const QString& text) const;
  // Where the named shape stands on its page.
  QPointF onPage(const QString& name) const;
  // The text of the paragraph the named shape hangs at.
  QString anchorText(const QString& name) const;
  // Where a shape inserted at the caret is measured from, on the page.
  QPointF caretFrame() const;
};

using desktop::pumpEvents;
using desktop::pumpUntil;
using desktop::runXdotool;
using desktop::xdotoolUnavailable;

}  // namespace drop
