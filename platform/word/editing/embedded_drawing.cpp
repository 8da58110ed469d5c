/*
 * Edits an inline object's drawing in a document of its own. Opening ties that document to its
 * parent by a weak pointer and the object's id; closing follows the tie back, replaces the
 * object's shapes and size, and activates the parent.
 */
#include "platform/word/editing/embedded_drawing.h"

#include "platform/word/render/shape_render.h"

namespace word::model {

std::shared_ptr<Document> openEmbeddedDrawing(Application& app,
                                              const std::shared_ptr<Document>& parent,
                                              int objectId) {
  auto drawing = std::make_shared<Document>(QStringLiteral("%1 中的图片").arg(parent->name()));
  drawing->embeddedIn = parent;
  drawing->embeddedObjectId = objectId;
  drawing->measurer = parent->measurer;
  app.addDocument(drawing);
  app.arrived(drawing, nullptr);
  return drawing;
}

void closeEmbeddedDrawing(Application& app, const std::shared_ptr<Document>& drawing) {
  const auto parent = drawing->embeddedIn.lock();
  app.removeDocument(drawing);
  if (!parent) return;
  // The object may be gone from the parent by now; the shapes are then dropped and the parent is
  // still activated.
  const auto it = parent->inlineObjects.find(drawing->embeddedObjectId);
  if (it != parent->inlineObjects.end()) {
    parent->journal().objectsChanging();
    InlineObject& object = it->second;
    // The objects its text boxes hold are the drawing's: they come along.
    object.drawing = parent->copierFrom(drawing->inlineObjects).shapes(drawing->shapes.all());
    std::vector<const Shape*> shapes;
    for (const auto& s : object.drawing) shapes.push_back(s.get());
    // With no shapes there is no picture to measure, so the object keeps its former size.
    if (!shapes.empty()) {
      const QImage picture = renderShapes(shapes);
      object.width = picture.width() / kPixelsPerPoint;
      object.height = picture.height() / kPixelsPerPoint;
    }
  }
  app.activate(parent);
}

}  // namespace word::model
