/*
 * Searches Word's loaded templates for the shared one and words the missing-entry message by the
 * answer, so the user learns whether a file or just an entry is lacking.
 */
#include "engine/template_check.h"

#include "engine/messages.h"
#include "engine/shared_state.h"

namespace engine {

bool SharedTemplateLoaded() {
  try {
    const word::Templates templates = shared().WordApp.templates();
    const int count = templates.count();
    // Word's collections count from 1, so `count` itself is a valid index.
    for (int i = 1; i <= count; ++i) {
      if (templates.item(i).name().toLower() == u"tavo.dot") return true;
    }
  } catch (const word::AutomationError&) {
  }
  return false;
}

QString MissingTemplateMemberText() {
  if (SharedTemplateLoaded()) {
    return QStringLiteral("模板中缺少所需的自动图文集词条，请到") + downloadAddress() +
           QStringLiteral("下载最新的模板！");
  }
  return QStringLiteral("与之关联的模板文件不存在或未加载，请到") + downloadAddress() +
         QStringLiteral("下载即可！");
}

}  // namespace engine
