#include "chains/chains_windows.h"

#include "chains/frm_yjjg.h"
#include "platform/forms/form_registry.h"

namespace chains {

void defineChainsWindows(forms::FormRegistry& registry) {
  registry.define(QString::fromLatin1(frmYJjg::kFormName), [] { return new frmYJjg; });
}

}  // namespace chains
