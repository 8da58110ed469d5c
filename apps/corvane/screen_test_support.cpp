#include "apps/corvane/screen_test_support.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QXmlStreamReader>

#include "platform/desktop/event_pump.h"
#include "platform/word/files/ooxml_package.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// Milliseconds between two keys: a teacher's pace.
constexpr int kTeachersKeyDelayMs = 35;

}  // namespace

QString onScreenUnavailable() {
  if (QGuiApplication::platformName() != u"xcb"_s)
    return u"No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set."_s;
  for (const QString& program : {u"xdotool"_s, u"openbox"_s}) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return program + u" is not installed."_s;
  }
  return {};
}

void runXdotool(const QStringList& args) {
  QProcess xdotool;
  xdotool.start(u"xdotool"_s, args);
  ASSERT_TRUE(xdotool.waitForStarted());
  ASSERT_TRUE(desktop::pumpUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 120000));
  ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

void typeAtATeachersPace(const QString& text) {
  runXdotool({u"type"_s, u"--delay"_s, QString::number(kTeachersKeyDelayMs), text});
}

void pressAtATeachersPace(const QStringList& keys) {
  runXdotool(QStringList{u"key"_s, u"--delay"_s, QString::number(kTeachersKeyDelayMs)} + keys);
}

void clickAt(QPoint pixel, int clicks) {
  runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
  desktop::pumpEvents(100);
  runXdotool({u"click"_s, u"--repeat"_s, QString::number(clicks), u"--delay"_s, u"80"_s, u"1"_s});
}

QPoint middleOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

QStringList paragraphTexts(const QString& docx) {
  const word::ooxml::Package package = word::ooxml::Package::read(docx);
  const QByteArray* body = package.part(u"word/document.xml"_s);
  if (!body) return {};
  QStringList paragraphs;
  QXmlStreamReader xml(*body);
  int insideDrawing = 0;
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    const QStringView name = xml.name();
    if (xml.isStartElement()) {
      if (name == u"drawing" || name == u"pict" || name == u"AlternateContent") ++insideDrawing;
      if (insideDrawing == 0 && name == u"p") text.clear();
      if (insideDrawing == 0 && name == u"t") text += xml.readElementText();
    } else if (xml.isEndElement()) {
      if (name == u"drawing" || name == u"pict" || name == u"AlternateContent") --insideDrawing;
      if (insideDrawing == 0 && name == u"p") paragraphs << text;
    }
  }
  return paragraphs;
}

}  // namespace corvane
