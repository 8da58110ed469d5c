/*
 * Reads and writes the picture in an attachment field through the file set that files() gives for
 * that field. Each write updates that file set; the caller begins and updates the row around it.
 */
#include "resources/attachments.h"

#include "platform/db/record_set.h"

namespace resources {
namespace {

// The name an attached picture keeps, whatever its format.
QString fileNameFor(const QString& field) {
  return field == QStringLiteral("zy0") ? QStringLiteral("dyw.wmf") : QStringLiteral("DY.wmf");
}

}  // namespace

QByteArray ReadAttachmentFile(db::RecordSet& set, const QString& field) {
  db::AttachedFiles& files = set.files(field);
  // An empty field has no first file to move to.
  if (files.recordCount() == 0) return {};
  files.moveFirst();
  return files.fileData();
}

void AddAttachmentFile(db::RecordSet& set, const QString& field, const QByteArray& bytes) {
  db::AttachedFiles& files = set.files(field);
  files.addNew();
  files.loadFromData(bytes, fileNameFor(field));
  files.update();
}

void ReplaceAttachmentFile(db::RecordSet& set, const QString& field, const QByteArray& bytes) {
  db::AttachedFiles& files = set.files(field);
  // With no file to edit, the bytes go in as a new one, so replacing also fills an empty field.
  if (files.recordCount() == 0) {
    AddAttachmentFile(set, field, bytes);
    return;
  }
  files.moveFirst();
  files.edit();
  files.loadFromData(bytes, fileNameFor(field));
  files.update();
}

}  // namespace resources
