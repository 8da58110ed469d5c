/*
 * Turns VB's packed buttons number into a QMessageBox and the button pressed back into a VB
 * answer. answersOf decodes the button set, escapeAnswerOf derives from that list what dismissing
 * gives, and MsgBox builds and reads the box from both.
 */
#include "platform/desktop/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>

namespace desktop {

using namespace Qt::StringLiterals;

QList<int> answersOf(int buttons) {
  switch (buttonSetOf(buttons)) {
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
    default:
      return {vbOK};
  }
}

// A set of three without vbCancel, such as vbAbortRetryIgnore, gives -1; a lone vbOK answers for
// itself.
int escapeAnswerOf(int buttons) {
  const QList<int> answers = answersOf(buttons);
  if (answers.contains(vbCancel)) {
    return vbCancel;
  }
  return answers.size() == 1 ? answers.front() : -1;
}

int QtMessageBoxService::MsgBox(const QString& prompt, int buttons, const QString& title) {
  static const QMap<int, QString> kTexts = {
      {vbOK, u"确定"_s},        {vbCancel, u"取消"_s},     {vbAbort, u"中止(&A)"_s},
      {vbRetry, u"重试(&R)"_s}, {vbIgnore, u"忽略(&I)"_s}, {vbYes, u"是(&Y)"_s},
      {vbNo, u"否(&N)"_s},
  };
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title);
  box.setText(prompt);
  switch (iconOf(buttons)) {
    case vbCritical:
      box.setIcon(QMessageBox::Critical);
      break;
    case vbQuestion:
      box.setIcon(QMessageBox::Question);
      break;
    case vbExclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case vbInformation:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  const QList<int> answers = answersOf(buttons);
  QMap<QAbstractButton*, int> answerOf;
  for (int answer : answers) {
    QPushButton* button = box.addButton(kTexts.value(answer), QMessageBox::ActionRole);
    answerOf.insert(button, answer);
    // The default goes by position: vbYesNo | vbDefaultButton2 is 260, whose index 1 picks vbNo.
    // An index past the end of the set matches no button.
    if (answers.indexOf(answer) == defaultIndexOf(buttons)) {
      box.setDefaultButton(button);
    }
    if (answer == escapeAnswerOf(buttons)) {
      box.setEscapeButton(button);
    }
  }
  box.exec();
  const int escape = escapeAnswerOf(buttons);
  // clickedButton is looked up by pointer. If it is none of the buttons added above, the escape
  // answer stands in, or the first answer where escape is -1.
  return answerOf.value(box.clickedButton(), escape >= 0 ? escape : answers.front());
}

}  // namespace desktop
