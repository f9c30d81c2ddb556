#pragma once

namespace engine {
class Node;
}

// The game's share menu: a picture of the given screen and the account's
// share text, offered to the social networks of the share service.
class ShareToWeibo {
 public:
  static constexpr const char* kPictureFile = "share.png";

  // False when the picture could not be written (nothing is offered then).
  static bool share(engine::Node* layer);
};
