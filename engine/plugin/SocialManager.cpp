/*
 * Keeps the current service and a queue of its reports, which a frame hook empties. The first post
 * installs that hook, and a flag keeps later ones from adding another.
 */
#include "engine/plugin/SocialManager.h"

#include "engine/base/Director.h"
#include "engine/base/Singleton.h"
#include "engine/plugin/SimulatedSocial.h"

namespace engine {

SocialManager* SocialManager::getInstance() {
  return Singleton<SocialManager>::get([] { return new SocialManager(); });
}

ProtocolSocial* SocialManager::getService() {
  // Made on first demand, and again after setService was given null.
  if (!service_) service_ = std::make_unique<SimulatedSocial>();
  return service_.get();
}

void SocialManager::setService(std::unique_ptr<ProtocolSocial> service) {
  pending_.clear();
  service_ = std::move(service);
}

void SocialManager::post(std::function<void()> report) {
  if (!report) return;
  if (!frameHookInstalled_) {
    frameHookInstalled_ = true;
    Director::getInstance()->addPostUpdateHook([] { SocialManager::getInstance()->dispatchReports(); });
  }
  pending_.push_back(std::move(report));
}

void SocialManager::dispatchReports() {
  // A handler may ask the service again: its report waits for the next frame.
  std::vector<std::function<void()>> reports;
  // Swapping also keeps the loop valid while handlers post into pending_.
  reports.swap(pending_);
  for (const auto& report : reports) report();
}

}  // namespace engine
