#include "platform/desktop/qt_translations.h"

#include <gtest/gtest.h>

#include <QTranslator>

namespace desktop {
namespace {

void removeTranslations(QCoreApplication& app) {
  for (QTranslator* t : app.findChildren<QTranslator*>()) QCoreApplication::removeTranslator(t);
  QLocale::setDefault(QLocale::c());
}

// Asked for Chinese, Qt's buttons and its sizes are Chinese; a language Qt has no
// translation for keeps them as they are.
TEST(QtTranslationsTest, QtsOwnButtonsFollowTheLanguageAskedFor) {
  auto& app = *QCoreApplication::instance();
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  EXPECT_FALSE(installQtTranslations(app, QLocale(QLocale::Zulu)));
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
  EXPECT_EQ(QLocale().formattedDataSize(12), QStringLiteral("12 bytes"));
  ASSERT_TRUE(installQtTranslations(app, QLocale(QLocale::Chinese, QLocale::China)));
  EXPECT_EQ(yes(), QStringLiteral("是(&Y)"));
  EXPECT_EQ(QLocale().formattedDataSize(12), QStringLiteral("12 字节"));
  removeTranslations(app);
}

// The programs speak Chinese on a system whose locale is English or "C".
TEST(QtTranslationsTest, QtsOwnButtonsAreChineseWhateverTheSystemsLanguage) {
  auto& app = *QCoreApplication::instance();
  ASSERT_TRUE(installQtTranslations(app));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("是(&Y)"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
  removeTranslations(app);
}

}  // namespace
}  // namespace desktop
