/*
 * Runs find and replace for automation callers, over the selection or a range. The settings live
 * in a FindState shared by the find object and its replacement object, so what is set on either
 * counts in the next Execute. Execute first stores its arguments there, then searches from the
 * current span and moves the range or the selection to the match.
 */
#include "platform/word/automation/find_object.h"

#include "platform/word/automation/font_object.h"

namespace word {
namespace {

// Shares ownership of the state, so it stays usable after the find object that made it is gone.
class ReplacementObject : public AutomationObject<ReplacementObject> {
 public:
  ReplacementObject(std::shared_ptr<model::Application> app,
                    std::shared_ptr<model::FindState> state)
      : AutomationObject(std::move(app)), state_(std::move(state)) {}
  static const MemberTable<ReplacementObject>& members() {
    using R = ReplacementObject;
    static const MemberTable<R> table = [] {
      MemberTable<R> t;
      t.get(u"Text", [](R& r, const Args&) {
         return Variant(r.state_->replacementText);
       }).put(u"Text", [](R& r, const Args&, const Variant& v) {
        r.state_->replacementText = v.toString();
      });
      t.get(u"Font", [](R& r, const Args&) {
        // The font pointer leads into the state, so the shared pointer to its owner is passed
        // along with it.
        return fontSpecObject(r.app(), r.state_, &r.state_->replacementFont);
      });
      t.get(u"ClearFormatting", [](R& r, const Args&) {
        r.state_->replacementFont = {};
        return Variant();
      });
      return t;
    }();
    return table;
  }

 private:
  std::shared_ptr<model::FindState> state_;
};

}  // namespace

Variant FindObject::execute(const Args& args) {
  model::FindState& s = *state_;
  // Arguments given to Execute replace the settings for this search and stay.
  if (!argAt(args, 0).isMissing()) s.text = argAt(args, 0).toString();
  // The present setting serves as the default, so an argument left out changes nothing.
  s.matchCase = boolArg(args, 1, s.matchCase);
  s.forward = boolArg(args, 6, s.forward);
  s.wrap = intArg(args, 7, s.wrap);
  s.format = boolArg(args, 8, s.format);
  if (!argAt(args, 9).isMissing()) s.replacementText = argAt(args, 9).toString();
  // Unlike the settings above, this isn't stored: a call that leaves it out only finds, even after
  // one that replaced.
  const int replace = intArg(args, 10, model::kReplaceNone);

  model::Story& story = range_ ? range_->story() : doc_->selection().story();
  // Works on the story and returns before the range or selection is moved; the result tells
  // whether anything was replaced.
  if (replace == model::kReplaceAll) return Variant(s.replaceAll(story) > 0);
  const model::TextAnchor& where = range_ ? *range_ : doc_->selection().span();
  // Starting at the far edge keeps a repeated search from finding the same match: from [4, 7) it
  // goes on at 7 forward, or at 4 going back.
  const auto match = s.findFrom(story, s.forward ? where.end() : where.start());
  if (!match) return Variant(false);
  // After a replacement the span comes from replace, since the new text may differ in length from
  // the match.
  const auto found = replace == model::kReplaceOne ? s.replace(story, *match) : *match;
  if (range_) {
    range_->set(found.first, found.second);
  } else {
    doc_->selection().setRange(found.first, found.second);
  }
  return Variant(true);
}

const MemberTable<FindObject>& FindObject::members() {
  using F = FindObject;
  static const MemberTable<F> table = [] {
    MemberTable<F> t;
    t.get(u"Text", [](F& f, const Args&) {
       return Variant(f.state_->text);
     }).put(u"Text", [](F& f, const Args&, const Variant& v) { f.state_->text = v.toString(); });
    t.get(u"MatchCase", [](F& f, const Args&) {
       return Variant(f.state_->matchCase);
     }).put(u"MatchCase", [](F& f, const Args&, const Variant& v) {
      f.state_->matchCase = v.toBool();
    });
    t.get(u"Forward", [](F& f, const Args&) {
       return Variant(f.state_->forward);
     }).put(u"Forward", [](F& f, const Args&, const Variant& v) {
      f.state_->forward = v.toBool();
    });
    t.get(u"Wrap", [](F& f, const Args&) {
       return Variant(f.state_->wrap);
     }).put(u"Wrap", [](F& f, const Args&, const Variant& v) { f.state_->wrap = v.toInt(); });
    t.get(u"Format", [](F& f, const Args&) {
       return Variant(f.state_->format);
     }).put(u"Format", [](F& f, const Args&, const Variant& v) { f.state_->format = v.toBool(); });
    t.get(u"Font",
          [](F& f, const Args&) { return fontSpecObject(f.app(), f.state_, &f.state_->font); });
    t.get(u"Replacement", [](F& f, const Args&) { return f.wrap<ReplacementObject>(f.state_); });
    t.get(u"ClearFormatting", [](F& f, const Args&) {
      // Drops only the font looked for; the search text, the options and the replacement's font
      // stay.
      f.state_->font = {};
      return Variant();
    });
    t.get(u"Execute", [](F& f, const Args& args) { return f.execute(args); });
    return t;
  }();
  return table;
}

}  // namespace word
