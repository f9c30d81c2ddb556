#include "jni/NativeEntry.h"

#include <memory>

#include "app/AppDelegate.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/plugin/PluginManager.h"

namespace {

std::unique_ptr<AppDelegate>& application() {
  static std::unique_ptr<AppDelegate> app;
  return app;
}

}  // namespace

int nativeOnLoad(void* javaVM) {
  engine::PluginManager::getInstance()->setJavaVM(javaVM);
  return kJniVersion1_4;
}

void nativeInit(int width, int height) {
  engine::Director* director = engine::Director::getInstance();
  if (!director->hasView()) {
    director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    application() = std::make_unique<AppDelegate>();
    application()->run();
    return;
  }
  // Our renderer keeps no state in the graphics context and the textures stay
  // in memory, so only the listeners need to hear that drawing starts again.
  engine::log("nativeInit: graphics context re-created (%dx%d)", width, height);
  engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

void nativeDestroy() { application().reset(); }
