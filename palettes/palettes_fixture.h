#pragma once

#include "drop/drop_fixture.h"
#include "palettes/frm_yqw.h"

namespace palettes {

// The drop windows' set-up with the palettes defined.
class PaletteTest : public drop::DropTest {
 protected:
  explicit PaletteTest(engine::Provider provider = engine::Provider::InProcess);

  // The apparatus palette, loaded first when it is not.
  frmYQW& palette();
  // The palette shown, as a press of the tool bar leaves it.
  frmYQW& shown();
  // Replaces the shared template by one holding a beaker and a flask, the first two pieces.
  void useBeakerTemplate();
  // The prompts of the message boxes shown so far.
  QStringList prompts() const;
};

}  // namespace palettes
