/*
 * Exposes templates, their AutoText entries and the loaded add-ins to automation callers. The
 * collection objects turn a name or a 1-based index into a wrapper, and each wrapper shares
 * ownership of the Template it stands for, so changes made through one wrapper show through the
 * others. Calls are dispatched through member tables whose handlers receive the object they act
 * on. Adding or deleting an entry changes the Template in memory; the template object's Save
 * member passes it to the docx writer.
 */
#include "platform/word/automation/template_objects.h"

#include <QFileInfo>

#include "platform/word/automation/range_object.h"
#include "platform/word/document/autotext.h"
#include "platform/word/files/docx_template.h"

namespace word {
namespace {

using model::Template;

// Makes both paths absolute first, so a relative path is taken from the process's current
// directory. The comparison is case-sensitive and does not resolve symbolic links.
bool samePath(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// One entry, named; raises 5941 once the entry is gone.
class AutoTextEntryObject : public AutomationObject<AutoTextEntryObject> {
 public:
  AutoTextEntryObject(std::shared_ptr<model::Application> app, std::shared_ptr<Template> t,
                      QString name)
      : AutomationObject(std::move(app)), template_(std::move(t)), name_(std::move(name)) {}

  static const MemberTable<AutoTextEntryObject>& members() {
    using E = AutoTextEntryObject;
    // Built once, on the first call, and shared by all instances. The handlers must therefore take
    // their object as a parameter and capture none.
    static const MemberTable<E> table = [] {
      MemberTable<E> t;
      t.get(u"Name", [](E& e, const Args&) { return Variant(e.entry().name); });
      t.get(u"Value", [](E& e, const Args&) {
        // Leaves off the last position of the story: a story of length 6 yields text(0, 5).
        const model::Story& story = *e.entry().content->mainStory();
        return Variant(story.text(0, story.length() - 1));
      });
      t.get(u"Insert", [](E& e, const Args& args) {
        // The cast gives null for an object of another kind, which becomes a type mismatch before
        // the document is touched.
        const auto where = std::dynamic_pointer_cast<RangeObject>(argAt(args, 0).toObject());
        if (!where) raise(err::kTypeMismatch);
        const model::TextAnchor at = where->span();
        model::insertAutoText(*where->document(), at, e.entry());
        return Variant(DispatchPtr(std::make_shared<RangeObject>(e.app(), where->document(), at)));
      });
      t.get(u"Delete", [](E& e, const Args&) {
        auto& entries = e.template_->entries;
        // entry() raises if the name is gone, so the erase always has a real element. Subtracting
        // data() turns its address into an index: an entry at data() + 2 is erased at begin() + 2.
        // The reference is dead after the erase.
        const model::AutoTextEntry* gone = &e.entry();
        entries.erase(entries.begin() + (gone - entries.data()));
        return Variant();
      });
      return t;
    }();
    return table;
  }

 private:
  // Looks the entry up by name on every use instead of keeping a pointer, because adding or
  // deleting entries can move the vector's elements. Use the returned reference only until the
  // list next changes.
  model::AutoTextEntry& entry() const {
    model::AutoTextEntry* e = template_->find(name_);
    if (!e) raise(err::kNoSuchMember);
    return *e;
  }

  // Shared ownership keeps the template alive for as long as a caller holds this entry object.
  std::shared_ptr<Template> template_;
  QString name_;
};

// A view of one template's entries that keeps no list of its own, so Count and indexes follow
// additions and deletions at once.
class AutoTextEntriesObject : public AutomationObject<AutoTextEntriesObject> {
 public:
  AutoTextEntriesObject(std::shared_ptr<model::Application> app, std::shared_ptr<Template> t)
      : AutomationObject(std::move(app)), template_(std::move(t)) {}

  static const MemberTable<AutoTextEntriesObject>& members() {
    using E = AutoTextEntriesObject;
    static const MemberTable<E> table = [] {
      MemberTable<E> t;
      t.get(u"Count", [](E& e, const Args&) { return Variant(int(e.template_->entries.size())); });
      const auto item = [](E& e, const Args& args) {
        const Variant& key = argAt(args, 0);
        const auto& entries = e.template_->entries;
        QString name;
        if (key.type() == Variant::Type::String) {
          const model::AutoTextEntry* found = e.template_->find(key.toString());
          if (!found) raise(err::kNoSuchMember);
          // Takes the stored name, not the caller's key, so the new object carries the entry's own
          // spelling.
          name = found->name;
        } else {
          const int index = key.toInt();
          // Indexes start at 1. With three entries, 1 to 3 are accepted and 3 reads entries[2],
          // while 0 and 4 raise before the vector is read.
          if (index < 1 || index > int(entries.size())) raise(err::kNoSuchMember);
          name = entries[index - 1].name;
        }
        return e.wrap<AutoTextEntryObject>(e.template_, name);
      };
      t.get(u"Item", item);
      t.get(u"", item);
      t.get(u"Add", [](E& e, const Args& args) {
        const QString name = stringArg(args, 0);
        const auto range = std::dynamic_pointer_cast<RangeObject>(argAt(args, 1).toObject());
        // Trimming serves only to reject blank names; the name is stored with any outer spaces it
        // came with.
        if (name.trimmed().isEmpty() || !range) raise(err::kBadParameter);
        auto content = model::autoTextContent(*range->document(), range->span());
        if (model::AutoTextEntry* old = e.template_->find(name)) {
          // Replacing just the content keeps the entry's index, and objects already holding this
          // name see the new content.
          old->content = content;  // an entry of that name is replaced
        } else {
          e.template_->entries.push_back({name, content});
        }
        return e.wrap<AutoTextEntryObject>(e.template_, name);
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<Template> template_;
};

// Asks the application for its templates on every call, so an index refers to the list as it
// stands at that moment.
class TemplatesObject : public AutomationObject<TemplatesObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<TemplatesObject>& members() {
    using T = TemplatesObject;
    static const MemberTable<T> table = [] {
      MemberTable<T> t;
      t.get(u"Count", [](T& t, const Args&) { return Variant(int(t.app()->templates().size())); });
      const auto item = [](T& t, const Args& args) {
        const Variant& key = argAt(args, 0);
        const auto all = t.app()->templates();
        if (key.type() == Variant::Type::String) {
          const QString wanted = key.toString();
          for (const auto& tmpl : all) {
            // A full path or a bare name will do, and the name ignores case. If several templates
            // share a name, the first in the list wins.
            if (samePath(tmpl->fullName, wanted) ||
                tmpl->name().compare(wanted, Qt::CaseInsensitive) == 0) {
              return t.wrap<TemplateObject>(tmpl);
            }
          }
          raise(err::kNoSuchMember);
        }
        const int index = key.toInt();
        if (index < 1 || index > int(all.size())) raise(err::kNoSuchMember);
        return t.wrap<TemplateObject>(all[index - 1]);
      };
      t.get(u"Item", item);
      t.get(u"", item);
      return t;
    }();
    return table;
  }
};

// One add-in: a template loaded from its file.
class AddInObject : public AutomationObject<AddInObject> {
 public:
  AddInObject(std::shared_ptr<model::Application> app, std::shared_ptr<Template> t)
      : AutomationObject(std::move(app)), template_(std::move(t)) {}
  static const MemberTable<AddInObject>& members() {
    using A = AddInObject;
    static const MemberTable<A> table = [] {
      MemberTable<A> t;
      t.get(u"Name", [](A& a, const Args&) { return Variant(a.template_->name()); });
      t.get(u"Path", [](A& a, const Args&) {
        return Variant(QFileInfo(a.template_->fullName).absolutePath());
      });
      t.get(u"Installed", [](A&, const Args&) { return Variant(true); });
      t.get(u"Delete", [](A& a, const Args&) {
        // Compares shared pointers, so it removes this very Template and not another of the same
        // name. A second Delete finds nothing and does no harm. The object still holds its
        // template, so Name and Path go on working.
        std::erase(a.app()->addIns, a.template_);
        return Variant();
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<Template> template_;
};

// Works on the application's own addIns list, which Add extends and an add-in's Delete shortens.
class AddInsObject : public AutomationObject<AddInsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<AddInsObject>& members() {
    using A = AddInsObject;
    static const MemberTable<A> table = [] {
      MemberTable<A> t;
      t.get(u"Count", [](A& a, const Args&) { return Variant(int(a.app()->addIns.size())); });
      const auto item = [](A& a, const Args& args) {
        const Variant& key = argAt(args, 0);
        const auto& all = a.app()->addIns;
        if (key.type() == Variant::Type::String) {
          const QString wanted = key.toString();
          for (const auto& tmpl : all) {
            if (samePath(tmpl->fullName, wanted) ||
                tmpl->name().compare(wanted, Qt::CaseInsensitive) == 0) {
              return a.wrap<AddInObject>(tmpl);
            }
          }
          raise(err::kNoSuchMember);
        }
        const int index = key.toInt();
        if (index < 1 || index > int(all.size())) raise(err::kNoSuchMember);
        return a.wrap<AddInObject>(all[index - 1]);
      };
      t.get(u"Item", item);
      t.get(u"", item);
      // Loads the template at FileName; one already loaded is not loaded twice.
      t.get(u"Add", [](A& a, const Args& args) {
        // The absolute path is both the key compared below and the fullName stored later, so the
        // plain equality test can recognise a repeated Add.
        const QString path = QFileInfo(stringArg(args, 0)).absoluteFilePath();
        auto& all = a.app()->addIns;
        for (const auto& tmpl : all) {
          // Returns the template already in memory without reading the file again.
          if (tmpl->fullName == path) return a.wrap<AddInObject>(tmpl);
        }
        // Reads before touching the list, so a read that throws leaves the add-ins as they were.
        auto loaded = std::make_shared<Template>(docx::readTemplate(path));
        loaded->fullName = path;
        all.push_back(loaded);
        return a.wrap<AddInObject>(loaded);
      });
      return t;
    }();
    return table;
  }
};

}  // namespace

const MemberTable<TemplateObject>& TemplateObject::members() {
  using T = TemplateObject;
  static const MemberTable<T> table = [] {
    MemberTable<T> t;
    t.get(u"Name", [](T& t, const Args&) { return Variant(t.template_->name()); });
    t.get(u"FullName", [](T& t, const Args&) { return Variant(t.template_->fullName); });
    t.get(u"Path", [](T& t, const Args&) {
      return Variant(QFileInfo(t.template_->fullName).absolutePath());
    });
    // Hands over the same Template, so entries changed through the collection are what Save
    // writes.
    t.get(u"AutoTextEntries",
          [](T& t, const Args&) { return t.wrap<AutoTextEntriesObject>(t.template_); });
    t.get(u"Save", [](T& t, const Args&) {
      // The list galleries come from the application, not the template, and the target is always
      // the template's own fullName.
      docx::writeTemplate(*t.template_, t.app()->listGalleries, t.template_->fullName);
      return Variant();
    });
    return t;
  }();
  return table;
}

// Makes a new wrapper on each call; the state lives in the application, so separate wrappers
// agree.
Variant templatesObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<TemplatesObject>(app)));
}

Variant addInsObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<AddInsObject>(app)));
}

}  // namespace word
