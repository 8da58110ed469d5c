// A paper's endnotes: numbered at their references and before their text in the format the
// document's endnote properties give, and set after the text's end in the order cited.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/files/docx_reader.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/layout/endnotes.h"
#include "platform/word/testing/story_markup_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// Writes at `path` a paper of two paragraphs citing endnotes 3, 1 and 2 in that order, each
// note's text "注<id>"; `section` and `settings` are the endnote properties its last section
// and its settings state.
void writeEndnotePaper(const QString& path, const QString& section, const QString& settings) {
  using namespace docx;
  ooxml::PackageBuilder b;
  const QString main = u"word/document.xml"_s;
  const auto reference = [](int id) {
    return uR"(<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:endnoteReference w:id="%1"/></w:r>)"_s
        .arg(id);
  };
  const QString body = u"<w:p><w:r><w:t>甲</w:t></w:r>"_s + reference(3) +
                       u"<w:r><w:t>乙</w:t></w:r>"_s + reference(1) +
                       u"</w:p><w:p><w:r><w:t>丙</w:t></w:r>"_s + reference(2) + u"</w:p>"_s;
  QString notes =
      uR"(<w:endnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:endnote><w:endnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:endnote>)"_s;
  for (int id = 1; id <= 3; ++id) {
    notes +=
        uR"(<w:endnote w:id="%1"><w:p><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:endnoteRef/></w:r><w:r><w:t>注%1</w:t></w:r></w:p></w:endnote>)"_s
            .arg(id);
  }
  b.add(u"word/endnotes.xml"_s, story_markup::kTypeEndnotes,
        story_markup::part(u"endnotes"_s, notes));
  b.relate(main, kRelEndnotes, u"word/endnotes.xml"_s);
  b.add(u"word/settings.xml"_s, kTypeSettings, story_markup::part(u"settings"_s, settings));
  b.relate(main, kRelSettings, u"word/settings.xml"_s);
  b.add(
      main, kTypeMain,
      story_markup::part(
          u"document"_s,
          u"<w:body>"_s + body +
              uR"(<w:sectPr>%1<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr></w:body>)"_s
                  .arg(section)));
  b.relate(QString(), kRelOfficeDocument, main);
  b.finish().write(path);
}

// The numbers shown, at the references in the text's order and before each note's text.
TEST(DocxEndnotesTest, NotesAreNumberedAsTheDocumentsEndnotePropertiesSay) {
  const auto props = [](const QString& inside) {
    return u"<w:endnotePr>"_s + inside + u"</w:endnotePr>"_s;
  };
  const struct {
    const char* what;
    QString section, settings;
    QStringList numbers;
  } cases[] = {
      {"unsaid", {}, {}, {u"i"_s, u"ii"_s, u"iii"_s}},
      {"the section's format",
       props(uR"(<w:numFmt w:val="decimal"/>)"_s),
       {},
       {u"1"_s, u"2"_s, u"3"_s}},
      {"the settings' format and start",
       {},
       props(uR"(<w:numFmt w:val="upperLetter"/><w:numStart w:val="3"/>)"_s),
       {u"C"_s, u"D"_s, u"E"_s}},
      {"the section's over the settings'",
       props(uR"(<w:numFmt w:val="decimal"/>)"_s),
       props(uR"(<w:numFmt w:val="upperRoman"/><w:numStart w:val="4"/>)"_s),
       {u"4"_s, u"5"_s, u"6"_s}},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath(QString::fromLatin1(c.what) + u".docx"_s);
    writeEndnotePaper(path, c.section, c.settings);
    const auto doc = docx::openDocx(path, model::ListGalleries());
    const model::Story& main = *doc->mainStory();
    QStringList atReferences;
    for (int i = 0; i < main.length(); ++i) {
      if (main.charAt(i) == model::kInlineObject)
        atReferences << doc->inlineObjects.at(int(main.auxAt(i))).shown;
    }
    EXPECT_EQ(atReferences, c.numbers);
    // Each note in the order cited (3, 1, 2), its own mark first.
    const std::vector<std::shared_ptr<model::Story>> notes = doc->citedEndnotes();
    ASSERT_EQ(notes.size(), 3u);
    QStringList marks;
    QStringList texts;
    for (const auto& note : notes) {
      ASSERT_EQ(note->charAt(0), model::kInlineObject);
      marks << doc->inlineObjects.at(int(note->auxAt(0))).shown;
      texts << note->text(1, note->length() - 1);
    }
    EXPECT_EQ(marks, c.numbers);
    EXPECT_EQ(texts, (QStringList{u"注3"_s, u"注1"_s, u"注2"_s}));
  }
}

// The notes stand on the page the text ends on, below its last line under the parting line,
// one below another.
TEST(DocxEndnotesTest, NotesFollowTheTextsEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"notes.docx"_s);
  writeEndnotePaper(path, {}, {});
  const auto doc = docx::openDocx(path, model::ListGalleries());
  model::Layout& text = doc->layoutFor(doc->mainStory());
  std::vector<std::vector<model::LineBox>> lines;
  for (const auto& note : doc->citedEndnotes())
    lines.push_back(doc->layoutFor(note).linesOfPage(1));
  const model::EndNotesPlace place = model::placeEndnotes(text, lines);
  EXPECT_EQ(place.page, text.pageCount());
  const model::LineBox last = text.linesOfPage(place.page).back();
  EXPECT_NEAR(place.rule, last.top + last.height + model::kNoteSeparatorRoom / 2, 0.01);
  ASSERT_EQ(place.tops.size(), 3u);
  EXPECT_NEAR(place.tops[0], last.top + last.height + model::kNoteSeparatorRoom, 0.01);
  for (size_t k = 1; k < place.tops.size(); ++k)
    EXPECT_NEAR(place.tops[k] - place.tops[k - 1], lines[k - 1].back().height, 0.01);
}

}  // namespace
}  // namespace word
