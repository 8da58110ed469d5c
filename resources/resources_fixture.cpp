/*
 * Prepares the library's windows, template and database for a test, and reads back what was
 * stored. The constructor installs the two user files; a test that needs known contents then
 * replaces the database with one built from its own lists. The reading methods go to the files in
 * the test's folder and not through the library window, so they check what was really saved.
 */
#include "resources/resources_fixture.h"

#include <QBuffer>
#include <QFile>

#include "engine/db_password.h"
#include "engine/shared_state.h"
#include "platform/db/vok_schema.h"
#include "platform/word/files/docx_template.h"
#include "resources/attachments.h"
#include "resources/resources_windows.h"
#include "shell/windows.h"

namespace resources {
namespace {

QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

// The template is installed before it is added as an add-in, since the word processor is given the
// path of a file that must be there.
LibraryTest::LibraryTest(engine::Provider provider) : palettes::PaletteTest(provider) {
  defineResourceWindows(forms.registry());
  installTemplate(QStringLiteral("user.dot"));
  installTemplate(QStringLiteral("user.VOK"));
  engine::shared().WordApp.addIns().add(engine::shared().UserTemplatePath);
}

frmYQWo& LibraryTest::library() {
  frmYQWo* w = shell::touch<frmYQWo>();
  EXPECT_NE(w, nullptr);
  return *w;
}

frmYQWo& LibraryTest::shownLibrary() {
  frmYQWo& w = library();
  w.Show();
  return w;
}

QImage LibraryTest::picture(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  // 3780 dots a metre is 96 an inch (3780 × 0.0254 is about 96), so a picture 48 pixels wide has a
  // natural width of half an inch.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  return image;
}

// The count of a category is stored as given and is not worked out from `resources`, so a test has
// to pass numbers that agree with its list, unless it wants them to differ.
void LibraryTest::makeDatabase(const std::vector<std::pair<QString, int>>& categories,
                               const std::vector<TestResource>& resources,
                               const QStringList& equations) {
  const QString path = inFolder(QStringLiteral("user.VOK"));
  // Removes the installed database first, so that the new one holds the rows given here and
  // nothing from the old file.
  QFile::remove(path);
  db::Database vok = db::Database::create(path, engine::GetDbPassword());
  db::createTables(vok, db::userVokTables());
  db::RecordSet zdy = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM zdy"));
  for (const auto& [name, count] : categories) {
    zdy.addNew();
    zdy.setValue(QStringLiteral("zdy"), name);
    zdy.setValue(QStringLiteral("tj"), count);
    zdy.update();
  }
  db::RecordSet set = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM userZY"));
  for (const TestResource& r : resources) {
    set.addNew();
    set.setValue(QStringLiteral("zyname"), r.name);
    set.setValue(QStringLiteral("zyfl"), r.category);
    set.setValue(QStringLiteral("cjr"), r.creator);
    set.setValue(QStringLiteral("cjtime"), r.created);
    set.setValue(QStringLiteral("wzhr"), r.wrapType);
    set.setValue(QStringLiteral("allin"), r.centred);
    set.setValue(QStringLiteral("wzName"), r.alias);
    // A null image adds no attachment at all, which gives a test a resource without an icon or
    // without a picture.
    if (!r.icon.isNull()) AddAttachmentFile(set, QStringLiteral("zy"), pngOf(r.icon));
    if (!r.picture.isNull()) AddAttachmentFile(set, QStringLiteral("zy0"), pngOf(r.picture));
    set.update();
  }
  db::RecordSet fcW = db::RecordSet::open(vok, QStringLiteral("SELECT * FROM Fc_W"));
  for (const QString& equation : equations) {
    fcW.addNew();
    fcW.setValue(QStringLiteral("w_fcs"), equation);
    fcW.update();
  }
}

db::Database LibraryTest::openVok() const {
  // Opening takes the password inside a connect string, while `create` above takes it bare.
  return db::Database::open(inFolder(QStringLiteral("user.VOK")),
                            QStringLiteral(";Pwd =") + engine::GetDbPassword());
}

// Gives the stored count, or -1 when the category has no row, so a deleted category can be told
// from an empty one with count 0.
int LibraryTest::categoryCount(const QString& category) const {
  db::RecordSet zdy = db::RecordSet::open(openVok(), QStringLiteral("SELECT * FROM zdy"));
  for (; !zdy.eof(); zdy.moveNext()) {
    if (zdy.text(QStringLiteral("zdy")) == category) return zdy.value(QStringLiteral("tj")).toInt();
  }
  return -1;
}

// The names come in the order the table is read, with no sorting, so the result also shows the
// order of the resources.
QStringList LibraryTest::resourceNames() const {
  QStringList names;
  db::RecordSet set = db::RecordSet::open(openVok(), QStringLiteral("SELECT * FROM userZY"));
  for (; !set.eof(); set.moveNext()) names << set.text(QStringLiteral("zyname"));
  return names;
}

// Reads the template file itself, so an entry shows up here only once the template has been saved
// to disk.
QStringList LibraryTest::savedUserEntries() const {
  QStringList names;
  for (const auto& entry : word::docx::readTemplate(inFolder(QStringLiteral("user.dot"))).entries)
    names << entry.name;
  return names;
}

}  // namespace resources
