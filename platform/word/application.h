/*
 * Typed front for the word processor's automation object: the methods pass a member name to the
 * get, put, call or object helper of Object and turn the answer into a Qt value or another
 * wrapper. Callers start at Application, reach a Document through documents() or activeDocument(),
 * and go on from there to its ranges and collections. The names are plain strings that the
 * compiler cannot check, so they must match the members the automation object answers. Setters are
 * const because they change the object behind the wrapper, not the wrapper.
 */
#pragma once

#include <memory>

#include "platform/word/application_model.h"
#include "platform/word/text_api.h"

namespace word {

class Document : public Object {
 public:
  using Object::Object;
  QString name() const { return get(QStringLiteral("Name")).toString(); }
  bool saved() const { return get(QStringLiteral("Saved")).toBool(); }
  void setSaved(bool v) const { put(QStringLiteral("Saved"), v); }
  Range range() const { return Range(object(QStringLiteral("Range"))); }
  // The bounds count from 0 in the main story; the in-process object refuses a negative one.
  Range range(int start, int end) const {
    return Range(object(QStringLiteral("Range"), {start, end}));
  }
  Range content() const { return Range(object(QStringLiteral("Content"))); }
  Paragraphs paragraphs() const { return Paragraphs(object(QStringLiteral("Paragraphs"))); }
  RangeUnits characters() const { return RangeUnits(object(QStringLiteral("Characters"))); }
  Fields fields() const { return Fields(object(QStringLiteral("Fields"))); }
  double defaultTabStop() const { return get(QStringLiteral("DefaultTabStop")).toDouble(); }
  void setDefaultTabStop(double v) const { put(QStringLiteral("DefaultTabStop"), v); }
  void activate() const { call(QStringLiteral("Activate")); }
};

class Documents : public Object {
 public:
  using Object::Object;
  int count() const { return get(QStringLiteral("Count")).toInt(); }
  Document add() const { return Document(object(QStringLiteral("Add"))); }
  // Counts from 1: the in-process object raises for 0 and for anything above count().
  Document item(int index) const { return Document(object(QStringLiteral("Item"), {index})); }
  Document item(const QString& name) const {
    return Document(object(QStringLiteral("Item"), {name}));
  }
};

class Application : public Object {
 public:
  using Object::Object;
  // The automation object of an in-process model.
  static Application inProcess(std::shared_ptr<model::Application> app);

  QString name() const { return get(QStringLiteral("Name")).toString(); }
  bool visible() const { return get(QStringLiteral("Visible")).toBool(); }
  void setVisible(bool v) const { put(QStringLiteral("Visible"), v); }
  int windowState() const { return get(QStringLiteral("WindowState")).toInt(); }
  void setWindowState(int v) const { put(QStringLiteral("WindowState"), v); }
  QString caption() const { return get(QStringLiteral("Caption")).toString(); }
  void setCaption(const QString& v) const { put(QStringLiteral("Caption"), v); }
  bool screenUpdating() const { return get(QStringLiteral("ScreenUpdating")).toBool(); }
  void setScreenUpdating(bool v) const { put(QStringLiteral("ScreenUpdating"), v); }
  // Read only: the in-process object has no write side for CapsLock.
  bool capsLock() const { return get(QStringLiteral("CapsLock")).toBool(); }
  void activate() const { call(QStringLiteral("Activate")); }
  // Sends no save choice, so the in-process object falls back to wdPromptToSaveChanges.
  void quit() const { call(QStringLiteral("Quit")); }
  Documents documents() const { return Documents(object(QStringLiteral("Documents"))); }
  Document activeDocument() const { return Document(object(QStringLiteral("ActiveDocument"))); }
  Selection selection() const { return Selection(object(QStringLiteral("Selection"))); }
  double centimetersToPoints(double cm) const {
    return call(QStringLiteral("CentimetersToPoints"), {cm}).toDouble();
  }
  double pixelsToPoints(double pixels) const {
    return call(QStringLiteral("PixelsToPoints"), {pixels}).toDouble();
  }
};

}  // namespace word
