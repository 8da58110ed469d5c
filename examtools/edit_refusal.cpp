#include "examtools/edit_refusal.h"

#include "engine/edit_protection.h"
#include "examtools/exam_host.h"
#include "platform/word/base/constants.h"

namespace examtools {

bool isRefusal(const word::AutomationError& error) {
  // The number also says that a call found nothing to act on (a cut of nothing): the
  // protection's refusal is told by its own words.
  return error.number() == word::err::kProtectedArea &&
         error.description() == word::errorDescription(word::err::kProtectedArea);
}

void sayEditRefused() { showExamMessage(word::errorDescription(word::err::kProtectedArea)); }

bool paperRefusesEdits(const word::Application& app) {
  bool refuses = false;
  engine::step(engine::ignoreError, [&] { refuses = engine::RefusesEdits(app.activeDocument()); });
  if (refuses) sayEditRefused();
  return refuses;
}

void RefusalNote::sayIfRefused() const {
  if (refused_) sayEditRefused();
}

}  // namespace examtools
