/*
 * Runs the program on a real X server and acts on it through xdotool, so input takes the same way
 * as a user's. The fixture prepares the window manager, settings and folder; a test must then call
 * startWithNewDocument() before it uses windows() or runningWord(), which rely on objects made
 * there. Saved documents are read back as plain paragraph texts for comparison.
 */
#include "apps/corvane/screen_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

#include "apps/corvane/program.h"
#include "engine/shared_state.h"
#include "platform/desktop/event_pump.h"
#include "platform/forms/form_registry.h"
#include "platform/settings/settings_store.h"
#include "platform/word/files/ooxml_package.h"
#include "shell/start_d.h"
#include "shell/tools.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// Milliseconds between two keys: a teacher's pace.
constexpr int kTeachersKeyDelayMs = 35;

}  // namespace

QString onScreenUnavailable() {
  if (const QString why = desktop::xdotoolUnavailable(); !why.isEmpty()) return why;
  return desktop::WindowManagerProcess::unavailable();
}

void ProgramOnScreenTest::SetUp() {
  // Skipping leaves the test body out, but TearDown() still runs, so it has to cope with members
  // that were never created.
  if (const QString why = onScreenUnavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  ASSERT_TRUE(windowManager_.start());
  engine::shared() = engine::SharedState{};
  settings::userStore().remove(u"Corvane"_s, u"VOK"_s);
  for (const char* name : {"tavo.dot", "user.dot", "user.VOK"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/") + QString::fromLatin1(name),
                            folder_.filePath(QString::fromLatin1(name))));
  }
}

// Defined here and not in the header, where Program is only declared: destroying the unique_ptr
// needs the complete type.
ProgramOnScreenTest::ProgramOnScreenTest() = default;
ProgramOnScreenTest::~ProgramOnScreenTest() = default;

void ProgramOnScreenTest::TearDown() {
  // The Program goes first because it refers to both the window registry and the word processor's
  // registry.
  program_.reset();
  if (scoped_) {
    scoped_->registry().End();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scoped_.reset();
  }
  wordProcessor_.reset();
  engine::shared() = engine::SharedState{};
}

void ProgramOnScreenTest::startWithNewDocument() {
  wordProcessor_ = engine::makeWordUnderTest(engine::Provider::Wordhost, unused_,
                                             word::InProcessRegistry::State::NotRunning);
  scoped_.emplace();
  program_ =
      std::make_unique<Program>(windows(), wordProcessor_->registry(), folder_.path(), false);
  ASSERT_TRUE(program_->start());
  auto* dialog = dynamic_cast<shell::startD*>(windows().find(u"startD"_s));
  ASSERT_NE(dialog, nullptr) << "no start dialog";
  QTest::mouseClick(&dialog->Command1, Qt::LeftButton);
  tools_ = dynamic_cast<shell::Tools*>(windows().find(u"Tools"_s));
  ASSERT_NE(tools_, nullptr) << "no tool bar";
  const word::Application word = runningWord();
  // The word processor shows in its own process and time, so events are pumped until both are
  // visible.
  ASSERT_TRUE(desktop::pumpUntil([&] { return tools_->isVisible() && word.visible(); }));
}

void typeAtATeachersPace(const QString& text) {
  runXdotool({u"type"_s, u"--delay"_s, QString::number(kTeachersKeyDelayMs), text});
}

void pressAtATeachersPace(const QStringList& keys) {
  runXdotool(QStringList{u"key"_s, u"--delay"_s, QString::number(kTeachersKeyDelayMs)} + keys);
}

void clickAt(QPoint pixel, int clicks) {
  runXdotool({u"mousemove"_s, QString::number(pixel.x()), QString::number(pixel.y())});
  // Lets the program handle the pointer's arrival before the button goes down.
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
  // A depth and not a flag, because these elements nest: a drawing inside AlternateContent counts
  // 1, 2, 1, 0. Text box paragraphs inside are skipped, so they neither clear nor end the outer
  // paragraph's text.
  int insideDrawing = 0;
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    const QStringView name = xml.name();
    if (xml.isStartElement()) {
      if (name == u"drawing" || name == u"pict" || name == u"AlternateContent") ++insideDrawing;
      if (insideDrawing == 0 && name == u"p") text.clear();
      // This reads on past the closing tag, so the end of a text element never reaches the branch
      // below.
      if (insideDrawing == 0 && name == u"t") text += xml.readElementText();
    } else if (xml.isEndElement()) {
      if (name == u"drawing" || name == u"pict" || name == u"AlternateContent") --insideDrawing;
      if (insideDrawing == 0 && name == u"p") paragraphs << text;
    }
  }
  return paragraphs;
}

}  // namespace corvane
