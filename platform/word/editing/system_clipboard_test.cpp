#include "platform/word/editing/system_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include "platform/pictures/picture_mime.h"
#include "platform/pictures/test_metafiles.h"
#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/files/ooxml_package.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

QClipboard& systemClipboard() { return *QGuiApplication::clipboard(); }

// A numbered line with a subscript: a field, two formats and a paragraph.
void typeNumberedLine(const Selection& sel) {
  sel.fields().add(sel.range(), u"AUTONUM"_s);
  sel.typeText(u"．H"_s);
  sel.font().setSubscript(true);
  sel.typeText(u"2"_s);
  sel.font().setSubscript(false);
  sel.typeText(u"O"_s);
  sel.typeParagraph();
}

// Pastes into a new document, with the caret in bold, and dumps it.
QString pastedIntoNewDocument(const WordFixture& f) {
  const Document other = f.app.documents().add();
  const Selection sel = f.app.selection();
  sel.font().setBold(true);
  sel.paste();
  return dump(other);
}

// Our own copy pastes whole (fields and formats) for as long as the system
// clipboard holds what we put there, while other programs see its text.
TEST(SystemClipboardTest, OwnCopyPastesWholeInAnotherDocument) {
  WordFixture f;
  typeNumberedLine(f.sel);
  f.doc.content().select();
  f.sel.copy();
  EXPECT_EQ(systemClipboard().text(), u"1．H2O\n\n"_s);
  EXPECT_EQ(pastedIntoNewDocument(f), f.dumped() + u"\n"_s);
}

// Once another program has put something on the system clipboard, a paste
// takes that: its text in the caret's format, its picture as an inline
// picture; a cleared clipboard leaves nothing to paste.
TEST(SystemClipboardTest, PasteTakesWhatAnotherProgramPutThere) {
  WordFixture f;
  f.sel.typeText(u"我们的"_s);
  f.doc.content().select();
  f.sel.copy();

  systemClipboard().setText(u"一行\r\n二行\n\x13三\x01行"_s);
  EXPECT_EQ(pastedIntoNewDocument(f), u"{b}\"一行\"\n{b}\"二行\"\n{b}\"三行\""_s);

  QImage image(40, 20, QImage::Format_ARGB32);
  image.fill(Qt::red);
  systemClipboard().setImage(image);
  EXPECT_EQ(pastedIntoNewDocument(f), u"⟪picture 30x15⟫"_s);
  EXPECT_EQ(errorOf([&] { f.sel.pasteSpecial(wdPasteText); }), 4605);  // a picture holds no text

  systemClipboard().clear();
  EXPECT_EQ(errorOf([&] { f.sel.paste(); }), 4605);
  EXPECT_EQ(f.dumped(), u"\"我们的\""_s);
}

// A metafile another program of ours put on the clipboard is pasted at its natural size, drawn,
// and saved as the same metafile.
TEST(SystemClipboardTest, APastedMetafileShowsAndTheDocumentKeepsItsBytes) {
  WordFixture f;
  const pictures::Picture wmf = pictures::Picture::fromBytes(
      pictures::testing::twoColourWmf(576, 288).placeable(QRect(0, 0, 576, 288), 576));
  auto* data = new QMimeData;
  pictures::putPicture(*data, wmf);
  systemClipboard().setMimeData(data);
  f.sel.paste();
  EXPECT_EQ(f.dumped(), u"⟪picture 72x36⟫"_s);

  QTemporaryDir dir;
  const QString path = dir.filePath(u"pasted.docx"_s);
  f.doc.saveAs(path);
  const ooxml::Package package = ooxml::Package::read(path);
  const QByteArray* saved = package.part(u"word/media/image1.wmf"_s);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, wmf.bytes());

  // Copied again, other programs get the metafile's bytes back.
  f.doc.range(0, 1).select();
  f.sel.copy();
  EXPECT_EQ(pictures::pictureFrom(*systemClipboard().mimeData()).bytes(), wmf.bytes());
}

// Shapes, and pictures of text, reach other programs as a picture.
TEST(SystemClipboardTest, ShapesAndPicturesOfTextReachOtherProgramsAsAPicture) {
  WordFixture f;
  f.sel.typeText(u"文字"_s);
  f.doc.content().select();
  f.sel.copyAsPicture();
  EXPECT_FALSE(systemClipboard().image().isNull());

  f.doc.shapes().addShape(1, 10, 10, 30, 15).select();
  f.sel.copy();
  EXPECT_FALSE(systemClipboard().image().isNull());
  // Ours still: the shape comes back as a shape, not as its picture.
  EXPECT_EQ(pastedIntoNewDocument(f), u"\n◇ shape \"自选图形 1\" 10,10 30x15"_s);
}

// A transfer that borrows the clipboard gives it back as it was: our own
// content whole, or what another program had put there.
TEST(SystemClipboardTest, SavedClipboardComesBackAfterATransfer) {
  WordFixture f;
  typeNumberedLine(f.sel);
  f.doc.content().select();
  f.sel.copy();
  const QString copied = pastedIntoNewDocument(f);

  const auto borrowed = [&] {
    const SavedClipboard saved = f.app.saveClipboard();
    f.doc.activate();
    f.doc.content().select();
    f.sel.cut();
    f.sel.paste();
    saved.restore();
  };
  borrowed();
  EXPECT_EQ(systemClipboard().text(), u"1．H2O\n\n"_s);
  EXPECT_EQ(pastedIntoNewDocument(f), copied);

  systemClipboard().setText(u"外来"_s);
  borrowed();
  EXPECT_EQ(pastedIntoNewDocument(f), u"{b}\"外来\""_s);

  systemClipboard().clear();
  borrowed();
  EXPECT_EQ(errorOf([&] { f.sel.paste(); }), 4605);
}

}  // namespace
}  // namespace word
