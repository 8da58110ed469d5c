#pragma once

#include "platform/word/text/edit_protection.h"

namespace word::model {

class Document;

// Enforces protection of `kind` on `doc` as its file left it: the editable ranges its stories
// hold are gathered with whom each is open to, and for a forms paper which sections are left
// open (their w:formProt turned off).
void protect(Document& doc, ProtectionKind kind);

}  // namespace word::model
