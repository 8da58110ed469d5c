#include "platform/office/addin_host.h"

#include <dlfcn.h>

#include <QFile>
#include <exception>

#include "platform/office/library_trust.h"
#include "platform/word/base/forwarding_dispatch.h"

namespace office {
namespace {

// Why a call threw, for the user.
QString failure(const std::function<void()>& body) {
  try {
    body();
  } catch (const word::AutomationError& e) {
    return QStringLiteral("错误 %1：%2").arg(e.number()).arg(e.description());
  } catch (const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return QStringLiteral("未知的异常");
  }
  return {};
}

// The word processor's objects as an add-in reaches them: every call passes on, and the host
// hears after each one, so that what an add-in changes outside a click of its bars (from a
// dialog of its own) reaches the screen too.
class WatchedDispatch : public word::ForwardingDispatch {
 public:
  WatchedDispatch(word::DispatchPtr inner, std::shared_ptr<const std::function<void()>> after)
      : ForwardingDispatch(std::move(inner)), after_(std::move(after)) {}

 protected:
  void after() override {
    if (*after_) (*after_)();
  }
  std::shared_ptr<ForwardingDispatch> wrap(word::DispatchPtr inner) const override {
    return std::make_shared<WatchedDispatch>(std::move(inner), after_);
  }

 private:
  std::shared_ptr<const std::function<void()>> after_;
};

}  // namespace

AddInHost::AddInHost(std::shared_ptr<word::model::Application> app, Report report, Loader loader)
    : app_(std::move(app)),
      report_(std::move(report)),
      loader_(loader ? std::move(loader) : Loader(&AddInHost::loadLibrary)) {}

AddInHost::~AddInHost() { shutdown(); }

QString AddInHost::nameOf(const word::model::ComAddIn& addIn) const {
  const QString name = addIn.friendlyName.isEmpty() ? addIn.progId : addIn.friendlyName;
  return QStringLiteral("加载项“%1”（%2）").arg(name, addIn.path);
}

std::unique_ptr<AddIn> AddInHost::loadLibrary(const word::model::ComAddIn& addIn, QString& why) {
  const LibraryCheck check = checkLibrary(addIn.path);
  why = check.why;
  if (!why.isEmpty()) return nullptr;
  // Exactly the file checked, by the name it resolved to: no search, no other name tried. Its
  // symbols are all bound now, so that one missing is a refusal rather than the end of the
  // word processor at its first call. It is never closed: the add-in's objects and handlers
  // may be reached until the process ends.
  void* library = ::dlopen(QFile::encodeName(check.file).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    why = QStringLiteral("无法加载它的库：%1").arg(QString::fromLocal8Bit(::dlerror()));
    return nullptr;
  }
  const auto entry = reinterpret_cast<AddInEntryFunction>(::dlsym(library, kAddInEntryName));
  if (!entry) {
    why = QStringLiteral("它的库没有加载项的入口 %1").arg(QLatin1StringView(kAddInEntryName));
    return nullptr;
  }
  const AddInEntry* answer = nullptr;
  why = failure([&] { answer = entry(); });
  if (!why.isEmpty()) return nullptr;
  if (!answer || answer->contractVersion != kAddInContractVersion || !answer->create) {
    why = QStringLiteral("它按第 %1 版加载项约定编写，本程序用第 %2 版")
              .arg(answer ? answer->contractVersion : 0)
              .arg(kAddInContractVersion);
    return nullptr;
  }
  std::unique_ptr<AddIn> made;
  why = failure([&] { made.reset(answer->create()); });
  if (!made && why.isEmpty()) why = QStringLiteral("它没有造出加载项");
  return made;
}

void AddInHost::connectAtStartup() {
  const word::Application application(
      std::make_shared<WatchedDispatch>(word::Application::inProcess(app_).dispatch(),
                                        std::make_shared<const std::function<void()>>(afterCall_)));
  const word::Object list(application.object(QStringLiteral("COMAddIns")));
  for (std::size_t i = 0; i < app_->comAddIns.size(); ++i) {
    const word::model::ComAddIn registration = app_->comAddIns[i];
    if (registration.loadBehavior != 3) continue;
    QString why;
    std::unique_ptr<AddIn> addIn = loader_(registration, why);
    if (!addIn) {
      report_(QStringLiteral("%1没有加载：%2。程序照常运行。").arg(nameOf(registration), why));
      continue;
    }
    Connected& c = connected_.emplace_back(Connected{i, std::move(addIn)});
    const word::Object self(list.object(QStringLiteral("Item"), {int(i) + 1}));
    word::VariantArray custom;
    if (guarded(c, QStringLiteral("OnConnection"),
                [&] { c.addIn->OnConnection(application, ext_cm_Startup, self, custom); })) {
      app_->comAddIns[i].connected = true;
    } else {
      connected_.pop_back();
    }
  }
  for (Connected& c : connected_) {
    word::VariantArray custom;
    guarded(c, QStringLiteral("OnAddInsUpdate"), [&] { c.addIn->OnAddInsUpdate(custom); });
  }
}

void AddInHost::startupComplete() {
  if (startedUp_ || ended_) return;
  startedUp_ = true;
  for (Connected& c : connected_) {
    word::VariantArray custom;
    guarded(c, QStringLiteral("OnStartupComplete"), [&] { c.addIn->OnStartupComplete(custom); });
  }
}

void AddInHost::shutdown() {
  if (ended_) return;
  ended_ = true;
  for (Connected& c : connected_) {
    word::VariantArray custom;
    guarded(c, QStringLiteral("OnBeginShutdown"), [&] { c.addIn->OnBeginShutdown(custom); });
  }
  for (Connected& c : connected_) {
    word::VariantArray custom;
    guarded(c, QStringLiteral("OnDisconnection"),
            [&] { c.addIn->OnDisconnection(ext_dm_HostShutdown, custom); });
    if (c.index < app_->comAddIns.size()) app_->comAddIns[c.index].connected = false;
  }
  connected_.clear();
}

bool AddInHost::guarded(Connected& c, const QString& call, const std::function<void()>& body) {
  const QString why = failure(body);
  if (why.isEmpty()) return true;
  if (!c.reported) {
    c.reported = true;
    const QString name = nameOf(app_->comAddIns.at(c.index));
    report_(
        call == QStringLiteral("OnConnection")
            ? QStringLiteral("%1在 %2 中出错，没有连接：%3。程序照常运行。").arg(name, call, why)
            : QStringLiteral("%1在 %2 中出错：%3。程序照常运行。").arg(name, call, why));
  }
  return false;
}

}  // namespace office
