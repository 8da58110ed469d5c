#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace word::model {

// A relationship as a package gave it: the target as written, relative to
// its source, or a URL when external.
struct KeptRelation {
  QString id;
  QString type;
  QString target;
  bool external = false;
};

// A part of the file the document came from as read, with its own relationships: one the word
// processor keeps without reading it (notes, comments, embedded objects, document properties,
// the font table, custom XML), or one it writes back as read while what it read of it is
// unchanged (a header's).
struct KeptPart {
  QString name;
  QString contentType;
  QByteArray data;
  std::vector<KeptRelation> relations;
};

}  // namespace word::model
