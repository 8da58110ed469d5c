/*
 * Takes answer colours from the colour dialog or from the selected text, and keeps each one both
 * in the shared state and in the stored settings.
 */
#include "engine/marking_colors.h"

#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"

namespace engine {

std::optional<MarkingColor> chooseMarkingColor(desktop::ColorRef current) {
  const std::optional<desktop::ColorRef> chosen = desktop::dialogs().chooseColor(current);
  if (!chosen) return std::nullopt;
  MarkingColor result{*chosen, *chosen == 0};
  // Black is the value 0; the setting's default takes its place before anything is stored.
  if (result.refused)
    result.color = desktop::ColorRef(vokDefault(QStringLiteral("TkColor")).toInt());
  shared().AnswerColor = result.color;
  saveVok(QStringLiteral("TkColor"), int(result.color));
  return result;
}

std::optional<desktop::ColorRef> takeCompatibleColor(const word::Application& app, int number) {
  // Read before any change, so an error here leaves the old colour in place.
  const int color = app.selection().font().color();
  if (color == word::wdUndefined || color == word::wdColorAutomatic) return std::nullopt;
  SharedState& s = shared();
  // The number is not checked; outside 1 to 3 it would index past this array.
  double* const answerColors[] = {&s.AnswerColorH1, &s.AnswerColorH2, &s.AnswerColorH3};
  *answerColors[number - 1] = color;
  saveVok(QStringLiteral("TkColorH") + QString::number(number), color);
  return desktop::ColorRef(color);
}

}  // namespace engine
