#include "platform/pictures/metafile_converter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/pictures/header_readers.h"

namespace pictures {
namespace {

// One converter run over some of the metafiles, each written to `<index>.<suffix>` in the
// work folder and read back from `<index>.svg`.
struct Job {
  std::vector<std::size_t> items;
  std::unique_ptr<QProcess> process;
  bool clean = false;  // ran to its end with exit code 0
};

QString converterFor(PictureKind kind) {
  static const QString wmf = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  static const QString emf = QStandardPaths::findExecutable(QStringLiteral("emf2svg-conv"));
  return kind == PictureKind::Wmf ? wmf : emf;
}

QString inputPath(const QDir& dir, std::size_t i, PictureKind kind) {
  return dir.filePath(QString::number(i) +
                      (kind == PictureKind::Wmf ? QStringLiteral(".wmf") : QStringLiteral(".emf")));
}

QString svgPath(const QDir& dir, std::size_t i) {
  return dir.filePath(QString::number(i) + QStringLiteral(".svg"));
}

void start(Job& job, const QDir& dir, const std::vector<Metafile>& metafiles) {
  const PictureKind kind = metafiles[job.items.front()].kind;
  QStringList args;
  if (kind == PictureKind::Wmf) {
    // --auto names each output after its input, so a batch needs one run.
    args << QStringLiteral("--auto");
    for (std::size_t i : job.items) args << inputPath(dir, i, kind);
  } else {
    const std::size_t i = job.items.front();
    args << QStringLiteral("-i") << inputPath(dir, i, kind) << QStringLiteral("-o")
         << svgPath(dir, i);
  }
  job.process = std::make_unique<QProcess>();
  job.process->setStandardOutputFile(QProcess::nullDevice());
  job.process->setStandardErrorFile(QProcess::nullDevice());
  job.process->setWorkingDirectory(dir.path());
  job.process->start(converterFor(kind), args);
}

void finish(Job& job, QDeadlineTimer deadline) {
  QProcess& p = *job.process;
  if (!p.waitForStarted(int(std::max<qint64>(deadline.remainingTime(), 0)))) return;
  if (!p.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
    p.kill();
    p.waitForFinished(1000);
    return;
  }
  job.clean = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Runs the jobs, each in its own converter process within the time limit, as many side by side
// as the machine has cores. Starting a process is what costs here, so each worker starts its
// next job as soon as its last one ends rather than waiting for the slowest of a round.
void run(std::vector<Job>& jobs, const QDir& dir, const std::vector<Metafile>& metafiles) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t j = next++; j < jobs.size(); j = next++) {
      start(jobs[j], dir, metafiles);
      finish(jobs[j], QDeadlineTimer(kConverterTimeLimitMs));
      jobs[j].process.reset();  // in the thread that made it
    }
  };
  const std::size_t width =
      std::min<std::size_t>(jobs.size(), std::max(2, QThread::idealThreadCount()));
  std::vector<std::unique_ptr<QThread>> workers;
  for (std::size_t w = 1; w < width; ++w) {
    workers.emplace_back(QThread::create(work));
    workers.back()->start();
  }
  work();
  for (const auto& worker : workers) worker->wait();
}

std::optional<QByteArray> readSvg(const QDir& dir, std::size_t i) {
  QFile file(svgPath(dir, i));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSvgBytes || file.size() == 0) {
    return std::nullopt;
  }
  return file.readAll();
}

}  // namespace

std::vector<std::optional<QByteArray>> convertToSvg(const std::vector<Metafile>& metafiles) {
  std::vector<std::optional<QByteArray>> svgs(metafiles.size());
  QTemporaryDir temp;
  if (!temp.isValid()) return svgs;
  const QDir dir(temp.path());

  std::vector<std::size_t> wmfs;
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < metafiles.size(); ++i) {
    const Metafile& m = metafiles[i];
    if ((m.kind != PictureKind::Wmf && m.kind != PictureKind::Emf) ||
        converterFor(m.kind).isEmpty()) {
      continue;
    }
    // The converters draw what is drawn, not the frame: each gets a copy that tells them the
    // frame, so a drawing smaller than its frame keeps its place in it.
    const QByteArray framed =
        m.kind == PictureKind::Wmf ? detail::framedWmf(m.bytes) : detail::framedEmf(m.bytes);
    const QByteArray& input = framed.isEmpty() ? m.bytes : framed;
    QFile file(inputPath(dir, i, m.kind));
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) continue;
    file.close();
    if (m.kind == PictureKind::Wmf) {
      wmfs.push_back(i);
    } else {
      jobs.push_back(Job{{i}, nullptr, false});
    }
  }
  // The WMF files in as many batches as there are cores, started first as the longest jobs,
  // beside the EMF files' runs.
  const std::size_t batches =
      std::min<std::size_t>(wmfs.size(), std::max(2, QThread::idealThreadCount()));
  std::vector<Job> batchJobs(batches);
  for (std::size_t k = 0; k < wmfs.size(); ++k) batchJobs[k % batches].items.push_back(wmfs[k]);
  jobs.insert(jobs.begin(), std::make_move_iterator(batchJobs.begin()),
              std::make_move_iterator(batchJobs.end()));
  run(jobs, dir, metafiles);

  // What a run that crashed or was killed left behind is not trusted: a single file gets no
  // picture, a batch is run again a file at a time.
  std::vector<Job> retries;
  for (const Job& job : jobs) {
    for (std::size_t i : job.items) {
      if (job.clean) {
        svgs[i] = readSvg(dir, i);
      } else if (job.items.size() > 1) {
        QFile::remove(svgPath(dir, i));
        retries.push_back(Job{{i}, nullptr, false});
      }
    }
  }
  run(retries, dir, metafiles);
  for (const Job& job : retries) {
    if (job.clean) svgs[job.items.front()] = readSvg(dir, job.items.front());
  }
  return svgs;
}

}  // namespace pictures
