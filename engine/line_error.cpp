#include "engine/line_error.h"

#include "engine/attach_word.h"
#include "engine/messages.h"
#include "engine/shared_state.h"
#include "engine/template_check.h"
#include "platform/desktop/message_box.h"

namespace engine {
namespace {

constexpr int kWarning = desktop::vbOKOnly | desktop::vbExclamation;

// The rest of the line needs a document in the Word just attached and a
// selection in it, set up as at the start of the call.
void resumeInNewWord(ChemWalk& walk) {
  const word::Application& app = shared().WordApp;
  int documents = -1;
  walk.step([&] { documents = app.documents().count(); });
  if (documents == 0) walk.step([&] { app.documents().add(); });
  walk.takeSelection();
  walk.step([&] { walk.selection().font().setName(QStringLiteral("Times New Roman")); });
}

}  // namespace

void HandleLineError(ChemWalk& walk, const word::AutomationError& error) {
  switch (error.number()) {
    case word::err::kNoSuchMember:
      showMessage(MissingTemplateMemberText() + u'\r' +
                      QStringLiteral("        未正确输入的符号将以 （┉） 符号标示，注意修正！"),
                  kWarning);
      walk.PendingRun += QStringLiteral("  （┉）  ");
      return;
    case word::err::kServerGone:
    case word::err::kObjectNotSet:
      showMessage(error.description() + u'\r' +
                      QStringLiteral("导致此现象的原因是您还没建立文档！现在将完成文档的创建！"),
                  kWarning);
      // One message is enough: whatever fails in the rest of the line is skipped.
      walk.ignoreFurtherErrors();
      AttachWord(AttachVariant::LineWriter);
      resumeInNewWord(walk);
      return;
    case word::err::kUnspecified:
      showMessage(
          error.description() + u'\r' +
              QStringLiteral("导致此现象的原因是您正试图向文本框中插入非嵌入式自动图文集！"),
          kWarning);
      return;
    default:
      showMessage(error.description() + QStringLiteral("(%1)").arg(error.number()), kWarning);
  }
}

}  // namespace engine
