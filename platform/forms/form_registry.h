#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "platform/forms/form.h"

namespace forms {

// The program's windows by name. A defined window is created on its first touch; a declared
// one is a name only (its window is not built), and touching it gives nothing. `find` never
// creates: code that only reads another window (a timer, say) uses it, so that reading never
// brings a window into being as a side effect.
class FormRegistry {
 public:
  using Factory = std::function<Form*()>;

  FormRegistry() = default;
  ~FormRegistry();
  FormRegistry(const FormRegistry&) = delete;
  FormRegistry& operator=(const FormRegistry&) = delete;

  void define(const QString& name, Factory factory);
  void declare(const QString& name);
  bool known(const QString& name) const { return factories_.count(name) > 0; }
  // Whether the window is built, not a name only: what shows it may be offered to the user.
  bool isBuilt(const QString& name) const {
    const auto it = factories_.find(name);
    return it != factories_.end() && bool(it->second);
  }

  // The loaded window, created and loaded first when it is not; nothing for a name that is
  // declared only or unknown, or for a window that unloaded itself while loading.
  Form* touch(const QString& name);
  template <class T>
  T* touch(const QString& name) {
    return dynamic_cast<T*>(touch(name));
  }
  // The loaded window, or nothing; never creates one.
  Form* find(const QString& name) const;
  bool isLoaded(const QString& name) const { return find(name) != nullptr; }
  QStringList loadedNames() const;

  // Ends the program's windows: every loaded one goes without its Form_Unload, and nothing
  // is created after.
  void End();
  bool ended() const { return ended_; }

 private:
  friend class Form;
  void forget(const Form& form);

  std::map<QString, Factory> factories_;  // an empty factory: declared only
  std::map<QString, QPointer<Form>> loaded_;
  bool ended_ = false;
};

// The registry in force: the program's, or a test's while a ScopedFormRegistry lives.
FormRegistry& registry();

class ScopedFormRegistry {
 public:
  ScopedFormRegistry();
  ~ScopedFormRegistry();
  ScopedFormRegistry(const ScopedFormRegistry&) = delete;
  ScopedFormRegistry& operator=(const ScopedFormRegistry&) = delete;
  FormRegistry& registry() { return own_; }

 private:
  FormRegistry own_;
  FormRegistry* previous_;
};

}  // namespace forms
