// Storing an imported batch of 1,000 new equations in the equation list editor over the shipped
// user.VOK, as one press of its store button does: the batch goes in as one transaction, and
// must be done in under a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "resources/fcs_edit.h"
#include "resources/resources_windows.h"

namespace {

void BM_StoreImportedBatch(benchmark::State& state) {
  const int lines = int(state.range(0));
  desktop::FakeDesktop desk;
  QTemporaryDir folder;
  engine::Wiring wiring;
  wiring.programFolder = folder.path();
  engine::ScopedWiring wired(wiring);
  forms::ScopedFormRegistry forms;
  resources::defineResourceWindows(forms.registry());

  const QString batch = folder.filePath(QStringLiteral("batch.txt"));
  QFile file(batch);
  if (!file.open(QIODevice::WriteOnly)) {
    state.SkipWithError("batch.txt could not be written");
    return;
  }
  for (int i = 0; i < lines; ++i)
    file.write(QStringLiteral("%1Fe+%2O2=Fe3O4\r\n").arg(i).arg(i + 1).toUtf8());
  file.close();
  const QString vok = folder.filePath(QStringLiteral("user.VOK"));

  int stored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(vok);
    QFile::copy(QStringLiteral(DATABASE_DIR "/user.VOK"), vok);
    QFile::setPermissions(vok, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto* editor = forms.registry().touch<resources::fcs_edit>(QStringLiteral("fcs_edit"));
    if (!editor || !editor->hasDatabase()) {
      state.SkipWithError("user.VOK did not open");
      return;
    }
    desk.dialogs.fileAnswers.push_back(batch);
    editor->ucButtH1_MouseDown(3);  // import
    state.ResumeTiming();
    editor->ucButtH1_MouseDown(4);  // store
    state.PauseTiming();
    stored = editor->ShowingBatch ? 0 : editor->DGRD.Rows() - 1;
    editor->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["lines"] = stored;
  forms.registry().End();
}
BENCHMARK(BM_StoreImportedBatch)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the window is made of widgets
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
