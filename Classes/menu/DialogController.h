#pragma once

#include <vector>

#include "engine/2d/Scene.h"
#include "engine/base/Ref.h"

class BaseDialogLayer;

// The stack of open modal dialogs, above whatever scene runs (menu, title or
// game); the last one is the current dialog and the only one taking input.
class DialogController {
 public:
  static constexpr int kDialogZ = 1000;

  static DialogController* shareData();

  // Onto the menu scene, covering the current dialog.
  void pushDialog(BaseDialogLayer* dialog);
  void pushDialog(engine::Scene* scene, BaseDialogLayer* dialog);
  // Slides the current dialog out; the one below takes input again.
  void popDialog();
  // As popDialog, but the dialog goes at once, without its slide.
  void removeDialog();

  BaseDialogLayer* getCurrentDialog() const;
  size_t getDialogCount() const { return dialogStack_.size(); }
  bool isDialogShowing() const { return dialogShowing_ && !dialogStack_.empty(); }
  // Whether a dialog of the stack sits on this scene.
  bool isDialogShowing(engine::Scene* scene) const;

  // One back press acts once: every open layer and dialog hears it, and the
  // one that acts may make another current in the same dispatch. False when
  // a press of this frame was already taken.
  bool takeBackKey();

  // Forgets the dialogs without touching the scenes (the director was reset).
  void clear();

 private:
  DialogController() = default;
  engine::RefPtr<BaseDialogLayer> takeCurrent();

  std::vector<engine::RefPtr<BaseDialogLayer>> dialogStack_;
  bool dialogShowing_ = false;
  unsigned long backKeyFrame_ = ~0ul;
};
