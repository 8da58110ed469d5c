#pragma once

#include <QString>

#include "assets/templates/template_source.h"
#include "chains/chains_fixture.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "platform/word/files/docx_template.h"

namespace chains {

// Entries of fixed sizes, so that every place the writer computes can be told: labels 10 wide
// and 11 high (the writer makes them 13 at 10 pt), glyphs of a size per order and orientation.
inline const char16_t kChainFixture[] =
    uR"(
entry 0Y01
shape 0Y01 0 0 1 1 noline nofill
entry 电子式qtw
textbox 电子式qtw 0 0 10 11 noline nofill size=10.5 "X"
entry dxh1
shape dxh1 0 0 2 9
entry lxh1
shape lxh1 0 0 2 9
entry sxh1
shape sxh1 0 0 4 10
entry dxh2
shape dxh2 0 0 12 10
entry lxh2
shape lxh2 0 0 12 10
entry sxh2
shape sxh2 0 0 12 10
entry dxh3
shape dxh3 0 0 11 5
entry lxh3
shape lxh3 0 0 11 5
entry sxh3
shape sxh3 0 0 11 5
entry dxh4
shape dxh4 0 0 12 10
entry lxh4
shape lxh4 0 0 12 10
entry sxh4
shape sxh4 0 0 12 10
)";

// The chain window's test set-up with the fixture template as the shared one, the counter
// running and the label font at 10 pt.
class ChainDrawingTest : public ChainsTest {
 protected:
  explicit ChainDrawingTest(engine::Provider provider = engine::Provider::InProcess)
      : ChainsTest(provider) {
    useTemplate(QString::fromUtf16(kChainFixture));
    engine::shared().ShapeCounter = 5;
    engine::shared().ChemFontSize = 10;
    engine::shared().ChemFontName = QStringLiteral("Times New Roman");
  }

  // Makes the template of that source the shared one.
  void useTemplate(const QString& source) {
    engine::SharedState& s = engine::shared();
    word::model::Template t = templates::parseTemplateSource(source);
    s.TemplatePath = inFolder(QStringLiteral("fixture%1.dot").arg(++templates_));
    t.fullName = s.TemplatePath;
    word::docx::writeTemplate(t, word::model::ListGalleries(), s.TemplatePath);
    s.WordApp.addIns().add(s.TemplatePath);
  }

  word::Shapes shapes() const { return engine::shared().WordApp.activeDocument().shapes(); }
  word::Shape shape(const QString& name) const { return shapes().item(name); }

  int templates_ = 0;
};

}  // namespace chains
