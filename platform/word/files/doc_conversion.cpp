/*
 * Converts a .doc by running LibreOffice without a window on a private copy. The copy, the profile
 * and the result share one temporary folder, deleted when convertDoc returns, so the package is
 * read before then. A copy, start or run that goes wrong ends in an exception.
 */
#include "platform/word/files/doc_conversion.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace word::docx {
namespace {

using ooxml::PackageError;

QString soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// `why` finishes the sentence begun in the message, so it is a bare phrase such as 超过了 180 秒.
[[noreturn]] void failed(const QString& path, const QString& why) {
  throw PackageError(PackageError::Kind::Corrupt,
                     QStringLiteral("%1 是 Word 97-2003 文档（.doc），用 LibreOffice 转换时%2。"
                                    "请在 Word 或 LibreOffice 中把它另存为 .docx 文档后再打开。")
                         .arg(path, why));
}

}  // namespace

bool canConvertDocuments() { return !soffice().isEmpty(); }

ooxml::Package convertDoc(const QString& path) {
  QTemporaryDir work;
  const QString copy = work.filePath(QStringLiteral("document.doc"));
  if (!work.isValid() || !QFile::copy(path, copy)) failed(path, QStringLiteral("无法复制文件"));
  // Under settings of its own: one that another LibreOffice uses would hand it the work.
  QProcess office;
  office.setProgram(soffice());
  office.setArguments({QStringLiteral("-env:UserInstallation=") +
                           QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("--convert-to"), QStringLiteral("docx:MS Word 2007 XML"),
                       QStringLiteral("--outdir"), work.path(), copy});
  // Discarded, so that QProcess does not buffer output nobody reads.
  office.setStandardOutputFile(QProcess::nullDevice());
  office.setStandardErrorFile(QProcess::nullDevice());
  // In a process group of its own, which is stopped whole: LibreOffice's starter runs the office
  // as a child of its own.
  office.setChildProcessModifier([] {
    ::setpgid(0, 0);
    // 3 << 30 bytes is 3 GiB of address space; processes the child starts inherit the limit.
    const rlimit memory{rlim_t(kConversionMemoryLimit), rlim_t(kConversionMemoryLimit)};
    ::setrlimit(RLIMIT_AS, &memory);
  });
  office.start();
  if (!office.waitForStarted()) failed(path, QStringLiteral("无法启动 LibreOffice"));
  if (!office.waitForFinished(kConversionTimeLimitMs)) {
    ::kill(-pid_t(office.processId()), SIGKILL);
    // Collects the killed child before the exception destroys the QProcess and then the folder.
    office.waitForFinished(5000);
    failed(path, QStringLiteral("超过了 %1 秒").arg(kConversionTimeLimitMs / 1000));
  }
  // LibreOffice keeps the base name, so document.doc becomes document.docx.
  const QString converted = work.filePath(QStringLiteral("document.docx"));
  // The exit code is not consulted: a crash or an absent output file counts as failure.
  if (office.exitStatus() != QProcess::NormalExit || !QFileInfo::exists(converted))
    failed(path, QStringLiteral("失败了，文件可能已损坏"));
  return ooxml::Package::read(converted);
}

}  // namespace word::docx
