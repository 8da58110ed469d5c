#pragma once

#include "platform/word/files/ooxml_package.h"

// Strict Open XML spells the vocabularies of a package, and the types of its relationships,
// under namespaces of its own. The readers and writers work in the transitional spelling: a
// Strict package is spelled so as it is read, and spelled back as Strict when it is written, as
// Word keeps a file's format.
namespace word::docx {

// Whether `package` is spelled as Strict Open XML: its main part is related by Strict's type.
bool isStrict(const ooxml::Package& package);
// `package` with every XML part's and relationship part's Strict namespaces, and the values that
// differ in Strict, spelled as transitional markup spells them.
ooxml::Package fromStrict(const ooxml::Package& package);
// `package`, spelled in transitional markup, spelled as Strict.
ooxml::Package toStrict(const ooxml::Package& package);

}  // namespace word::docx
