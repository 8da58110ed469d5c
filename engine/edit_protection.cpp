/*
 * Matches the protection type against three locking kinds; any other, such as tracked revisions
 * only, gives false.
 */
#include "engine/edit_protection.h"

#include "platform/word/base/constants.h"

namespace engine {

bool RefusesEdits(const word::Document& doc) {
  const int type = doc.protectionType();
  return type == word::wdAllowOnlyComments || type == word::wdAllowOnlyFormFields ||
         type == word::wdAllowOnlyReading;
}

}  // namespace engine
