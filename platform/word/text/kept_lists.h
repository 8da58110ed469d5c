#pragma once

#include <vector>

#include "platform/word/text/kept_id.h"
#include "platform/word/text/table_model.h"

namespace word::model {

// Appends `e` spelled out to `out`, each piece set off so that two elements spell alike exactly
// when they say the same: the key elements are interned by.
void spellKept(const KeptXml& e, QString& out);

// Interns lists of kept elements: equal lists share one id. The lists are shared by the
// documents of the process, so that text copied from one to another keeps its ids, and by its
// threads; a list lives while an id of it does, and what keptList() and the functions after it
// return is valid only as long.
KeptId keepList(const std::vector<KeptXml>& list);
const std::vector<KeptXml>& keptList(const KeptId& id);
// One element as a list of its own; 0 for none.
KeptId keepElement(const std::optional<KeptXml>& element);
// The element of a list of one (the first of a longer one); null for the empty list.
const KeptXml* keptElement(const KeptId& id);
// The first element of list `id` of kind `kind`; null when it has none.
const KeptXml* keptChild(const KeptId& id, KeptKind kind);

// A new element of `kind`, spelled as a file spells it, without attributes or children.
KeptXml newKept(KeptKind kind);

}  // namespace word::model
