#pragma once

#include <QDir>
#include <QFile>
#include <cstdint>
#include <vector>

#include "engine/chem_writer.h"
#include "engine/fake_windows.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/word/files/docx_template.h"

namespace fuzz {

// Copies the shipped templates into a program folder and reads them, in the
// order the engine loads them: user.dot, then tavo.dot.
inline std::vector<word::model::Template> installTemplates(const QString& folder) {
  std::vector<word::model::Template> templates;
  for (const QString& name : {QStringLiteral("user.dot"), QStringLiteral("tavo.dot")}) {
    const QString path = QDir(folder).filePath(name);
    if (!QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + name, path)) {
      qFatal("%s is missing: build the target templates.", qPrintable(name));
    }
    templates.push_back(word::docx::readTemplate(path));
  }
  return templates;
}

// The chemistry writer at work: a running word processor with the program
// folder's templates loaded (`addIns`, as installTemplates read them: reading
// them for each session would take most of its time), fake windows and
// message boxes, and the writer's settings taken from the bits of `flags`:
//   bit 1: leader lines, bit 2: option format, bit 3: conditions as pictures,
//   bits 4-5: how stacked counts and charges are written.
class ChemSession {
 public:
  ChemSession(const QString& programFolder, const std::vector<word::model::Template>& addIns,
              uint8_t flags)
      : wired_({&registry_, programFolder, &msgB_, &startD_, &tavo_, nullptr}) {
    engine::SharedState& s = engine::shared();
    s = engine::SharedState{};
    s.ChoiceLeaderLine = flags & 2;
    s.ChoiceOptionFormat = flags & 4;
    s.ConditionAsPicture = flags & 8;
    s.StackedIndexMode = (flags >> 4) % 3;
    s.TemplatePath = QDir(programFolder).filePath(QStringLiteral("tavo.dot"));
    s.UserTemplatePath = QDir(programFolder).filePath(QStringLiteral("user.dot"));
    s.WordApp = registry_.getRunning();
    // A copy of each: the entries' contents are shared, and inserting an
    // entry only reads its content.
    for (const word::model::Template& t : addIns) {
      registry_.current()->addIns.push_back(std::make_shared<word::model::Template>(t));
    }
  }
  // Lets go of the word processor before the registry goes.
  ~ChemSession() { engine::shared() = engine::SharedState{}; }
  ChemSession(const ChemSession&) = delete;
  ChemSession& operator=(const ChemSession&) = delete;

  // Writes `text` as the input line (Enter in the input window).
  void writeLine(const QString& text) {
    tavo_.type(text);
    engine::WriteLineToWord();
  }
  void writeText(const QString& text) { engine::WriteChemText(text); }
  // The document written into, and the list galleries its lists come from.
  word::model::Document& document() const { return *registry_.current()->activeDocument(); }
  const word::model::ListGalleries& galleries() const { return registry_.current()->listGalleries; }

 private:
  word::InProcessRegistry registry_{word::InProcessRegistry::State::Running};
  desktop::FakeDesktop desktop_;
  engine::FakeMsgB msgB_;
  engine::FakeStartD startD_;
  engine::FakeTAVO tavo_;
  engine::ScopedWiring wired_;
};

}  // namespace fuzz
