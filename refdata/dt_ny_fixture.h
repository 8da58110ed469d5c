#pragma once

#include <QImage>
#include <QMap>

#include "platform/db/record_set.h"
#include "platform/db/table_schema.h"
#include "platform/db/vok_schema.h"
#include "platform/pictures/picture.h"
#include "refdata/book_password.h"
#include "refdata/dt_ny.h"
#include "refdata/refdata_windows.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

namespace refdata {

// A small square picture of one colour, as a stored structure picture.
inline QByteArray squarePicture(QRgb colour, int side = 40) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(colour);
  return pictures::Picture::fromImage(image).bytes();
}

// One row of the fixture's table: its text columns by name and its picture's bytes.
struct FixtureRow {
  QMap<QString, QString> columns;
  QByteArray picture;
};

// The rows the window tests use, in the table's order: the school group out of alphabetical
// order, two letter groups, a name holding a quote and a formula holding a "[".
inline std::vector<FixtureRow> fixtureRows() {
  using namespace Qt::StringLiterals;
  const auto row = [](QString name, QString formula, QString group, QByteArray picture = {}) {
    return FixtureRow{{{u"中文名称"_s, name}, {u"化学式"_s, formula}, {u"目录"_s, group}},
                      std::move(picture)};
  };
  std::vector<FixtureRow> rows;
  rows.push_back(
      row(u"硫酸铜晶体；胆矾"_s, u"CuSO4·5H2O"_s, u"中学常见物质"_s, squarePicture(0xFF2060C0)));
  rows.back().columns.insert(u"英文名称"_s, u"copper(II) sulfate pentahydrate"_s);
  rows.back().columns.insert(u"密度"_s, u"2.286"_s);
  rows.back().columns.insert(u"蒸气压"_s, u"0.98 kPa"_s);
  rows.back().columns.insert(u"通常性状"_s, u"蓝色晶体"_s);
  rows.back().columns.insert(u"物质类别"_s, u"盐"_s);
  rows.push_back(row(u"氨"_s, u"NH3"_s, u"中学常见物质"_s));
  rows.push_back(row(u"硫酸"_s, u"H2SO4"_s, u"中学常见物质"_s));
  rows.push_back(row(u"苯"_s, u"C6H6"_s, u"B"_s, squarePicture(0xFF208020)));
  rows.push_back(row(u"丙酮"_s, u"CH3COCH3"_s, u"B"_s));
  rows.push_back(row(u"2'-脱氧腺苷"_s, u"C10H13N5O3"_s, u"T"_s));
  rows.push_back(row(u"四羟基合铝酸钠"_s, u"Na[Al(OH)4]"_s, u"S"_s));
  rows.push_back(row(u"硫化氢"_s, u"H2S"_s, u"中学常见物质"_s));
  return rows;
}

// The shell's test set-up with a book.VOK of the fixture's rows in the program folder and the
// reference window defined.
class DTnyTest : public shell::ShellTest {
 protected:
  explicit DTnyTest(std::vector<FixtureRow> rows = fixtureRows(),
                    engine::Provider provider = engine::Provider::InProcess)
      : shell::ShellTest(State::Running, provider) {
    defineRefdataWindows(forms.registry());
    db::Database book = db::Database::create(bookPath(), BuildBookPassword());
    db::createTables(book, db::bookVokTables());
    db::RecordSet set = db::RecordSet::open(book, QStringLiteral("SELECT * FROM books"));
    for (const FixtureRow& row : rows) {
      set.addNew();
      for (auto it = row.columns.begin(); it != row.columns.end(); ++it)
        set.setValue(it.key(), it.value());
      if (!row.picture.isEmpty()) {
        db::AttachedFiles& files = set.files(QStringLiteral("结构简式"));
        files.addNew();
        files.loadFromData(row.picture, QStringLiteral("picture.png"));
        files.update();
      }
      set.update();
    }
    set.close();
    book.close();
  }

  QString bookPath() const { return inFolder(QStringLiteral("book.VOK")); }

  // The window, loaded and shown.
  DTny& window() {
    DTny* w = shell::touch<DTny>();
    EXPECT_NE(w, nullptr);
    w->Show();
    return *w;
  }

  // A press of any mouse button on one of the window's buttons.
  static void press(controls::ucButtH& button, int mouseButton = 1) {
    Q_EMIT button.MouseDown(mouseButton, 0, 1, 1);
  }

  // The rows as another reader of the file finds them now.
  std::vector<std::map<QString, QString>> storedRows() const {
    db::Database book =
        db::Database::open(bookPath(), QStringLiteral(";Pwd =") + BuildBookPassword());
    db::RecordSet set = db::RecordSet::open(book, QStringLiteral("SELECT * FROM books"));
    std::vector<std::map<QString, QString>> rows;
    for (set.moveFirst(); !set.eof(); set.moveNext()) {
      std::map<QString, QString> row;
      for (int i = 0; i < set.fieldCount(); ++i) row[set.fieldName(i)] = set.text(set.fieldName(i));
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<db::AttachedFile> storedPictures(int row) const {
    db::Database book =
        db::Database::open(bookPath(), QStringLiteral(";Pwd =") + BuildBookPassword());
    db::RecordSet set = db::RecordSet::open(book, QStringLiteral("SELECT * FROM books"));
    set.moveFirst();
    for (int i = 0; i < row; ++i) set.moveNext();
    return set.files(QStringLiteral("结构简式")).files();
  }

  // The message boxes shown so far, as title and prompt.
  std::vector<std::pair<QString, QString>> boxes() const {
    std::vector<std::pair<QString, QString>> all;
    for (const auto& box : desktop.messageBoxes.shown) all.emplace_back(box.title, box.prompt);
    return all;
  }
};

}  // namespace refdata
