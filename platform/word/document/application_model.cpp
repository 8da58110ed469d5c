/*
 * Keeps the list of open documents, the active one among them, their file paths and the user's
 * name, and raises events as these documents come and go. A new document is first added and made
 * active, then announced, so handlers find it in place. The list owns the documents, while the
 * active one is held weakly. Window activation stays silent while the application is quitting.
 */
#include "platform/word/document/application_model.h"

#include <pwd.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>

namespace word::model {
namespace {

// The user's full name as the system knows it, else their login name.
QString systemUserName() {
  if (const passwd* entry = getpwuid(getuid())) {
    // The field is a comma-separated list that starts with the name: "Full Name,Room 4" gives
    // "Full Name".
    const QString full = QString::fromLocal8Bit(entry->pw_gecos).section(u',', 0, 0).trimmed();
    if (!full.isEmpty()) return full;
    if (entry->pw_name && *entry->pw_name) return QString::fromLocal8Bit(entry->pw_name);
  }
  const QString login = qEnvironmentVariable("USER");
  return login.isEmpty() ? QStringLiteral("用户") : login;
}

}  // namespace

Application::Application()
    : caption(QStringLiteral("wordhost")),
      normalTemplate(std::make_shared<Template>(Template{QStringLiteral("Normal.dotm"), {}})),
      userName_(systemUserName()) {}

void Application::setUserName(const QString& name) {
  userName_ = name;
  // Documents already open are updated here; later ones receive the name in addDocument.
  for (const auto& doc : documents_) doc->context().reviewing.author = name;
}

std::vector<std::shared_ptr<Template>> Application::templates() const {
  std::vector<std::shared_ptr<Template>> all{normalTemplate};
  all.insert(all.end(), addIns.begin(), addIns.end());
  return all;
}

std::shared_ptr<Document> Application::addDocument() {
  // The number only goes up: after 文档1 is closed, the next new document is still 文档2.
  auto doc = std::make_shared<Document>(QStringLiteral("文档%1").arg(nextDocumentNumber_++));
  addDocument(doc);
  arrived(doc, &events.newDocument);
  return doc;
}

void Application::activate(const std::shared_ptr<Document>& doc) {
  if (activeDocument() == doc) return;
  // Set before the event is raised, so that a handler asking for the active document gets the new
  // one.
  active_ = doc;
  if (doc && !quitting) events.windowActivate.raise(doc);
}

void Application::arrived(const std::shared_ptr<Document>& doc,
                          ApplicationEvents::DocumentEvent* event) {
  if (event) event->raise(doc);
  // A handler may have closed it or switched away meanwhile: only a window still showing it
  // is activated.
  if (activeDocument() == doc && !quitting) events.windowActivate.raise(doc);
}

void Application::addDocument(std::shared_ptr<Document> doc) {
  if (measurer) doc->measurer = measurer;
  doc->context().reviewing.author = userName_;
  doc->journal().start();
  documents_.insert(documents_.begin(), doc);
  active_ = doc;
}

void Application::removeDocument(const std::shared_ptr<Document>& doc) {
  std::erase(documents_, doc);
  // Paths are keyed by address, so an entry left behind could pass to a later document allocated
  // at the same place.
  files_.erase(doc.get());
  // Closing a document in the background leaves the active one alone. The second test covers an
  // active document that no longer exists.
  if (activeDocument() == doc || !activeDocument()) {
    // With the old document forgotten, activate sees any remaining one as a change and raises its
    // event; with none left it returns at once.
    active_.reset();
    activate(documents_.empty() ? nullptr : documents_.front());
  }
}

QString Application::filePath(const Document& doc) const {
  const auto it = files_.find(&doc);
  return it == files_.end() ? QString() : it->second;
}

QString Application::documentName(const Document& doc) const {
  const QString path = filePath(doc);
  return path.isEmpty() ? doc.name() : QFileInfo(path).fileName();
}

}  // namespace word::model
