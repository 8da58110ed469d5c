/*
 * Looks the entry up afresh through the shared `WordApp` and inserts last, so a failed lookup
 * leaves the document untouched.
 */
#include "engine/autotext_insertion.h"

#include "engine/shared_state.h"

namespace engine {

word::Range InsertAutoText(const word::Selection& sel, const QString& templatePath,
                           const QString& name) {
  return shared()
      .WordApp.templates()
      .item(templatePath)
      .autoTextEntries()
      .item(name)
      .insert(sel.range(), true);
}

}  // namespace engine
