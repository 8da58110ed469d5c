// Pictures on the clipboard of a real X display, between the word processor in its own process
// and this one: run on an X server of its own (without one it skips).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include "apps/wordhost/test_wordhost_process.h"
#include "platform/desktop/clipboard_service.h"
#include "platform/pictures/test_metafiles.h"
#include "platform/word/api/shape_api.h"
#include "platform/word/api/test_fixture.h"
#include "platform/word/remote/process_registry.h"

using namespace Qt::StringLiterals;

namespace {

TEST(ClipboardOnScreenTest, APictureCopiedInTheWordProcessorIsReadHereWithItsBytesAndSize) {
  if (QGuiApplication::platformName() != u"xcb"_s)
    GTEST_SKIP() << "No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set.";
  QTemporaryDir dir;
  useTestWordhost(dir);
  const QByteArray wmf =
      pictures::testing::twoColourWmf(576, 288).placeable(QRect(0, 0, 576, 288), 576);
  const QString path = dir.filePath(u"drawing.wmf"_s);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wmf);
  }

  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  app.documents().add();
  app.activeDocument().shapes().addPicture(path).select();
  app.selection().copy();

  desktop::QtClipboardService clipboard;
  const pictures::Picture copied = clipboard.picture();
  EXPECT_EQ(copied.bytes(), wmf);
  EXPECT_EQ(copied.naturalSize(), QSize(1440, 720));

  // Emptied here, the clipboard holds nothing the word processor could paste.
  clipboard.clear();
  EXPECT_TRUE(clipboard.picture().isEmpty());
  EXPECT_EQ(word::errorOf([&] { app.selection().paste(); }), 4605);

  app.activeDocument().close(word::wdDoNotSaveChanges);
  app.quit();
  QElapsedTimer timer;
  timer.start();
  while (registry.findMainWindow() != 0 && timer.elapsed() < 10000) QThread::msleep(50);
}

}  // namespace
