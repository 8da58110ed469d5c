#include "apps/quillet/addin/connect.h"

#include <dlfcn.h>

#include <QDate>
#include <QFileInfo>

#include "apps/quillet/addin/addin_options.h"
#include "apps/quillet/addin/pass_over.h"
#include "apps/quillet/addin/tooltips.h"
#include "apps/quillet/gbk/gbk.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/user_files.h"
#include "examtools/bh_form.h"
#include "examtools/exam_commands.h"
#include "examtools/question_numbering.h"
#include "examtools/setwx.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/settings/chinese_dates.h"

namespace quillet {
namespace {

constexpr int kFirstPageHeader = 2;
constexpr int kHeaderColour = 0xFF0000;  // blue
constexpr int kHeaderPoints = 11;

}  // namespace

AddInOptions& addInOptions() {
  static AddInOptions options;
  return options;
}

Connect::Connect() : Connect(nullptr) {
  // The exam tools' status window and dialogs live in the word processor's process too.
  examtools::defineExamWindows(forms::registry());
  commands_ = std::make_unique<examtools::ExamCommands>(
      examtools::ExamHost{.word = [this] { return xDocu; },
                          .openAnswerSettings = [this] { showAnswerSettings(); },
                          .protectPaper = [this] { examtools::showProtectionDialog(xDocu); },
                          .formulaHost = examtools::FormulaHost::AddIn});
}

Connect::Connect(std::unique_ptr<engine::PaletteCommands> commands)
    : commands_(std::move(commands)) {
  // Button k of a bar runs command k; the last of the formula and exam bars opens the download
  // page, as the special tools' last does.
  for (int k = 1; k <= kFormulaButtons; ++k) {
    xDButton[k - 1].click = [this, k](const office::CommandBarButton&, bool&) {
      if (k == kFormulaButtons) {
        OpenDownloadPage();
      } else if (commands_) {
        commands_->runFormulaCommand(k);
      }
    };
  }
  for (int k = 1; k <= kExamButtons; ++k) {
    tDbutton[k - 1].click = [this, k](const office::CommandBarButton&, bool&) {
      if (k == kExamButtons) {
        OpenDownloadPage();
      } else if (commands_) {
        commands_->runExamCommand(k);
      }
    };
  }
  const std::array<void (Connect::*)(), kSpecialButtons> tools = {
      &Connect::StartCorvane, &Connect::ShowPlaceholder, &Connect::ShowCharacterCodes,
      &Connect::SwitchTemplates, &Connect::OpenDownloadPage};
  for (int k = 0; k < kSpecialButtons; ++k) {
    zDbutton[k].click = [this, tool = tools[k]](const office::CommandBarButton&, bool&) {
      (this->*tool)();
    };
  }
}

Connect::~Connect() {
  delete gbk_;
  delete setwx_;
}

// The add-in's own answer-marking dialog; it unloads itself when closed.
void Connect::showAnswerSettings() {
  if (!setwx_) {
    setwx_ = new examtools::Setwx([this] { return xDocu; });
    setwx_->Form_Load();
  }
  setwx_->Show();
}

QString Connect::addInFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&Connect::addInFolder), &info) && info.dli_fname) {
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
  }
  return QString();
}

