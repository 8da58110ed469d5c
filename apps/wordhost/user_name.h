#pragma once

#include <QString>

#include "platform/settings/settings_store.h"
#include "platform/word/document/application_model.h"

namespace wordhost {

// The name the user's revisions are recorded under (Application.UserName), as the user set it in
// the options, kept between runs. Without one set, the account's full name stands.
void loadUserName(word::model::Application& app, const settings::Store& store);
// Sets the name and keeps it for the next runs.
void keepUserName(word::model::Application& app, const QString& name, settings::Store& store);

}  // namespace wordhost
