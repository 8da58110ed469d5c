// A paper assembled from embedded chunks shows each chunk's content where it stands, as Word
// takes it in: a document's body with its formatting and tables, HTML and RTF with the
// formatting they carry. Saved, the content is merged into the text as Word merges it; a chunk
// no reader here reads stays as it was with its part; what taking a chunk in leaves out is told.
#include "platform/word/files/docx_alt_chunk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_rtf_text.h"
#include "platform/word/testing/chunk_paper_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using word_paper_test::lines;

const QString kChunkMain = u"word/document.xml"_s;

// The paper's text as Content.Text gives it, a paragraph a line.
std::string paragraphsOf(const Document& doc) {
  return doc.content().text().replace(u'\r', u'\n').toStdString();
}

const std::string kChunkPaperText =
    "学案：氧气的制取\n"
    "实验原理 2KClO3 = 2KCl + 3O2\n"
    "试剂\n装置\n"
    "Numbered in the chunk\n"
    "Chunk end\n"
    "Cell before\n"
    "Answer: O₂ 蓝色\n"
    "Second line\n"
    "RTF bold and crimson\n"
    "氧气 氧\n"
    "After the chunks\n"
    "\n";

class DocxAltChunkTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  const QString paper_ = (chunk_paper::writeChunkPaper(dir_.filePath(u"chunks.docx"_s)),
                          dir_.filePath(u"chunks.docx"_s));
  WordFixture f;
};

// Opened, every chunk's content stands where the chunk does, in the cell too, with the
// formatting it carries; what taking the chunks in leaves out is told once, on opening.
TEST_F(DocxAltChunkTest, EachChunkIsShownWhereItStands) {
  QStringList told;
  f.model->prompts.notice = [&](const QString& text) { told << text; };
  Document doc = f.app.documents().open(paper_);
  EXPECT_EQ(paragraphsOf(doc), kChunkPaperText);
  ASSERT_EQ(told.size(), 1);
  for (const QString& kind : {u"嵌入文档片段的项目编号"_s, u"嵌入文档片段的样式"_s})
    EXPECT_TRUE(told[0].contains(kind)) << told[0].toStdString();

  struct Formatted {
    QString text;
    bool bold;
    bool italic;
    int color;
  };
  const Formatted kCases[] = {
      {u"实验原理"_s, true, false, 0x0000FF},       {u"2KClO3"_s, false, false, wdColorAutomatic},
      {u"O₂"_s, true, false, wdColorAutomatic},     {u"蓝色"_s, false, false, 0xFF0000},
      {u"Second"_s, false, true, wdColorAutomatic}, {u"bold"_s, true, false, wdColorAutomatic},
      {u"crimson"_s, false, false, 0x0000FF}};
  for (const Formatted& c : kCases) {
    ASSERT_TRUE(f.selectFirst(c.text)) << c.text.toStdString();
    const Font font = f.app.selection().font();
    EXPECT_EQ(font.bold(), c.bold ? vbTrue : 0) << c.text.toStdString();
    EXPECT_EQ(font.italic(), c.italic ? vbTrue : 0) << c.text.toStdString();
    EXPECT_EQ(font.color(), c.color) << c.text.toStdString();
  }
  // The chunk's table is a table of the paper.
  ASSERT_TRUE(f.selectFirst(u"装置"_s));
  EXPECT_TRUE(f.app.selection().information(wdWithInTable).toBool());
}

