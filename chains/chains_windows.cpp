/*
 * Sets InsertChain as the insertion action before registering the window, whose constructor greys
 * the insert button when none is set.
 */
#include "chains/chains_windows.h"

#include "chains/chain_insertion.h"
#include "chains/chain_writer.h"
#include "chains/frm_yjjg.h"
#include "platform/forms/form_registry.h"

namespace chains {

void defineChainsWindows(forms::FormRegistry& registry) {
  chainInsertion() = InsertChain;
  registry.define(QString::fromLatin1(frmYJjg::kFormName), [] { return new frmYJjg; });
}

}  // namespace chains
