#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/word/document/document_model.h"

namespace word::docx {

// Who saves a document with changes, and when: what its core properties record of the save.
struct SaveStamp {
  QDateTime when;
  QString by;
};

// The save being made now, by the user's account (its full name, else its login name).
SaveStamp saveStampNow();

// The core properties part `core` (document properties: title, author, dates...) after a save
// `stamp` records: modified then, last by its user, its revision counted up one; the rest as it
// was. Malformed XML is left as it is.
QByteArray stampedCoreProperties(const QByteArray& core, const SaveStamp& stamp);

// The dates the core properties part `core` records: when the document was created, last
// modified (saved) and last printed; a date missing or not a date is unset.
model::Document::Dates readCoreDates(const QByteArray& core);

}  // namespace word::docx
