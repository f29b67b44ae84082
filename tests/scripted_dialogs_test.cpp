/*
 * Pins down the behaviour of ScriptedDialogs, the dialogs double on which other tests rely,
 * together with ButtonAnswer and BusyScope. Messages and input boxes are recorded first and then
 * answered from queues filled beforehand; with an empty queue a question throws UnexpectedDialog,
 * unless the object was made to answer with defaults. ButtonAnswer turns a button set and a
 * position counted from 1 into an answer. BusyScope sets the busy pointer and disables the main
 * window for its lifetime, then puts back whatever state it found.
 */
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"

namespace quorva {
namespace {

TEST(ScriptedDialogs, RecordsEveryMessage) {
  ScriptedDialogs dialogs;
  const std::string text = std::string("First line") + std::string(LB) + "Second line";
  // An OK message needs no queued answer, as it has a single possible outcome. The question after
  // it would throw without the QueueAnswer call.
  EXPECT_EQ(dialogs.Message(text, Icon::Exclamation, Buttons::Ok, 1), Answer::Ok);
  dialogs.QueueAnswer(Answer::No);
  EXPECT_EQ(dialogs.Message("Save changes?", Icon::Question, Buttons::YesNoCancel, 2), Answer::No);
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].text, text);
  EXPECT_EQ(dialogs.Messages()[0].icon, Icon::Exclamation);
  EXPECT_EQ(dialogs.Messages()[0].buttons, Buttons::Ok);
  EXPECT_EQ(dialogs.Messages()[0].defaultButton, 1);
  EXPECT_EQ(dialogs.Messages()[1].text, "Save changes?");
  EXPECT_EQ(dialogs.Messages()[1].icon, Icon::Question);
  EXPECT_EQ(dialogs.Messages()[1].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(dialogs.Messages()[1].defaultButton, 2);
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST(ScriptedDialogs, MessagesAndInputBoxesAreTitledQuorvaUnlessGivenATitle) {
  // With true, the YesNo message and the input boxes are answered without queues, so the test can
  // look at the titles alone.
  ScriptedDialogs dialogs(true);
  dialogs.Message("a");
  dialogs.Message("b", Icon::Stop, Buttons::YesNo, 2, "WARNING!");
  dialogs.InputBox("Drive?", "D");
  dialogs.InputBox("Drive?", "D", "VB.EXE not located");
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_EQ(dialogs.Messages()[0].title, "Quorva");
  EXPECT_EQ(dialogs.Messages()[1].title, "WARNING!");
  ASSERT_EQ(dialogs.InputBoxes().size(), 2u);
  EXPECT_EQ(dialogs.InputBoxes()[0].title, "Quorva");
  EXPECT_EQ(dialogs.InputBoxes()[1].title, "VB.EXE not located");
  EXPECT_EQ(dialogs.InputBoxes()[1].defaultAnswer, "D");
}

TEST(ScriptedDialogs, DefaultArgumentsAreAnInformationMessageWithOk) {
  ScriptedDialogs dialogs;
  // C++ takes default arguments from the static type of the call. Calling through the base
  // reference therefore tests the defaults declared in Dialogs, not those of the derived class.
  Dialogs& asInterface = dialogs;
  EXPECT_EQ(asInterface.Message("Done."), Answer::Ok);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].icon, Icon::Information);
  EXPECT_EQ(dialogs.Messages()[0].buttons, Buttons::Ok);
  EXPECT_EQ(dialogs.Messages()[0].defaultButton, 1);
}

