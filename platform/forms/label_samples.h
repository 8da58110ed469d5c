#pragma once

class QWidget;

namespace forms {

// A panel of labels in their usual states: plain captions in the three alignments, single
// borders flat and sunken, a strip of etched symbol cells with one highlighted, a transparent
// caption over a coloured panel, an auto-sized formula with its subscript label, and a
// disabled caption.
QWidget* makeLabelSamples(QWidget* parent);

}  // namespace forms
