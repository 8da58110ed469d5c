#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

#include "engine/palette_commands.h"
#include "platform/office/addin_contract.h"
#include "platform/office/command_bars.h"
#include "platform/word/api/application_events.h"

namespace examtools {
class Setwx;
}

namespace quillet {

class GBK;

// The add-in: it connects to the word processor it is loaded into, keeps its three tool bars
// "Lumo公式", "Lumo试题" and "专用工具" present and bound across documents, runs the exam and
// formula commands on the word processor it lives in, and removes its bars at the end.
class Connect : public office::AddIn {
 public:
  static constexpr int kFormulaButtons = 22;
  static constexpr int kExamButtons = 22;
  static constexpr int kSpecialButtons = 5;

  // The commands run by the exam and formula commands of the examtools, acting on xDocu.
  Connect();
  // Commands of the caller's, for tests.
  explicit Connect(std::unique_ptr<engine::PaletteCommands> commands);
  ~Connect() override;

  void OnConnection(const word::Application& application, int connectMode,
                    const word::Object& addInInst, word::VariantArray& custom) override;
  void OnDisconnection(int removeMode, word::VariantArray& custom) override;
  void OnAddInsUpdate(word::VariantArray& custom) override;
  void OnStartupComplete(word::VariantArray& custom) override;
  void OnBeginShutdown(word::VariantArray& custom) override;

  // Each makes sure its bar is there, shown, and that its members are bound to its buttons;
  // a bar of that name whose buttons cannot be bound is deleted and built again.
  void BuildFormulaBar();
  void BuildExamBar();
  void BuildSpecialToolsBar();
  // Deletes the three bars; missing bars are passed over.
  void RemoveBars();

  // The special tools.
  void StartCorvane();
  void ShowPlaceholder();
  void ShowCharacterCodes();
  void SwitchTemplates();
  void OpenDownloadPage();

  // The word processor, bound with its events; nothing once released.
  word::Application xDocu;
  QStringList FormulaTips;
  QStringList ExamTips;
  QStringList SpecialTips;
  QString ProgramPath;
  bool TemplatesLoaded = false;
  std::array<office::CommandBarButtonEvents, kFormulaButtons> xDButton;
  std::array<office::CommandBarButtonEvents, kExamButtons> tDbutton;
  std::array<office::CommandBarButtonEvents, kSpecialButtons> zDbutton;

  // The folder of the add-in's library.
  static QString addInFolder();

 private:
  struct Bar;
  void buildBar(const Bar& bar);
  void bindButtons(const Bar& bar, const office::CommandBar& commandBar);
  void documentEvent();
  void addDatedHeader();
  void startProgram();
  void showAnswerSettings();
  QString templateFolder() const;
  // The user's own user.dot, which the program's resource library saves into, once there is
  // one; else the one in `folder`.
  static QString userTemplate(const QString& folder);
  void release();

  std::unique_ptr<engine::PaletteCommands> commands_;
  word::ApplicationEvents events_;
  QPointer<GBK> gbk_;
  QPointer<examtools::Setwx> setwx_;
};

}  // namespace quillet
