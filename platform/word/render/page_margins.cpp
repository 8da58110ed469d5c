#include "platform/word/render/page_margins.h"

#include "platform/word/text/computed_fields.h"

namespace word::model {

PageFieldsShown pageFieldsIn(const Story& story) {
  PageFieldsShown shown;
  for (const int i : story.fieldCharacters()) {
    if (story.charAt(i) != kFieldBegin) continue;
    const FieldSpan f = fieldAt(story, i);
    const QString keyword = fieldKeyword(story, f);
    shown.any = shown.any || showsPageText(keyword);
    shown.count = shown.count || countsPages(keyword);
    if (keyword == u"STYLEREF") shown.styleRefs.push_back(fieldCode(story, f).trimmed());
  }
  return shown;
}

PageMargins pageMargins(Document& doc, int page) {
  const std::vector<Document::TextSection> sections = doc.sections();
  Layout& layout = doc.layoutFor(doc.mainStory());
  const Story& main = *doc.mainStory();
  // The last page of section `index`: that of its end.
  const auto lastPage = [&](size_t index) {
    return index + 1 < sections.size()
               ? layout.place(main.markPosition(sections[index].paragraph)).page
               : layout.pageCount();
  };
  // The page belongs to the first section ending on it or after it. A section holds the pages
  // from the one after the page the section before ends on, if it reaches them: one that ends
  // on the page it begins on, below another section's text, has no page of its own.
  size_t index = 0;
  int first = 1;
  int numberBefore = 0;  // what the page before `first` shows
  for (; index + 1 < sections.size(); ++index) {
    const int last = lastPage(index);
    if (last >= page) break;
    if (last < first) continue;
    const std::optional<int> start = doc.sectionSetup(sections[index].id).pageNumberStart;
    numberBefore = start.value_or(numberBefore + 1) + (last - first);
    first = last + 1;
  }
  PageMargins m;
  m.section = sections[index].id;
  m.setup = doc.sectionSetup(m.section);
  const int number = m.setup.pageNumberStart.value_or(numberBefore + 1) + (page - first);
  if (page == first && m.setup.differentFirstPageHeaderFooter) {
    m.kind = kFirstPageMargin;
  } else if (doc.pageSetup.oddAndEvenPagesHeaderFooter && number % 2 == 0) {
    m.kind = kEvenPagesMargin;
  }
  const auto shown = [&](bool footer) -> std::shared_ptr<Story> {
    const std::shared_ptr<Margin> margin = doc.marginShown(sections, index, footer, m.kind);
    return margin ? margin->story : nullptr;
  };
  m.header = shown(false);
  m.footer = shown(true);
  m.numbers = {number, number, number, m.setup.pageNumberFormat};
  const PageFieldsShown inHeader = m.header ? pageFieldsIn(*m.header) : PageFieldsShown{};
  const PageFieldsShown inFooter = m.footer ? pageFieldsIn(*m.footer) : PageFieldsShown{};
  if (inHeader.count || inFooter.count) {
    m.numbers.pages = layout.pageCount();
    m.numbers.sectionPages = lastPage(index) - first + 1;
  }
  // A STYLEREF field in a header or footer finds its paragraph among those with text on the page.
  for (const PageFieldsShown* shown : {&inHeader, &inFooter}) {
    for (const QString& code : shown->styleRefs) {
      if (m.numbers.styleRefs.contains(code)) continue;
      const int from = layout.pageStart(page);
      const int to = page < layout.pageCount() ? layout.pageStart(page + 1) : main.length();
      m.numbers.styleRefs[code] = styleRefText(main, code, from, to).value_or(kNoStyledText);
    }
  }
  return m;
}

}  // namespace word::model
