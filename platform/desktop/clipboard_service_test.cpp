/*
 * Drives the Qt clipboard service and looks at the application's own clipboard beside it. One test
 * stores a picture, reads it back and empties the clipboard in two ways; the other puts an image
 * and then text there without the service, as another program would. They share one clipboard, so
 * each step replaces what the last one left.
 */
#include "platform/desktop/clipboard_service.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/pictures/picture_mime.h"
#include "platform/pictures/test_metafiles.h"

namespace desktop {
namespace {

using namespace pictures::testing;

TEST(ClipboardService, APictureComesBackWithItsBytesAndClearsAway) {
  QtClipboardService clipboard;
  const pictures::Picture emf = pictures::Picture::fromBytes(
      twoColourEmf(100, 50).build(QRect(0, 0, 100, 50), QRect(0, 0, 2646, 1323)));
  ASSERT_FALSE(emf.isEmpty());
  clipboard.setPicture(emf);
  EXPECT_EQ(clipboard.picture().bytes(), emf.bytes());
  // Other programs find a PNG of the same size.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_EQ(pictures::Picture::fromBytes(data->data(pictures::kPngMimeType)).naturalSize(),
            emf.naturalSize());

  clipboard.clear();
  // picture() keeps asking until its 500 ms deadline before it answers empty, so this check takes
  // about half a second.
  EXPECT_TRUE(clipboard.picture().isEmpty());
  // Filled again first, so that the emptiness below comes from storing the empty picture and not
  // from the clear() above.
  clipboard.setPicture(emf);
  clipboard.setPicture(pictures::Picture());
  EXPECT_TRUE(clipboard.picture().isEmpty());
}

TEST(ClipboardService, AnotherProgramsImageIsRead) {
  QtClipboardService clipboard;
  QImage image(24, 12, QImage::Format_RGB32);
  image.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(image);
  const pictures::Picture read = clipboard.picture();
  EXPECT_FALSE(read.isEmpty());
  EXPECT_EQ(read.image().size(), QSize(24, 12));
  QGuiApplication::clipboard()->setText(QStringLiteral("text only"));
  EXPECT_TRUE(clipboard.picture().isEmpty());
}

}  // namespace
}  // namespace desktop
