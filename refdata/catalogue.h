#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/record_set.h"

// The reference window's ways into the database: the fixed catalogue tree, the groups its
// records are listed under, the fields a search may use and the find criteria it builds.
namespace refdata {

struct CatalogueNode {
  QString key;
  QString text;
  QString parent;  // the parent's key; empty for the root
};

// The fixed nodes, in the order they are added: the root, its five chapters, the school group
// and the letters under "物质篇", the sub-nodes of "史实篇" and "教学篇".
const std::vector<CatalogueNode>& catalogueNodes();

// Whether the children of a node with this text are records: a letter group or the school
// group.
bool isRecordGroup(const QString& parentText);

// The key of the tree node of the row with this ID; no fixed node has one like it.
QString recordNodeKey(const QVariant& id);

struct CatalogueRow {
  QVariant id;
  QString name;
};
// The rows whose 目录 is `group`, in the record set's order. Leaves the set on the last.
std::vector<CatalogueRow> groupRows(db::RecordSet& records, const QString& group);

// The search fields, in the order of the choice box.
const QStringList& searchFields();

// The criteria: the text goes between the quotes as it is; the database reads a quote inside
// it and an unclosed "[" as characters of the text.
QString equalsCriterion(const QString& field, const QString& text);
QString containsCriterion(const QString& field, const QString& text);

// The message a failed open of the database shows.
QString openErrorMessage(int number, const QString& description);

}  // namespace refdata
