#pragma once

#include <QString>
#include <array>

// What the drop windows need of windows built later, each as a narrow interface that the
// program wires to the real window at start-up (and tests to a fake). Unwired, a drop window
// goes on without it.
namespace drop {

// The coordinate window's current-curve list: a shape dropped as a curve becomes its newest
// item and its current text.
class CurveList {
 public:
  virtual ~CurveList() = default;
  virtual void addCurve(const QString& shapeName) = 0;
};

// The building-block palette's atom cell: the group text and the bond orders (0 none, 1 single,
// 2 double, 3 triple) toward north, north-east, east, south-east, south, south-west, west and
// north-west.
class AtomCell {
 public:
  virtual ~AtomCell() = default;
  virtual QString text() const = 0;
  virtual std::array<int, 8> bonds() const = 0;
};

struct DropHooks {
  CurveList* curves = nullptr;
  AtomCell* atomCell = nullptr;
};

// The hooks in force; all unset until the program or a test wires them.
DropHooks& hooks();

// Wires hooks for its lifetime.
class ScopedDropHooks {
 public:
  explicit ScopedDropHooks(const DropHooks& wired) : previous_(hooks()) { hooks() = wired; }
  ~ScopedDropHooks() { hooks() = previous_; }
  ScopedDropHooks(const ScopedDropHooks&) = delete;
  ScopedDropHooks& operator=(const ScopedDropHooks&) = delete;

 private:
  DropHooks previous_;
};

}  // namespace drop
