#pragma once

#include "atoms/atoms_windows.h"
#include "atoms/tavo_yz.h"
#include "platform/word/api/dump.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

namespace atoms {

// The shell's test set-up with the atomic structure window defined, the running word processor
// (in this process or a wordhost process) attached and the shipped shared template loaded in it.
class AtomsTest : public shell::ShellTest {
 protected:
  explicit AtomsTest(engine::Provider provider = engine::Provider::InProcess)
      : shell::ShellTest(State::Running, provider) {
    defineAtomsWindows(forms.registry());
    installTemplate(QStringLiteral("tavo.dot"));
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(QStringLiteral("tavo.dot"));
    s.WordApp = wordProcessor->running();
    s.WordApp.addIns().add(s.TemplatePath);
  }

  // The window, loaded first when it is not.
  tavoYZ& window() {
    tavoYZ* w = shell::touch<tavoYZ>();
    EXPECT_NE(w, nullptr);
    return *w;
  }

  // The insert button pressed with `button`.
  void insert(int button = 1) { Q_EMIT window().Command1(0).MouseDown(button, 0, 0, 0); }

  QString dumped() const { return wordProcessor->dump(engine::shared().WordApp.activeDocument()); }

  // The prompts of the message boxes shown so far.
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
};

}  // namespace atoms
