#pragma once

#include "platform/word/automation/automation_object.h"

namespace word {

// Application.UndoRecord: the custom undo record of the caller. Between StartCustomRecord and
// EndCustomRecord everything the caller changes, in every document, is one undo step there;
// records nest, the outermost one names the step. Each program connected to the word processor
// has its own record, and so has the user in its window.
class UndoRecordObject : public AutomationObject<UndoRecordObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<UndoRecordObject>& members();
};

}  // namespace word
