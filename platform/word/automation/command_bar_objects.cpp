/*
 * Gives scripts the tool bars, their buttons and the list of COM add-ins. The collections find a
 * model object by position, and bars and add-ins also by name, and wrap it; bar and button
 * wrappers share ownership of the model object, so they can outlive its removal, and beforeCall
 * raises once its deleted flag is set. Property writes that the window shows call
 * commandBars.changed() after the model has been altered. Clicks go through the control's click
 * event, to which Advise adds a script's sink, Unadvise removes it and Execute raises it.
 */
#include "platform/word/automation/command_bar_objects.h"

#include "platform/word/editing/system_clipboard.h"

namespace word {
namespace {

// msoBarLeft to msoBarFloating; pop-up menus and menu bars are not tool bars.
constexpr int kLastBarPosition = 4;
constexpr int kFaceSize = 16;

// The text says that the command bar or control has been deleted.
[[noreturn]] void deletedObject() {
  raise(err::kUnspecified, QStringLiteral("该命令栏或控件已被删除。"));
}

model::CommandBars& barsOf(const std::shared_ptr<model::Application>& app) {
  return app->commandBars;
}

// Shared by Add and the Position property, so both take 0 to 4 and raise for anything else, such
// as 5.
int barPosition(const Variant& v) {
  const int position = v.toInt();
  if (position < 0 || position > kLastBarPosition) raise(err::kInvalidCall);
  return position;
}

class CommandBarsObject : public AutomationObject<CommandBarsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<CommandBarsObject>& members() {
    using B = CommandBarsObject;
    static const MemberTable<B> table = [] {
      MemberTable<B> t;
      t.get(u"Count", [](B& b, const Args&) {
        return Variant(static_cast<int>(barsOf(b.app()).all().size()));
      });
      const auto item = [](B& b, const Args& args) {
        const Variant& key = argAt(args, 0);
        const auto& all = barsOf(b.app()).all();
        // A string is looked up as a name even if it holds digits; other keys count from 1, so
        // index 1 is all[0].
        if (key.type() == Variant::Type::String) {
          const auto bar = barsOf(b.app()).find(key.toString());
          if (!bar) raise(err::kInvalidCall);
          return b.wrap<CommandBarObject>(bar);
        }
        const int index = key.toInt();
        if (index < 1 || index > static_cast<int>(all.size())) raise(err::kInvalidCall);
        return b.wrap<CommandBarObject>(all[index - 1]);
      };
      t.get(u"Item", item);
      t.get(u"", item);
      // Add(Name, Position, MenuBar, Temporary)
      t.get(u"Add", [](B& b, const Args& args) {
        const Variant& position = argAt(args, 1);
        const int where = position.isMissing() ? kLastBarPosition : barPosition(position);
        if (boolArg(args, 2, false)) raise(err::kInvalidCall);  // no menu bars here
        return b.wrap<CommandBarObject>(
            barsOf(b.app()).add(stringArg(args, 0), where, boolArg(args, 3, false)));
      });
      return t;
    }();
    return table;
  }
};

class CommandBarControlsObject : public AutomationObject<CommandBarControlsObject> {
 public:
  CommandBarControlsObject(std::shared_ptr<model::Application> app,
                           std::shared_ptr<model::CommandBar> bar)
      : AutomationObject(std::move(app)), bar_(std::move(bar)) {}
  // Applies to every member, as the controls of a deleted bar are still in memory through bar_ and
  // would otherwise answer.
  void beforeCall(const QString&, CallKind) {
    if (bar_->deleted) deletedObject();
  }
  static const MemberTable<CommandBarControlsObject>& members() {
    using C = CommandBarControlsObject;
    static const MemberTable<C> table = [] {
      MemberTable<C> t;
      t.get(u"Count",
            [](C& c, const Args&) { return Variant(static_cast<int>(c.bar_->controls.size())); });
      const auto item = [](C& c, const Args& args) {
        const int index = argAt(args, 0).toInt();
        if (index < 1 || index > static_cast<int>(c.bar_->controls.size())) {
          raise(err::kInvalidCall);
        }
        return c.wrap<CommandBarButtonObject>(c.bar_->controls[index - 1]);
      };
      t.get(u"Item", item);
      t.get(u"", item);
      // Add(Type, Id, Parameter, Before, Temporary): buttons only, none of them built in.
      t.get(u"Add", [](C& c, const Args& args) {
        if (intArg(args, 0, 1) != 1 || intArg(args, 1, 1) != 1) raise(err::kInvalidCall);
        auto& controls = c.bar_->controls;
        // Before counts from 1 and defaults to one past the last, which appends. With three
        // controls, 2 puts the new one at begin() + 1, ahead of the old second, and 4 puts it
        // last.
        const int before = intArg(args, 3, static_cast<int>(controls.size()) + 1);
        if (before < 1 || before > static_cast<int>(controls.size()) + 1) {
          raise(err::kInvalidCall);
        }
        auto control = std::make_shared<model::CommandBarControl>();
        control->temporary = boolArg(args, 4, false);
        controls.insert(controls.begin() + (before - 1), control);
        // Called after the insertion so that the window is told about a list that already has the
        // button.
        barsOf(c.app()).changed();
        return c.wrap<CommandBarButtonObject>(control);
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::CommandBar> bar_;
};

// Holds the add-in's position, not a copy, so Connect shows the state at the time of the call.
class ComAddInObject : public AutomationObject<ComAddInObject> {
 public:
  ComAddInObject(std::shared_ptr<model::Application> app, std::size_t index)
      : AutomationObject(std::move(app)), index_(index) {}
  static const MemberTable<ComAddInObject>& members() {
    using C = ComAddInObject;
    static const MemberTable<C> table = [] {
      MemberTable<C> t;
      t.get(u"ProgId", [](C& c, const Args&) { return Variant(c.addIn().progId); });
      t.get(u"Description", [](C& c, const Args&) { return Variant(c.addIn().friendlyName); });
      t.get(u"Connect", [](C& c, const Args&) { return Variant(c.addIn().connected); });
      return t;
    }();
    return table;
  }

 private:
  const model::ComAddIn& addIn() const { return app()->comAddIns.at(index_); }
  std::size_t index_;
};

class ComAddInsObject : public AutomationObject<ComAddInsObject> {
 public:
  using AutomationObject::AutomationObject;
  static const MemberTable<ComAddInsObject>& members() {
    using C = ComAddInsObject;
    static const MemberTable<C> table = [] {
      MemberTable<C> t;
      t.get(u"Count",
            [](C& c, const Args&) { return Variant(static_cast<int>(c.app()->comAddIns.size())); });
      // By position or by ProgID.
      const auto item = [](C& c, const Args& args) {
        const Variant& key = argAt(args, 0);
        const auto& all = c.app()->comAddIns;
        if (key.type() == Variant::Type::String) {
          // ProgIDs compare without regard to case, and the first match is taken. The wrapper
          // counts from 0, hence the bare i here and the index - 1 below.
          for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].progId.compare(key.toString(), Qt::CaseInsensitive) == 0) {
              return c.wrap<ComAddInObject>(i);
            }
          }
          raise(err::kInvalidCall);
        }
        const int index = key.toInt();
        if (index < 1 || index > static_cast<int>(all.size())) raise(err::kInvalidCall);
        return c.wrap<ComAddInObject>(static_cast<std::size_t>(index - 1));
      };
      t.get(u"Item", item);
      t.get(u"", item);
      return t;
    }();
    return table;
  }
};

}  // namespace

void CommandBarObject::beforeCall(const QString& member, CallKind) {
  // Delete gets through for a bar already deleted, so a repeated Delete goes on to
  // commandBars.remove instead of raising here. The name is compared without regard to case.
  if (bar_->deleted && member.compare(QStringLiteral("Delete"), Qt::CaseInsensitive) != 0) {
    deletedObject();
  }
}

const MemberTable<CommandBarObject>& CommandBarObject::members() {
  using B = CommandBarObject;
  static const MemberTable<B> table = [] {
    MemberTable<B> t;
    // A property write the window shows.
    const auto shown = [](auto write) {
      return [write](B& b, const Args&, const Variant& v) {
        write(b.bar(), v);
        b.app()->commandBars.changed();
      };
    };
    t.get(u"Name", [](B& b, const Args&) { return Variant(b.bar().name); });
    t.get(u"Controls", [](B& b, const Args&) { return b.wrap<CommandBarControlsObject>(b.bar_); });
    t.get(u"Enabled", [](B& b, const Args&) {
       return Variant(b.bar().enabled);
     }).put(u"Enabled", shown([](model::CommandBar& bar, const Variant& v) {
              bar.enabled = v.toBool();
            }));
    t.get(u"Visible", [](B& b, const Args&) {
       return Variant(b.bar().visible);
     }).put(u"Visible", shown([](model::CommandBar& bar, const Variant& v) {
              bar.visible = v.toBool();
            }));
    t.get(u"Protection", [](B& b, const Args&) {
       return Variant(b.bar().protection);
     }).put(u"Protection", shown([](model::CommandBar& bar, const Variant& v) {
              const int flags = v.toInt();
              // The flags may be combined, and just the range of the result is checked: 0 to 255.
              if (flags < 0 || flags > 0xFF) raise(err::kInvalidCall);
              bar.protection = flags;
            }));
    t.get(u"Position", [](B& b, const Args&) {
       return Variant(b.bar().position);
     }).put(u"Position", shown([](model::CommandBar& bar, const Variant& v) {
              bar.position = barPosition(v);
            }));
    t.get(u"Delete", [](B& b, const Args&) {
      // This wrapper still refers to the bar afterwards, which is how beforeCall can test its
      // deleted flag on later calls.
      b.app()->commandBars.remove(b.bar_);
      return Variant();
    });
    return t;
  }();
  return table;
}

void CommandBarButtonObject::beforeCall(const QString& member, CallKind) {
  // Unadvise still gets through on a deleted button so that a script can take its sink off.
  if (control_->deleted && member.compare(QStringLiteral("Unadvise"), Qt::CaseInsensitive) != 0) {
    deletedObject();
  }
}

const MemberTable<CommandBarButtonObject>& CommandBarButtonObject::members() {
  using C = CommandBarButtonObject;
  static const MemberTable<C> table = [] {
    MemberTable<C> t;
    const auto shown = [](auto write) {
      return [write](C& c, const Args&, const Variant& v) {
        write(*c.control(), v);
        c.app()->commandBars.changed();
      };
    };
    t.get(u"Type", [](C& c, const Args&) { return Variant(c.control()->type); });
    t.get(u"Style", [](C& c, const Args&) {
       return Variant(c.control()->style);
     }).put(u"Style", shown([](model::CommandBarControl& control, const Variant& v) {
              const int style = v.toInt();
              if (style < 0 || style > 3) raise(err::kInvalidCall);
              control.style = style;
            }));
    t.get(u"TooltipText", [](C& c, const Args&) {
       return Variant(c.control()->tooltipText);
     }).put(u"TooltipText", shown([](model::CommandBarControl& control, const Variant& v) {
              control.tooltipText = v.toString();
            }));
    t.get(u"Width", [](C& c, const Args&) {
       return Variant(c.control()->width);
     }).put(u"Width", shown([](model::CommandBarControl& control, const Variant& v) {
              const int width = v.toInt();
              // Checked before the assignment, so a rejected width leaves the old one in place.
              if (width < 0 || width > 32767) raise(err::kInvalidCall);
              control.width = width;
            }));
    // The face is the picture on the clipboard, at the face's size.
    t.get(u"PasteFace", [](C& c, const Args&) {
      const model::ClipboardContent content = model::clipboardToPaste(*c.app());
      // No picture on the clipboard and one that gives no image both end as a null QImage, and so
      // as the same error, which says that the clipboard has no picture usable as a button image.
      const QImage picture = content.picture ? content.picture->image() : QImage();
      if (picture.isNull()) {
        raise(err::kUnspecified, QStringLiteral("剪贴板中没有可作按钮图像的图片。"));
      }
      // A picture of the right size is kept pixel for pixel; others are forced to a square, so one
      // of 32 by 16 is squeezed to half its width.
      c.control()->face = picture.size() == QSize(kFaceSize, kFaceSize)
                              ? picture
                              : picture.scaled(kFaceSize, kFaceSize, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
      c.app()->commandBars.changed();
      return Variant();
    });
    t.get(u"Execute", [](C& c, const Args&) {
      // Calls the handlers that Advise added, with the control as their argument.
      c.control()->click.raise(c.control());
      return Variant();
    });
    // Click(Ctrl, CancelDefault) reaches the sink as a call of its member "Click".
    t.get(u"Advise", [](C& c, const Args& args) {
      const DispatchPtr sink = argAt(args, 0).toObject();
      // The application holds the bars, the bars their controls and the controls these handlers,
      // so a shared pointer captured here would form a cycle and keep the application alive. The
      // sink itself is held strongly by its handler.
      const std::weak_ptr<model::Application> app = c.app();
      // The number returned is what Unadvise needs to take this handler off again.
      return Variant(c.control()->click.add(
          [sink, app](const std::shared_ptr<model::CommandBarControl>& control) {
            const auto owner = app.lock();
            if (!owner) return;
            // The button object is made anew for each click, so it is not the same object as the
            // one the script called Advise on, though both refer to one control.
            const Variant button(DispatchPtr(std::make_shared<C>(owner, control)));
            sink->invoke(QStringLiteral("Click"), CallKind::Call, {button, Variant(false)});
          }));
    });
    t.get(u"Unadvise", [](C& c, const Args& args) {
      c.control()->click.remove(argAt(args, 0).toInt());
      return Variant();
    });
    return t;
  }();
  return table;
}

// Makes a new object on each call; the state is in the application, so all of them show the same
// bars.
Variant commandBarsObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<CommandBarsObject>(app)));
}

Variant comAddInsObject(const std::shared_ptr<model::Application>& app) {
  return Variant(DispatchPtr(std::make_shared<ComAddInsObject>(app)));
}

}  // namespace word
