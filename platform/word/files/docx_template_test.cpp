/*
 * Writes AutoText templates to a temporary folder and reads them back, once with the entries
 * together and once each by name, and checks that both ways agree with each other and with what
 * was saved. sampleTemplate builds the entries in memory, and test::documentRecord turns an
 * entry's document into text, so that two of them compare as strings. Some tests then open the
 * written package and put a damaged or re-encoded glossary in it, so the readers also meet files
 * the writer did not make.
 */
#include "platform/word/files/docx_template.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_test_record.h"
#include "platform/word/files/ooxml_package.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using test::addText;

std::shared_ptr<model::Document> entryDocument() {
  return std::make_shared<model::Document>(QString());
}

// The entries an add-in's template holds: text, an inline picture, and a
// drawing of three named text boxes.
model::Template sampleTemplate(const QString& path) {
  model::Template t{path, {}};
  auto text = entryDocument();
  addText(*text->mainStory(), u"H"_s);
  addText(*text->mainStory(), u"2"_s, {.subscript = true});
  addText(*text->mainStory(), u"O\r第二段"_s, {.color = 255});
  t.entries.push_back({u"水 H2O"_s, text});

  auto picture = entryDocument();
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  model::InlineObject object;
  object.picture = model::Picture::fromImage(image);
  object.width = 6;
  object.height = 4.5;
  picture->insertInlineObject(*picture->mainStory(), 0, object, model::FormatTable::kDefault);
  // The name holds a control character that XML 1.0 cannot carry even as a reference, and a tab,
  // which an attribute value turns into a space unless it is escaped; names need encoding as much
  // as text does.
  t.entries.push_back({u"pic\x01tab\there"_s, picture});

  auto drawing = entryDocument();
  for (int i = 1; i <= 3; ++i) {
    auto box = std::make_shared<model::Shape>();
    box->type = model::kTextBox;
    // Padded to three digits the names are kt001 to kt003, and the save test counts the boxes by
    // the part they share, kt00.
    box->name = QStringLiteral("kt%1").arg(i, 3, 10, QChar(u'0'));
    box->left = 20.5 * i;
    box->top = 10;
    box->width = 40;
    // Heights of 1.333…, 2.333… and 3.333… have no exact decimal form, the hard case for a number
    // written as text.
    box->height = 1.0 / 3 + i;
    box->text = drawing->newStory();
    addText(*box->text, QStringLiteral("框%1").arg(i), {.size = 9});
    drawing->addShape(box, model::TextAnchor(drawing->mainStory(), 0, 0));
  }
  t.entries.push_back({u"drawing"_s, drawing});
  return t;
}

class DocxTemplateTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  model::ListGalleries galleries_;
  QTemporaryDir dir_;
};

TEST_F(DocxTemplateTest, EntriesSurviveASaveAndARead) {
  const model::Template t = sampleTemplate(path(u"user.dot"_s));
  docx::writeTemplate(t, galleries_, t.fullName);
  const model::Template read = docx::readTemplate(t.fullName);
  EXPECT_EQ(read.fullName, t.fullName);
  ASSERT_EQ(read.entries.size(), t.entries.size());
  for (std::size_t i = 0; i < t.entries.size(); ++i) {
    SCOPED_TRACE(t.entries[i].name.toStdString());
    EXPECT_EQ(read.entries[i].name, t.entries[i].name);
    EXPECT_EQ(test::documentRecord(*read.entries[i].content).toStdString(),
              test::documentRecord(*t.entries[i].content).toStdString());
  }
  EXPECT_EQ(dump(*read.entries[2].content).count(u"◇ textbox \"kt00"_s), 3);

  // A template package: its main part says so, and the entries are its glossary.
  const ooxml::Package package = ooxml::Package::read(t.fullName);
  EXPECT_TRUE(
      package.part(u"[Content_Types].xml"_s)
          ->contains(
              "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"));
  EXPECT_TRUE(package.part(u"word/_rels/document.xml.rels"_s)->contains("glossaryDocument"));
  EXPECT_TRUE(package.part(u"word/glossary/document.xml"_s)->contains("<w:docPart>"));
}

