#pragma once

#include <QByteArray>
#include <QString>

namespace db {
class RecordSet;
}

namespace resources {

// The picture files of a resource's attachment fields (`zy` the icon, `zy0` the picture), one
// file a field, moved as bytes.

// The first file of the field of the set's current row; empty when it holds none.
QByteArray ReadAttachmentFile(db::RecordSet& set, const QString& field);
// While the row is being added: the bytes as a new file of the field.
void AddAttachmentFile(db::RecordSet& set, const QString& field, const QByteArray& bytes);
// While the row is being edited: the bytes in place of the field's first file.
void ReplaceAttachmentFile(db::RecordSet& set, const QString& field, const QByteArray& bytes);

}  // namespace resources
