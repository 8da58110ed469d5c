// The apparatus palette must be on screen within 300 ms of the tool bar's press once the
// shared template has been read, and show another page within 50 ms: it draws each page's
// pictures from the template when the page is first shown. The template here holds every
// apparatus entry as a drawing of a dozen outlines, about what a piece of apparatus takes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "assets/templates/template_source.h"
#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "palettes/apparatus_items.h"
#include "palettes/frm_yqw.h"
#include "palettes/palettes_windows.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/text/list_model.h"

namespace {

using palettes::apparatus::Pictures;

QString apparatusTemplate(const QTemporaryDir& folder) {
  QString source;
  int n = 0;
  for (const Pictures pictures : {Pictures::SetUps, Pictures::Pieces}) {
    for (int i = 0; i < palettes::apparatus::countOf(pictures); ++i) {
      const QString name = palettes::apparatus::entryName(pictures, i);
      source += QStringLiteral("entry \"%1\"\ngroup \"%1\"\n").arg(name);
      for (int k = 0; k < 12; ++k) {
        source += QStringLiteral("  line l%1_%2 %3 0 %4 40 weight=0.75\n")
                      .arg(n)
                      .arg(k)
                      .arg(k * 3)
                      .arg(40 - k * 2);
      }
      source += QStringLiteral("  freeform f%1 0 0 2 38 ~ 20 44 38 38 40 0 weight=0.75\nend\n\n")
                    .arg(n++);
    }
  }
  const QString path = folder.filePath(QStringLiteral("tavo.dot"));
  word::model::Template t = templates::parseTemplateSource(source);
  t.fullName = path;
  word::docx::writeTemplate(t, word::model::ListGalleries(), path);
  return path;
}

struct PaletteBench {
  QTemporaryDir folder;
  desktop::FakeDesktop desk;
  forms::ScopedFormRegistry forms;
  PaletteBench() {
    palettes::definePaletteWindows(forms.registry());
    engine::shared().TemplatePath = apparatusTemplate(folder);
    // Read once, as the program has when the tool bar is pressed.
    drawn = !engine::EntryPreview(engine::shared().TemplatePath, QStringLiteral("烧杯")).isNull();
  }
  bool drawn = false;
};

// From the press to the palette painted on its first page.
void BM_PaletteShown(benchmark::State& state) {
  PaletteBench bench;
  if (!bench.drawn) state.SkipWithError("the template's drawings cannot be read");
  for (auto _ : state) {
    auto* w = bench.forms.registry().touch<palettes::frmYQW>(QStringLiteral("frmYQW"));
    w->Show();
    w->repaint();
    state.PauseTiming();
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PaletteShown)->Unit(benchmark::kMillisecond);

// A page first shown: the set-ups' first page, the page with the most drawings after the
// pieces' first.
void BM_PageSwitch(benchmark::State& state) {
  PaletteBench bench;
  if (!bench.drawn) state.SkipWithError("the template's drawings cannot be read");
  for (auto _ : state) {
    state.PauseTiming();
    auto* w = bench.forms.registry().touch<palettes::frmYQW>(QStringLiteral("frmYQW"));
    w->Show();
    w->repaint();
    state.ResumeTiming();
    Q_EMIT w->ucButtH1.MouseDown(1, 0, 1, 1);  // the pieces' second page
    w->repaint();
    state.PauseTiming();
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
