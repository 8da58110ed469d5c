/*
 * Sets the starting caption and creates numbered documents, each put first in the list and made
 * the active one.
 */
#include "platform/word/application_model.h"

namespace word::model {

Application::Application() : caption(QStringLiteral("wordhost")) {}

std::shared_ptr<Document> Application::addDocument() {
  auto doc = std::make_shared<Document>(QStringLiteral("文档%1").arg(nextDocumentNumber_++));
  documents_.insert(documents_.begin(), doc);
  active_ = doc;
  return doc;
}

}  // namespace word::model
