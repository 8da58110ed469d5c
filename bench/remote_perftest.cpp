// Automation over the local socket against the same calls in-process: a
// property read, a TypeText, and a chemistry line of about 40 calls (the
// goal is well under 5 ms for the line).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>
#include <QUuid>

#include "bench/chemistry_line.h"
#include "platform/word/automation/application_object.h"
#include "platform/word/remote/remote_client.h"
#include "platform/word/remote/remote_server.h"

namespace {

// A word processor serving from its own thread, as wordhost does from its process.
class Served {
 public:
  // The server is created inside the thread that will serve it, since a QObject belongs to the
  // thread that makes it. The blocking call returns only after listen has run, so the connection
  // opened next finds the name in place.
  Served() : name_(QStringLiteral("wordhost-bench-") + QUuid::createUuid().toString(QUuid::Id128)) {
    anchor_.moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(
        &anchor_,
        [this] {
          server_ = new word::remote::AutomationServer(std::make_shared<word::ApplicationObject>(
              std::make_shared<word::model::Application>()));
          server_->listen(name_);
        },
        Qt::BlockingQueuedConnection);
    app_ = word::remote::remoteApplication(word::remote::Connection::open(name_, 2000));
    app_.documents().add();
  }
  // Takes things down in reverse: the client's handle is let go first, then the server is deleted
  // in its own thread. That must come before quit, because a blocking call into a thread whose
  // event loop has ended would never return.
  ~Served() {
    app_ = word::Application();
    QMetaObject::invokeMethod(
        &anchor_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  const word::Application& app() const { return app_; }

 private:
  QString name_;
  QThread thread_;
  // Does nothing itself; living in thread_, it makes the calls queued to it run there.
  QObject anchor_;
  word::remote::AutomationServer* server_ = nullptr;
  word::Application app_;
};

struct Local {
  word::Application app =
      word::Application::inProcess(std::make_shared<word::model::Application>());
  // Adds a document, as Served does, so that both hosts start alike.
  Local() { app.documents().add(); }
};

// Host needs a default constructor and app(). The selection is fetched before the loop, so only
// the read of start is timed.
template <class Host>
void BM_PropertyGet(benchmark::State& state) {
  Host host;
  const word::Selection sel = host.app().selection();
  for (auto _ : state) benchmark::DoNotOptimize(sel.start());
}

template <class Host>
void BM_TypeText(benchmark::State& state) {
  Host host;
  const word::Selection sel = host.app().selection();
  // Nothing is deleted between rounds, so the text grows by one letter each time.
  for (auto _ : state) sel.typeText(QStringLiteral("H"));
}

template <class Host>
void BM_FontPut(benchmark::State& state) {
  Host host;
  const word::Font font = host.app().selection().font();
  // The value is the same each round, so later rounds set bold on what is already bold.
  for (auto _ : state) font.setBold(true);
}

template <class Host>
void BM_ChemistryLine(benchmark::State& state) {
  Host host;
  const word::Selection sel = host.app().selection();
  for (auto _ : state) chemistryLine(sel);
}

// Wraps the field app in a function of the same name, so the templates can call host.app() on
// either host.
struct InProcess : Local {
  const word::Application& app() const { return Local::app; }
};

BENCHMARK_TEMPLATE(BM_PropertyGet, InProcess);
BENCHMARK_TEMPLATE(BM_PropertyGet, Served);
BENCHMARK_TEMPLATE(BM_TypeText, InProcess);
BENCHMARK_TEMPLATE(BM_TypeText, Served);
BENCHMARK_TEMPLATE(BM_FontPut, InProcess);
BENCHMARK_TEMPLATE(BM_FontPut, Served);
BENCHMARK_TEMPLATE(BM_ChemistryLine, InProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChemistryLine, Served)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // sockets want an application object
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
