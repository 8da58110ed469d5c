#pragma once

#include <QImage>
#include <vector>

#include "palettes/palettes_fixture.h"
#include "resources/frm_yqwo.h"

namespace resources {

// One resource of a test's user database.
struct TestResource {
  QString name;
  QString category;
  int wrapType = 7;
  bool centred = true;
  QImage icon;     // none when null
  QImage picture;  // none when null
  QString alias = QStringLiteral("{a}");
  QString creator = QStringLiteral("老师");
  QString created = QStringLiteral("2026-12-01");
};

// The palettes' set-up with the resource library defined, the shipped user.VOK and user.dot
// in the program folder and user.dot loaded in the word processor.
class LibraryTest : public palettes::PaletteTest {
 protected:
  explicit LibraryTest(engine::Provider provider = engine::Provider::InProcess);

  frmYQWo& library();
  frmYQWo& shownLibrary();
  // Replaces user.VOK by one holding the categories (with their counts), resources and saved
  // equations.
  void makeDatabase(const std::vector<std::pair<QString, int>>& categories,
                    const std::vector<TestResource>& resources, const QStringList& equations = {});
  // A picture of `width` x `height` pixels at 96 pixels an inch.
  static QImage picture(int width, int height, QColor colour = Qt::darkBlue);
  // The database as another window would open it.
  db::Database openVok() const;
  int categoryCount(const QString& category) const;
  QStringList resourceNames() const;
  // The entries of user.dot as its file holds them.
  QStringList savedUserEntries() const;
  QStringList prompts() const { return palettes::PaletteTest::prompts(); }
  void pressTile(int index, int button) { library().picUser1_MouseDown(index, button); }
};

}  // namespace resources
