#pragma once

#include <QString>
#include <memory>

#include "platform/word/document/application_model.h"

// Opening, saving and closing documents of the running word processor.
// Failures raise AutomationError with the reason in the description; a
// failed open or save leaves the open documents and the files as they were.
namespace word::model {

// Opens the document at `path` as item 1 and the active document; a document
// already open from that file is activated instead. A file of another kind
// than .docx (RTF, Word XML, a Word 97-2003 document) is read or converted
// by its kind, the user is told so, and it is saved as a .docx beside it.
// Raises 5174 when there is no such file, 5792 when it is no readable document.
std::shared_ptr<Document> openDocument(Application& app, const QString& path,
                                       bool addToRecentFiles = true);
// Saves to the document's file; one without a file asks for one (see
// UserPrompts), and raises 4198 when nobody gives it.
void saveDocument(Application& app, const std::shared_ptr<Document>& doc);
// Saves to `path` (".docx" added when it has no extension), which becomes
// the document's file.
void saveDocumentAs(Application& app, const std::shared_ptr<Document>& doc, const QString& path,
                    bool addToRecentFiles = true);
// Closes the document. Changes are saved or dropped as `saveChanges` says
// (wdSaveChanges, wdDoNotSaveChanges, wdPromptToSaveChanges); a cancelled
// prompt or a failed save raises and keeps the document open.
void closeDocument(Application& app, const std::shared_ptr<Document>& doc, int saveChanges);
// Saves every changed document, asking first for each unless `noPrompt`.
void saveAllDocuments(Application& app, bool noPrompt);
// Closes every document and ends the word processor. Changes are saved or
// dropped as `saveChanges` says; with wdPromptToSaveChanges every question
// is asked before anything is saved or closed, so a cancelled one raises
// 4198 with every document still open and the word processor running.
// Once the documents are closed it raises Quit, runs the application's
// ending and is gone.
void quitApplication(Application& app, int saveChanges);

}  // namespace word::model
