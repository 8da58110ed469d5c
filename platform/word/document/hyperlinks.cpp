/*
 * Finds, makes and removes a story's hyperlinks, which come in two forms: an element in the
 * wrapper chain of each character it covers, or a HYPERLINK field whose code holds the target. The
 * search turns both into Hyperlink values, with `field` set only for the second form. Removal
 * relies on the positions, depth and field span in such a value, so it must come before other
 * edits move the text. Adding makes the wrapper form, then searches the story again for the link
 * to return.
 */
#include "platform/word/document/hyperlinks.h"

#include "platform/word/document/field_update.h"
#include "platform/word/text/format_properties.h"
#include "platform/word/text/kept_lists.h"

namespace word::model {
namespace {

const QString kAnchor = QStringLiteral("anchor");
const QString kTooltip = QStringLiteral("tooltip");

// The hyperlink a wrapper makes, as far as its element tells.
void describe(const KeptXml& element, Hyperlink& link) {
  link.address = element.attribute(kLinkTarget);
  link.subAddress = element.attribute(kAnchor);
  link.screenTip = element.attribute(kTooltip);
}

// A HYPERLINK field's target and tip: its first argument, \l the bookmark, \o the tip.
void describe(const QStringList& args, Hyperlink& link) {
  // Starts past the keyword. A switch that ends the list gets an empty value, and a further plain
  // argument is ignored once the address is set.
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a.compare(u"\\l", Qt::CaseInsensitive) == 0) {
      link.subAddress = args.value(++i);
    } else if (a.compare(u"\\o", Qt::CaseInsensitive) == 0) {
      link.screenTip = args.value(++i);
    } else if (a.startsWith(u'\\')) {
      if (a.size() == 2 && (a[1] == u't' || a[1] == u'm')) ++i;  // switches with an argument
    } else if (link.address.isEmpty()) {
      link.address = a;
    }
  }
}

// The format text of `f` takes as a hyperlink's: the Hyperlink character style where the
// document has it, over the text's own formatting; else the style's look, blue and underlined.
CharFormat linkFormat(const Story& story, int pos, CharFormat f) {
  const StoryContext& context = story.context();
  const StyleSheet& sheet = context.styles;
  if (sheet.find(QStringLiteral("Hyperlink"), StyleType::Character)) {
    const ParagraphFormat& pf = story.paragraphFormatAt(pos);
    const CharFormat paragraphRun = sheet.paragraphBase(pf.style, context.tables, pf.tableCell).run;
    // What the text has beyond its present style is worked out first, then laid over the Hyperlink
    // style's base, so direct formatting survives the change of style.
    const RunProperties own = RunProperties::difference(f, sheet.runBase(paragraphRun, f.style));
    CharFormat linked = sheet.runBase(paragraphRun, QStringLiteral("Hyperlink"));
    const QString style = linked.style;
    own.applyTo(linked);
    linked.style = style;
    linked.stated = f.stated;
    linked.wrappers = f.wrappers;
    return linked;
  }
  f.color = 0xFF0000;  // blue, as colours are kept (BGR)
  f.underline = 1;
  return f;
}

}  // namespace

