#include "platform/desktop/qt_translations.h"

#include <gtest/gtest.h>

#include <QTranslator>

namespace desktop {
namespace {

// A Chinese system gets Qt's buttons in Chinese; a language Qt has no
// translation for keeps them as they are.
TEST(QtTranslationsTest, QtsOwnButtonsFollowTheSystemsLanguage) {
  auto& app = *QCoreApplication::instance();
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  EXPECT_FALSE(installQtTranslations(app, QLocale(QLocale::Zulu)));
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
  ASSERT_TRUE(installQtTranslations(app, QLocale(QLocale::Chinese, QLocale::China)));
  EXPECT_EQ(yes(), QStringLiteral("是(&Y)"));
  for (QTranslator* t : app.findChildren<QTranslator*>()) QCoreApplication::removeTranslator(t);
}

}  // namespace
}  // namespace desktop
