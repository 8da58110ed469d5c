#pragma once

#include <QRectF>
#include <vector>

#include "atoms/atoms_windows.h"
#include "atoms/tavo_yz.h"
#include "platform/word/api/dump.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/document_renderer.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

namespace atoms {

// The shell's test set-up with the atomic structure window defined, the running word processor
// (in this process or a wordhost process) attached and the shipped shared template loaded in it.
class AtomsTest : public shell::ShellTest {
 protected:
  explicit AtomsTest(engine::Provider provider = engine::Provider::InProcess)
      : shell::ShellTest(State::Running, provider) {
    defineAtomsWindows(forms.registry());
    installTemplate(QStringLiteral("tavo.dot"));
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(QStringLiteral("tavo.dot"));
    s.WordApp = wordProcessor->running();
    s.WordApp.addIns().add(s.TemplatePath);
  }

  // The window, loaded first when it is not.
  tavoYZ& window() {
    tavoYZ* w = shell::touch<tavoYZ>();
    EXPECT_NE(w, nullptr);
    return *w;
  }

  // The insert button pressed with `button`.
  void insert(int button = 1) { Q_EMIT window().Command1(0).MouseDown(button, 0, 0, 0); }

  QString dumped() const { return wordProcessor->dump(engine::shared().WordApp.activeDocument()); }

  // The shapes of the active document, after the drawings the writers set in line are floating
  // again (first to last), so that a test reads their parts where the writer put them.
  word::Shapes drawnShapes() const {
    const word::Document doc = engine::shared().WordApp.activeDocument();
    for (int n = doc.inlineShapes().count(); n > 0; --n)
      doc.inlineShapes().item(1).convertToShape();
    return doc.shapes();
  }

  // Where the drawings of the active document's first page stand (floating or in line), and
  // where the ink of each character of its text does, in points on the page, as the word
  // processor lays them out.
  struct PageBoxes {
    std::vector<QRectF> drawings;
    std::vector<std::pair<QChar, QRectF>> characters;
  };
  PageBoxes pageBoxes() const {
    PageBoxes boxes;
    const auto app = registry.current();
    if (!app || !app->activeDocument()) return boxes;
    const std::shared_ptr<word::model::Document> doc = app->activeDocument();
    word::model::DocumentRenderer renderer(doc);
    for (const auto& shape : doc->shapes.all()) {
      int page = 0;
      const QRectF box = renderer.shapeBox(*shape, &page);
      if (!shape->deleted && page == 1) boxes.drawings.push_back(box);
    }
    const word::model::Story& text = *doc->mainStory();
    for (const word::model::LineBox& line : doc->layoutFor(doc->mainStory()).linesOfPage(1)) {
      for (size_t k = 0; k < line.units.size(); ++k) {
        const auto& unit = line.units[k];
        const char16_t ch = text.charAt(unit.pos);
        if (ch == word::model::kInlineObject) {
          const word::model::InlineObject& o = doc->inlineObjects.at(int(text.auxAt(unit.pos)));
          const double bottom = line.baseline + unit.below;
          boxes.drawings.emplace_back(unit.x, bottom - o.height, o.width, o.height);
        } else if (QChar(ch).isPrint() && k + 1 < line.units.size()) {
          // A character's ink: from its cap height to its descent.
          const double size = text.formatAt(unit.pos).size;
          boxes.characters.emplace_back(
              QChar(ch),
              QRectF(unit.x, line.baseline - 0.7 * size, line.units[k + 1].x - unit.x, 0.9 * size));
        }
      }
    }
    return boxes;
  }

  // The prompts of the message boxes shown so far.
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
};

}  // namespace atoms
