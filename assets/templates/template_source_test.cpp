#include "assets/templates/template_source.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace {

word::model::Template readSources(const char* folder) {
  return templates::parseTemplateFolder(QStringLiteral(TEMPLATE_SOURCE_DIR "/") +
                                        QString::fromUtf8(folder));
}

QStringList entryNames(const word::model::Template& t) {
  QStringList names;
  for (const auto& e : t.entries) names << e.name;
  return names;
}

QStringList shapeNames(const word::model::AutoTextEntry& e) {
  QStringList names;
  for (const auto& s : e.content->shapes.all()) names << s->name;
  return names;
}

// Every entry the program asks for is there, spelled exactly so.
TEST(TemplateSourceTest, ShippedTemplatesHoldTheEntriesAskedFor) {
  const auto tavo = readSources("tavo");
  const QStringList asked = {u"焓变"_s,         u"==="_s,       u"0-→"_s,        u"-→"_s,
                             u"可逆号"_s,       u"加热D"_s,     u"催化剂加热"_s, u"催化剂加热N"_s,
                             u"有机反应箭号"_s, u"myjcD"_s,     u"myjcN"_s,      u"myjcY"_s,
                             u"myjcSD"_s,       u"myjcSN"_s,    u"myjcSY"_s,     u"原子结构1"_s,
                             u"原子结构2"_s,    u"原子结构3"_s, u"原子结构4"_s,  u"原子结构5"_s,
                             u"原子结构6"_s,    u"原子结构7"_s, u"0Y01"_s,       u"Y_Txt"_s,
                             u"Y_J01"_s,        u"Y_J02"_s,     u"Y_J03"_s,      u"Y_J04"_s,
                             u"Y_J05"_s,        u"Y_J06"_s,     u"Y_J07"_s,      u"Y_J08"_s,
                             u"Y_J09"_s,        u"Y_J10"_s,     u"Y_J11"_s,      u"Y_J12"_s,
                             u"Ktt_0"_s};
  for (const QString& name : asked)
    EXPECT_TRUE(const_cast<word::model::Template&>(tavo).find(name)) << name.toStdString();
  // A shell diagram: the nucleus and its charge, then per shell its arc and its count.
  const QStringList shellCounts = {u"第一层N"_s, u"第二层N"_s, u"第三层N"_s, u"第四层N"_s,
                                   u"第五层N"_s, u"第六层N"_s, u"第七层N"_s};
  for (int n = 1; n <= 7; ++n) {
    auto* t = const_cast<word::model::Template&>(tavo).find(u"原子结构%1"_s.arg(n));
    QStringList names = {u"荷电核数"_s, u"核电荷数"_s};
    for (int k = 1; k <= n; ++k) names << u"N%1N"_s.arg(k);
    names << shellCounts.mid(0, n);
    EXPECT_EQ(shapeNames(*t), names) << n;
  }
  for (const char* name : {"myjcD", "myjcN", "myjcY"}) {
    auto* t = const_cast<word::model::Template&>(tavo).find(QString::fromUtf8(name));
    EXPECT_EQ(shapeNames(*t), (QStringList{u"kt001"_s, u"kt003"_s, u"kt002"_s})) << name;
  }
  for (const char* name : {"myjcSD", "myjcSN", "myjcSY"}) {
    auto* t = const_cast<word::model::Template&>(tavo).find(QString::fromUtf8(name));
    EXPECT_EQ(shapeNames(*t), (QStringList{u"kt001"_s, u"kt003"_s})) << name;
  }
  const auto user = readSources("user");
  EXPECT_EQ(entryNames(user).value(0), u"等号"_s);
}

TEST(TemplateSourceTest, SourceErrorsNameTheLine) {
  const struct {
    const char16_t* source;
    const char* message;
  } cases[] = {
      {u"text \"x\"", "line 1: content before the first entry"},
      {u"entry a\nshape s 0 0 1", "line 2: too few numbers for shape"},
      {u"entry a\nshape s 0 0 x 1", "line 2: not a number: x"},
      {u"entry a\ndrawing\nline l 0 0 1 1", "drawing without end at the end of the file"},
      {u"entry a\ntext \"open", "line 2: unterminated quotes"},
  };
  for (const auto& c : cases) {
    try {
      templates::parseTemplateSource(QString::fromUtf16(c.source));
      ADD_FAILURE() << c.message;
    } catch (const templates::SourceError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A template's folder reads its files in name order; an entry name is used once
// in the whole template, and an error names the file it is in.
TEST(TemplateSourceTest, FolderJoinsItsFilesInNameOrder) {
  QTemporaryDir dir;
  auto write = [&](const char* name, const char* text) {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write("b.txt", "entry b1\ntext \"x\"\n");
  write("a.txt", "entry a1\ntext \"x\"\nentry a2\ntext \"y\"\n");
  write("notes.md", "entry ignored\n");
  EXPECT_EQ(entryNames(templates::parseTemplateFolder(dir.path())),
            (QStringList{u"a1"_s, u"a2"_s, u"b1"_s}));

  write("c.txt", "entry b1\ntext \"z\"\n");
  EXPECT_THROW(
      {
        try {
          templates::parseTemplateFolder(dir.path());
        } catch (const templates::SourceError& e) {
          EXPECT_EQ(QString::fromUtf8(e.what()),
                    dir.filePath(u"c.txt"_s) + u": entry b1 is defined twice"_s);
          throw;
        }
      },
      templates::SourceError);

  write("c.txt", "shape s 0 0 1 1\n");
  try {
    templates::parseTemplateFolder(dir.path());
    ADD_FAILURE() << "content before an entry must fail";
  } catch (const templates::SourceError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              dir.filePath(u"c.txt"_s) + u": line 1: content before the first entry"_s);
  }
}

// The generated shared template, loaded as an add-in, inserts its entries.
TEST(TemplateSourceTest, GeneratedTemplateInsertsItsEntries) {
  word::WordFixture f;
  const QString tavo = QStringLiteral(TEMPLATE_DIR "/tavo.dot");
  f.app.addIns().add(QStringLiteral(TEMPLATE_DIR "/user.dot"));
  f.app.addIns().add(tavo);
  EXPECT_EQ(f.app.templates().count(), 3);
  EXPECT_EQ(f.app.templates().item(3).name(), u"tavo.dot"_s);

  f.sel.typeText(u"2KClO3"_s);
  const word::Template shared = f.app.templates().item(tavo);
  shared.autoTextEntries().item(u"myjcD"_s).insert(f.sel.range());
  EXPECT_EQ(f.doc.shapes().count(), 3);
  EXPECT_EQ(f.doc.shapes().item(u"kt001"_s).type(), 17);
  EXPECT_EQ(f.doc.shapes().item(u"kt002"_s).type(), 17);
  EXPECT_EQ(f.doc.shapes().item(u"kt003"_s).type(), 1);  // the sign: an autoshape
  EXPECT_EQ(f.doc.shapes().item(f.doc.shapes().count()).name(), u"kt002"_s);

  shared.autoTextEntries().item(u"==="_s).insert(f.sel.range());
  f.sel.typeText(u"2KCl"_s);
  EXPECT_EQ(f.doc.content().text(),
            u"2KClO3\x01"
            "2KCl\r"_s);  // the sign, then the typing

  try {
    shared.autoTextEntries().item(u"没有这个"_s);
    ADD_FAILURE() << "a missing entry must fail";
  } catch (const word::AutomationError& e) {
    EXPECT_EQ(e.number(), word::err::kNoSuchMember);
  }
}

}  // namespace
