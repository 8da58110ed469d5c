/*
 * Creates the program's windows on demand and keeps them by name. One table maps a name to its
 * factory, the other to a guarded pointer that turns null when the window is destroyed elsewhere.
 * A touch looks for a live window, else builds one, records it and loads it; `forget` and `End`
 * take entries out again. `registry()` picks the instance in force, which a ScopedFormRegistry
 * replaces with its own while it lives.
 */
#include "platform/forms/form_registry.h"

namespace forms {

namespace {

// Never destroyed: its windows must not outlive the application object, which goes first.
FormRegistry& programRegistry() {
  static FormRegistry* program = new FormRegistry;
  return *program;
}

FormRegistry* inForce = nullptr;

}  // namespace

FormRegistry::~FormRegistry() {
  for (auto& [name, form] : loaded_) {
    if (!form) continue;
    // Cleared before the delete, so the dying window has no way back through this pointer into the
    // map being walked.
    form->registry_ = nullptr;
    delete form.data();
  }
}

void FormRegistry::define(const QString& name, Factory factory) {
  factories_[name] = std::move(factory);
}

void FormRegistry::declare(const QString& name) { factories_[name] = Factory(); }

Form* FormRegistry::touch(const QString& name) {
  if (Form* form = find(name)) return form;
  const auto it = factories_.find(name);
  if (ended_ || it == factories_.end() || !it->second) return nullptr;
  QPointer<Form> form = it->second();
  form->registry_ = this;
  form->name_ = name;
  // Recorded before Form_Load runs, so a touch of the same name from inside the load finds this
  // window instead of building a second one.
  loaded_[name] = form;
  form->Form_Load();
  // A window may unload itself while it loads; then there is none.
  return form && !form->unloading_ ? form.data() : nullptr;
}

Form* FormRegistry::find(const QString& name) const {
  const auto it = loaded_.find(name);
  return it == loaded_.end() ? nullptr : it->second.data();
}

QStringList FormRegistry::loadedNames() const {
  QStringList names;
  for (const auto& [name, form] : loaded_)
    if (form) names << name;
  return names;
}

void FormRegistry::End() {
  ended_ = true;
  std::map<QString, QPointer<Form>> all;
  // The table is emptied first: `find` gives nothing from here on, and the walk runs over a map no
  // other call can reach.
  all.swap(loaded_);
  for (auto& [name, form] : all) {
    if (!form) continue;
    form->registry_ = nullptr;
    form->unloading_ = true;
    form->hide();
    form->deleteLater();
  }
}

void FormRegistry::forget(const Form& form) {
  const auto it = loaded_.find(form.name_);
  // The name may already stand for a newer window; only an entry that still points at this one is
  // erased.
  if (it != loaded_.end() && it->second == &form) loaded_.erase(it);
}

FormRegistry& registry() { return inForce ? *inForce : programRegistry(); }

ScopedFormRegistry::ScopedFormRegistry() : previous_(inForce) { inForce = &own_; }

// Nested scopes must end in reverse order, since each puts back the registry it found.
ScopedFormRegistry::~ScopedFormRegistry() { inForce = previous_; }

}  // namespace forms
