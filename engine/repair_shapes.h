#pragma once

namespace engine {

// Repairs the active document's shapes after error 70. Every shape is renamed
// "MYone_" plus its position; hidden ones are shown, copied to the clipboard,
// hidden again and left selected, and on the user's Yes deleted (those shapes
// and nothing else). Without hidden shapes the cause is a name clash, and on
// Yes every shape is renamed "MY_" plus its position. Returns -1 when the
// repair was made, 0 when the user declined. Failed Word calls are skipped.
int RepairDocumentShapes();

}  // namespace engine
