#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_template.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// A user template made by saving entries from a document, saved, loaded
// again as an add-in, and its entries inserted elsewhere.
TEST(AutoTextTest, EntriesMadeSavedLoadedAndInserted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"user.dot"_s);
  {
    model::Template empty;
    empty.fullName = path;
    docx::writeTemplate(empty, model::ListGalleries(), path);
  }
  WordFixture f;
  f.app.addIns().add(path);
  const Template user = f.app.templates().item(path);
  EXPECT_EQ(user.name(), u"user.dot"_s);
  EXPECT_EQ(f.app.templates().item(1).name(), u"Normal.dotm"_s);  // the normal template first

  f.sel.typeText(u"H"_s);
  f.sel.font().setSubscript(true);
  f.sel.typeText(u"2"_s);
  const Shape box = f.doc.shapes().addTextbox(1, 5, 6, 40, 20);
  box.setName(u"资源框"_s);
  box.textFrame().textRange().setText(u"框内"_s);
  f.doc.content().select();
  user.autoTextEntries().add(u"氢气"_s, f.sel.range());
  EXPECT_EQ(user.autoTextEntries().count(), 1);
  user.save();

  // A fresh word processor loads the saved template and inserts the entry.
  WordFixture g;
  g.app.addIns().add(path);
  g.sel.typeText(u"[]"_s);
  g.sel.moveLeft();
  g.app.templates().item(path).autoTextEntries().item(u"氢气"_s).insert(g.sel.range());
  g.sel.typeText(u"!"_s);
  // The caret ends after the entry and takes the format there.
  EXPECT_EQ(g.dumped(), u"\"[H\" {sub}\"2!\" \"]\"\n◇ textbox \"资源框\" 5,6 40x20 {\"框内\"}"_s);
  EXPECT_EQ(g.app.templates().item(path).autoTextEntries().count(), 1);

  g.app.templates().item(path).autoTextEntries().item(u"氢气"_s).remove();
  EXPECT_EQ(errorOf([&] { g.app.templates().item(path).autoTextEntries().item(u"氢气"_s); }),
            err::kNoSuchMember);
}

TEST(AutoTextTest, MissingTemplatesAndEntries) {
  WordFixture f;
  EXPECT_EQ(errorOf([&] { f.app.templates().item(u"/nowhere/tavo.dot"_s); }), err::kNoSuchMember);
  EXPECT_NE(errorOf([&] { f.app.addIns().add(u"/nowhere/tavo.dot"_s); }), 0);
  EXPECT_EQ(f.app.addIns().count(), 0);
  EXPECT_EQ(errorOf([&] { f.app.templates().item(1).autoTextEntries().item(u"==="_s); }),
            err::kNoSuchMember);
}

// Two templates of one name in two folders are two add-ins, told apart by
// their full paths; the normal template comes first in Templates.
TEST(AutoTextTest, AddInsAndTemplatesAreKeyedByFullPath) {
  QTemporaryDir dir;
  const QString a = dir.filePath(u"a/tavo.dot"_s);
  const QString b = dir.filePath(u"b/tavo.dot"_s);
  for (const QString& path : {a, b}) {
    QDir().mkpath(QFileInfo(path).path());
    model::Template t;
    t.fullName = path;
    docx::writeTemplate(t, model::ListGalleries(), path);
  }
  WordFixture f;
  f.app.addIns().add(a);
  f.app.addIns().add(b);
  f.app.addIns().add(dir.filePath(u"b/../a/tavo.dot"_s));  // a again: not loaded twice
  EXPECT_EQ(f.app.addIns().count(), 2);
  const Templates templates = f.app.templates();
  ASSERT_EQ(templates.count(), 3);
  EXPECT_EQ(templates.item(1).name(), u"Normal.dotm"_s);
  EXPECT_EQ(templates.item(2).fullName(), a);
  EXPECT_EQ(templates.item(3).fullName(), b);
  EXPECT_EQ(templates.item(b).fullName(), b);

  // A document names its template; one that is not loaded gives the normal one.
  f.doc.put(u"AttachedTemplate"_s, b);
  EXPECT_EQ(Template(f.doc.object(u"AttachedTemplate"_s)).fullName(), b);

  f.app.addIns().item(a).call(u"Delete"_s);
  EXPECT_EQ(f.app.addIns().count(), 1);
  EXPECT_EQ(errorOf([&] { f.app.templates().item(a); }), err::kNoSuchMember);
  EXPECT_EQ(f.app.templates().item(2).fullName(), b);
  f.app.addIns().item(b).call(u"Delete"_s);
  EXPECT_EQ(Template(f.doc.object(u"AttachedTemplate"_s)).name(), u"Normal.dotm"_s);
}

TEST(AutoTextTest, FloatingEntriesCannotGoIntoATextBox) {
  WordFixture f;
  auto entry = std::make_shared<model::Document>(QString());
  auto shape = std::make_shared<model::Shape>();
  shape->name = u"kt001"_s;
  entry->addShape(shape, model::TextAnchor(entry->mainStory(), 0, 0));
  f.model->addIns.push_back(std::make_shared<model::Template>(
      model::Template{u"/t/tavo.dot"_s, {model::AutoTextEntry{u"myjcD"_s, entry}}}));
  const Shape box = f.doc.shapes().addTextbox(1, 0, 0, 40, 20);
  box.select();
  const AutoTextEntry myjc =
      f.app.templates().item(u"/t/tavo.dot"_s).autoTextEntries().item(u"myjcD"_s);
  EXPECT_EQ(errorOf([&] { myjc.insert(f.sel.range()); }), err::kUnspecified);
  f.sel.collapse();
  myjc.insert(f.sel.range());
  myjc.insert(f.sel.range());  // a second copy: the newest is found by the name
  EXPECT_EQ(f.doc.shapes().count(), 3);
  f.doc.shapes().item(u"kt001"_s).setName(u"first"_s);
  EXPECT_EQ(f.doc.shapes().item(3).name(), u"first"_s);
}

// Names that differ only in case are two entries: the exact name wins, and another case still
// finds an entry when no name matches exactly.
TEST(AutoTextTest, EntryNamesMatchExactCaseFirst) {
  WordFixture f;
  model::Template t{u"/t/tavo.dot"_s, {}};
  for (const auto& [name, left] : {std::pair{u"HyH006"_s, 1.0}, std::pair{u"hyH006"_s, 2.0}}) {
    auto entry = std::make_shared<model::Document>(QString());
    auto shape = std::make_shared<model::Shape>();
    shape->name = name;
    shape->left = left;
    entry->addShape(shape, model::TextAnchor(entry->mainStory(), 0, 0));
    t.entries.push_back({name, entry});
  }
  f.model->addIns.push_back(std::make_shared<model::Template>(t));
  const AutoTextEntries entries = f.app.templates().item(u"/t/tavo.dot"_s).autoTextEntries();
  const struct {
    QString asked, found;
    double left;
  } cases[] = {
      {u"hyH006"_s, u"hyH006"_s, 2}, {u"HyH006"_s, u"HyH006"_s, 1}, {u"HYH006"_s, u"HyH006"_s, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked.toStdString());
    const AutoTextEntry entry = entries.item(c.asked);
    EXPECT_EQ(entry.name(), c.found);
    entry.insert(f.sel.range());
    EXPECT_EQ(f.doc.shapes().item(f.doc.shapes().count()).left(), c.left);
  }
}

}  // namespace
}  // namespace word
