/*
 * Tests loading and saving with real files in a temporary folder. Sample pictures are built in
 * memory, put on disk by the fixture, loaded, and compared by kind, size, error number or exact
 * bytes.
 */
#include "platform/pictures/picture_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/pictures/test_metafiles.h"

namespace pictures {
namespace {

using namespace testing;

// A 40 x 20 picture of one colour at the given resolution. Qt keeps dots per metre, so 96 dpi
// becomes 3780 and 72 dpi 2835, both rounded by the added half.
QByteArray encoded(const char* format, int dpi) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(kLeftColour);
  image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
  image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

class PictureFiles : public ::testing::Test {
 protected:
  // The file closes when the local QFile goes out of scope, so its bytes are on disk before the
  // caller loads the returned path.
  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  // A file that cannot be opened reads as empty, which then fails the comparison with the expected
  // bytes.
  QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString path(const QString& name) { return dir_.filePath(name); }

  // GoogleTest builds a new fixture for each test, so no files carry over; the folder is removed
  // with it.
  QTemporaryDir dir_;
};

// The kind is read from the content: a metafile named .bmp is a metafile, and saving it under
// a .wmf name, or any other, writes the same bytes.
TEST_F(PictureFiles, SaveWritesTheLoadedBytesWhateverTheNames) {
  const QByteArray emf = twoColourEmf(100, 50).build(QRect(0, 0, 99, 49), QRect(0, 0, 2646, 1323));
  const QByteArray wmf = twoColourWmf(200, 100).placeable(QRect(0, 0, 200, 100), 96);
  const QByteArray bmp = encoded("BMP", 96);
  const QByteArray png = encoded("PNG", 120);
  for (const auto& [bytes, kind, name] : {std::tuple{emf, PictureKind::Emf, "icon.bmp"},
                                          {wmf, PictureKind::Wmf, "DY.wmf"},
                                          {bmp, PictureKind::Bmp, "picture.wmf"},
                                          {png, PictureKind::Png, "drawing.emf"}}) {
    SCOPED_TRACE(name);
    const Picture picture = LoadPicture(write(name, bytes));
    EXPECT_EQ(picture.kind(), kind);
    // The cases share one target, so from the second on the save also has to replace an existing
    // file.
    SavePicture(picture, path(QStringLiteral("zdy1.wmf")));
    EXPECT_EQ(read(path(QStringLiteral("zdy1.wmf"))), bytes);
  }
}

TEST_F(PictureFiles, JpegAndGifLoadAsBitmapsOfTheSameSize) {
  const Picture jpeg = LoadPicture(write(QStringLiteral("photo.jpg"), encoded("JPEG", 72)));
  EXPECT_EQ(jpeg.kind(), PictureKind::Bmp);
  // 40 pixels at 72 dpi are 40 / 72 x 1440 = 800 twips. Had the resolution been lost on the way to
  // BMP, the default 96 dpi would give 600.
  EXPECT_EQ(jpeg.naturalSize(), QSize(800, 400));
  EXPECT_EQ(jpeg.image().size(), QSize(40, 20));
}

TEST_F(PictureFiles, LoadErrorsSayWhatWentWrong) {
  // A folder counts as a missing file. The cut EMF keeps its signature at byte 40 and is still
  // taken for an EMF; it is refused because its records stop before the end record.
  const struct {
    QString path;
    int number;
  } cases[] = {
      {path(QStringLiteral("missing.wmf")), kFileNotFound},
      {dir_.path(), kFileNotFound},
      {write(QStringLiteral("note.wmf"), "just some text"), kInvalidPicture},
      {write(QStringLiteral("cut.emf"),
             twoColourEmf(10, 10).build(QRect(0, 0, 9, 9), QRect(0, 0, 264, 264)).left(100)),
       kInvalidPicture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      LoadPicture(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const PictureError& e) {
      EXPECT_EQ(e.number, c.number);
    }
  }
  EXPECT_TRUE(LoadPicture(QString()).isEmpty());
}

TEST_F(PictureFiles, AFailedSaveReportsAndChangesNothing) {
  // The empty picture is refused before the target is opened, so the old content must survive.
  const QString target = write(QStringLiteral("kept.bmp"), "what was there");
  const Picture picture = Picture::fromBytes(encoded("BMP", 96));
  try {
    SavePicture(Picture(), target);
    ADD_FAILURE() << "saved an empty picture";
  } catch (const PictureError& e) {
    EXPECT_EQ(e.number, kInvalidPropertyValue);
  }
  EXPECT_EQ(read(target), "what was there");

  QDir(dir_.path()).mkdir(QStringLiteral("locked"));
  // Without write permission on the folder, QSaveFile cannot create its temporary file there.
  QFile::setPermissions(path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
  for (const QString& bad : {path(QStringLiteral("locked/icon.wmf")),
                             path(QStringLiteral("no/such/folder/icon.wmf")), QString()}) {
    SCOPED_TRACE(bad.toStdString());
    try {
      SavePicture(picture, bad);
      // Root may write into a read-only folder; what matters then is that the file is whole.
      EXPECT_EQ(read(bad), picture.bytes());
    } catch (const PictureError& e) {
      EXPECT_EQ(e.number, kPathFileAccessError);
      EXPECT_FALSE(QFile::exists(bad));
    }
  }
  // Hidden files are listed too, so a temporary file left behind by a failed save would raise the
  // count. The one file allowed is the icon itself, where the save was able to succeed.
  EXPECT_EQ(QDir(path(QStringLiteral("locked"))).entryList(QDir::Files | QDir::Hidden).size(),
            QFile::exists(path(QStringLiteral("locked/icon.wmf"))) ? 1 : 0);
}

}  // namespace
}  // namespace pictures