std::vector<Hyperlink> hyperlinksIn(const std::shared_ptr<Story>& story) {
  const Story& s = *story;
  const WrapperTable& table = s.context().wrappers;
  std::vector<Hyperlink> out;
  // The markup ones: each hyperlink element round a stretch of characters, by its depth in the
  // chains round them.
  std::vector<std::optional<Hyperlink>> open;
  const auto closeFrom = [&](std::size_t depth) {
    for (std::size_t d = depth; d < open.size(); ++d) {
      if (open[d]) out.push_back(*open[d]);
    }
    open.resize(std::min(open.size(), depth));
  };
  WrapperId last = WrapperTable::kNone;
  for (int i = 0; i < s.length(); ++i) {
    const WrapperId id = s.formatAt(i).wrappers;
    const WrapperChain& chain = table.at(id);
    // Here `open` has one slot for each element of the previous character's chain. If that chain
    // held two elements and this one shares only the first, slot 1 closes with the end it had, and
    // slot 0 stretches over this character.
    closeFrom(std::min(open.size(), sharedDepth(table.at(last), chain)));
    for (auto& link : open) {
      if (link) link->end = i + 1;
    }
    for (std::size_t d = open.size(); d < chain.size(); ++d) {
      if (chain[d].kind != KeptKind::Hyperlink) {
        // An empty slot for other markup keeps a link's index here equal to its depth in the
        // chain, which removal uses to erase the right element.
        open.emplace_back();
        continue;
      }
      Hyperlink link;
      link.story = story;
      link.start = i;
      link.end = i + 1;
      link.depth = d;
      describe(chain[d], link);
      open.emplace_back(link);
    }
    last = id;
  }
  closeFrom(0);
  // The fields.
  for (int i = 0; i < s.length(); ++i) {
    if (s.charAt(i) != kFieldBegin) continue;
    const FieldSpan f = fieldAt(s, i);
    const QStringList args = fieldArguments(fieldCode(s, f));
    if (args.isEmpty() || args.front().compare(u"HYPERLINK", Qt::CaseInsensitive) != 0) continue;
    Hyperlink link;
    link.story = story;
    link.start = std::min(f.separator + 1, f.end);
    link.end = f.end;
    link.field = f;
    describe(args, link);
    out.push_back(link);
  }
  // Links are recorded as they close, and fields after all of them, so neither order is that of
  // the text.
  std::stable_sort(out.begin(), out.end(),
                   [](const Hyperlink& a, const Hyperlink& b) { return a.start < b.start; });
  return out;
}

Hyperlink addHyperlink(const std::shared_ptr<Story>& story, int start, int end,
                       const QString& address, const QString& subAddress, const QString& screenTip,
                       const std::optional<QString>& text) {
  Story& s = *story;
  // The story's last character stays out of the range.
  end = std::clamp(end, 0, s.length() - 1);
  start = std::clamp(start, 0, end);
  QString shown = text.value_or(QString());
  if (!text && start == end) shown = address.isEmpty() ? subAddress : address;
  if (text || start == end) {
    // Read before the removal, which takes away the character it comes from.
    const FormatId format = start < end ? s.formatIdAt(start) : s.insertionFormat(start);
    s.remove(start, end);
    s.insert(start, shown, format);
    end = start + int(shown.size());
  }
  KeptXml element = newKept(KeptKind::Hyperlink);
  if (!address.isEmpty()) element.attributes.push_back({kOwnMarkup, kLinkTarget, address});
  if (!subAddress.isEmpty()) element.attributes.push_back({kWordMarkup, kAnchor, subAddress});
  if (!screenTip.isEmpty()) element.attributes.push_back({kWordMarkup, kTooltip, screenTip});
  element.attributes.push_back({kWordMarkup, QStringLiteral("history"), QStringLiteral("1")});
  WrapperTable& table = s.context().wrappers;
  for (int i = start; i < end; ++i) {
    // A mark left unwrapped ends the link, so a range over two paragraphs makes two, each found
    // separately by the search.
    if (s.charAt(i) == kParagraphMark) continue;
    s.editFormat(i, i + 1, [&](CharFormat& f) {
      WrapperChain chain = table.at(f.wrappers);
      chain.push_back(element);
      f = linkFormat(s, i, f);
      f.wrappers = table.intern(chain);
    });
  }
  for (const Hyperlink& link : hyperlinksIn(story)) {
    if (!link.field && link.start == start) return link;
  }
  // Reached when no wrapped link begins at `start`, as when the given text is empty.
  return {story, start, end, std::nullopt, 0, address, subAddress, screenTip};
}

void removeHyperlink(const Hyperlink& link) {
  Story& s = *link.story;
  if (link.field) {
    // The field's end, then its begin and code; its result stays as text.
    const FieldSpan f = *link.field;
    // The end goes first so that the earlier positions still hold: with begin 10, separator 30 and
    // end 40, cell 40 goes, then 10 to 30. Without a result, the separator is the end, and the min
    // stops short of the cell already removed.
    s.removeCells(f.end, f.end + 1);
    s.removeCells(f.begin, std::min(f.separator + 1, f.end));
    return;
  }
  WrapperTable& table = s.context().wrappers;
  s.editFormat(link.start, link.end, [&](CharFormat& f) {
    WrapperChain chain = table.at(f.wrappers);
    // Only this level goes, so markup outside and inside the link stays.
    if (chain.size() > link.depth) chain.erase(chain.begin() + qsizetype(link.depth));
    f.wrappers = table.intern(chain);
  });
}

}  // namespace word::model
