/*
 * Finds and repairs shapes in a Word document that are hidden or whose names clash.
 * RepairDocumentShapes names and scans the shapes first, then takes one of two ways: with none
 * hidden it offers to rename them, otherwise it copies the hidden ones and offers to delete them.
 * The Word calls run as separate steps under an error policy that receives their failures.
 */
#include "engine/repair_shapes.h"

#include "engine/messages.h"
#include "engine/shared_state.h"
#include "platform/desktop/message_box.h"

namespace engine {
namespace {

using desktop::vbExclamation;
using desktop::vbYes;
using desktop::vbYesNo;

}  // namespace

std::vector<word::Shape> NameShapesAndFindHidden(const word::Document& doc,
                                                 const ErrorPolicy& onError) {
  int count = 0;
  step(onError, [&] { count = doc.shapes().count(); });
  std::vector<word::Shape> hidden;
  for (int position = 1; position <= count; ++position) {
    word::Shape shape;
    step(onError, [&] { shape = doc.shapes().item(position); });
    step(onError, [&] { shape.setName(QStringLiteral("MYone_") + QString::number(position)); });
    // Stays true when the call fails, so a shape that could not be read is not listed for
    // deletion.
    bool visible = true;
    step(onError, [&] { visible = shape.visible(); });
    if (!visible) hidden.push_back(shape);
  }
  return hidden;
}

// The shapes are shown while they are copied, so that the copies a user pastes
// elsewhere to look at them can be seen.
void CopyHiddenShapes(const word::Application& app, const std::vector<word::Shape>& hidden,
                      const ErrorPolicy& onError) {
  for (const word::Shape& shape : hidden) step(onError, [&] { shape.setVisible(true); });
  bool first = true;
  for (const word::Shape& shape : hidden) {
    // The first call replaces the selection and the later ones add to it, so that one copy takes
    // all the hidden shapes together.
    step(onError, [&] { shape.select(first); });
    first = false;
  }
  step(onError, [&] { app.selection().copy(); });
  for (const word::Shape& shape : hidden) step(onError, [&] { shape.setVisible(false); });
}

void RenumberShapes(const word::Document& doc, const QString& prefix, const ErrorPolicy& onError) {
  int count = 0;
  step(onError, [&] { count = doc.shapes().count(); });
  for (int position = 1; position <= count; ++position) {
    step(onError, [&] { doc.shapes().item(position).setName(prefix + QString::number(position)); });
  }
}

int RepairDocumentShapes() {
  QString lastFailure;
  // Keeps only the latest failure, whose text opens the question put to the user.
  const ErrorPolicy skip = [&](const word::AutomationError& e) { lastFailure = e.description(); };
  const word::Application& app = shared().WordApp;

  word::Document doc;
  step(skip, [&] { doc = app.activeDocument(); });
  const std::vector<word::Shape> hidden = NameShapesAndFindHidden(doc, skip);

  if (hidden.empty()) {
    const int answer = showMessage(
        lastFailure + u'\r' + QStringLiteral("导致此现象的原因是命名冲突！现在是否修正？"),
        vbYesNo | vbExclamation);
    if (answer != vbYes) return 0;
    // The scan left names such as "MYone_2", so giving out "MY_2" now does not meet a name still
    // in use.
    RenumberShapes(doc, QStringLiteral("MY_"), skip);
    return -1;
  }

  // The hidden shapes go to the clipboard, so the user can look at them
  // before they are deleted.
  CopyHiddenShapes(app, hidden, skip);
  const int answer = showMessage(
      lastFailure + u'\r' + QStringLiteral("导致此现象的原因是不正确的隐藏图形！现在是否修正？") +
          u'\r' + QStringLiteral("共有") + QString::number(hidden.size()) +
          QStringLiteral("个隐藏图形，已复制到剪切板！可新建一文档进行粘贴查看。"),
      vbYesNo | vbExclamation);
  if (answer != vbYes) return 0;
  // Goes by the shapes kept from the scan, not by position, as positions shift when a shape is
  // deleted.
  for (const word::Shape& shape : hidden) step(skip, [&] { shape.remove(); });
  return -1;
}

}  // namespace engine
