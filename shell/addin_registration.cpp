/*
 * Turns a register or unregister request into a shell script, runs it and translates the result
 * into a message for the user. The path builders and the quoting feed addInScriptLines, whose text
 * runAddInScript appends to the script file before starting it. The exit status alone decides
 * success; the error output only supplies wording. A step that fails ends the run at once through
 * registrationFailed, so the later steps can rely on the earlier ones.
 */
#include "shell/addin_registration.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace shell {
namespace {

const QString kQuilletProgId = QStringLiteral("Lumo公式.Connect");
const QString kQuilletFriendlyName = QStringLiteral("Lumo教学9.0.0");
const QString kQuilletDescription = QStringLiteral("Lumo教学");
constexpr int kQuilletLoadAtStartUp = 3;
constexpr int kScriptTimeoutMs = 30000;
// What the shell answers for a command it cannot find, or find but not run.
constexpr int kShellNotFound = 127;
constexpr int kShellCannotRun = 126;

QString registrationToolPath(const QString& programFolder) {
  return QDir(programFolder).absoluteFilePath(QStringLiteral("addin_register"));
}

QString addInScriptPath(const QString& scriptFolder, AddInAction action) {
  return scriptFolder + (action == AddInAction::Register ? QStringLiteral("/add.bat")
                                                         : QStringLiteral("/del.bat"));
}

// One word for the shell, whatever the text holds: single quotes, each quote inside written as
// '\''.
QString shellQuoted(const QString& text) {
  QString inner = text;
  // Closes the quoted part, adds an escaped quote and opens a new part: it's ends up as 'it'\''s'.
  // Blanks, $ and double quotes need no treatment, as the shell takes them literally between
  // single quotes.
  inner.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
  return u'\'' + inner + u'\'';
}

AddInOutcome registrationFailed(const QString& reason) {
  return {false, QStringLiteral("操作失败：") + reason};
}

}  // namespace

QString addInLibraryPath(const QString& programFolder) {
  return QDir(programFolder).absoluteFilePath(QStringLiteral("libQuillet.so"));
}

QString addInScriptLines(const QString& programFolder, AddInAction action) {
  QStringList words = {shellQuoted(registrationToolPath(programFolder))};
  if (action == AddInAction::Register) {
    words << QStringLiteral("register") << shellQuoted(addInLibraryPath(programFolder))
          << shellQuoted(kQuilletProgId) << shellQuoted(kQuilletFriendlyName)
          << shellQuoted(kQuilletDescription) << QString::number(kQuilletLoadAtStartUp);
  } else {
    words << QStringLiteral("unregister") << shellQuoted(addInLibraryPath(programFolder))
          << shellQuoted(kQuilletProgId);
  }
  // The status is saved before rm overwrites $?. The exit sits in a subshell so that it sets the
  // script's status without ending the script: a plain exit would stop before a request appended
  // below.
  return words.join(u' ') + QStringLiteral("; status=$?\n") +
         QStringLiteral("rm -f -- \"$0\"; (exit $status)\n");
}

AddInOutcome runAddInScript(const QString& programFolder, AddInAction action,
                            const QString& userFolder) {
  const QString scriptFolder = userFolder.isEmpty() ? programFolder : userFolder;
  if (!userFolder.isEmpty() && !QDir().mkpath(userFolder))
    return registrationFailed(QStringLiteral("无法建立文件夹 %1").arg(userFolder));
  const QString script = addInScriptPath(scriptFolder, action);
  QFile file(script);
  const QByteArray lines = addInScriptLines(programFolder, action).toUtf8();
  // The size compared is that of the UTF-8 bytes, not of the characters. The flush is part of the
  // test because a full disk may show only when the buffer is written out.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(lines) != lines.size() ||
      !file.flush()) {
    return registrationFailed(QStringLiteral("无法写入 %1（%2）").arg(script, file.errorString()));
  }
  file.close();

  QProcess run;
  run.setWorkingDirectory(scriptFolder);
  // Given to sh as an argument, the script needs no execute permission, and $0 in it is this path.
  run.start(QStringLiteral("/bin/sh"), {script});
  if (!run.waitForStarted()) return registrationFailed(QStringLiteral("无法运行 %1").arg(script));
  if (!run.waitForFinished(kScriptTimeoutMs)) {
    run.kill();
    run.waitForFinished();
    return registrationFailed(
        QStringLiteral("注册程序在 %1 秒内没有结束。").arg(kScriptTimeoutMs / 1000));
  }
  // Checked before the exit code, which means nothing after a crash.
  if (run.exitStatus() != QProcess::NormalExit)
    return registrationFailed(QStringLiteral("注册程序意外中止。"));
  switch (run.exitCode()) {
    case 0:
      return {true, QStringLiteral("操作成功！需重启《Corvane》才能正确应用。")};
    case kShellNotFound:
      return registrationFailed(
          QStringLiteral("找不到注册程序 %1").arg(registrationToolPath(programFolder)));
    case kShellCannotRun:
      return registrationFailed(
          QStringLiteral("无法运行注册程序 %1").arg(registrationToolPath(programFolder)));
    default:
      break;
  }
  // Any other status, such as 1: the tool's own words are shown, or the code when it wrote nothing
  // but blanks.
  const QString said = QString::fromUtf8(run.readAllStandardError()).trimmed();
  return registrationFailed(
      said.isEmpty() ? QStringLiteral("注册程序出错（退出代码 %1）。").arg(run.exitCode()) : said);
}

}  // namespace shell