TEST_F(DocxTemplateTest, MissingOrBadFilesRaiseClearErrors) {
  // Both readers refuse a file alike.
  const auto errorOf = [](const QString& file) {
    // A reader that raises nothing leaves its 0 here, so a file accepted by one reader alone shows
    // as unequal numbers, and one accepted by both as a 0 that is no expected error.
    int numbers[2] = {0, 0};
    for (int reader = 0; reader < 2; ++reader) {
      try {
        if (reader == 0) {
          docx::readTemplate(file);
        } else {
          docx::TemplateEntries entries(file);
        }
      } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains(file)) << e.description().toStdString();
        numbers[reader] = e.number();
      }
    }
    EXPECT_EQ(numbers[0], numbers[1]) << file.toStdString();
    return numbers[1];
  };
  EXPECT_EQ(errorOf(path(u"missing.dot"_s)), err::kFileNotFound);

  const model::Template t = sampleTemplate(path(u"good.dot"_s));
  docx::writeTemplate(t, galleries_, t.fullName);
  QFile good(t.fullName);
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  QFile cut(path(u"cut.dot"_s));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  // A zip keeps its directory at the end, so the first half has none to read.
  cut.write(bytes.left(bytes.size() / 2));
  cut.close();
  EXPECT_EQ(errorOf(path(u"cut.dot"_s)), err::kFileCorrupt);

  // A glossary that is no XML, and one that breaks off in an entry.
  ooxml::Package package = ooxml::Package::read(t.fullName);
  const QByteArray glossary = *package.part(u"word/glossary/document.xml"_s);
  // The rest of the package stays whole, so the error has to come from parsing the glossary.
  // errorOf never calls find, so TemplateEntries must notice the broken entry in its constructor.
  for (const QByteArray& damaged :
       {QByteArray("<w:glossaryDocument"), glossary.left(glossary.size() / 2)}) {
    package.add(u"word/glossary/document.xml"_s, damaged);
    package.write(path(u"damaged.dot"_s));
    EXPECT_EQ(errorOf(path(u"damaged.dot"_s)), err::kFileCorrupt);
  }

  // A failed save says so.
  try {
    docx::writeTemplate(t, galleries_, path(u"no/such/folder/x.dot"_s));
    ADD_FAILURE() << "saved into a folder that does not exist";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), err::kCommandFailed);
  }
}

// An entry read alone is the entry read with all the others, found by the same names, whatever
// the glossary's encoding; names beyond the basic plane and names differing only in case do not
// lead it astray.
TEST_F(DocxTemplateTest, EntriesReadOneAtATimeAreTheEntriesReadAtOnce) {
  model::Template t = sampleTemplate(path(u"user.dot"_s));
  // 𝛼 is two units of a QString but four bytes of UTF-8, so places counted in bytes or in whole
  // characters would be off for the entry behind it, "after".
  for (const QString& name : {u"hyH006"_s, u"HyH006"_s, u"𝛼 线"_s, u"after"_s}) {
    auto doc = entryDocument();
    addText(*doc->mainStory(), name + u" 𝛽"_s);
    t.entries.push_back({name, doc});
  }
  docx::writeTemplate(t, galleries_, t.fullName);
  ooxml::Package package = ooxml::Package::read(t.fullName);
  const QByteArray glossary = *package.part(u"word/glossary/document.xml"_s);
  QString wide = QString::fromUtf8(glossary);
  // The declaration has to change with the bytes, or it would contradict the byte order mark put
  // in front.
  wide.replace(u"encoding=\"UTF-8\""_s, u"encoding=\"UTF-16\""_s);
  QByteArray utf16("\xFF\xFE");
  // size() counts 16-bit units, hence twice as many bytes. They are copied in the machine's own
  // order, which fits the mark FF FE on a little-endian machine.
  utf16.append(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2);
  package.add(u"word/glossary/document.xml"_s, utf16);
  package.write(path(u"utf16.dot"_s));

  for (const QString& file : {t.fullName, path(u"utf16.dot"_s)}) {
    SCOPED_TRACE(file.toStdString());
    model::Template whole = docx::readTemplate(file);
    ASSERT_EQ(whole.entries.size(), t.entries.size());
    docx::TemplateEntries entries(file);
    // DRAWING and HYH006 are not stored in that case and must still be found. HYH006 fits both
    // hyH006 and HyH006, and Template::find decides which of them the lone reader has to give.
    for (const QString& name : {u"水 H2O"_s, u"pic\x01tab\there"_s, u"drawing"_s, u"DRAWING"_s,
                                u"hyH006"_s, u"HyH006"_s, u"HYH006"_s, u"𝛼 线"_s, u"after"_s}) {
      SCOPED_TRACE(name.toStdString());
      const auto alone = entries.find(name);
      ASSERT_TRUE(alone);
      EXPECT_EQ(alone->name, whole.find(name)->name);
      EXPECT_EQ(test::documentRecord(*alone->content).toStdString(),
                test::documentRecord(*whole.find(name)->content).toStdString());
      EXPECT_EQ(entries.find(name), alone);  // read once
    }
    EXPECT_FALSE(entries.find(u"no such entry"_s));
  }
}

}  // namespace
}  // namespace word
