#pragma once

// Work on a hostile document done in a child process, so that a crash, a runaway allocation or
// a reader that never ends fails the test that asked for it instead of taking the test program
// (or the machine) with it. The child's time and peak memory are measured.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>

#include "platform/word/files/ooxml_package.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_HAS_ASAN 1
#endif
#endif
#ifndef CORVANE_HAS_ASAN
#define CORVANE_HAS_ASAN 0
#endif

namespace word::child {

// How many times its processor time a child may take on the clock before it is stopped.
constexpr qint64 kClockToProcessor = 20;

struct Outcome {
  enum class End {
    Done,       // the work gave its answer
    Refused,    // the document was refused as too large (PackageError TooLarge)
    Failed,     // another PackageError or exception
    Signalled,  // the child died of a signal
    Stopped,    // still running at the time allowed, and killed
  };
  End end = End::Done;
  QString text;  // the work's answer, or the message it was refused or failed with
  int signal = 0;
  qint64 milliseconds = 0;
  qint64 peakMegabytes = 0;
};

// The address space this process takes now, in megabytes.
inline qint64 addressSpaceMegabytes() {
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return qint64(pages) * ::sysconf(_SC_PAGESIZE) >> 20;
}

// Runs `work` in a child process that may spend at most `mostMilliseconds` of processor time:
// a loaded machine lengthens the wait, not the work, so it is the work that is bounded. A child
// waiting on nothing that ever comes is stopped too, at many times that on the clock. Given
// `moreMegabytes`, the child may not grow its address space by more than that: an allocation
// past it fails. (Not under AddressSanitizer, whose shadow memory is address space too.)
inline Outcome run(const std::function<QString()>& work, qint64 mostMilliseconds,
                   qint64 moreMegabytes = 0) {
  int fds[2];
  if (::pipe(fds) != 0) return {Outcome::End::Failed, QStringLiteral("pipe")};
  QElapsedTimer timer;
  timer.start();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // Whole seconds: the kernel signals the child once it has used them up.
    const rlim_t seconds = rlim_t((mostMilliseconds + 999) / 1000);
    const rlimit cpu{seconds, seconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
#if !defined(__SANITIZE_ADDRESS__) && !CORVANE_HAS_ASAN
    if (moreMegabytes > 0) {
      const rlim_t most = rlim_t(addressSpaceMegabytes() + moreMegabytes) << 20;
      const rlimit limit{most, most};
      ::setrlimit(RLIMIT_AS, &limit);
    }
#else
    (void)moreMegabytes;
#endif
    int status = 0;
    QByteArray text;
    try {
      text = work().toUtf8();
    } catch (const ooxml::PackageError& e) {
      status = e.kind() == ooxml::PackageError::Kind::TooLarge ? 1 : 2;
      text = e.message().toUtf8();
    } catch (const std::exception& e) {
      status = 2;
      text = e.what();
    }
    for (qsizetype done = 0; done < text.size();) {
      const ssize_t n = ::write(fds[1], text.constData() + done, size_t(text.size() - done));
      if (n <= 0) break;
      done += n;
    }
    ::_exit(status);
  }
  ::close(fds[1]);
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  Outcome outcome;
  QByteArray text;
  const auto drain = [&] {
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  };
  int status = 0;
  rusage usage{};
  bool stopped = false;
  while (::wait4(child, &status, WNOHANG, &usage) == 0) {
    drain();
    if (timer.elapsed() > mostMilliseconds * kClockToProcessor) {
      ::kill(child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      stopped = true;
      break;
    }
    QThread::msleep(5);
  }
  drain();
  ::close(fds[0]);
  outcome.milliseconds = qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
  outcome.peakMegabytes = usage.ru_maxrss / 1024;
  outcome.text = QString::fromUtf8(text);
  if (stopped || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)) {
    outcome.end = Outcome::End::Stopped;
  } else if (WIFSIGNALED(status)) {
    outcome.end = Outcome::End::Signalled;
    outcome.signal = WTERMSIG(status);
  } else {
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    outcome.end = code == 0   ? Outcome::End::Done
                  : code == 1 ? Outcome::End::Refused
                              : Outcome::End::Failed;
  }
  return outcome;
}

// How an outcome ended, for a test's message.
inline const char* endName(Outcome::End end) {
  switch (end) {
    case Outcome::End::Done:
      return "done";
    case Outcome::End::Refused:
      return "refused";
    case Outcome::End::Failed:
      return "failed";
    case Outcome::End::Signalled:
      return "killed by a signal";
    case Outcome::End::Stopped:
      return "stopped, still running";
  }
  return "?";
}

}  // namespace word::child