void Connect::OnConnection(const word::Application& application, int, const word::Object&,
                           word::VariantArray&) {
  FormulaTips = formulaTips();
  ExamTips = examTips();
  SpecialTips = specialTips();

  // A stored value that does not convert reads as its default: one bad value must not keep
  // the add-in from connecting.
  engine::SharedState& s = engine::shared();
  AddInOptions& options = addInOptions();
  s.AnswerFontName = engine::vokTextOrDefault(QStringLiteral("TkFontName"));
  s.AnswerFontSize = engine::vokInt(QStringLiteral("TkFontSize"));
  options.StartWithWord = engine::vokInt(QStringLiteral("Load_hx"));
  options.LoadTemplatesWithWord = engine::vokInt(QStringLiteral("Load_mb"));
  s.AnswerColor = engine::vokDouble(QStringLiteral("TkColor"));
  s.AnswerColorH1 = engine::vokDouble(QStringLiteral("TkColorH1"));
  s.AnswerColorH2 = engine::vokDouble(QStringLiteral("TkColorH2"));
  s.AnswerColorH3 = engine::vokDouble(QStringLiteral("TkColorH3"));
  s.ShowHiddenAnswers = engine::vokBool(QStringLiteral("Hidshow"));

  xDocu = application;
  events_.documentOpen = [this](const word::Document&) { documentEvent(); };
  events_.newDocument = [this](const word::Document&) {
    documentEvent();
    passOver([this] { addDatedHeader(); });
  };
  events_.windowActivate = [this](const word::Document&, const word::Window&) {
    const QString folder = templateFolder();
    if (addInOptions().StartWithWord == 1) startProgram();
    if (addInOptions().LoadTemplatesWithWord == 1) {
      passOver([&] { xDocu.addIns().add(userTemplate(folder)); });
      passOver([&] { xDocu.addIns().add(folder + QStringLiteral("/tavo.dot")); });
    }
    documentEvent();
  };
  events_.quit = [this] {
    RemoveBars();
    xDocu = word::Application();
  };
  events_.bind(xDocu);
  xDocu.setCaption(QStringLiteral("Lumo教学"));

  passOver([this] {
    ProgramPath = engine::vokText(QStringLiteral("Apppath_D"));
    if (ProgramPath.isEmpty()) ProgramPath = addInFolder() + QStringLiteral("/Corvane");
  });
  if (options.StartWithWord == 1) startProgram();
}

void Connect::OnDisconnection(int, word::VariantArray&) {
  RemoveBars();
  release();
}

void Connect::OnAddInsUpdate(word::VariantArray&) {}

// Each step goes on past a failure of the one before, so that a bar that cannot be built or a
// word processor without a document window still gets the rest.
void Connect::OnStartupComplete(word::VariantArray&) {
  passOver([this] { BuildFormulaBar(); });
  passOver([this] { BuildExamBar(); });
  passOver([this] { BuildSpecialToolsBar(); });
  passOver([this] { examtools::SetQuestionNumbering(xDocu, 0, 1); });
  passOver([this] { addDatedHeader(); });
}

void Connect::OnBeginShutdown(word::VariantArray&) {
  RemoveBars();
  release();
}

void Connect::release() {
  events_.release();
  xDocu = word::Application();
}

void Connect::documentEvent() {
  passOver([this] { BuildFormulaBar(); });
  passOver([this] { BuildExamBar(); });
  passOver([this] { BuildSpecialToolsBar(); });
  passOver([this] { examtools::SetQuestionNumbering(xDocu, 0, 1); });
}

// The first page's header of the active document gets, when it is empty, a line of the stored
// text and today's date between two empty paragraphs, in blue bold italic 11 pt.
void Connect::addDatedHeader() {
  AddInOptions& options = addInOptions();
  options.AddDatedHeader = engine::vokInt(QStringLiteral("Load_ym"));
  const QString text = engine::vokTextOrDefault(QStringLiteral("ym_c"));
  if (options.AddDatedHeader != 1) return;
  xDocu.activeWindow().activePane().view().setShowParagraphs(false);
  const word::Document doc = xDocu.activeDocument();
  doc.pageSetup().setDifferentFirstPageHeaderFooter(true);
  const word::Range header = doc.headerRange(1, kFirstPageHeader);
  if (header.text().size() != 1) return;
  header.insertBefore(QStringLiteral("\r"));
  const word::Font font = header.font();
  font.setColor(kHeaderColour);
  font.setSize(kHeaderPoints);
  font.setItalic(true);
  font.setBold(true);
  header.insertBefore(text + vb::ShortDateText(QDate::currentDate()));
  header.insertBefore(QStringLiteral("\r"));
}

void Connect::startProgram() {
  passOver([this] { desktop::system().startProgram(ProgramPath, {}, QString()); });
}

QString Connect::templateFolder() const {
  const QString stored = engine::vokText(QStringLiteral("Apppath_path"));
  return stored.isEmpty() ? addInFolder() : stored;
}

QString Connect::userTemplate(const QString& folder) {
  return engine::readableFile(folder, engine::defaultUserFolder(), QStringLiteral("user.dot"));
}

}  // namespace quillet
