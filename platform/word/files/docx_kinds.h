#pragma once

#include <QStringView>

#include "platform/word/text/kept_kind.h"

namespace word::docx {

// What an element of a file is, from its namespace and local name: the one place the word
// processor tells kept markup by its name. The vocabularies' namespaces are taken in both their
// transitional and their strict spellings.
model::KeptKind keptKindOf(QStringView ns, QStringView name);

}  // namespace word::docx
