#include "engine/alias_rules.h"

#include "engine/autotext_insertion.h"
#include "engine/centre_flag.h"
#include "engine/rule_output.h"
#include "engine/shared_state.h"
#include "engine/wiring.h"

namespace engine {
namespace {

struct Resource {
  QString entry;
  bool centred = false;
};

// The user condition resource whose alias is `key`; without one, the entry
// of the same name, not centred.
Resource findResource(const QString& key) {
  if (const ConditionResources* lists = wiring().conditionLists) {
    for (int row = 0; row < lists->listCount(); ++row) {
      if (lists->List2(row) == key) return {lists->List1(row), CentreFlagOn(lists->List3(row))};
    }
  }
  return {key, false};
}

}  // namespace

bool ResourceAliasRule(ChemWalk& walk) {
  if (walk.current() != u'{') return false;
  // The alias runs to the first "}", or to the end of the text.
  const int brace = int(walk.text().indexOf(u'}', walk.position()));
  const int closing = brace < 0 ? walk.length() + 1 : brace + 1;
  const QString key = walk.text().mid(walk.position() - 1, closing - walk.position() + 1);
  const Resource resource = findResource(brace < 0 ? key + u'}' : key);
  walk.FlushPendingRun();

  // A text in braces that names no resource is ordinary text, not a fault:
  // the insertion's failure only decides that, and is not reported.
  const word::Selection& sel = walk.selection();
  bool inserted = false;
  step(ignoreError, [&] {
    InsertAutoText(sel, shared().UserTemplatePath, resource.entry);
    inserted = true;
  });
  if (!inserted) return false;
  const int baseline =
      resource.centred ? word::wdBaselineAlignCenter : word::wdBaselineAlignFarEast50;
  step(ignoreError, [&] { sel.paragraphs().setBaseLineAlignment(baseline); });
  walk.setPosition(closing);
  return true;
}

}  // namespace engine
