#pragma once

#include <QString>
#include <vector>

#include "engine/word_step.h"
#include "platform/word/api/application.h"

namespace engine {

// Repairs the active document's shapes after error 70. Every shape is renamed
// "MYone_" plus its position; hidden ones are shown, copied to the clipboard,
// hidden again and left selected, and on the user's Yes deleted (those shapes
// and nothing else). Without hidden shapes the cause is a name clash, and on
// Yes every shape is renamed "MY_" plus its position. Returns -1 when the
// repair was made, 0 when the user declined. Failed Word calls are skipped.
int RepairDocumentShapes();

// The steps of that repair, for windows that take the user through them.

// Renames every shape of `doc` "MYone_" plus its position and returns the
// hidden ones. Failed calls go to `onError` and the scan goes on; a shape that
// could not be examined counts as visible.
std::vector<word::Shape> NameShapesAndFindHidden(const word::Document& doc,
                                                 const ErrorPolicy& onError);

// Shows the hidden shapes, copies them to the clipboard and hides them again;
// they stay selected, and only they.
void CopyHiddenShapes(const word::Application& app, const std::vector<word::Shape>& hidden,
                      const ErrorPolicy& onError);

// Names every shape of `doc` `prefix` plus its position in the collection.
void RenumberShapes(const word::Document& doc, const QString& prefix, const ErrorPolicy& onError);

}  // namespace engine
