#include "engine/word_error.h"

#include <QCoreApplication>

#include "engine/attach_word.h"
#include "engine/messages.h"
#include "engine/repair_shapes.h"
#include "engine/shared_state.h"
#include "engine/template_check.h"
#include "engine/word_step.h"
#include "platform/desktop/message_box.h"

namespace engine {
namespace {

using desktop::vbExclamation;
using desktop::vbOKOnly;
using desktop::vbYes;
using desktop::vbYesNo;

// Takes Word's cursor out of the text box it stands in, as the user's Esc
// would: the box becomes the selected shape, and collapsing that selection
// puts the cursor in the main text at the box's anchor. It runs once the
// current handler has returned, so the caller's own steps come first.
void leaveTextBoxLater() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        try {
          const word::Selection sel = shared().WordApp.selection();
          const word::Shape box = sel.shapeRange();
          if (box.count() == 0) return;
          box.select();
          sel.collapse();
        } catch (const word::AutomationError&) {
          // Word or its document went away meanwhile: nothing to leave.
        }
      },
      Qt::QueuedConnection);
}

}  // namespace

void HandleWordError(const word::AutomationError& error) {
  const word::Application& app = shared().WordApp;
  switch (error.number()) {
    case word::err::kServerGone:
    case word::err::kObjectNotSet:
      AttachWord(AttachVariant::Recovery);
      return;
    case word::err::kNoDocument:
      showMessage(error.description() + u'\r' +
                      QStringLiteral("导致此现象的原因是您还没建立文档！现在将完成文档的创建！"),
                  vbOKOnly | vbExclamation);
      step(ignoreError, [&] { app.documents().add(); });
      return;
    case word::err::kNoSuchMember:
      showMessage(MissingTemplateMemberText(), vbOKOnly | vbExclamation);
      return;
    case word::err::kUnspecified:
      if (showMessage(error.description() + u'\r' +
                          QStringLiteral("导致此现象的原因是您正试图向文本框中插入非嵌入式自动图文"
                                         "集！将输入光标移出文本框即可解决！") +
                          u'\r' + QStringLiteral("现在是否修正？"),
                      vbYesNo | vbExclamation) == vbYes) {
        step(ignoreError, [&] { app.activate(); });
        leaveTextBoxLater();
      }
      return;
    case word::err::kPermissionDenied:
      showMessage(RepairDocumentShapes() == -1
                      ? QStringLiteral("成功处理！见意保存后重新启动该文档再进行编辑。")
                      : QStringLiteral("处理失败！"),
                  vbOKOnly);
      return;
    default:
      showMessage(error.description() + QStringLiteral("(%1)").arg(error.number()) + u'\r' +
                      QStringLiteral("产生该现象的原因暂不清楚，请将此页面拷屏（按下键盘上的PrtSc键"
                                     "获得）发送至") +
                      supportAddress() + QStringLiteral("给以修正！"),
                  vbOKOnly | vbExclamation);
  }
}

void HandleWordError(int number) {
  HandleWordError(word::AutomationError(number, word::errorDescription(number)));
}

}  // namespace engine
