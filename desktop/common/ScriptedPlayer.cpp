/*
 * Drives the game by looking at the running scene and sending touches to it. Lookups walk the
 * visible node tree from the Director's running scene; a tap turns the node it finds into a world
 * point and passes that to the HeadlessHost. Time passes only through frame(), which runs the step
 * callback, counts it and latches closed_ once the callback returns false. Taps and the back key
 * first step frames until pending requests are answered or patience runs out; draw() and type()
 * start at once.
 */
#include "ScriptedPlayer.h"

#include <chrono>
#include <thread>

#include "engine/2d/LabelTTF.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/TextEntryBox.h"
#include "engine/ui/TextLabel.h"

namespace {

// A pause while an answer is awaited: the server's time, not the game's.
constexpr auto kAnswerPause = std::chrono::milliseconds(1);
// Enough of the screen's names to tell where the player is.
constexpr size_t kDescriptionLength = 600;
// How long the player waits for the server at most (its requests time out sooner).
constexpr auto kAnswerPatience = std::chrono::seconds(40);
// Frames a finger stays down in a tap.
constexpr int kTapFrames = 2;

// A hidden node cuts off its whole subtree, so a match has no hidden parent below the start. A
// node is tested before its children, so an outer node wins over an inner one of the same name.
engine::Node* findShown(engine::Node* node, const std::string& name) {
  if (!node || !node->isVisible()) return nullptr;
  if (node->getName() == name) return node;
  const auto& children = node->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (engine::Node* found = findShown(*it, name)) return found;
  return nullptr;
}

// Walks children first to last, the reverse of findShown, and goes on below a match. With siblings
// A and B of one name, tap() picks B while tapNth(name, 0) picks A.
void collectShown(engine::Node* node, const std::string& name, std::vector<engine::Node*>& out) {
  if (!node || !node->isVisible()) return;
  if (node->getName() == name) out.push_back(node);
  for (engine::Node* child : node->getChildren()) collectShown(child, name, out);
}

// The sizes are compared first because the subtraction is unsigned and would wrap for a text
// shorter than the ending.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The added slash makes the match begin at a folder boundary: "start.png" matches
// "menuscene/start.png" but not "menuscene/restart.png".
engine::Node* findShownPicture(engine::Node* node, const std::string& file) {
  if (!node || !node->isVisible()) return nullptr;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
    if (sprite->getTexture() && endsWith(sprite->getTexture()->getPath(), "/" + file)) return node;
  const auto& children = node->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (engine::Node* found = findShownPicture(*it, file)) return found;
  return nullptr;
}

// Depth grows only below named nodes, so unnamed containers cost nothing and three named levels
// are listed. The length is tested before a name is added, so the text can end somewhat past the
// limit.
void describe(const engine::Node* node, int depth, std::string& out) {
  if (!node || !node->isVisible() || depth > 2 || out.size() > kDescriptionLength) return;
  bool named = !node->getName().empty();
  if (named) {
    if (!out.empty()) out += ' ';
    out += node->getName();
  }
  const auto& children = node->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    describe(*it, named ? depth + 1 : depth, out);
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(FrameStep step) : step_(std::move(step)) {}

// The frame in which the window closes is still counted; after it the step is not called again.
bool ScriptedPlayer::frame() {
  if (closed_) return false;
  if (isWaitingForServer()) std::this_thread::sleep_for(kAnswerPause);
  closed_ = !step_();
  ++frames_;
  return !closed_;
}

bool ScriptedPlayer::isWaitingForServer() const {
  return engine::HttpClient::getInstance()->pendingCount() > 0;
}

void ScriptedPlayer::frames(int count) {
  for (int i = 0; i < count && frame(); ++i) {
  }
}

engine::Node* ScriptedPlayer::find(const std::string& name) const {
  return findShown(engine::Director::getInstance()->getRunningScene(), name);
}

std::vector<engine::Node*> ScriptedPlayer::findAll(const std::string& name) const {
  std::vector<engine::Node*> found;
  collectShown(engine::Director::getInstance()->getRunningScene(), name, found);
  return found;
}

bool ScriptedPlayer::tapNth(const std::string& name, size_t index) {
  std::vector<engine::Node*> found = findAll(name);
  if (index >= found.size()) return false;
  tapAt(middleOf(found[index]));
  return true;
}

engine::Node* ScriptedPlayer::findPicture(const std::string& file) const {
  return findShownPicture(engine::Director::getInstance()->getRunningScene(), file);
}

// Handles both label classes; a shown node of another type also gives an empty text.
std::string ScriptedPlayer::textOf(const std::string& name) const {
  engine::Node* node = find(name);
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(node)) return label->getText();
  if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) return label->getString();
  return "";
}

engine::Vec2 ScriptedPlayer::middleOf(const engine::Node* node) {
  const engine::Size& size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool ScriptedPlayer::waitFor(const std::function<bool()>& shown, int maxFrames) {
  // Frames spent waiting for the server do not count: on a busy machine its
  // answers take longer in frames, never in what the screen shows.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
  for (int i = 0; i < maxFrames;) {
    if (shown()) return true;
    // Read before the frame, since the frame itself may deliver the answer and was still spent
    // waiting for it.
    const bool waitingForServer = isWaitingForServer();
    if (!frame()) return false;
    // Once patience has run out frames count even with a request pending, so the loop still ends.
    if (!waitingForServer || std::chrono::steady_clock::now() > deadline) ++i;
  }
  // The last frame may have brought the change; with maxFrames 0 this is the only check.
  return shown();
}

// Only the point is carried into tapAt, whose waiting frames may change the scene, so the node is
// not touched again.
bool ScriptedPlayer::tap(const std::string& name) {
  engine::Node* node = find(name);
  if (!node) return false;
  tapAt(middleOf(node));
  return true;
}

bool ScriptedPlayer::tapPicture(const std::string& file) {
  engine::Node* node = findPicture(file);
  if (!node) return false;
  tapAt(middleOf(node));
  return true;
}

void ScriptedPlayer::tapAt(const engine::Vec2& point) {
  waitForAnswers();
  fingers_.touchDown(point);
  frames(kTapFrames);
  fingers_.touchUp(point);
  frame();
}

void ScriptedPlayer::waitForAnswers() {
  // A person waits for the waiting indicator to go before touching again.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
  while (isWaitingForServer() && std::chrono::steady_clock::now() < deadline)
    if (!frame()) return;
}

// Takes one frame more than there are points: three points make a touch, two moves and a lift,
// four frames in all.
void ScriptedPlayer::draw(const std::vector<engine::Vec2>& points) {
  if (points.empty()) return;
  fingers_.touchDown(points.front());
  frame();
  for (size_t i = 1; i < points.size(); ++i) {
    fingers_.touchMove(points[i]);
    frame();
  }
  fingers_.touchUp(points.back());
  frame();
}

void ScriptedPlayer::pressBack() {
  waitForAnswers();
  fingers_.pressBack();
  frame();
}

// A frame runs between the text and the return key, so the box has to stay alive across it.
bool ScriptedPlayer::type(const std::string& text) {
  engine::ui::TextEntryBox* box = engine::ui::TextEntryBox::editing();
  if (!box) return false;
  box->insertText(text);
  frame();
  box->submit();
  frame();
  return true;
}

std::string ScriptedPlayer::describeScreen() const {
  std::string out;
  describe(engine::Director::getInstance()->getRunningScene(), 0, out);
  return out.empty() ? "(nothing named)" : out;
}
