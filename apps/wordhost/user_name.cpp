/*
 * Keeps the user name in the settings store under one fixed key, which both functions share.
 */
#include "apps/wordhost/user_name.h"

namespace wordhost {
namespace {

const QString kApp = QStringLiteral("wordhost");
const QString kSection = QStringLiteral("UserInfo");
const QString kName = QStringLiteral("UserName");

}  // namespace

void loadUserName(word::model::Application& app, const settings::Store& store) {
  const QString name = store.get(kApp, kSection, kName);
  // An empty stored name leaves the application's own name in place.
  if (!name.isEmpty()) app.setUserName(name);
}

void keepUserName(word::model::Application& app, const QString& name, settings::Store& store) {
  app.setUserName(name);
  store.save(kApp, kSection, kName, name);
}

}  // namespace wordhost
