#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/plugin/ProtocolIAP.h"

namespace engine {

// The platform's social login and share service: authorising an account of a
// social network, reading that account's user information, and showing a
// share menu. Every call reports once, through its handler, on the main
// thread (SocialManager delivers the reports at the next frame).
class ProtocolSocial {
 public:
  // Report states.
  static constexpr int kSuccess = 1;
  static constexpr int kFailure = 2;
  static constexpr int kCancelled = 3;

  using AuthHandler = std::function<void(int state, int platform, const StringMap& error)>;
  // Also the share menu's handler: `user` is empty there.
  using UserHandler =
      std::function<void(int state, int platform, const StringMap& user, const StringMap& error)>;

  virtual ~ProtocolSocial() = default;

  virtual void authorize(int platform, AuthHandler handler) = 0;
  virtual void getUserInfo(int platform, UserHandler handler) = 0;
  // `platforms` in menu order; `content` holds "title", "content", "url",
  // "image" (a file path) and "type"; the menu points at `point` from `arrowDirection`.
  virtual void showShareMenu(const std::vector<int>& platforms, const StringMap& content, const Vec2& point,
                             int arrowDirection, UserHandler handler) = 0;
};

}  // namespace engine
