#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/word/document_model.h"
#include "platform/word/list_model.h"

namespace word::model {

// The running word processor: its window state and its open documents.
// Once it has quit or died it is gone, and every call on it raises 462.
class Application {
 public:
  Application();

  bool alive() const { return alive_; }
  void kill() { alive_ = false; }  // the process died or quit

  bool visible = false;
  int windowState = 0;
  QString caption;
  bool screenUpdating = true;
  bool capsLock = false;
  double pixelsPerInch = 96;
  int activations = 0;
  ListGalleries listGalleries;

  // Newest first: a new or opened document becomes item 1 and the active one.
  const std::vector<std::shared_ptr<Document>>& documents() const { return documents_; }
  std::shared_ptr<Document> addDocument();
  std::shared_ptr<Document> activeDocument() const { return active_.lock(); }
  void activate(const std::shared_ptr<Document>& doc) { active_ = doc; }

 private:
  bool alive_ = true;
  int nextDocumentNumber_ = 1;
  std::vector<std::shared_ptr<Document>> documents_;
  std::weak_ptr<Document> active_;
};

}  // namespace word::model
