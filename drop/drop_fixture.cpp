/*
 * Builds the setting for drop tests and gives them short ways to act on it and look at it. The
 * constructor fills the engine's shared state with the template paths and the running word
 * processor; the fixture's helpers then reach windows through the form registry and the document
 * through that shared state. PageProbe measures the layout of the document it holds, but types,
 * inserts and looks up anchors in the active document, so the two have to be the same one.
 */
#include "drop/drop_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "platform/word/layout/layout.h"

namespace drop {

DropTest::DropTest(engine::Provider provider) : shell::ShellTest(State::Running, provider) {
  defineDropWindows(forms.registry());
  for (const char* name : {"frmYQW", "Ktt"}) {
    forms.registry().define(QString::fromLatin1(name), [] { return new FakePalette; });
  }
  installTemplate(QStringLiteral("tavo.dot"));
  engine::SharedState& s = engine::shared();
  s.TemplatePath = inFolder(QStringLiteral("tavo.dot"));
  s.UserTemplatePath = inFolder(QStringLiteral("user.dot"));
  s.WordApp = wordProcessor->running();
  s.WordApp.addIns().add(s.TemplatePath);
  if (const auto& model = registry.current()) {
    // Zoom is read at each call, so a box follows later zoom changes. At 96 pixels an inch and
    // zoom 200, a left of 72 points is 192 pixels, which puts x at 200 + 192 = 392. The model
    // holds this function itself, hence the plain pointer to it.
    model->screen.shapeRect = [app = model.get()](const word::model::Shape& shape) {
      const double scale = app->activeDocument()->view().zoom / 100.0 * app->pixelsPerInch / 72;
      const auto pixel = [&](double points) { return int(std::lround(points * scale)); };
      return QRect(kPageCorner + QPoint(pixel(shape.left), pixel(shape.top)),
                   QSize(pixel(shape.width), pixel(shape.height)));
    };
  }
}

DropTest::~DropTest() {
  // The hooks are still wired here: the fakes are members, destroyed only after this body.
  forms.registry().End();
  settle();
}

shapeDr& DropTest::dropWindow() {
  auto* w = forms.registry().touch<shapeDr>(QString::fromLatin1(shapeDr::kFormName));
  EXPECT_NE(w, nullptr);
  return *w;
}

shapeDrL& DropTest::groupWindow() {
  auto* w = forms.registry().touch<shapeDrL>(QString::fromLatin1(shapeDrL::kFormName));
  EXPECT_NE(w, nullptr);
  return *w;
}

void DropTest::putWindowAt(forms::Form& window, QPoint pixel) {
  window.Show();
  // `move` takes screen pixels, where the form's own `Move` takes twips.
  window.move(pixel);
}

void DropTest::click(int button) { Q_EMIT dropWindow().Image1.MouseDown(button, 0, 1, 1); }

void DropTest::clickGroup(int button) { groupWindow().Form_MouseDown(button); }

void DropTest::key(int code, int shift) { dropWindow().Form_KeyDown(code, shift); }

word::Document DropTest::document() const { return engine::shared().WordApp.activeDocument(); }

word::Shape DropTest::shape(const QString& name) const { return document().shapes().item(name); }

QRect DropTest::screenBox(const QString& name) const {
  return engine::shared().WordApp.activeWindow().getPoint(shape(name));
}

QString DropTest::dumped() const { return wordProcessor->dump(document()); }

int DropTest::zoom() const { return engine::shared().WordApp.activeWindow().view().zoom(); }

void PageProbe::typeParagraphs(const QStringList& texts) const {
  const word::Selection sel = engine::shared().WordApp.selection();
  for (const QString& text : texts) {
    sel.typeText(text);
    sel.typeParagraph();
  }
}

double PageProbe::lineTop(const QString& text) const {
  for (const word::model::LineBox& l : doc->layoutFor(doc->mainStory()).linesOfPage(1)) {
    // Only the start of a laid-out line counts, so words inside a wrapped line are not found.
    if (doc->mainStory()->text(l.start, l.end).startsWith(text)) return l.top;
  }
  ADD_FAILURE() << "no line " << text.toStdString();
  return 0;
}

QPointF PageProbe::onPage(const QString& name) const {
  doc->shapesChanging();
  const auto s = doc->shapes.find(name);
  // A missing shape leaves the origin empty too, so the one expectation covers both cases and the
  // result is (0, 0).
  const auto origin = s ? doc->layoutFor(doc->mainStory()).floatOrigin(s.get()) : std::nullopt;
  EXPECT_TRUE(origin) << name.toStdString();
  return origin ? QPointF(origin->x + s->left, origin->y + s->top) : QPointF();
}

QString PageProbe::anchorText(const QString& name) const {
  const word::Shape shape = engine::shared().WordApp.activeDocument().shapes().item(name);
  return word::Range(shape.object(QStringLiteral("Anchor"))).text();
}

QPointF PageProbe::caretFrame() const {
  const QString entry = QStringLiteral("Y_J04");
  const word::Shape inserted = engine::InsertAutoTextShape(engine::shared().TemplatePath, entry);
  // onPage adds left and top to the origin, so taking them off leaves the origin: (100, 77) less
  // (10, 5) is (90, 72). The shape is looked up by its entry name and must still be there, so it
  // is removed last.
  const QPointF frame = onPage(entry) - QPointF(inserted.left(), inserted.top());
  inserted.remove();
  return frame;
}

}  // namespace drop
