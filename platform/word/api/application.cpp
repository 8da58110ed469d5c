/*
 * Wraps an in-process model in an ApplicationObject, so callers reach it through automation calls.
 */
#include "platform/word/api/application.h"

#include "platform/word/automation/application_object.h"

namespace word {

Application Application::inProcess(std::shared_ptr<model::Application> app) {
  return Application(std::make_shared<ApplicationObject>(std::move(app)));
}

}  // namespace word
