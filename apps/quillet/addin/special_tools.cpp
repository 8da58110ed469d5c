#include "apps/quillet/addin/connect.h"
#include "apps/quillet/addin/pass_over.h"
#include "apps/quillet/gbk/gbk.h"
#include "engine/messages.h"
#include "engine/program_settings.h"
#include "platform/desktop/desktop.h"

namespace quillet {

void Connect::StartCorvane() {
  passOver([this] {
    ProgramPath = engine::vokText(QStringLiteral("Apppath_D"));
    if (ProgramPath.isEmpty()) ProgramPath = addInFolder() + QStringLiteral("/Corvane");
  });
  startProgram();
}

void Connect::ShowPlaceholder() {
  desktop::MsgBox(QStringLiteral("正在设计完成中..."), desktop::vbOKOnly,
                  QStringLiteral("Lumo物理"));
}

// One viewer: a further click shows the same window again.
void Connect::ShowCharacterCodes() {
  if (!gbk_) gbk_ = new GBK([this] { return xDocu; });
  gbk_->showNormal();
  gbk_->raise();
  gbk_->activateWindow();
}

// Loads the two shared templates as global templates, or unloads them; the switch remembers
// only its own clicks. A template that is missing or not loaded is passed over.
void Connect::SwitchTemplates() {
  TemplatesLoaded = !TemplatesLoaded;
  const QString folder = templateFolder();
  for (const QString& path : {userTemplate(folder), folder + QStringLiteral("/tavo.dot")}) {
    passOver([&] {
      if (TemplatesLoaded) {
        xDocu.addIns().add(path);
      } else {
        xDocu.addIns().item(path).remove();
      }
    });
  }
}

void Connect::OpenDownloadPage() {
  passOver([] { desktop::system().openInBrowser(engine::downloadAddress()); });
}

}  // namespace quillet
