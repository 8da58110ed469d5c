#include "platform/word/files/document_files.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <set>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"
#include "platform/word/editing/embedded_drawing.h"
#include "platform/word/files/document_opening.h"
#include "platform/word/files/docx_unkept.h"
#include "platform/word/files/docx_writer.h"

namespace word::model {
namespace {

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// A name with a character no file name holds (NUL, which would cut it short, or another control
// character), or with no name after its folder, is refused before anything is written.
void checkFileName(const QString& path) {
  const bool bad = path.endsWith(u'/') ||
                   std::any_of(path.begin(), path.end(), [](QChar c) { return c < u' '; });
  if (bad) {
    QString shown = path;
    for (QChar& c : shown)
      if (c < u' ') c = u'?';
    raise(err::kBadFileName, QStringLiteral("文件名无效：%1").arg(shown));
  }
}

void write(Application& app, Document& doc, const QString& path) {
  try {
    docx::saveDocx(doc, app.listGalleries, path);
  } catch (const ooxml::PackageError& e) {
    raise(err::kCommandFailed, e.message());
  }
}

// Whether to save `doc` before it closes or is left: true to save, false
// not to; a cancelled question raises.
bool wantsSaving(Application& app, const Document& doc) {
  const int answer = app.prompts.saveChanges ? app.prompts.saveChanges(doc) : 1;  // 1: no answer
  if (answer == wdSaveChanges) return true;
  if (answer == wdDoNotSaveChanges) return false;
  raise(err::kCommandFailed,
        QStringLiteral("已取消：%1 有未保存的更改。").arg(app.documentName(doc)));
}

}  // namespace

std::shared_ptr<Document> openDocument(Application& app, const QString& path,
                                       bool addToRecentFiles) {
  const QString full = absolute(path);
  for (const auto& doc : app.documents()) {
    if (app.filePath(*doc) == full) {
      app.activate(doc);
      return doc;
    }
  }
  docx::OpenedFile opened;
  try {
    opened = docx::openFile(full, app.listGalleries);
  } catch (const ooxml::PackageError& e) {
    raise(e.kind() == ooxml::PackageError::Kind::NotFound ? err::kFileNotFound : err::kFileCorrupt,
          e.message());
  }
  const std::shared_ptr<Document> doc = opened.document;
  app.addDocument(doc);
  // A file read from another kind is saved as a .docx beside it, never over it.
  app.setFilePath(*doc, opened.savePath.isEmpty() ? full : opened.savePath);
  if (addToRecentFiles) app.recentFiles.add(full);
  app.arrived(doc, &app.events.documentOpen);
  QStringList told;
  if (!opened.notice.isEmpty()) told << opened.notice;
  if (!doc->unkept.isEmpty() || !doc->undrawn.isEmpty())
    told << docx::openingMessage(app.documentName(*doc), doc->unkept, doc->undrawn);
  if (!told.isEmpty() && app.prompts.notice) app.prompts.notice(told.join(QStringLiteral("\n\n")));
  return doc;
}

void saveDocument(Application& app, const std::shared_ptr<Document>& doc) {
  QString path = app.filePath(*doc);
  if (path.isEmpty()) {
    path = app.prompts.saveAsPath ? app.prompts.saveAsPath(*doc) : QString();
    if (path.isEmpty()) {
      raise(err::kCommandFailed,
            QStringLiteral("已取消：%1 还没有可保存到的文件。").arg(app.documentName(*doc)));
    }
    saveDocumentAs(app, doc, path);
    return;
  }
  write(app, *doc, path);
  doc->setSaved(true);
}

void saveDocumentAs(Application& app, const std::shared_ptr<Document>& doc, const QString& path,
                    bool addToRecentFiles) {
  checkFileName(path);
  QString full = absolute(path);
  if (QFileInfo(full).suffix().isEmpty()) full += QStringLiteral(".docx");
  for (const auto& other : app.documents()) {
    if (other != doc && app.filePath(*other) == full) {
      raise(err::kCommandFailed, QStringLiteral("%1 是另一个已打开文档的文件。").arg(full));
    }
  }
  write(app, *doc, full);
  app.setFilePath(*doc, full);
  doc->setSaved(true);
  if (addToRecentFiles) app.recentFiles.add(full);
}

void closeDocument(Application& app, const std::shared_ptr<Document>& doc, int saveChanges) {
  if (!doc->embeddedIn.expired()) {
    closeEmbeddedDrawing(app, doc);  // an embedded drawing is kept in its document, not a file
    return;
  }
  if (saveChanges != wdSaveChanges && saveChanges != wdDoNotSaveChanges &&
      saveChanges != wdPromptToSaveChanges) {
    raise(err::kBadParameter);
  }
  if (!doc->saved()) {
    const bool save = saveChanges == wdPromptToSaveChanges ? wantsSaving(app, *doc)
                                                           : saveChanges == wdSaveChanges;
    if (save) saveDocument(app, doc);
  }
  app.removeDocument(doc);
}

void quitApplication(Application& app, int saveChanges) {
  if (saveChanges != wdSaveChanges && saveChanges != wdDoNotSaveChanges &&
      saveChanges != wdPromptToSaveChanges) {
    raise(err::kBadParameter);
  }
  const std::vector<std::shared_ptr<Document>> documents = app.documents();
  // A drawing still being edited goes back into its document on closing,
  // which changes that document: it is asked about as a changed one.
  std::set<const Document*> changed;
  for (const auto& doc : documents) {
    if (const auto parent = doc->embeddedIn.lock()) changed.insert(parent.get());
    if (!doc->saved()) changed.insert(doc.get());
  }
  std::vector<std::shared_ptr<Document>> toSave;
  for (const auto& doc : documents) {
    if (!doc->embeddedIn.expired() || !changed.count(doc.get())) continue;
    const bool save = saveChanges == wdPromptToSaveChanges ? wantsSaving(app, *doc)
                                                           : saveChanges == wdSaveChanges;
    if (save) toSave.push_back(doc);
  }
  // Closing documents on the way out activates none of the others.
  struct Quitting {
    Application& app;
    explicit Quitting(Application& a) : app(a) { app.quitting = true; }
    ~Quitting() { app.quitting = false; }
  } quitting(app);
  for (const auto& doc : documents) {
    if (!doc->embeddedIn.expired()) closeEmbeddedDrawing(app, doc);
  }
  for (const auto& doc : toSave) saveDocument(app, doc);
  for (const auto& doc : std::vector(app.documents())) app.removeDocument(doc);
  app.events.quit.raise();
  if (app.ending) app.ending();
  app.kill();
}

void saveAllDocuments(Application& app, bool noPrompt) {
  for (const auto& doc : std::vector(app.documents())) {
    if (!doc->saved() && (noPrompt || wantsSaving(app, *doc))) saveDocument(app, doc);
  }
}

}  // namespace word::model
