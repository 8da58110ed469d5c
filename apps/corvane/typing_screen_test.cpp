// A teacher's typing on a real screen: the program's code in this process with its windows on an
// X display run by a window manager, the word processor in a process of its own, and every key
// made by the X server at a fast typist's pace. The saved document must hold every key typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "apps/corvane/screen_test_support.h"
#include "engine/shared_state.h"
#include "input/tavo.h"
#include "platform/desktop/event_pump.h"
#include "platform/settings/settings_store.h"
#include "shell/tools.h"

using namespace Qt::StringLiterals;

namespace corvane {
namespace {

// Milliseconds between two key events: faster than a fast typist.
constexpr int kKeyDelayMs = 20;

using desktop::pumpEvents;
// Typing a whole worksheet under the sanitizers takes long.
bool pumpUntil(const std::function<bool()>& done, int ms = 20000) {
  return desktop::pumpUntil(done, ms);
}

// One run of xdotool: a text typed, or keys pressed.
using XdotoolRun = QStringList;

// One line as the user types it: xdotool's runs, then the paragraphs the document must hold
// (the line writer starts choices on a paragraph of their own).
struct TypedLine {
  QList<XdotoolRun> runs;
  QString written;
};

QList<XdotoolRun> typed(const QString& text) {
  return {{u"type"_s, u"--delay"_s, QString::number(kKeyDelayMs), text}};
}

QList<XdotoolRun> keys(const QStringList& chords) {
  return {QStringList{u"key"_s, u"--delay"_s, QString::number(kKeyDelayMs)} + chords};
}

// Capitals (Shift held for each), Alt, Shift and Ctrl shortcuts right before and after letters,
// choice letters by Tab, and a space that puts each suggestion query into the line before Enter
// writes it; a second Enter on the empty line ends the paragraph.
const QList<TypedLine>& lines() {
  static const QList<TypedLine> all = {
      {typed(u"2KClO3 "_s), u"2KClO3"_s},
      {typed(u"Sn2+ "_s), u"Sn2+"_s},
      {typed(u"CaCO3"_s) + keys({u"alt+Down"_s}), u"CaCO3↓"_s},
      {typed(u"NaOH+HCl=NaCl+H2O "_s), u"NaOH＋HCl＝NaCl＋H2O"_s},
      {typed(u"CO2"_s) + keys({u"alt+Up"_s}), u"CO2↑"_s},
      {typed(u"Fe2O3+3CO "_s), u"Fe2O3＋3CO"_s},
      {typed(u"H2O"_s) + keys({u"alt+g"_s}), u"H2O (g)"_s},
      {typed(u"25"_s) + keys({u"alt+2"_s}), u"25℃"_s},
      {typed(u"Cu"_s) + keys({u"shift+period"_s}) + typed(u"Ag "_s), u"Cu＞Ag"_s},
      {typed(u"MnO2 "_s), u"MnO2"_s},
      {typed(u"BaSO4"_s) + keys({u"alt+Down"_s}), u"BaSO4↓"_s},
      {typed(u"KMnO4 "_s), u"KMnO4"_s},
      {typed(u"Na2CO3 "_s), u"Na2CO3"_s},
      {typed(u"AlCl3 "_s), u"AlCl3"_s},
      {typed(u"Mg"_s) + keys({u"alt+Right"_s}) + typed(u"MgO "_s), u"Mg→MgO"_s},
      {typed(u"NH4Cl "_s), u"NH4Cl"_s},
      {typed(u"ZnSO4 "_s), u"ZnSO4"_s},
      {keys({u"ctrl+1"_s}) + typed(u"Fe3O4 "_s), u"⑴Fe3O4"_s},
      // Four choices a round: the choice counter, kept from line to line, starts each round at A.
      {typed(u"Which"_s) + keys({u"Tab"_s}) + typed(u"x "_s) + keys({u"Tab"_s}) + typed(u"y "_s) +
           keys({u"Tab"_s}) + typed(u"z "_s) + keys({u"Tab"_s}),
       u"Which  \nA．x  B．y  C．z  D．"_s},
  };
  return all;
}

class TypingOnScreenTest : public ProgramOnScreenTest {};

// Several rounds of fifteen and more lines typed at 20 ms a key, each round saved with Ctrl+S and
// the saved file read back: every line holds every key, whatever hint windows came and went.
TEST_F(TypingOnScreenTest, EveryKeyTypedFastReachesTheSavedDocument) {
  ASSERT_NO_FATAL_FAILURE(startWithNewDocument());
  const word::Application running = runningWord();
  const QString saved = folder_.filePath(u"typed.docx"_s);
  running.activeDocument().saveAs(saved);

  Q_EMIT tools_->ucButtH1.MouseDown(1, 0, 1, 1);
  auto* input = dynamic_cast<input::TAVO*>(windows().find(u"TAVO"_s));
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(input->isVisible());
  input->activateWindow();
  input->Text1.setFocus();
  ASSERT_TRUE(pumpUntil([&] { return QApplication::focusWidget() == &input->Text1; }))
      << "the input line never got the keyboard";
  pumpEvents(300);

  QStringList expected;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    QList<XdotoolRun> runs;
    for (const TypedLine& line : lines()) {
      runs << line.runs << keys({u"Return"_s, u"Return"_s});
      expected << line.written.split(u'\n');
    }
    runs << keys({u"ctrl+s"_s});
    const QDateTime before = QFileInfo(saved).lastModified();
    for (const XdotoolRun& run : runs) runXdotool(run);
    ASSERT_TRUE(pumpUntil([&] {
      return QFileInfo(saved).lastModified() != before && running.activeDocument().saved();
    })) << "Ctrl+S never saved the document";
    QStringList written = paragraphTexts(saved);
    while (!written.isEmpty() && written.last().isEmpty()) written.removeLast();
    ASSERT_EQ(written.size(), expected.size()) << written.join(u'\n').toStdString();
    for (int i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(written[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    }
  }
}

}  // namespace
}  // namespace corvane
