// The word processor stand-in: its document model shown in the main window,
// served to other programs over the per-user automation socket. A second
// start brings the running one to the front, after asking it to open the file
// named on its command line, as a file opened from the desktop while the word
// processor runs is opened in it. The recent files are kept
// in the user's settings between runs. Started with
// "--automation" it stays hidden and without documents, as the programs that
// start it expect; otherwise a file named on the command line is opened, or
// a new document made. The add-ins registered with it to load at start are
// loaded into this process once the first document is there, hear that
// start-up is complete once the window is up, and are disconnected when the
// word processor ends. When it cannot serve automation it says so in a
// message naming the folder; started for automation only, it then ends.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <QTextStream>
#include <QTimer>

#include "apps/wordhost/document_view.h"
#include "apps/wordhost/main_window.h"
#include "apps/wordhost/user_actions.h"
#include "apps/wordhost/user_name.h"
#include "platform/desktop/caps_lock.h"
#include "platform/desktop/qt_translations.h"
#include "platform/office/addin_host.h"
#include "platform/office/addin_registry.h"
#include "platform/settings/settings_store.h"
#include "platform/word/api/application.h"
#include "platform/word/api/command_application.h"
#include "platform/word/automation/application_object.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/document/recent_files.h"
#include "platform/word/files/document_files.h"
#include "platform/word/remote/change_page.h"
#include "platform/word/remote/remote_client.h"
#include "platform/word/remote/remote_protocol.h"
#include "platform/word/remote/remote_server.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/text/font_substitutes.h"

namespace {

// Hands a start to the word processor already running: the file named on the command line is
// opened there (a message here says why not, if it cannot be), and its window comes to the front.
void handToRunning(const std::shared_ptr<word::remote::Connection>& running,
                   const QStringList& args, bool automation) {
  if (args.size() > 1 && !automation) {
    try {
      word::remote::remoteApplication(running).documents().open(
          QFileInfo(args.at(1)).absoluteFilePath());
    } catch (const word::AutomationError& e) {
      QMessageBox::warning(nullptr, QString(), e.description());
    }
  }
  running->askToActivate();
}

}  // namespace

