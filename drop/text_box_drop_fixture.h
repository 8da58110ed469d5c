#pragma once

#include <QRect>
#include <cmath>

#include "drop/drop_windows.h"
#include "drop/shape_dr_ll.h"
#include "drop/text_box_drop_hooks.h"
#include "engine/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/dump.h"
#include "shell/shell_fixture.h"
#include "shell/windows.h"

namespace drop {

// The block-diagram window's attach and size options as a test sets them.
struct FakeBlockDiagram : BlockDiagramOptions {
  bool noAttaching() override { return option3; }
  void enableSameSize() override { check3Enabled = true; }
  void chooseDefaultAttaching() override { chosen.push_back(QStringLiteral("默认粘附")); }
  void chooseCentreAttaching() override { chosen.push_back(QStringLiteral("中心粘附")); }

  bool option3 = false;
  bool check3Enabled = false;
  QStringList chosen;
};

// The shell's set-up with the drop windows defined and the shipped shared
// template loaded in a running word processor. In this process the document's
// window is one of the test's own: page point (0, 0) at screen pixel
// (100, 200), 96 pixels per inch times the zoom.
class TextBoxDropTest : public shell::ShellTest {
 protected:
  static constexpr int kPageLeftPx = 100;
  static constexpr int kPageTopPx = 200;

  explicit TextBoxDropTest(engine::Provider provider = engine::Provider::InProcess)
      : shell::ShellTest(State::Running, provider) {
    defineDropWindows(forms.registry());
    installTemplate(QStringLiteral("tavo.dot"));
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(QStringLiteral("tavo.dot"));
    s.WordApp = wordProcessor->running();
    s.WordApp.addIns().add(s.TemplatePath);
    s.DropAutoTextName = QStringLiteral("Ktt_0");
    s.BoxFontSize = 10.5;
    s.BoxSnapRange = 5;
    s.ShapeCounter = 1;
    if (model()) {
      model()->screen.shapeRect = [this](const word::model::Shape& shape) {
        const double k = zoom() / 100.0 * 96 / 72;
        return QRect(kPageLeftPx + int(std::lround(shape.left * k)),
                     kPageTopPx + int(std::lround(shape.top * k)),
                     int(std::lround(shape.width * k)), int(std::lround(shape.height * k)));
      };
    }
    setBlockDiagramOptions(&ktt);
  }
  ~TextBoxDropTest() override {
    setBlockDiagramOptions(nullptr);
    forms.registry().End();
    settle();
  }

  const std::shared_ptr<word::model::Application>& model() const { return registry.current(); }
  word::Document doc() const { return engine::shared().WordApp.activeDocument(); }
  int zoom() const { return doc().activeWindow().view().zoom(); }
  void setZoom(int percent) const { doc().activeWindow().view().setZoom(percent); }

  // The cursor window, loaded first when it is not.
  shapeDrLL& cursor() {
    auto* w = shell::touch<shapeDrLL>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  bool cursorLoaded() {
    return forms.registry().isLoaded(QString::fromLatin1(shapeDrLL::kFormName));
  }

  // A left click with the window's corner at the page point (x, y) at the
  // current zoom.
  void placeAt(double x, double y) {
    const double k = zoom() / 100.0 * 96 / 72;
    shapeDrLL& w = cursor();
    w.move(kPageLeftPx + int(std::lround(x * k)), kPageTopPx + int(std::lround(y * k)));
    w.Form_MouseDown(1, 0, 0, 0);
  }
  // Places a box with `text` and gives back its shape.
  word::Shape place(const QString& text, double x, double y) {
    cursor().LaText.setCaption(text);
    placeAt(x, y);
    return doc().shapes().item(cursor().CurrentBoxName);
  }

  bool hasShape(const QString& name) const {
    const word::Shapes shapes = doc().shapes();
    for (int i = 1; i <= shapes.count(); ++i) {
      if (shapes.item(i).name() == name) return true;
    }
    return false;
  }

  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }

  FakeBlockDiagram ktt;
};

}  // namespace drop