TEST(ScriptedDialogs, AnswersQuestionsInTheOrderQueued) {
  ScriptedDialogs dialogs;
  dialogs.QueueAnswer(Answer::Retry);
  dialogs.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(dialogs.AllAnswersUsed());
  EXPECT_EQ(dialogs.Message("Try again?", Icon::Stop, Buttons::RetryCancel, 1), Answer::Retry);
  EXPECT_EQ(dialogs.Message("Try again?", Icon::Stop, Buttons::RetryCancel, 1), Answer::Cancel);
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST(ScriptedDialogs, PlainMessageDoesNotUseAQueuedAnswer) {
  ScriptedDialogs dialogs;
  // If a plain message consumed this answer, the question at the end would find the queue empty
  // and throw.
  dialogs.QueueAnswer(Answer::Yes);
  EXPECT_EQ(dialogs.Message("Note", Icon::Information, Buttons::Ok, 1), Answer::Ok);
  EXPECT_FALSE(dialogs.AllAnswersUsed());
  EXPECT_EQ(dialogs.Message("Sure?", Icon::Question, Buttons::YesNo, 1), Answer::Yes);
}

TEST(ScriptedDialogs, UnexpectedQuestionThrows) {
  ScriptedDialogs dialogs;
  EXPECT_THROW(dialogs.Message("Overwrite?", Icon::Question, Buttons::YesNo, 2), UnexpectedDialog);
  ASSERT_EQ(dialogs.Messages().size(), 1u);  // still recorded
  try {
    // Asked a second time to read the exception: its text must contain the question, so that a
    // failing test tells which dialog was not expected.
    dialogs.Message("Overwrite FORM1.FRM?", Icon::Question, Buttons::YesNo, 2);
    FAIL() << "no exception";
  } catch (const UnexpectedDialog& e) {
    EXPECT_NE(std::string(e.what()).find("Overwrite FORM1.FRM?"), std::string::npos);
  }
}

TEST(ScriptedDialogs, UnexpectedInputBoxThrows) {
  ScriptedDialogs dialogs;
  // The prompt is recorded before the throw, so it can still be inspected afterwards.
  EXPECT_THROW(dialogs.InputBox("New name:", "FORM1"), UnexpectedDialog);
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dialogs.Prompts()[0], "New name:");
}

