/*
 * Gives automation callers the list of recent files and the file-open dialog, each made by a
 * factory function at the end and handed out as a Variant. The list and the prompt belong to the
 * application and are read there on each call, while an object for one recent file carries its own
 * path and index. That object and the dialog both open documents through model::openDocument.
 */
#include "platform/word/automation/file_objects.h"

#include <QFileInfo>

#include "platform/word/automation/application_object.h"
#include "platform/word/base/constants.h"
#include "platform/word/files/document_files.h"

namespace word {
namespace {

// One entry as it was when fetched. If the list is reordered later, an object taken as number 2
// still reads Index 2 and opens the same path.
class RecentFileObject : public AutomationObject<RecentFileObject> {
 public:
  RecentFileObject(std::shared_ptr<model::Application> app, QString path, int index)
      : AutomationObject(std::move(app)), path_(std::move(path)), index_(index) {}
  static const MemberTable<RecentFileObject>& members() {
    using R = RecentFileObject;
    static const MemberTable<R> table = [] {
      MemberTable<R> t;
      // QFileInfo only splits the string here, so this works for a file that is gone: "/a/b.doc"
      // gives "b.doc", and Path gives "/a".
      t.get(u"Name", [](R& r, const Args&) { return Variant(QFileInfo(r.path_).fileName()); });
      // The folder, without a closing separator.
      t.get(u"Path", [](R& r, const Args&) { return Variant(QFileInfo(r.path_).path()); });
      t.get(u"Index", [](R& r, const Args&) { return Variant(r.index_); });
      t.get(u"Open", [](R& r, const Args&) {
        return r.wrap<DocumentObject>(model::openDocument(*r.app(), r.path_));
      });
      return t;
    }();
    return table;
  }

 private:
  QString path_;
  int index_;
};

class RecentFilesObject : public AutomationObject<RecentFilesObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<RecentFilesObject>& members() {
    using R = RecentFilesObject;
    static const MemberTable<R> table = [] {
      MemberTable<R> t;
      t.get(u"Count",
            [](R& r, const Args&) { return Variant(int(r.app()->recentFiles.paths().size())); });
      t.get(u"Maximum", [](R& r, const Args&) {
         return Variant(r.app()->recentFiles.maximum());
       }).put(u"Maximum", [](R& r, const Args&, const Variant& v) {
        const int maximum = v.toInt();
        // 0 and kLimit are both allowed. The check comes before setMaximum, so a refused value
        // leaves the list as it was.
        if (maximum < 0 || maximum > model::RecentFiles::kLimit) raise(err::kValueOutOfRange);
        r.app()->recentFiles.setMaximum(maximum);
      });
      // Indexes count from 1: with four paths, 4 reads paths[3], and 0 or 5 raises.
      const auto item = [](R& r, const Args& args) {
        const int index = argAt(args, 0).toInt();
        const auto& paths = r.app()->recentFiles.paths();
        if (index < 1 || index > int(paths.size())) raise(err::kNoSuchMember);
        return r.wrap<RecentFileObject>(paths[index - 1], index);
      };
      t.get(u"Item", item);
      t.get(u"", item);
      return t;
    }();
    return table;
  }
};

class DialogObject : public AutomationObject<DialogObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<DialogObject>& members() {
    using D = DialogObject;
    static const MemberTable<D> table = [] {
      MemberTable<D> t;
      t.get(u"Type", [](D&, const Args&) { return Variant(wdDialogFileOpen); });
      // -1 when the user chose a file and it opened, 0 when the dialog was
      // cancelled; a file that does not open raises as Documents.Open does.
      t.get(u"Show", [](D& d, const Args&) {
        const auto& ask = d.app()->prompts.openPath;
        // With no prompt installed the path stays empty, which reads as a cancelled dialog and
        // gives 0.
        const QString path = ask ? ask() : QString();
        if (path.isEmpty()) return Variant(0);
        model::openDocument(*d.app(), path);
        return Variant(-1);
      });
      return t;
    }();
    return table;
  }
};

class DialogsObject : public AutomationObject<DialogsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<DialogsObject>& members() {
    using D = DialogsObject;
    static const MemberTable<D> table = [] {
      MemberTable<D> t;
      const auto item = [](D& d, const Args& args) {
        // No other dialog gets past this point, which is why DialogObject stores no type and can
        // answer Type with a constant.
        if (argAt(args, 0).toInt() != wdDialogFileOpen) raise(err::kBadParameter);
        return d.wrap<DialogObject>();
      };
      t.get(u"Item", item);
      t.get(u"", item);
      return t;
    }();
    return table;
  }
};

}  // namespace

// Makes a new object on each call; it has no state beyond the application, so two of them behave
// alike.
Variant recentFilesObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<RecentFilesObject>(app)));
}

Variant dialogsObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<DialogsObject>(app)));
}

}  // namespace word
