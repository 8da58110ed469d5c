#pragma once

#include <QString>

#include "assets/templates/template_source.h"
#include "engine/shared_state.h"
#include "platform/word/files/docx_template.h"
#include "shell/shell_fixture.h"

namespace rings {

// Entries of fixed sizes and places, so that every position the routines compute can be told:
// "bar" is a level line (no height), "box" the label entry, "HuansN" an atom.
inline const char16_t kRingFixture[] =
    uR"(
entry 电子式qtw
textbox 电子式qtw 0 0 10 11 noline nofill size=10.5 "X"
entry glyph
shape glyph 40.5 20 12 10
entry bar
line bar 30 50 42 50
entry HuansN
textbox HuansN 0 0 8 12 size=10.5 "N"
entry Huans
textbox Huans 0 0 8 12 size=10.5 "?"
)";

// The word processor running with the fixture template as the shared one, the counter at 5 and
// the label font at 10 pt.
class RingDrawingTest : public shell::ShellTest {
 protected:
  explicit RingDrawingTest(engine::Provider provider = engine::Provider::InProcess)
      : shell::ShellTest(State::Running, provider) {
    engine::SharedState& s = engine::shared();
    s.WordApp = wordProcessor->running();
    useTemplate(QString::fromUtf16(kRingFixture));
    s.ShapeCounter = 5;
    s.ChemFontSize = 10;
    s.ChemFontName = QStringLiteral("Times New Roman");
    s.CircleFlagHx2 = 0;
  }

  void useTemplate(const QString& source) {
    engine::SharedState& s = engine::shared();
    word::model::Template t = templates::parseTemplateSource(source);
    s.TemplatePath = inFolder(QStringLiteral("rings%1.dot").arg(++templates_));
    t.fullName = s.TemplatePath;
    word::docx::writeTemplate(t, word::model::ListGalleries(), s.TemplatePath);
    s.WordApp.addIns().add(s.TemplatePath);
  }

  // The program's own template, as the ring window finds it.
  void useShippedTemplate() {
    installTemplate(QStringLiteral("tavo.dot"));
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(QStringLiteral("tavo.dot"));
    s.WordApp.addIns().add(s.TemplatePath);
  }

  word::Shapes shapes() const { return engine::shared().WordApp.activeDocument().shapes(); }
  word::Shape shape(const QString& name) const { return shapes().item(name); }
  // Whether a shape of that name exists.
  bool has(const QString& name) const {
    for (int i = 1; i <= shapes().count(); ++i)
      if (shapes().item(i).name() == name) return true;
    return false;
  }
  // The name of the newest shape.
  QString newest(int back = 0) const { return shapes().item(shapes().count() - back).name(); }

  int templates_ = 0;
};

}  // namespace rings
