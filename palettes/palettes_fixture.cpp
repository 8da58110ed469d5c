/*
 * Gives each palette test a registry that knows the palette forms and, when asked, a shared
 * template with two pieces. palette() and shown() return the same form by reference.
 * useBeakerTemplate() changes engine state that other code reads, so a test calls it before the
 * step that needs those pieces.
 */
#include "palettes/palettes_fixture.h"

#include "assets/templates/template_source.h"
#include "engine/shared_state.h"
#include "palettes/palettes_windows.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/text/list_model.h"
#include "shell/windows.h"

namespace palettes {
namespace {

// A beaker and a beaker with liquid: thin outlines as the drawings have them.
constexpr const char* kBeakers = R"(
entry 烧杯
group 烧杯
  freeform 烧杯壁 0 0 2 2 2 38 6 42 30 42 34 38 34 2 36 0 weight=0.75
  line 烧杯刻度1 4 14 10 14 weight=0.5
  line 烧杯刻度2 4 24 10 24 weight=0.5
end

entry 烧杯(l)
group 烧杯(l)
  freeform 烧杯(l)壁 0 0 2 2 2 38 6 42 30 42 34 38 34 2 36 0 weight=0.75
  line 烧杯(l)液面 2 20 34 20 weight=0.5
end
)";

}  // namespace

PaletteTest::PaletteTest(engine::Provider provider) : drop::DropTest(provider) {
  definePaletteWindows(forms.registry());
}

frmYQW& PaletteTest::palette() {
  frmYQW* w = shell::touch<frmYQW>();
  EXPECT_NE(w, nullptr);
  return *w;
}

frmYQW& PaletteTest::shown() {
  frmYQW& w = palette();
  w.Show();
  return w;
}

void PaletteTest::useBeakerTemplate() {
  const QString path = inFolder(QStringLiteral("apparatus.dot"));
  word::model::Template t = templates::parseTemplateSource(QString::fromUtf8(kBeakers));
  t.fullName = path;
  // The file is written before TemplatePath and the add-in list name it, so neither points at a
  // document that is not yet there.
  word::docx::writeTemplate(t, word::model::ListGalleries(), path);
  engine::SharedState& s = engine::shared();
  s.TemplatePath = path;
  s.WordApp.addIns().add(path);
}

QStringList PaletteTest::prompts() const {
  // Built afresh in display order; later boxes need another call.
  QStringList all;
  for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
  return all;
}

}  // namespace palettes
