/*
 * Drives the uninstall dialog as a small state machine: the main button's meaning depends on the
 * current state, while cancel closes the view in every state. A first press runs the removal
 * sequence, and its outcome either moves to a finished or files-remain state or leaves the state
 * at Ready. When files remain, the next press removes the install folder's tree. Widget changes go
 * through the view reference, which must outlive this object.
 */
#include "vevove/Uninstaller.h"

#include <optional>

#include "vevove/TreeRemoval.h"

namespace lorvane::vevove {
namespace {

constexpr int kFinishedButtonShift = 60;
// Where the headline goes when files remain: above the list box.
constexpr int kRemainingHeadlineX = 125, kRemainingHeadlineY = 10;
constexpr int kRemainingHeadlineWidth = 200, kRemainingHeadlineHeight = 25;

// A standard exception from the registry becomes an empty optional, so the removal can still run
// without one.
std::optional<registry::Registry> OpenRegistry() {
  try {
    return registry::Registry::Current();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

Uninstaller::Uninstaller(UninstallSettings settings, std::string logPath, std::string programTitle,
                         UninstallView& view, ProtectedFolders protectedFolders)
    : settings_(std::move(settings)),
      logPath_(std::move(logPath)),
      programTitle_(std::move(programTitle)),
      view_(view),
      protected_(std::move(protectedFolders)) {}

std::string Uninstaller::Say(UninstallText id, std::string_view argument) const {
  return Text(id, settings_.Chinese(), argument);
}

void Uninstaller::Start() {
  view_.SetHeadline(Say(UninstallText::PreparingHeadline, settings_.productName));
  // In Chinese the cancel button keeps the caption the view already has.
  if (!settings_.Chinese()) view_.SetCancelCaption(Say(UninstallText::CancelCaption));
  view_.SetMainCaption(settings_.removeText);
  view_.SetStepLine(settings_.hintText);
}

void Uninstaller::PressMain() {
  switch (state_) {
    case UninstallState::Ready:
      RunRemoval();
      break;
    case UninstallState::Finished:
      view_.Close();
      break;
    case UninstallState::FilesRemain:
      RemoveRest();
      break;
  }
}

void Uninstaller::PressCancel() { view_.Close(); }

void Uninstaller::RunRemoval() {
  view_.PlayAnimation();
  // Disabled before the sequence runs; each outcome below except Stopped enables it again.
  view_.EnableMain(false);
  auto registry = OpenRegistry();
  // The sequence gets a pointer into the local optional, or null if opening failed, so the
  // optional must be declared first and outlive it.
  RemovalSequence sequence(settings_, logPath_, view_, registry ? &*registry : nullptr, protected_);
  const RemovalOutcome outcome = sequence.Run();
  switch (outcome.kind) {
    case RemovalOutcome::Kind::LogUnreadable:
      // The state is still Ready here, so pressing the main button again retries the whole
      // removal.
      view_.ShowMessage(programTitle_, Say(UninstallText::LogOpenFailure));
      view_.StopAnimation();
      view_.EnableMain(true);
      break;
    case RemovalOutcome::Kind::Stopped:
      // The main button stays disabled; the user leaves with the cancel button.
      view_.ShowFileError(*outcome.error);
      break;
    case RemovalOutcome::Kind::Complete:
      EnterFinished();
      break;
    case RemovalOutcome::Kind::FilesRemain:
      EnterFilesRemain(outcome.remaining);
      break;
  }
}

void Uninstaller::EnterFinished() {
  // From here the main button closes the dialog, which is why cancel can be hidden.
  state_ = UninstallState::Finished;
  view_.HideCancel();
  view_.MoveMainRight(kFinishedButtonShift);
  view_.EnableMain(true);
  view_.SetMainCaption(settings_.finishText);
  view_.SetStepLine({});
  view_.SetHeadline(Say(UninstallText::CompleteHeadline, settings_.finishText));
  view_.SetProgress(1000);
  view_.StopAnimation();
}

void Uninstaller::EnterFilesRemain(const std::vector<std::string>& remaining) {
  state_ = UninstallState::FilesRemain;
  view_.CloseAnimation();
  view_.SetMainCaption(settings_.removeRestText);
  view_.SetCancelCaption(Say(UninstallText::ExitCaption));
  view_.ShowRemainingFiles(remaining);
  view_.EnableMain(true);
  view_.SetStepLine({});
  view_.SetHeadline(Say(UninstallText::RemainingHeadline));
  view_.PlaceHeadline(kRemainingHeadlineX, kRemainingHeadlineY, kRemainingHeadlineWidth,
                      kRemainingHeadlineHeight);
  view_.SetProgress(1000);
}

void Uninstaller::RemoveRest() {
  // The folder is derived from the log's path, and the protected folders are passed along as they
  // were to the sequence.
  const TreeRemovalResult removed = RemoveTree(InstallFolderOf(logPath_), protected_);
  if (removed.outcome == TreeRemovalResult::Outcome::Stopped) {
    // The dialog stays open in FilesRemain, so another press tries the tree again.
    view_.ShowFileError(fs::FileException(removed.failedPath, removed.error));
    return;
  }
  view_.Close();
}

}  // namespace lorvane::vevove
