#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/office/addin_contract.h"
#include "platform/word/document/application_model.h"

namespace office {

// Loads the word processor's registered add-ins into its own process and makes the contract's
// calls on them (see addin_contract.h). An add-in that cannot be loaded, or that fails in one of
// its calls, is reported once, naming it, and the word processor runs on without it.
class AddInHost {
 public:
  using Report = std::function<void(const QString& message)>;
  // Makes the add-in of a registration, or answers why it cannot (an empty pointer).
  using Loader = std::function<std::unique_ptr<AddIn>(const word::model::ComAddIn&, QString& why)>;

  // The loader defaults to the one that loads each add-in's library.
  AddInHost(std::shared_ptr<word::model::Application> app, Report report, Loader loader = {});
  ~AddInHost();
  AddInHost(const AddInHost&) = delete;
  AddInHost& operator=(const AddInHost&) = delete;

  // Heard after each call an add-in makes on the word processor; set before connecting.
  void setAfterCall(std::function<void()> afterCall) { afterCall_ = std::move(afterCall); }

  // Loads and connects each add-in of the application's list whose load behaviour is 3, in the
  // list's order; then tells every connected one that the list changed.
  void connectAtStartup();
  // The word processor's start-up is done: each add-in connected at start-up hears so once.
  void startupComplete();
  // The word processor ends: each connected add-in hears of its shutdown, then of its
  // disconnection, and is destroyed. Runs once; later calls do nothing.
  void shutdown();

  // Loads the library of a registration and makes its add-in; a library stays loaded until the
  // process ends.
  static std::unique_ptr<AddIn> loadLibrary(const word::model::ComAddIn& addIn, QString& why);

 private:
  struct Connected {
    std::size_t index;  // in the application's list
    std::unique_ptr<AddIn> addIn;
    bool reported = false;
  };
  // Runs one call of the contract; false when it threw, which is reported unless this add-in
  // was reported before.
  bool guarded(Connected& c, const QString& call, const std::function<void()>& body);
  QString nameOf(const word::model::ComAddIn& addIn) const;

  std::shared_ptr<word::model::Application> app_;
  Report report_;
  Loader loader_;
  std::function<void()> afterCall_;
  std::vector<Connected> connected_;
  bool startedUp_ = false;
  bool ended_ = false;
};

}  // namespace office
