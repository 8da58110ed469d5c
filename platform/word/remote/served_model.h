#pragma once

// A word processor serving automation over a local socket from a thread of its own, for the
// tests of what callers in other processes see.

#include <QMetaObject>
#include <QThread>
#include <QUuid>
#include <memory>

#include "platform/word/api/application.h"
#include "platform/word/automation/application_object.h"
#include "platform/word/remote/change_page.h"
#include "platform/word/remote/remote_client.h"
#include "platform/word/remote/remote_server.h"

namespace word {

// A word processor serving automation from its own thread, as wordhost
// does from its own process.
class ServedModel {
 public:
  ServedModel()
      : name_(QStringLiteral("wordhost-test-") + QUuid::createUuid().toString(QUuid::Id128)) {
    anchor_.moveToThread(&thread_);  // calls queued to the anchor run in the server's thread
    thread_.start();
    QMetaObject::invokeMethod(
        &anchor_,
        [this] {
          server_ = new remote::AutomationServer(std::make_shared<ApplicationObject>(model_));
          QObject::connect(server_, &remote::AutomationServer::callAnswered,
                           [this] { ++answered_; });
          listening_ = server_->listen(name_);
        },
        Qt::BlockingQueuedConnection);
  }
  ~ServedModel() { stop(); }

  void stop() {
    if (!thread_.isRunning()) return;
    QMetaObject::invokeMethod(
        &anchor_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  const QString& name() const { return name_; }
  // Publishes the model's change count beside the socket, as wordhost does.
  void publishChanges() {
    QMetaObject::invokeMethod(
        &anchor_,
        [this] {
          if (auto* count = changes_.publish(server_->socketPath())) model_->changes.keepIn(*count);
        },
        Qt::BlockingQueuedConnection);
  }
  QString socketPath() {
    QString path;
    QMetaObject::invokeMethod(
        &anchor_, [&] { path = server_->socketPath(); }, Qt::BlockingQueuedConnection);
    return path;
  }
  // A caller's application over a new connection.
  Application connect() const {
    return remote::remoteApplication(remote::Connection::open(name_, 2000));
  }
  bool listening() const { return listening_; }
  qint64 bufferedBytes() {
    qint64 bytes = 0;
    QMetaObject::invokeMethod(
        &anchor_, [&] { bytes = server_->bufferedBytes(); }, Qt::BlockingQueuedConnection);
    return bytes;
  }
  const std::shared_ptr<model::Application>& model() const { return model_; }
  // The calls answered so far: the round trips callers made. Asked in the
  // server's thread, after it has counted every call it has answered.
  int answered() {
    int n = 0;
    QMetaObject::invokeMethod(
        &anchor_, [&] { n = answered_; }, Qt::BlockingQueuedConnection);
    return n;
  }

 private:
  int answered_ = 0;  // in the server's thread
  remote::PublishedChanges changes_;
  std::shared_ptr<model::Application> model_ = std::make_shared<model::Application>();
  QString name_;
  QThread thread_;
  QObject anchor_;
  remote::AutomationServer* server_ = nullptr;
  bool listening_ = false;
};

}  // namespace word
