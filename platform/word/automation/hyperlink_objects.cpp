/*
 * Gives scripts the hyperlinks of a document's main text as a numbered collection, and each link
 * as an object with its address, shown text and range. Neither object stores a link: the
 * collection lists them afresh at each call, and a single link keeps an anchor on its text, from
 * which current() looks the link up again before a member reads or changes it. A handle therefore
 * raises once no link starts where its anchor does.
 */
#include "platform/word/automation/hyperlink_objects.h"

#include "platform/word/automation/range_object.h"
#include "platform/word/document/hyperlinks.h"
#include "platform/word/text/span_ops.h"

namespace word {
namespace {

// The hyperlink that shows the text `shown` starts, as it stands now.
model::Hyperlink current(const model::TextAnchor& shown) {
  // The match is on the start alone, so a link whose text has grown or shrunk at its end is still
  // found.
  for (const model::Hyperlink& link : model::hyperlinksIn(shown.storyPtr())) {
    if (link.start == shown.start()) return link;
  }
  raise(err::kNoSuchMember, QStringLiteral("该超链接已被删除。"));
}

}  // namespace

const MemberTable<HyperlinksObject>& HyperlinksObject::members() {
  using H = HyperlinksObject;
  static const MemberTable<H> table = [] {
    MemberTable<H> t;
    t.read(u"Count", [](H& h, const Args&) {
      return Variant(int(model::hyperlinksIn(h.doc_->mainStory()).size()));
    });
    const auto item = [](H& h, const Args& args) {
      const auto links = model::hyperlinksIn(h.doc_->mainStory());
      const int index = intArg(args, 0, 0);
      // Indexes count from 1: with three links, 3 reads links[2], while 0 and 4 raise.
      if (index < 1 || index > int(links.size())) raise(err::kNoSuchMember);
      const model::Hyperlink& link = links[std::size_t(index - 1)];
      return h.wrap<HyperlinkObject>(h.doc_, model::TextAnchor(link.story, link.start, link.end));
    };
    t.read(u"Item", item);
    t.read(u"", item);
    // Add(Anchor, Address, SubAddress, ScreenTip, TextToDisplay).
    t.get(u"Add", [](H& h, const Args& args) {
      const auto anchor = std::dynamic_pointer_cast<RangeObject>(argAt(args, 0).toObject());
      if (!anchor) raise(err::kTypeMismatch);
      const model::TextAnchor& span = anchor->span();
      std::optional<QString> text;
      // An omitted argument leaves the optional unset, which keeps it distinct from an empty
      // string that was passed.
      if (!argAt(args, 4).isMissing()) text = stringArg(args, 4);
      const model::Hyperlink link =
          model::addHyperlink(span.storyPtr(), span.start(), span.end(), stringArg(args, 1),
                              stringArg(args, 2), stringArg(args, 3), text);
      return h.wrap<HyperlinkObject>(h.doc_, model::TextAnchor(link.story, link.start, link.end));
    });
    return t;
  }();
  return table;
}

const MemberTable<HyperlinkObject>& HyperlinkObject::members() {
  using H = HyperlinkObject;
  static const MemberTable<H> table = [] {
    MemberTable<H> t;
    t.read(u"Address", [](H& h, const Args&) { return Variant(current(h.shown_).address); });
    t.read(u"SubAddress", [](H& h, const Args&) { return Variant(current(h.shown_).subAddress); });
    t.read(u"ScreenTip", [](H& h, const Args&) { return Variant(current(h.shown_).screenTip); });
    t.read(u"TextToDisplay", [](H& h, const Args&) {
       const model::Hyperlink link = current(h.shown_);
       return Variant(h.doc_->text(*link.story, link.start, link.end));
     }).put(u"TextToDisplay", [](H& h, const Args&, const Variant& v) {
      const model::Hyperlink link = current(h.shown_);
      model::TextAnchor span(link.story, link.start, link.end);
      model::replaceText(span, v.toString(), model::leadingFormat(span));
      // The ends are read back from the span after the replacement, because the next current()
      // searches by the start held in shown_.
      h.shown_.set(span.start(), span.end());
    });
    t.read(u"Range", [](H& h, const Args&) {
      const model::Hyperlink link = current(h.shown_);
      return h.wrap<RangeObject>(h.doc_, model::TextAnchor(link.story, link.start, link.end));
    });
    t.get(u"Delete", [](H& h, const Args&) {
      model::removeHyperlink(current(h.shown_));
      return Variant();
    });
    return t;
  }();
  return table;
}

}  // namespace word
