#pragma once

#include <QFile>
#include <vector>

#include "engine/chem_writer.h"
#include "engine/engine_fixture.h"

namespace engine {

// The equals sign of the user template, as the drawing the dump shows.
inline const QString kUserEquals = QStringLiteral("⟪drawing 28.5x12 [shape \"s\" 0,0 24x8]⟫");

// The writer over the chain up to and including the condition signs, so that
// the later rules for charges and counts leave these dumps alone; with the
// shipped templates, or with templates that hold no entries.
class ChemRuleTest : public EngineTest {
 protected:
  enum class Templates { Shipped, Empty };

  explicit ChemRuleTest(Templates templates = Templates::Shipped,
                        Provider provider = Provider::InProcess)
      : EngineTest(State::Running, provider) {
    shared().TemplatePath = inFolder(QStringLiteral("tavo.dot"));
    shared().UserTemplatePath = inFolder(QStringLiteral("user.dot"));
    for (const QString& path : {shared().TemplatePath, shared().UserTemplatePath}) {
      if (templates == Templates::Shipped) {
        QFile::copy(QStringLiteral(TEMPLATE_DIR "/") + QFileInfo(path).fileName(), path);
      } else {
        writeTemplateFile(QFileInfo(path).fileName());
      }
    }
    shared().WordApp = wordProcessor->running();
    shared().WordApp.addIns().add(shared().UserTemplatePath);
    shared().WordApp.addIns().add(shared().TemplatePath);
    for (const ChemRule& rule : ChemRules()) {
      chain.push_back(rule);
      if (QLatin1StringView(rule.name) == QLatin1StringView("condition signs")) break;
    }
  }

  QString writeLine(const QString& line) {
    tavo.type(line);
    WriteLineToWord(chain);
    return dumped();
  }
  QString writeText(const QString& text) {
    WriteChemText(text, chain);
    return dumped();
  }
  QString write(WriteMode mode, const QString& text) {
    return mode == WriteMode::Line ? writeLine(text) : writeText(text);
  }

  std::vector<ChemRule> chain;
};

}  // namespace engine
