/*
 * Places a single button on a hover panel, naming no form for it.
 */
#include "shell/zdybutn.h"

namespace shell {

Zdybutn::Zdybutn() : HoverPanel(1) {
  placeButton(ucButtH1, 0, QStringLiteral("自定义资源"), QStringLiteral("resource"));
}

}  // namespace shell
