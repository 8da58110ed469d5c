#pragma once

#include <QApplication>

#include "chains/chain_insertion.h"
#include "chains/chains_windows.h"
#include "chains/frm_yjjg.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

namespace chains {

// The shell's test set-up with the chain window defined and the word processor running, the
// window's own variables empty and no writer set.
class ChainsTest : public shell::ShellTest {
 protected:
  explicit ChainsTest(engine::Provider provider = engine::Provider::InProcess)
      : shell::ShellTest(State::Running, provider) {
    defineChainsWindows(forms.registry());
    engine::shared().WordApp = wordProcessor->running();
    chainWindowState() = ChainWindowState{};
    chainInsertion() = nullptr;
  }
  ~ChainsTest() override {
    chainWindowState() = ChainWindowState{};
    chainInsertion() = nullptr;
  }

  // The window, loaded first when it is not.
  frmYJjg& window() {
    frmYJjg* w = shell::touch<frmYJjg>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Shown and active, as the user finds it: the focus can move.
  frmYJjg& shown() {
    frmYJjg& w = window();
    w.Show();
    QApplication::setActiveWindow(&w);
    return w;
  }

  static void press(controls::ucButtH& button, int mouse = 1) {
    Q_EMIT button.MouseDown(mouse, 0, 1, 1);
  }

  // The filled slots of usedCells, from slot 1.
  static QStringList used() {
    QStringList names;
    for (int slot = 1; slot <= kCells; ++slot)
      if (const QString& name = chainWindowState().usedCells[std::size_t(slot)]; !name.isEmpty())
        names << name;
    return names;
  }
  // The off-chain cells shown.
  QList<int> shownBranches() {
    QList<int> numbers;
    for (int n = 8; n <= kCells; ++n)
      if (window().Cell(n).Visible()) numbers << n;
    return numbers;
  }
};

}  // namespace chains
