#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/plugin/ProtocolSocial.h"

namespace engine {

// Holds the platform's social service (on the desktop a SimulatedSocial) and
// delivers its reports on the main thread, one frame after they were made,
// as a platform's callbacks arrive. Main thread only.
class SocialManager {
 public:
  static SocialManager* getInstance();

  ProtocolSocial* getService();
  // Replaces the service; reports of the old one still waiting are dropped.
  void setService(std::unique_ptr<ProtocolSocial> service);

  // A service queues its report here.
  void post(std::function<void()> report);
  void dispatchReports();
  std::size_t pendingReports() const { return pending_.size(); }

 private:
  SocialManager() = default;

  std::unique_ptr<ProtocolSocial> service_;
  std::vector<std::function<void()>> pending_;
  bool frameHookInstalled_ = false;
};

}  // namespace engine