TEST(ScriptedDialogs, AnswersInputBoxesFromTheQueue) {
  ScriptedDialogs dialogs;
  dialogs.QueueInput("FORM2");
  // An empty string is how a cancelled input box is reported, so it has to count as a queued
  // answer and not as an empty queue.
  dialogs.QueueInput("");  // cancelled
  EXPECT_EQ(dialogs.InputBox("First:", "X"), "FORM2");
  EXPECT_EQ(dialogs.InputBox("Second:", "Y"), "");
  EXPECT_EQ(dialogs.Prompts(), (std::vector<std::string>{"First:", "Second:"}));
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST(ScriptedDialogs, AnswerDefaultsTakesTheDefaultButton) {
  // The default button is counted from 1 within its set: button 2 of YesNoCancel is No, button 3
  // of AbortRetryIgnore is Ignore.
  ScriptedDialogs dialogs(/*answerDefaults=*/true);
  EXPECT_EQ(dialogs.Message("?", Icon::Question, Buttons::YesNoCancel, 1), Answer::Yes);
  EXPECT_EQ(dialogs.Message("?", Icon::Question, Buttons::YesNoCancel, 2), Answer::No);
  EXPECT_EQ(dialogs.Message("?", Icon::Question, Buttons::YesNoCancel, 3), Answer::Cancel);
  EXPECT_EQ(dialogs.Message("?", Icon::Question, Buttons::AbortRetryIgnore, 3), Answer::Ignore);
  EXPECT_EQ(dialogs.Message("?", Icon::Question, Buttons::OkCancel, 2),
            ButtonAnswer(Buttons::OkCancel, 2));
  dialogs.QueueAnswer(Answer::No);  // a queued answer still comes first
  EXPECT_EQ(dialogs.Message("?", Icon::Question, Buttons::YesNo, 1), Answer::No);
}

TEST(ScriptedDialogs, AnswerDefaultsCancelsInputBoxes) {
  ScriptedDialogs dialogs(/*answerDefaults=*/true);
  // The result is empty although "FORM1" is proposed: answering with defaults cancels an input box
  // and does not accept its default text.
  EXPECT_EQ(dialogs.InputBox("Name:", "FORM1"), "");
  dialogs.QueueInput("GIVEN");
  EXPECT_EQ(dialogs.InputBox("Name:", "FORM1"), "GIVEN");
}

TEST(ButtonAnswer, GivesTheAnswerOfTheNthButton) {
  EXPECT_EQ(ButtonAnswer(Buttons::Ok, 1), Answer::Ok);
  EXPECT_EQ(ButtonAnswer(Buttons::OkCancel, 2), Answer::Cancel);
  EXPECT_EQ(ButtonAnswer(Buttons::AbortRetryIgnore, 1), Answer::Abort);
  EXPECT_EQ(ButtonAnswer(Buttons::AbortRetryIgnore, 2), Answer::Retry);
  EXPECT_EQ(ButtonAnswer(Buttons::YesNo, 2), Answer::No);
  EXPECT_EQ(ButtonAnswer(Buttons::RetryCancel, 1), Answer::Retry);
  EXPECT_EQ(ButtonAnswer(Buttons::RetryCancel, 2), Answer::Cancel);
}

TEST(ButtonAnswer, OutOfRangeGivesTheFirstButton) {
  // 0 lies below the range and 4 is one past the three buttons; both fall back to button 1, so a
  // bad position still gives a valid answer.
  EXPECT_EQ(ButtonAnswer(Buttons::YesNoCancel, 0), Answer::Yes);
  EXPECT_EQ(ButtonAnswer(Buttons::YesNoCancel, 4), Answer::Yes);
  EXPECT_EQ(ButtonAnswer(Buttons::Ok, 2), Answer::Ok);
}

TEST(BusyScope, ShowsBusyAndPutsTheStateBack) {
  ScriptedDialogs dialogs;
  ASSERT_FALSE(dialogs.BusyPointer());
  ASSERT_TRUE(dialogs.MainWindowEnabled());
  {
    BusyScope busy(dialogs);
    EXPECT_TRUE(dialogs.BusyPointer());
    EXPECT_FALSE(dialogs.MainWindowEnabled());
  }
  EXPECT_FALSE(dialogs.BusyPointer());
  EXPECT_TRUE(dialogs.MainWindowEnabled());
}

TEST(BusyScope, NestedScopesRestoreTheOuterState) {
  ScriptedDialogs dialogs;
  {
    // The inner scope finds the busy state and puts that back when it ends. If it simply reset to
    // normal, the window would be enabled while the outer scope is still at work.
    BusyScope outer(dialogs);
    {
      BusyScope inner(dialogs);
      EXPECT_TRUE(dialogs.BusyPointer());
    }
    EXPECT_TRUE(dialogs.BusyPointer());  // still inside the outer scope
    EXPECT_FALSE(dialogs.MainWindowEnabled());
  }
  EXPECT_FALSE(dialogs.BusyPointer());
  EXPECT_TRUE(dialogs.MainWindowEnabled());
}

TEST(BusyScope, RestoresAStateThatWasAlreadyChanged) {
  ScriptedDialogs dialogs;
  dialogs.SetBusyPointer(true);
  dialogs.SetMainWindowEnabled(false);
  { BusyScope busy(dialogs); }
  EXPECT_TRUE(dialogs.BusyPointer());
  EXPECT_FALSE(dialogs.MainWindowEnabled());

  // Only the window is changed here, which shows that the pointer and the window are restored
  // independently of each other.
  ScriptedDialogs other;
  other.SetMainWindowEnabled(false);
  { BusyScope busy(other); }
  EXPECT_FALSE(other.BusyPointer());
  EXPECT_FALSE(other.MainWindowEnabled());
}

TEST(BusyScope, RestoresWhenAnExceptionLeavesTheScope) {
  ScriptedDialogs dialogs;
  try {
    BusyScope busy(dialogs);
    // No answer is queued, so this throws. Unwinding destroys busy before the handler is entered,
    // and that restores the state.
    dialogs.Message("Unexpected?", Icon::Question, Buttons::YesNo, 1);
  } catch (const UnexpectedDialog&) {
  }
  EXPECT_FALSE(dialogs.BusyPointer());
  EXPECT_TRUE(dialogs.MainWindowEnabled());
}

TEST(Dialogs, ProductTitleIsQuorva) {
  EXPECT_EQ(ProductTitle, "Quorva");
}

}  // namespace
}  // namespace quorva
