#include "platform/word/base/edit_step.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace word {
namespace {

EditContext*& inEffect() {
  thread_local EditContext own;
  thread_local EditContext* context = &own;
  return context;
}

// Numbers are unique over all contexts of the thread: a journal tells steps apart by them.
std::uint64_t nextNumber() {
  thread_local std::uint64_t last = 0;
  return ++last;
}

std::unordered_map<std::uint64_t, std::vector<std::function<void()>>>& waiting() {
  thread_local std::unordered_map<std::uint64_t, std::vector<std::function<void()>>> map;
  return map;
}

void over(std::uint64_t step) {
  auto& map = waiting();
  const auto it = map.find(step);
  if (it == map.end()) return;
  const std::vector<std::function<void()>> done = std::move(it->second);
  map.erase(it);
  for (const auto& d : done) d();
}

}  // namespace

EditContext::Use::Use(EditContext& context) : outer_(std::exchange(inEffect(), &context)) {}

EditContext::Use::~Use() { inEffect() = outer_; }

EditContext& EditContext::current() { return *inEffect(); }

EditStep::EditStep() {
  EditContext& c = EditContext::current();
  if (c.depth++ == 0) c.step = c.recordLevel > 0 ? c.record : nextNumber();
}

EditStep::~EditStep() {
  EditContext& c = EditContext::current();
  if (--c.depth > 0) return;
  // A record's step goes on after the call it was made in.
  if (c.recordLevel > 0 && c.step == c.record) return;
  over(c.step);
}

std::uint64_t EditStep::current() {
  const EditContext& c = EditContext::current();
  return c.depth > 0 ? c.step : 0;
}

bool EditStep::standsAlone() {
  const EditContext& c = EditContext::current();
  return c.depth <= 1 && c.recordLevel == 0;
}

void EditStep::whenDone(std::function<void()> done) {
  const std::uint64_t step = current();
  if (step == 0) {
    done();
    return;
  }
  waiting()[step].push_back(std::move(done));
}

namespace undo_record {

void start(const QString& name) {
  EditContext& c = EditContext::current();
  if (c.recordLevel++ > 0) return;
  c.record = nextNumber();
  c.recordName = name;
}

void end() {
  EditContext& c = EditContext::current();
  if (c.recordLevel == 0 || --c.recordLevel > 0) return;
  c.recordName.clear();
  // Ended within a call of its own step, the record's step is over when that call is.
  if (c.depth == 0 || c.step != c.record) over(c.record);
}

void endAll() {
  EditContext& c = EditContext::current();
  while (c.recordLevel > 0) end();
}

}  // namespace undo_record

}  // namespace word