int main(int argc, char** argv) {
  // What the user or an add-in does in reply to one event is one step for undo.
  word::CommandApplication qapp(argc, argv);
  // The word processor ends when it is quit, never because its last window closed: hidden, as the
  // programs that drive it start it, the last window to close is a message box of an add-in's,
  // and the documents must outlive it.
  qapp.setQuitOnLastWindowClosed(false);
  desktop::installQtTranslations(qapp);
  const QString socket = word::remote::socketName();
  const bool automation = qapp.arguments().contains(QStringLiteral("--automation"));
  if (const auto running = word::remote::Connection::open(socket, 300)) {
    handToRunning(running, qapp.arguments(), automation);
    return 0;
  }

  word::installFontSubstitutes();
  word::remote::PublishedChanges published;  // the change count beside the socket
  auto model = std::make_shared<word::model::Application>();
  model->measurer = std::make_shared<word::model::QtMeasurer>();
  model->visible = !automation;
  // The recent files outlive each run, as the programs that list them expect.
  word::model::loadRecentFiles(model->recentFiles, settings::userStore());
  model->recentFiles.changed = [&recent = model->recentFiles] {
    word::model::saveRecentFiles(recent, settings::userStore());
  };
  // The add-ins registered now are the ones this run knows: a registration made while it runs
  // counts from the next start, which is why the settings dialog asks for a restart.
  model->comAddIns = office::registeredAddIns(settings::userStore());
  wordhost::loadUserName(*model, settings::userStore());

  wordhost::MainWindow window(model);
  window.installDialogPrompts();
  // Answers that depend on the screen see it as the calls so far left it.
  model->screen.shapeRect = [&window](const word::model::Shape& s) {
    window.catchUp();
    return window.view()->screenRect(s);
  };
  model->screen.scrollIntoView = [&window](int pos) {
    window.catchUp();
    window.view()->scrollIntoView(pos);
  };
  desktop::CapsLockState capsLock;
  model->capsLockState = [&capsLock] { return capsLock.on(); };
  model->screen.smallScroll = [&window](int down, int up, int right, int left) {
    window.catchUp();
    window.view()->smallScroll(down, up, right, left);
  };
  model->screen.percentScrolled = [&window](Qt::Orientation way) {
    window.catchUp();
    return window.view()->percentScrolled(way);
  };
  model->screen.setPercentScrolled = [&window](Qt::Orientation way, int percent) {
    window.catchUp();
    window.view()->setPercentScrolled(way, percent);
  };

  word::remote::AutomationServer server(std::make_shared<word::ApplicationObject>(model));
  const bool listening = server.listen(socket);
  if (!listening) {
    // Another start got there first: that one is the word processor.
    if (const auto running = word::remote::Connection::open(socket, 300)) {
      handToRunning(running, qapp.arguments(), automation);
      return 0;
    }
    QTextStream(stderr) << "wordhost: cannot serve automation on " << socket << ": "
                        << server.errorString() << "\n";
    // Without the socket the programs that drive the word processor cannot reach it: the user
    // learns why and which folder to look at. Started only for them, it has nothing to do.
    const QString folder = QDir::toNativeSeparators(QFileInfo(socket).absolutePath());
    QMessageBox::warning(
        nullptr, model->caption,
        QStringLiteral("无法在文件夹“%1”中建立自动化连接：%2。\n\n"
                       "其他程序（如 Corvane）将无法使用本文字处理程序。请确认该文件夹存在，"
                       "并且只有您本人可以读写，然后重新启动本程序。%3")
            .arg(folder, server.errorString(),
                 automation ? QStringLiteral("\n\n本程序现在退出。")
                            : QStringLiteral("\n\n您仍可以在本程序中编辑文档。")));
    if (automation) return 1;
  }
  QObject::connect(&server, &word::remote::AutomationServer::callAnswered, &window, [&] {
    if (!model->alive()) {  // Quit was called
      qapp.quit();
      return;
    }
    window.modelMayHaveChanged();
  });
  // The window closes once the user has quit (the close button, 退出, a command that quits).
  QObject::connect(&qapp, &QGuiApplication::lastWindowClosed, &window, [&] {
    if (!model->alive()) qapp.quit();
  });
#ifndef QT_NO_SESSIONMANAGER
  // The session ending asks as quitting does; a document that cannot be
  // asked about, or a cancelled question, keeps the session going.
  QObject::connect(
      &qapp, &QGuiApplication::commitDataRequest, &window, [&](QSessionManager& session) {
        if (!model->alive()) return;
        const auto& docs = model->documents();
        const bool changed =
            std::any_of(docs.begin(), docs.end(), [](const auto& d) { return !d->saved(); });
        if (changed && !session.allowsInteraction()) {
          session.cancel();
          return;
        }
        if (!window.quit()) session.cancel();
        if (changed) session.release();
      });
#endif
  // A program that switched screen updating off and ended without switching
  // it on again must not leave the window frozen.
  QObject::connect(&server, &word::remote::AutomationServer::lastCallerLeft, &window, [&] {
    if (!model->alive() || model->screenUpdating) return;
    model->changes.bump();
    model->screenUpdating = true;
    window.syncFromModel();
  });
  QObject::connect(&server, &word::remote::AutomationServer::activateRequested, &window, [&] {
    model->changes.bump();
    model->visible = true;
    window.syncFromModel();
    window.raise();
    window.activateWindow();
  });

  const QStringList args = qapp.arguments();
  try {
    if (args.size() > 1 && !automation) {
      word::model::openDocument(*model, args.at(1));
    } else if (!automation) {
      model->addDocument();
    }
  } catch (const word::AutomationError& e) {
    QMessageBox::warning(&window, model->caption, e.description());
    model->addDocument();
  }

  // An add-in that cannot be loaded or fails is reported without stopping anything: the
  // message waits beside the window, and goes to the standard error for whoever started us.
  office::AddInHost addIns(model, [&](const QString& message) {
    QTextStream(stderr) << "wordhost: " << message << "\n";
    auto* box =
        new QMessageBox(QMessageBox::Warning, model->caption, message, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
  });
  model->ending = [&addIns] { addIns.shutdown(); };
  addIns.setAfterCall([&] {
    if (model->alive()) window.modelMayHaveChanged();
  });
  addIns.connectAtStartup();
  // From here on the model changes through automation calls, which count themselves, and
  // through the user's actions in the windows; callers read the count beside the socket.
  wordhost::UserActions userActions(model->changes);
  qapp.installEventFilter(&userActions);
  if (listening) {
    if (auto* count = published.publish(server.socketPath())) model->changes.keepIn(*count);
  }
  window.syncFromModel();
  QTimer::singleShot(0, &window, [&] {
    addIns.startupComplete();
    if (model->alive()) window.syncFromModel();
  });
  const int status = qapp.exec();
  addIns.shutdown();
  model->ending = nullptr;
  return status;
}