// Saved unchanged, the chunks that were read are merged into the text, their parts and
// relationships gone as Word leaves them; the one no reader here reads comes back with its part;
// every other part is as it was. Opened again, the text is the same; typed into, the same again.
TEST_F(DocxAltChunkTest, SavedTheReadChunksAreMergedAndTheRestKept) {
  Document doc = f.app.documents().open(paper_);
  doc.saveAs(path(u"saved.docx"_s));
  doc.close(wdDoNotSaveChanges);
  const ooxml::Package original = ooxml::Package::read(paper_);
  const ooxml::Package saved = ooxml::Package::read(path(u"saved.docx"_s));
  EXPECT_EQ(lines(word_paper_test::differences(original, saved, {kChunkMain})),
            "lost word/afchunk.docx\nlost word/afchunk.htm\nlost word/afchunk.rtf\n"
            "relationships of word/document.xml");
  const auto chunks = [](const ooxml::Package& package) {
    QStringList out;
    for (const QString& r : word_paper_test::relationships(package, kChunkMain)) {
      if (r.startsWith(chunk_paper::kChunkRelation)) out << r;
    }
    return lines(out);
  };
  EXPECT_EQ(chunks(saved), chunk_paper::kChunkRelation.toStdString() + " -> word/afchunk.mht");
  EXPECT_EQ(*saved.part(u"word/afchunk.mht"_s), chunk_paper::kWebArchiveChunk);
  EXPECT_EQ(word_paper_test::elements(*saved.part(kChunkMain), u"altChunk").size(), 1);
  // The merged text stands where the chunks did: the cell holds the HTML's paragraphs.
  const QStringList cells = word_paper_test::elements(*saved.part(kChunkMain), u"tc");
  ASSERT_EQ(cells.size(), 3);
  EXPECT_TRUE(cells[2].contains(u"Answer: "_s) && cells[2].contains(u"Second"_s))
      << cells[2].toStdString();

  Document again = f.app.documents().open(path(u"saved.docx"_s));
  EXPECT_EQ(paragraphsOf(again), kChunkPaperText);
  ASSERT_TRUE(f.selectFirst(u"实验"_s));
  f.app.selection().collapse(wdCollapseEnd);
  f.app.selection().typeText(u"与装置"_s);
  again.saveAs(path(u"typed.docx"_s));
  Document typed = f.app.documents().open(path(u"typed.docx"_s));
  EXPECT_TRUE(typed.content().text().contains(u"实验与装置原理"_s));
  EXPECT_EQ(chunks(ooxml::Package::read(path(u"typed.docx"_s))),
            chunk_paper::kChunkRelation.toStdString() + " -> word/afchunk.mht");
}

// A chunk that cannot be read (a damaged document, a missing part) is told as left out, and the
// text round it reads on.
TEST_F(DocxAltChunkTest, AChunkThatCannotBeReadIsTold) {
  const QString damaged = path(u"damaged.docx"_s);
  chunk_paper::writeChunkPaper(
      damaged,
      R"(<w:body><w:p><w:r><w:t>Before</w:t></w:r></w:p><w:altChunk r:id="rIdBad"/><w:altChunk r:id="rIdNone"/><w:p><w:r><w:t>After</w:t></w:r></w:p></w:body>)",
      {{u"rIdBad"_s, u"word/afchunk.docx"_s,
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"_s,
        "PK\x03\x04 not a zip at all"}});
  QStringList told;
  f.model->prompts.notice = [&](const QString& text) { told << text; };
  Document doc = f.app.documents().open(damaged);
  EXPECT_EQ(paragraphsOf(doc), "Before\nAfter\n");
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(u"无法读取的嵌入文档片段"_s)) << told[0].toStdString();
}

// RTF as Word's clipboard and other programs write it: groups that are no text left out, the
// code page's characters and Unicode ones, formatting switched on and off.
TEST(RtfTextTest, TextAndFormattingOfCases) {
  struct Case {
    QByteArray rtf;
    std::string text;  // paragraphs a line, bold runs in *stars*
  };
  const Case kCases[] = {
      {R"({\rtf1\ansi Hello \b world\b0 !\par Next})", "Hello *world*!\nNext"},
      {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator x;}{\info{\title T}}A\tab B\line C})",
       "A\tB\vC"},
      {R"({\rtf1\ansi\ansicpg936 \'c4\'fa\u22909?\par})", "您好"},
      {R"({\rtf1\ansi\uc2 \u8364\'80\'80 x{\b y}z})", "€ x*y*z"},
      {R"({\rtf1 {\pict\pngblip 89504e47}text\{\}\\})", "text{}\\"},
      // As LibreOffice writes Chinese bold: the associated bold of a double-byte run.
      {R"({\rtf1\ansi {\dbch\ab\dbch \u39640\'3f}{\loch\ab x}{\dbch\b0 y}})", "*高*xy"},
  };
  for (const Case& c : kCases) {
    const docx::ChunkText t = docx::rtfText(c.rtf);
    QStringList paragraphs;
    for (const docx::ChunkParagraph& p : t.paragraphs) {
      QString line;
      for (const docx::ChunkRun& run : p) {
        const bool bold = run.format.has(model::RunProperty::Bold) && run.format.values.bold;
        line += bold ? u'*' + run.text + u'*' : run.text;
      }
      paragraphs << line.replace(QChar(0x0B), u'\v');
    }
    EXPECT_EQ(paragraphs.join(u'\n').toStdString(), c.text) << c.rtf.toStdString();
  }
}

}  // namespace
}  // namespace word
