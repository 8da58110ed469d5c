/*
 * Declares the in-process automation objects for the application, its WordBasic commands, its
 * documents collection and a single document. Each supplies a static member table, which
 * AutomationObject::invoke consults after its common checks, so that a call by name ends in one of
 * the lambdas registered there.
 */
#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

class ApplicationObject : public AutomationObject<ApplicationObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<ApplicationObject>& members();

  // The active document; raises 4248 when none is open.
  std::shared_ptr<model::Document> activeDocument() const;
};

// The old macro commands callers reach late-bound by name.
class WordBasicObject : public AutomationObject<WordBasicObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<WordBasicObject>& members();
};

class DocumentsObject : public AutomationObject<DocumentsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<DocumentsObject>& members();
};

class DocumentObject : public AutomationObject<DocumentObject> {
 public:
  DocumentObject(std::shared_ptr<model::Application> app, std::shared_ptr<model::Document> doc)
      : AutomationObject(std::move(app)), doc_(std::move(doc)) {}
  static const MemberTable<DocumentObject>& members();
  const std::shared_ptr<model::Document>& document() const { return doc_; }

 private:
  // Shared ownership: a wrapper that a caller keeps holds the document model in memory even after
  // the application has let go of it.
  std::shared_ptr<model::Document> doc_;
};

}  // namespace word
