// The hide command on a test paper of about fifty pages (2,000 paragraphs, 500 answers) in a
// wordhost of its own, across processes: the time and the automation round trips of one run.
// Each run toggles every answer, so every run does the same work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/wordhost_process.h"
#include "engine/shared_state.h"
#include "examtools/answer_commands.h"
#include "examtools/exam_commands.h"
#include "examtools/information.h"
#include "examtools/test_paper.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/application.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/remote/remote_client.h"

namespace {

constexpr int kQuestions = 500;

// The paper, written in this process and saved, so that the word processor opens it whole.
QString writePaperFile(const QString& folder) {
  auto model = std::make_shared<word::model::Application>();
  const word::Application app = word::Application::inProcess(model);
  const word::Document doc = app.documents().add();
  QStringList lines;
  for (int i = 0; i < kQuestions; ++i) {
    lines << QStringLiteral("#下列物质中，属于纯净物的是（[B]），理由是它只含一种物质。")
          << QStringLiteral("A．空气      B．冰水混合物")
          << QStringLiteral("C．海水      D．石灰石") << QStringLiteral("（本题2分）");
  }
  examtools::writePaper(app.selection(), lines);
  const QString path = folder + QStringLiteral("/paper.docx");
  doc.saveAs(path);
  return path;
}

void BM_HideAnswers(benchmark::State& state) {
  bench::WordhostProcess wordhost(bench::WordhostProcess::Window::Hidden);
  word::ProcessRegistry registry;
  const word::Application app = registry.getRunning();
  QTemporaryDir folder;
  const word::Document paper = app.documents().open(writePaperFile(folder.path()));
  if (paper.paragraphs().count() != 4 * kQuestions) {
    state.SkipWithError("the paper did not open whole");
    return;
  }
  desktop::FakeDesktop desktop;
  forms::ScopedFormRegistry windows;
  examtools::defineExamWindows(windows.registry());
  engine::shared() = engine::SharedState{};
  engine::shared().AnswerColor = engine::shared().AnswerColorH1 = 0x8000;
  engine::shared().AnswerColorH2 = 0xFF0000;
  quint64 trips = 0;
  for (auto _ : state) {
    const quint64 before = word::remote::roundTrips();
    examtools::hideAnswers(app);
    trips += word::remote::roundTrips() - before;
  }
  state.counters["round_trips"] =
      benchmark::Counter(double(trips), benchmark::Counter::kAvgIterations);
  if (!desktop.messageBoxes.shown.empty()) state.SkipWithError("a message was shown");
  const examtools::information* status = examtools::statusWindow();
  if (!status || !status->Label1.Caption().endsWith(QStringLiteral("本试卷共有500个答案被隐藏。")))
    state.SkipWithError("not every answer was reached");
  paper.close(word::wdDoNotSaveChanges);
}

}  // namespace

BENCHMARK(BM_HideAnswers)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return bench::RunWordhostBenchmarks(argc, argv, WORDHOST_PROGRAM);
}
